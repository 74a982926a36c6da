// The season lists' shared texts: hundreds counts and fixed printed fields.

#include "season/list_text.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

// Counts are given in hundreds: 7 prints "700" and 523 prints "52,300". A comma appears once the
// value reaches a thousand, which is 10 hundreds.
TEST(HundredsCount, ThousandsGetACommaAndAnythingAboveZeroItsHundreds) {
    struct Case {
        int hundreds;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{7, "700"}, Case{9, "900"}, Case{10, "1,000"},
                          Case{523, "52,300"}, Case{1000, "100,000"}})
        EXPECT_EQ(HundredsCount(c.hundreds), c.text) << c.hundreds;
}

// Long text is cut to the width and short text padded with spaces. With the third argument true an
// empty string stays empty, and width 0 yields "".
TEST(PrintField, CutsAndPadsToItsWidth) {
    EXPECT_EQ(PrintField("abc", 6), "abc   ");
    EXPECT_EQ(PrintField("abcdefgh", 4), "abcd");
    EXPECT_EQ(PrintField("", 3), "   ");
    EXPECT_EQ(PrintField("", 3, true), "");
    EXPECT_EQ(PrintField("ab", 0), "");
}

// SchoolNameOf gives "" for an index outside the list on either side. CompareNoCase returns a
// sign, and a shorter prefix orders first.
TEST(ListText, NamesUpperCaseAndCaseFreeCompare) {
    const std::vector<std::string> names = {"Ashford", "Bellmere"};
    EXPECT_EQ(SchoolNameOf(names, 1), "Bellmere");
    EXPECT_EQ(SchoolNameOf(names, 2), "");
    EXPECT_EQ(SchoolNameOf(names, -1), "");
    EXPECT_EQ(UpperCase("St. Ives a&m"), "ST. IVES A&M");
    EXPECT_EQ(CompareNoCase("abc", "ABC"), 0);
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(CompareNoCase("b", "Aaa"), 0);
    EXPECT_LT(CompareNoCase("ab", "abc"), 0);
}

}  // namespace
}  // namespace elm

/*
 * Checks the failure message of SameAsGolden: it names the first line where printed and kept text
 * part, shows lines only from there and no more than asked, and names the kept file relative to
 * the source tree with the ctest command that rewrites it. Each test builds the two texts, calls
 * SameAsGolden and searches the message for the pieces it must and must not hold.
 */
#include "support/golden_diff.h"

#include <gtest/gtest.h>

namespace elm::test {
namespace {

TEST(SameAsGolden, NamesTheFirstDifferingLineAndShowsOnlyWhatFollows) {
    struct Case {
        const char* printed;
        const char* kept;
        const char* wanted;    // in the message
        const char* unwanted;  // not in the message
    };
    const Case cases[] = {
        {"a\nb\nc\n", "a\nB\nc\n", "at line 2", "  1: a"},
        {"a\r\nb\r\n", "a\r\nb\r\nc\r\n", "at line 3", "  2: b"},  // the printed text is short
        {"a\nb\nx\n", "a\nb\n", "  3: x", "  1: a"},               // the printed text is long
        {"a\r\n", "a\n", "  1: a~", "  2:"},                       // only the line end differs
    };
    for (const Case& c : cases) {
        const ::testing::AssertionResult r = SameAsGolden(c.printed, c.kept, "kept.txt");
        ASSERT_FALSE(r) << c.printed;
        const std::string message = r.message();
        EXPECT_NE(message.find(c.wanted), std::string::npos) << message;
        EXPECT_EQ(message.find(c.unwanted), std::string::npos) << message;
    }
    EXPECT_TRUE(SameAsGolden("same\r\n", "same\r\n", "kept.txt"));
}

TEST(SameAsGolden, ShowsAtMostTheGivenNumberOfLines) {
    std::string printed, kept;
    for (int i = 0; i < 100; ++i) {
        printed += "p" + std::to_string(i) + "\n";
        kept += "k" + std::to_string(i) + "\n";
    }
    const std::string message = SameAsGolden(printed, kept, "kept.txt", 3).message();
    EXPECT_NE(message.find("  3: p2"), std::string::npos) << message;
    EXPECT_EQ(message.find("  4: p3"), std::string::npos) << message;
    EXPECT_NE(message.find("  3: k2"), std::string::npos) << message;
}

TEST(SameAsGolden, NamesTheKeptFileAndTheCommandThatWritesItAfresh) {
    const std::filesystem::path file =
        std::filesystem::path(ELMSWORTH_SOURCE_DIR) / "tests" / "cli" / "golden" / "x.txt";
    const std::string message = SameAsGolden("a\n", "b\n", file).message();
    EXPECT_NE(message.find("golden file tests/cli/golden/x.txt at line 1"), std::string::npos) << message;
    // The command names the running test by suite and name, anchored with ^ and $ so that -R
    // matches this test alone.
    EXPECT_NE(
        message.find(
            "ELMSWORTH_UPDATE_GOLDEN=1 ctest --test-dir build -R '^SameAsGolden\\.NamesTheKeptFileAndTheCommandThatWritesItAfresh$'"),
        std::string::npos)
        << message;
    // A file outside the source tree keeps its whole name.
    const std::string outside = SameAsGolden("a\n", "b\n", "/tmp/kept.txt").message();
    // lexically_relative of a path outside the source root begins with "..", so GoldenFileName
    // falls back to the whole name.
    EXPECT_NE(outside.find("golden file /tmp/kept.txt at"), std::string::npos) << outside;
}

}  // namespace
}  // namespace elm::test

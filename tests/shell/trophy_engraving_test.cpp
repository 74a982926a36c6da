// Lettering a trophy: glyph choice, gaps, the cut at the band's width and centring.

#include "shell/trophy_engraving.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

TEST(TrophyEngraving, LettersOfEitherCaseTakeTheSheetGlyph) {
    struct Case {
        char c;
        int x, y, width;
    };
    const Case cases[] = {{'A', 11, 12, 21},   {'a', 11, 12, 21},  {'I', 98, 52, 6},
                          {'W', 166, 132, 29}, {'z', 54, 172, 17}, {'R', 212, 92, 18}};
    for (const Case& c : cases) {
        const GlyphSource g = LetterGlyph(c.c);
        EXPECT_EQ(g.x, c.x) << c.c;
        EXPECT_EQ(g.y, c.y) << c.c;
        EXPECT_EQ(g.width, c.width) << c.c;
        EXPECT_EQ(g.height, kLetterHeight) << c.c;
    }
    for (const char other : {'-', '\'', '7', ' ', '.'}) EXPECT_EQ(LetterGlyph(other).width, 0) << other;
}

TEST(TrophyEngraving, DigitsSitTwentyPixelsApartOnRowTwoHundredThree) {
    for (int d = 0; d <= 9; ++d) {
        const GlyphSource g = DigitGlyph(d);
        EXPECT_EQ(g.x, 20 * d + 5);
        EXPECT_EQ(g.y, 203);
        EXPECT_EQ(g.width, 10);
        EXPECT_EQ(g.height, 11);
    }
    const auto year = EngraveYear(2005, {157, 168, 179, 190}, 197);
    ASSERT_EQ(year.size(), 4u);
    EXPECT_EQ(year[0].source.x, 45);   // 2
    EXPECT_EQ(year[1].source.x, 5);    // 0
    EXPECT_EQ(year[3].source.x, 105);  // 5
    EXPECT_EQ(year[3].x, 190);
    EXPECT_EQ(year[3].y, 197);
}

TEST(TrophyEngraving, ALineIsCentredInItsBand) {
    // L 16 + E 17 + E 17 = 50 pixels: 129 + (149 - 50) / 2.
    const EngravedLine lee = EngraveLine("LEE", {129, 221, 149, 0});
    EXPECT_EQ(lee.width, 50);
    EXPECT_EQ(lee.start_x, 178);
    ASSERT_EQ(lee.glyphs.size(), 3u);
    EXPECT_EQ(lee.glyphs[0].x, 178);
    EXPECT_EQ(lee.glyphs[1].x, 194);
    EXPECT_EQ(lee.glyphs[2].x, 211);
    EXPECT_EQ(lee.glyphs[2].y, 221);
}

TEST(TrophyEngraving, NonLettersAreEightPixelGaps) {
    // O'Neil-Smith 3rd: the apostrophe, hyphen, blank and digit each advance 8 and draw nothing.
    const EngravedLine line = EngraveLine("A-B", {0, 0, 149, 0});
    EXPECT_EQ(line.width, 21 + 8 + 18);
    ASSERT_EQ(line.glyphs.size(), 2u);
    EXPECT_EQ(line.glyphs[1].x - line.glyphs[0].x, 21 + 8);
    EXPECT_EQ(EngraveLine("7", {0, 0, 149, 0}).width, 8);
    EXPECT_TRUE(EngraveLine("7", {0, 0, 149, 0}).glyphs.empty());
}

TEST(TrophyEngraving, ALineTooWideIsCutAtTheLastGlyphThatFitsAndPlacedAsTheBandsWidth) {
    // Seven W of 29 pixels: five fit (145), the sixth would make 174.
    const EngravedLine line = EngraveLine("WWWWWWW", {251, 241, 149, 0});
    EXPECT_EQ(line.glyphs.size(), 5u);
    EXPECT_EQ(line.width, 149);
    EXPECT_EQ(line.start_x, 251);
    // A line of exactly the band's width is not cut.
    const EngravedLine exact = EngraveLine("WWWWW", {0, 0, 145, 0});
    EXPECT_EQ(exact.glyphs.size(), 5u);
    EXPECT_EQ(exact.width, 145);
    // A later narrow letter is dropped too, once a character has been cut.
    EXPECT_EQ(EngraveLine("WWWWWWI", {0, 0, 149, 0}).glyphs.size(), 5u);
}

TEST(TrophyEngraving, AWiderBandAndACharacterLimitServeOtherTrophies) {
    const EngravedLine line = EngraveLine("ABCDEFGH", {137, 267, 255, 3});
    EXPECT_EQ(line.glyphs.size(), 3u);
    EXPECT_EQ(line.width, 21 + 18 + 19);
    EXPECT_EQ(line.start_x, 137 + (255 - 58) / 2);
}

}  // namespace
}  // namespace elm

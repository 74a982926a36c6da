/*
 * Checks the layout GradesSheet computes for drawing grades from a digit picture. Glyphs turns one
 * grade into digit glyphs for one row, units digit first. Each glyph carries its place on the
 * sheet, its source x and width in the picture, and a band row chosen by the grade's range. Paint
 * lays seven grades on their rows, and Caption builds the heading. GlyphX and GlyphWidth are the
 * picture's table, which every glyph copies.
 */
#include "career/grades_sheet.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

// The digit and x of one glyph, the two values the range test reads.
struct Placed {
    int digit;
    int x;
};

// Keeps only digit and x; the row y of 36 plays no part in them.
std::vector<Placed> Placements(int grade) {
    std::vector<Placed> out;
    for (const GradeGlyph& g : GradesSheet::Glyphs(grade, 36)) out.push_back({g.digit, g.x});
    return out;
}

TEST(GradesSheet, CaptionNamesTheYearAndTheProfessor) {
    EXPECT_EQ(GradesSheet::Caption(2005), "2005 Grades from Professor Vurorur");
}

TEST(GradesSheet, DigitsAreRightAlignedAtTheEdgeWithAPixelBetween) {
    struct Case {
        int grade;
        std::vector<std::pair<int, int>> digits_and_x;  // units first
        // band_row steps with the grade: 0 to 19 give 95, 20 to 34 give 125, 35 to 49 give 155, 50
        // to 64 give 65, 65 to 79 give 5, and 80 up give 35.
        int band;
    };
    // The units glyph always ends at x 298: an 8 at 289 with width 9, a 0 at 287 with width 11.
    // Each next digit ends one pixel left of the one before, so in 58 the 5, width 9, sits at 289
    // - 1 - 9 = 279.
    const std::vector<Case> cases = {
        {58, {{8, 289}, {5, 279}}, 65},
        {100, {{0, 287}, {0, 275}, {1, 269}}, 35},
        {7, {{7, 287}}, 95},
        {0, {{0, 287}}, 95},
        {19, {{9, 288}, {1, 282}}, 95},
        {20, {{0, 287}, {2, 277}}, 125},
        {34, {{4, 288}, {3, 278}}, 125},
        {35, {{5, 289}, {3, 279}}, 155},
        {49, {{9, 288}, {4, 277}}, 155},
        {50, {{0, 287}, {5, 277}}, 65},
        {64, {{4, 288}, {6, 277}}, 65},
        {65, {{5, 289}, {6, 278}}, 5},
        {79, {{9, 288}, {7, 276}}, 5},
        {80, {{0, 287}, {8, 277}}, 35},
    };
    for (const Case& c : cases) {
        const auto glyphs = GradesSheet::Glyphs(c.grade, 66);
        ASSERT_EQ(glyphs.size(), c.digits_and_x.size()) << c.grade;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_EQ(glyphs[i].digit, c.digits_and_x[i].first) << c.grade;
            EXPECT_EQ(glyphs[i].x, c.digits_and_x[i].second) << c.grade << " digit " << i;
            EXPECT_EQ(glyphs[i].band_row, c.band) << c.grade;
            EXPECT_EQ(glyphs[i].y, 66);
            // Source x and width always come from the table for the glyph's digit.
            EXPECT_EQ(glyphs[i].source_x, GradesSheet::GlyphX(glyphs[i].digit));
            EXPECT_EQ(glyphs[i].width, GradesSheet::GlyphWidth(glyphs[i].digit));
        }
    }
}

TEST(GradesSheet, GlyphTableMatchesTheDigitPicture) {
    const std::vector<std::pair<int, int>> places = {{2, 11}, {21, 5},  {34, 9},   {48, 9},  {63, 10},
                                                     {78, 9}, {93, 10}, {108, 11}, {124, 9}, {138, 10}};
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(GradesSheet::GlyphX(d), places[static_cast<std::size_t>(d)].first) << d;
        EXPECT_EQ(GradesSheet::GlyphWidth(d), places[static_cast<std::size_t>(d)].second) << d;
    }
}

TEST(GradesSheet, GradesOutsideTheSheetsRangeAreShownAtItsEnds) {
    // A damaged save: no glyph outside the table, no minus sign to draw.
    const auto negative = Placements(-7);
    // A negative grade is drawn as a single 0.
    ASSERT_EQ(negative.size(), 1u);
    EXPECT_EQ(negative[0].digit, 0);
    // A grade past three digits is drawn as 999, with the band of the top range.
    const auto huge = GradesSheet::Glyphs(123456, 36);
    ASSERT_EQ(huge.size(), 3u);
    EXPECT_EQ(huge[0].digit, 9);
    EXPECT_EQ(huge[2].digit, 9);
    EXPECT_EQ(huge[0].band_row, 35);
}

TEST(GradesSheet, PaintPutsTheSevenGradesOnTheirRows) {
    const auto glyphs = GradesSheet::Paint({58, 100, 7, 65, 20, 35, 61});
    std::vector<int> ys;
    for (const GradeGlyph& g : glyphs)
        if (ys.empty() || ys.back() != g.y) ys.push_back(g.y);
    // Rows start at 36 and step by 30, except the last, which sits 48 below the sixth.
    EXPECT_EQ(ys, (std::vector<int>{36, 66, 96, 126, 156, 186, 234}));
    // One glyph per digit of 58, 100, 7, 65, 20, 35 and 61.
    EXPECT_EQ(glyphs.size(), 2u + 3u + 1u + 2u + 2u + 2u + 2u);
    // Every glyph stays inside the sheet and ends at or left of the right edge.
    for (const GradeGlyph& g : glyphs) {
        EXPECT_GE(g.x, 0);
        EXPECT_LE(g.x + g.width, GradesSheet::kRightEdge);
        EXPECT_LE(g.y + GradesSheet::kGlyphHeight, GradesSheet::kSheetHeight);
    }
}

}  // namespace
}  // namespace elm

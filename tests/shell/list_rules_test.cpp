/*
 * Pins down the plain helpers that lay out and fill the list control: column widths as shares of
 * the client area, text cut to fit behind an ellipsis, alternating row stripes, colour markers at
 * the start of a cell, rating, bar, pip and weather cells turned into palette entries and words,
 * and the sort order of number columns. Each helper is called on its own with literal inputs, and
 * the cases sit on the edges of each band so a moved boundary shows.
 */
#include "shell/list_rules.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

TEST(ColumnWidth, SharesOfTheClientWidth) {
    // 2333 is 140 * 10000 / 600 truncated, the column's share of 600 in ten-thousandths. With the
    // fifth argument true, the 16 of the last argument comes off 606 first, which leaves 590.
    EXPECT_EQ(ColumnWidth(140, 600, 0, 606, true, 16), 137);   // (590 * 2333 + 3000) / 10000
    EXPECT_EQ(ColumnWidth(140, 600, 0, 606, false, 16), 141);  // (606 * 2333 + 3000) / 10000
    // A full share of 10000: (606 * 10000 + 3000) / 10000 = 606, the 616-wide area less the 10
    // given as the third argument.
    EXPECT_EQ(ColumnWidth(600, 600, 10, 616, false, 16), 606);
    // A share of 1 * 10000 / 600 = 16 still rounds to 1 pixel: (606 * 16 + 3000) / 10000 = 1.
    EXPECT_EQ(ColumnWidth(1, 600, 0, 606, false, 16), 1);
    EXPECT_EQ(ColumnWidth(10, 0, 0, 606, false, 16), 0);  // no columns: nothing to share
}

// One pixel per character makes the cut points easy to follow.
int Chars(std::string_view s) { return static_cast<int>(s.size()); }

TEST(FitText, CutsWithAnEllipsisOnlyWhenNeeded) {
    EXPECT_EQ(FitText("Tarnwick", 12, 4, Chars), "Tarnwick");  // 8 + 4 fits 12
    EXPECT_EQ(FitText("Tarnwick", 11, 4, Chars), "Tarn...");   // 4 + 3 + 4 = 11
    EXPECT_EQ(FitText("Tarnwick", 7, 4, Chars), "...");        // nothing of the text fits
    // Empty text at width 0 stays empty rather than turning into an ellipsis.
    EXPECT_EQ(FitText("", 0, 4, Chars), "");
}

TEST(Stripes, RowsAlternateAndTheAreaBelowContinues) {
    EXPECT_EQ(StripeSlot(0), 1);
    EXPECT_EQ(StripeSlot(1), 0);
    // The area below n rows goes on as if it were row n: StripeSlot(7) would be 0 and
    // StripeSlot(8) 1, as here.
    EXPECT_EQ(StripeSlotBelow(7), 0);
    EXPECT_EQ(StripeSlotBelow(8), 1);
    EXPECT_EQ(StripeSlotBelow(0), 1);
}

TEST(Markers, ColourTheRowAndAreNotShown) {
    const auto blue = SplitMarker("$$Dale Hemming");
    EXPECT_EQ(blue.marker, RowMarker::Blue);
    EXPECT_EQ(blue.text, "Dale Hemming");
    // The expected colour is written as a raw number.
    EXPECT_EQ(MarkerColor(blue.marker), 0xFF2F2Fu);
    EXPECT_EQ(SplitMarker("**x").marker, RowMarker::Red);
    EXPECT_EQ(SplitMarker("##x").marker, RowMarker::Green);
    // A single marker character is no marker, and the text keeps it.
    EXPECT_EQ(SplitMarker("*x").marker, RowMarker::None);
    EXPECT_EQ(SplitMarker("*x").text, "*x");
}

struct SwatchCase {
    int value;
    int entry;
    const char* text;
};

TEST(RatingCells, SwatchWordsAndColours) {
    // Swatch entries rise by one for every five points (45 gives 9, 79 gives 15, 19 gives 3), stay
    // at 19 from 100 up to 150, and reach 20 at 201. The words switch at 80, 45, 20 and below 20,
    // and any value above 100 reads Not Applicable.
    const SwatchCase cases[] = {
        {150, 19, "Not Applicable"}, {45, 9, "Good (45)"},       {100, 19, "Excellent (100)"},
        {80, 16, "Excellent (80)"},  {79, 15, "Very Good (79)"}, {20, 4, "Fair (20)"},
        {19, 3, "Poor (19)"},        {0, 0, "Poor (0)"},         {201, 20, "Not Applicable"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwatchPaletteEntry(c.value), c.entry) << c.value;
        EXPECT_EQ(SwatchText(c.value), c.text) << c.value;
    }
    // Dot entries are not the swatch entries: 45 gives 8 here against 9 for a swatch.
    EXPECT_EQ(DotPaletteEntry(45), 8);
    EXPECT_EQ(DotPaletteEntry(99), 16);
    EXPECT_EQ(DotPaletteEntry(250), 20);
    EXPECT_EQ(DotText(45), "Good");
    EXPECT_EQ(DotText(101), "Not Applicable");
}

TEST(RatingCells, TenStepWords) {
    const std::pair<int, const char*> cases[] = {
        {95, "Excellent"}, {80, "Terrific"}, {79, "Very Good"}, {60, "Pretty Good"}, {50, "Good"},
        {49, "Decent"},    {30, "Fair"},     {20, "Poor"},      {10, "Lousy"},       {9, "Terrible"},
    };
    for (const auto& [n, word] : cases) EXPECT_EQ(TenStepWord(n), word) << n;
    // Ratings 0 to 100 draw as ten-step cells; anything else shows its number.
    for (const int rating : {0, 42, 100}) EXPECT_TRUE(IsTenStepRating(rating)) << rating;
    for (const int rating : {-1, 101, 540}) EXPECT_FALSE(IsTenStepRating(rating)) << rating;
    // Ten-step entries run from 1 at a rating of 0 to 19 at 100.
    EXPECT_EQ(TenStepPaletteEntry(0), 1);
    EXPECT_EQ(TenStepPaletteEntry(42), 9);
    EXPECT_EQ(TenStepPaletteEntry(100), 19);
    EXPECT_EQ(TenStepText(40), "Decent (40)");
    EXPECT_EQ(TenStepText(90), "Excellent (90)");
}

TEST(RatingCells, PrintedCellsShowTextOrTheRatingWord) {
    EXPECT_EQ(CellText(ListCell{"Town, ST"}), "Town, ST");
    EXPECT_EQ(CellText(ListCell{""}), "");
    // A rating cell prints with the ten-step word and its number, the same text as TenStepText.
    EXPECT_EQ(CellText(RatingCell{59}), "Good (59)");
    EXPECT_EQ(CellText(RatingCell{9}), "Terrible (9)");
}

TEST(BarCells, TwoPartsAndTheirText) {
    // The high part, value / 100000, becomes the second number and the rest the first; the text
    // shows the first over the sum, 40 and 40 + 30 = 70.
    const auto bar = SplitBar(30 * 100000 + 40);
    EXPECT_EQ(bar.first, 40);
    EXPECT_EQ(bar.second, 30);
    EXPECT_EQ(BarText(bar), "40/70");
    // With no high part the text is the number alone.
    EXPECT_EQ(BarText(SplitBar(55)), "55");
}

TEST(OtherCells, PipsAndWeather) {
    // Pips never drop below one: 0 gives 1, 45 gives 5, and 250 is held at 10.
    EXPECT_EQ(PipCount(0), 1);
    EXPECT_EQ(PipCount(45), 5);
    EXPECT_EQ(PipCount(250), 10);
    EXPECT_EQ(WeatherText(51), "");
    EXPECT_EQ(WeatherText(1122), "72 degrees");
    EXPECT_EQ(CellValue("45"), 45);
    // Text that is not a number counts as 0.
    EXPECT_EQ(CellValue("abc"), 0);
}

TEST(NumberColumns, LargerFirstAndTotalsAfterEveryRow) {
    EXPECT_EQ(CompareListNumbers(5, 3), -1);
    EXPECT_EQ(CompareListNumbers(-2000, 3), 1);
    EXPECT_EQ(CompareListNumbers(7, 7), 0);
    EXPECT_EQ(CompareListNumbers(1000004, 3), 1);  // a totals row below a larger ordinary value
    // 990000 already sorts with the totals, so 989999 comes before it although it is smaller.
    EXPECT_EQ(CompareListNumbers(989999, 990000), -1);
    EXPECT_EQ(CompareListNumbers(1000001, 1000009), -1);  // totals among themselves: smaller first
}

}  // namespace
}  // namespace elm

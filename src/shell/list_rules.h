#pragma once
// The rules behind the report lists: column widths as shares of the list, text cut to fit a
// column, row stripes, marker rows and what each cell kind shows. The Qt list only paints what
// these functions decide.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "shell/list_cell.h"

namespace elm {

// Width of a column that takes `part` of `whole` of the list's client width, optionally leaving
// room for a vertical scroll bar. Integer arithmetic throughout, so widths match the game's.
int ColumnWidth(int part, int whole, int client_left, int client_right, bool keep_scroll_room,
                int scroll_bar_width);

// -1, 0 or 1 as `a` sorts before, with or after `b` ignoring ASCII case. Names and places are
// plain ASCII, so folding by hand keeps the sort of a whole list quick.
int CompareNoCase(std::string_view a, std::string_view b);

// -1, 0 or 1 as number cell `a` sorts before, with or after `b`: larger first, except that a
// value of 990,000 or more (a totals row) sorts after every ordinary row.
constexpr int CompareListNumbers(int a, int b) {
    if (a < 990000 && b < 990000) return a > b ? -1 : (a < b ? 1 : 0);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Measures the drawn width of a text in pixels.
using TextWidthFn = std::function<int(std::string_view)>;

// The text unchanged when it fits `width` with `margin` to spare; otherwise the longest prefix
// that fits together with "..." and the margin, followed by "...".
std::string FitText(std::string_view text, int width, int margin, const TextWidthFn& measure);

// Scheme slot of a row's stripe: odd rows slot 0, even rows slot 1.
constexpr int StripeSlot(int row) { return row % 2 == 1 ? 0 : 1; }
// The slot the area below the last row continues with: the stripe the next row would have.
constexpr int StripeSlotBelow(int row_count) { return StripeSlot(row_count); }

// A first-column text may start with a two-character marker that colours the whole row.
enum class RowMarker { None, Red, Blue, Green };
struct MarkedText {
    RowMarker marker = RowMarker::None;
    std::string_view text;  // without the marker
};
MarkedText SplitMarker(std::string_view first_column);
uint32_t MarkerColor(RowMarker marker);  // 0x00BBGGRR

// The fixed palette of the rating cells (0x00BBGGRR), blue through cyan, green and red to yellow,
// with entry 20 near black.
inline constexpr int kPaletteSize = 21;
uint32_t PaletteColor(int entry);
inline constexpr uint32_t kFrameDark = 0x0F0F0F;
inline constexpr uint32_t kFrameLight = 0xAFAFAF;
inline constexpr uint32_t kBarFirst = 0x0000BF;
inline constexpr uint32_t kBarSecond = 0x1FCF1F;

// Cell kinds a screen can give a column after the first.
enum CellKind : int {
    kPlainText = 0,
    kTwoPartBar = 1,
    kRatingSwatch = 2,
    kRatingDot = 3,
    kPips = 4,
    kTvPicture = 5,
    kWeather = 6,
    kSmallPicture = 7,
    kWidePicture = 8,
    kMediumPicture = 9,
    kGridPicture = 10,
    kTenStepRating = 11,
    kBarAfterFirstRow = 12,
    kRankedText = 13,  // the row's item data 1..50 as a rank badge, then the text
};
inline constexpr int kColumnKindSlots = 20;

// The words of the five-step rating cells (kinds 2 and 3) and of the ten-step cell (kind 11).
std::string_view RatingWord(int value);
std::string_view TenStepWord(int n);

// Kind 2: palette entry and text ("Good (45)", "Not Applicable").
int SwatchPaletteEntry(int value);
std::string SwatchText(int value);
// Kind 3: palette entry (rounded down to a multiple of 4) and text.
int DotPaletteEntry(int value);
std::string DotText(int value);

// Kind 1: value = first + 100000 * second.
struct TwoPartBar {
    int first = 0;
    int second = 0;
};
TwoPartBar SplitBar(int value);
std::string BarText(const TwoPartBar& bar);

// Kind 4: how many pips (each 2 pixels larger than the one before).
constexpr int PipCount(int value) { return (value / 10 < 9 ? value / 10 : 9) + 1; }

// A figure kept in tenths with one decimal, the sign kept between -0.9 and -0.1 ("-0.6").
std::string TenthsText(int tenths);

// Kind 6: temperature text, or empty when the cell shows nothing.
std::string WeatherText(int value);

// Kind 11: whether a rating is drawn as a ten-step rating (0..100; any other value shows as its
// number), its palette entry and, for a printed line, its word and value ("Decent (40)").
constexpr bool IsTenStepRating(int rating) { return rating >= 0 && rating <= 100; }
int TenStepPaletteEntry(int rating);
std::string TenStepText(int rating);

// A cell as a printed line shows it: its text, or a rating's word and value.
std::string CellText(const ListCell& cell);

// Reads a cell's text as a number the way the game does: leading digits, 0 when there are none.
int CellValue(std::string_view text);

}  // namespace elm

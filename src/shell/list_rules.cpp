/*
 * Turns raw list values into what a report list draws: palette entries and words for ratings,
 * dots, bars, weather and tenths, plus column widths, ellipsis-fitted text, row markers and
 * case-insensitive order. The functions keep no state. Ratings reach a palette entry through
 * RatingEntry and a word through the threshold tables.
 */
#include "shell/list_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace elm {
namespace {

constexpr std::array<uint32_t, kPaletteSize> kPalette = {
    0xFF0000, 0xFF0F0F, 0xFF1F1F, 0xFF2F2F, 0xFFFF00, 0xFFFF0F, 0xFFFF1F,
    0xFFFF2F, 0x00FF00, 0x0FFF0F, 0x1FFF1F, 0x2FFF2F, 0x0000FF, 0x0F0FFF,
    0x1F1FFF, 0x2F2FFF, 0x00FFFF, 0x0FFFFF, 0x1FFFFF, 0x2FFFFF, 0x0F0F0F,
};

struct WordStep {
    int from;
    std::string_view word;
};
// Lookup takes the first step whose from is at most the value, so 55 gives "Good" and -3 falls to
// "Poor".
constexpr std::array<WordStep, 5> kRatingWords = {{
    {80, "Excellent"},
    {60, "Very Good"},
    {40, "Good"},
    {20, "Fair"},
    {INT32_MIN, "Poor"},
}};
constexpr std::array<WordStep, 10> kTenStepWords = {{
    {90, "Excellent"},
    {80, "Terrific"},
    {70, "Very Good"},
    {60, "Pretty Good"},
    {50, "Good"},
    {40, "Decent"},
    {30, "Fair"},
    {20, "Poor"},
    {10, "Lousy"},
    {INT32_MIN, "Terrible"},
}};

template <std::size_t N>
std::string_view Lookup(const std::array<WordStep, N>& steps, int value) {
    for (const auto& s : steps) {
        if (value >= s.from) return s.word;
    }
    return steps.back().word;
}

constexpr std::string_view kNotApplicable = "Not Applicable";

// Five points per entry, clamped to 0..19, with entry 20 kept for values above 200: 73 gives 14,
// 150 gives 19, 201 gives 20.
int RatingEntry(int value) { return value > 200 ? 20 : std::clamp(value / 5, 0, 19); }

}  // namespace

int ColumnWidth(int part, int whole, int client_left, int client_right, bool keep_scroll_room,
                int scroll_bar_width) {
    if (whole == 0) return 0;
    const int inner = client_right - client_left - (keep_scroll_room ? scroll_bar_width : 0);
    // Share is in hundredths of a percent and the product is widened to 64 bits. With part 1,
    // whole 3 and inner 300, share is 3333 and (999900 + 3000) / 10000 = 100.
    const int share = part * 10000 / whole;
    return static_cast<int>((static_cast<int64_t>(inner) * share + 3000) / 10000);
}

std::string FitText(std::string_view text, int width, int margin, const TextWidthFn& measure) {
    if (text.empty() || measure(text) + margin <= width) return std::string(text);
    // Widths grow with the prefix, so search for the longest one that fits.
    std::size_t lo = 0;
    std::size_t hi = text.size();
    // If not even one character fits, lo ends at 0 and the result is "..." alone.
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        const std::string candidate = std::string(text.substr(0, mid)) + "...";
        if (measure(candidate) + margin <= width) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return std::string(text.substr(0, lo)) + "...";
}

MarkedText SplitMarker(std::string_view first_column) {
    struct Marker {
        std::string_view prefix;
        RowMarker marker;
    };
    constexpr std::array<Marker, 3> kMarkers = {{
        {"**", RowMarker::Red},
        {"$$", RowMarker::Blue},
        {"##", RowMarker::Green},
    }};
    for (const auto& m : kMarkers) {
        if (first_column.starts_with(m.prefix)) return {m.marker, first_column.substr(2)};
    }
    return {RowMarker::None, first_column};
}

uint32_t MarkerColor(RowMarker marker) {
    switch (marker) {
        case RowMarker::Red:
            return 0x0000BF;
        case RowMarker::Blue:
            return 0xFF2F2F;
        case RowMarker::Green:
            return 0x0FAF0F;
        case RowMarker::None:
            break;
    }
    return 0;
}

uint32_t PaletteColor(int entry) { return kPalette[static_cast<std::size_t>(std::clamp(entry, 0, 20))]; }

std::string_view RatingWord(int value) { return Lookup(kRatingWords, value); }
std::string_view TenStepWord(int n) { return Lookup(kTenStepWords, n); }

int SwatchPaletteEntry(int value) { return RatingEntry(value); }

std::string SwatchText(int value) {
    if (value > 100) return std::string(kNotApplicable);
    return std::string(RatingWord(value)) + " (" + std::to_string(value) + ")";
}

// Rounds the swatch entry down to a multiple of four: 73 gives 14, then 12.
int DotPaletteEntry(int value) { return value > 200 ? 20 : 4 * (RatingEntry(value) / 4); }

std::string DotText(int value) {
    return value > 100 ? std::string(kNotApplicable) : std::string(RatingWord(value));
}

// The low five decimal digits are the first part and the rest the second: 300012 splits into 12
// and 3, which BarText shows as "12/15".
TwoPartBar SplitBar(int value) { return {value % 100000, value / 100000}; }

std::string BarText(const TwoPartBar& bar) {
    if (bar.second > 0) return std::to_string(bar.first) + "/" + std::to_string(bar.first + bar.second);
    return std::to_string(bar.first);
}

std::string WeatherText(int value) {
    // Only the last three digits count, and they hold the temperature plus 50. 1122 gives "72
    // degrees", while 51 or below gives empty text.
    const int t = value % 1000;
    if (t <= 51) return {};
    return std::to_string(t - 50) + " degrees";
}

// For ratings 0 and up this is an odd entry from 1 to 19: 40 gives 9, and 100 gives 19.
int TenStepPaletteEntry(int rating) { return 2 * std::min(9, rating / 10) + 1; }

std::string TenStepText(int rating) {
    return std::string(TenStepWord(rating)) + " (" + std::to_string(rating) + ")";
}

std::string CellText(const ListCell& cell) {
    if (const auto* rating = std::get_if<RatingCell>(&cell)) return TenStepText(rating->value);
    return std::get<std::string>(cell);
}

int CellValue(std::string_view text) { return std::atoi(std::string(text).c_str()); }

std::string TenthsText(int tenths) {
    // Widened before negating so the absolute value of the most negative int stays defined; -15
    // gives "-1.5".
    const long long v = tenths;
    const long long a = v < 0 ? -v : v;
    return (v < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const auto fold = [](char c) {
        const int u = static_cast<unsigned char>(c);
        // Folds only ASCII A-Z. When one string is a prefix of the other, the shorter sorts first.
        return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = fold(a[i]);
        const int y = fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace elm

/*
 * Finds each character's rectangle on the lettering sheet and where it goes on the trophy.
 * EngraveLine reads the text twice through LetterGlyph: first to measure and cut it to the band,
 * then to place each letter from the centred start. EngraveYear splits a year into four digit
 * glyphs at caller-given positions.
 */
#include "shell/trophy_engraving.h"

namespace elm {

namespace {

// Where each letter sits on the sheet: x, y and width, A to Z.
constexpr std::array<std::array<int, 3>, 26> kLetters = {{
    {11, 12, 21},  {53, 12, 18},  {92, 12, 19},  {133, 12, 19},  {173, 12, 17},  {213, 12, 16},
    {12, 52, 20},  {53, 52, 19},  {98, 52, 6},   {133, 52, 14},  {172, 52, 18},  {214, 52, 16},
    {10, 92, 22},  {52, 92, 19},  {92, 92, 20},  {134, 92, 18},  {171, 92, 20},  {212, 92, 18},
    {12, 132, 18}, {53, 132, 18}, {92, 132, 19}, {131, 132, 20}, {166, 132, 29}, {213, 132, 18},
    {11, 172, 18}, {54, 172, 17},
}};

constexpr int kDigitRow = 203;

}  // namespace

GlyphSource LetterGlyph(char c) {
    int k = -1;
    if (c >= 'A' && c <= 'Z') k = c - 'A';
    if (c >= 'a' && c <= 'z') k = c - 'a';
    // Any character that is not a letter returns an empty source; its width 0 is what EngraveLine
    // treats as a gap.
    if (k < 0) return {};
    const auto& g = kLetters[static_cast<std::size_t>(k)];
    return {g[0], g[1], g[2], kLetterHeight};
}

GlyphSource DigitGlyph(int digit) {
    if (digit < 0 || digit > 9) return {};
    // The digits lie on one row, 20 apart starting at x 5, so digit 3 comes from x 65.
    return {20 * digit + 5, kDigitRow, kDigitWidth, kDigitHeight};
}

EngravedLine EngraveLine(std::string_view text, const EngravingBand& band) {
    if (band.max_chars > 0 && static_cast<int>(text.size()) > band.max_chars)
        text = text.substr(0, static_cast<std::size_t>(band.max_chars));
    // First the width, to know where the centred line starts.
    std::size_t kept = 0;
    int width = 0;
    bool cut = false;
    // In a band 149 wide, letters totalling 140 followed by one 18 wide stop the loop there. That
    // letter and everything after it are left out.
    for (; kept < text.size(); ++kept) {
        const GlyphSource g = LetterGlyph(text[kept]);
        const int advance = g.width > 0 ? g.width : kEngravingGap;
        if (width + advance > band.width) {
            cut = true;
            break;
        }
        width += advance;
    }
    EngravedLine line;
    line.width = cut ? band.width : width;
    line.start_x = band.base_x + (band.width - line.width) / 2;
    int x = line.start_x;
    for (std::size_t i = 0; i < kept; ++i) {
        const GlyphSource g = LetterGlyph(text[i]);
        // Gaps move x on but place nothing.
        if (g.width == 0) {
            x += kEngravingGap;
            continue;
        }
        line.glyphs.push_back({g, x, band.y});
        x += g.width;
    }
    return line;
}

std::vector<GlyphPlacement> EngraveYear(int year, const std::array<int, 4>& xs, int y) {
    // 1987 gives 1, 9, 8, 7. Only the last four digits are kept, so 12345 gives 2, 3, 4, 5. For a
    // negative year the remainders are negative, and the sign is dropped below.
    const int digits[4] = {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10};
    std::vector<GlyphPlacement> glyphs;
    for (std::size_t i = 0; i < 4; ++i)
        glyphs.push_back({DigitGlyph(digits[i] < 0 ? -digits[i] : digits[i]), xs[i], y});
    return glyphs;
}

}  // namespace elm

#pragma once
// Lettering a trophy picture from the lettering sheet (letters.bmp): which glyph of the sheet
// each character takes and where it lands. Painting only copies these placements, so every
// trophy (the coach's, the player's, the national champion's) letters by the same rules.

#include <array>
#include <string_view>
#include <vector>

namespace elm {

// A rectangle of the lettering sheet.
struct GlyphSource {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One glyph copied from the sheet to (x, y) of the trophy.
struct GlyphPlacement {
    GlyphSource source;
    int x = 0;
    int y = 0;
};

inline constexpr int kLetterHeight = 20;
inline constexpr int kDigitWidth = 10;
inline constexpr int kDigitHeight = 11;
// Anything that is not a letter leaves this much room.
inline constexpr int kEngravingGap = 8;
// The smallest sheet that holds every glyph.
inline constexpr int kLetterSheetWidth = 231;
inline constexpr int kLetterSheetHeight = 214;

// The glyph of a letter of either case; width 0 for any other character.
GlyphSource LetterGlyph(char c);
// The glyph of digit d (0 to 9).
GlyphSource DigitGlyph(int digit);

// A band on the trophy a line is centred in.
struct EngravingBand {
    int base_x = 0;
    int y = 0;
    int width = 149;
    int max_chars = 0;  // characters read at most; 0 reads the whole text
};

struct EngravedLine {
    std::vector<GlyphPlacement> glyphs;
    int width = 0;  // the band's width when the line was cut
    int start_x = 0;
};

// Lays out one line: letters take their glyphs, anything else an 8-pixel gap; a character
// that would carry the width past the band is dropped with everything after it, and the line
// then counts as exactly the band's width.
EngravedLine EngraveLine(std::string_view text, const EngravingBand& band);

// The four digits of `year` (thousands to units) at the given x positions.
std::vector<GlyphPlacement> EngraveYear(int year, const std::array<int, 4>& xs, int y);

}  // namespace elm

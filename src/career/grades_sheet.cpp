#include "career/grades_sheet.h"

#include <algorithm>

namespace elm {

std::string GradesSheet::Caption(int year) { return std::to_string(year) + " Grades from Professor Vurorur"; }

std::vector<GradeGlyph> GradesSheet::Glyphs(int grade, int y) {
    // A damaged save can hold any number here; the digit table has ten entries only.
    const int shown = std::clamp(grade, 0, 999);
    const int band = BandRow(shown);
    std::vector<GradeGlyph> glyphs;
    // The units digit ends at the right edge; each further digit ends a pixel left of the last.
    int end = kRightEdge;
    int rest = shown;
    do {
        const int digit = rest % 10;
        const int width = GlyphWidth(digit);
        const int x = end - width;
        glyphs.push_back({digit, GlyphX(digit), width, band, x, y});
        end = x - 1;
        rest /= 10;
    } while (rest > 0);
    return glyphs;
}

std::vector<GradeGlyph> GradesSheet::Paint(const std::array<int, kGrades>& grades) {
    std::vector<GradeGlyph> all;
    for (int i = 0; i < kGrades; ++i) {
        const auto row = Glyphs(grades[static_cast<std::size_t>(i)], kRows[static_cast<std::size_t>(i)]);
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

}  // namespace elm

#pragma once
// The year-end report card: six grades of the finished season and the overall grade, each
// painted as coloured digits cut from the digit picture onto the professor's grade sheet.
// Everything the paint needs (which glyph, from where, to where) is decided here.

#include <array>
#include <string>
#include <vector>

namespace elm {

// One digit to copy from the digit picture: its source column and width in the picture, the
// band (source row) its colour comes from, and where it goes on the sheet.
struct GradeGlyph {
    int digit = 0;
    int source_x = 0;
    int width = 0;
    int band_row = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const GradeGlyph&, const GradeGlyph&) = default;
};

class GradesSheet {
    struct GlyphPlace {
        int x;
        int width;
    };
    struct Band {
        int lowest_grade;
        int row;
    };
    // Where each digit sits in the digit picture (the glyphs are of different widths).
    static constexpr std::array<GlyphPlace, 10> kGlyphs = {
        {{2, 11}, {21, 5}, {34, 9}, {48, 9}, {63, 10}, {78, 9}, {93, 10}, {108, 11}, {124, 9}, {138, 10}}};
    // Best band first; the first whose lowest grade the grade reaches colours it.
    static constexpr std::array<Band, 6> kBands = {
        {{80, 35}, {65, 5}, {50, 65}, {35, 155}, {20, 125}, {-1, 95}}};
    static constexpr std::size_t Digit(int digit) {
        return static_cast<std::size_t>(digit < 0 ? 0 : digit > 9 ? 9 : digit);
    }

public:
    static constexpr int kGrades = 7;  // six grades, then the overall grade
    static constexpr int kSheetWidth = 530;
    static constexpr int kSheetHeight = 350;
    static constexpr int kGlyphHeight = 15;
    static constexpr int kRightEdge = 298;  // every grade's last digit ends here
    static constexpr std::array<int, kGrades> kRows = {36, 66, 96, 126, 156, 186, 234};
    // The colour bands' rows in the digit picture, in the order the picture stacks them.
    static constexpr std::array<int, 6> kBandRows = {5, 35, 65, 95, 125, 155};

    // What the sheet says beside each row, in painting order.
    static constexpr std::array<const char*, kGrades> kLabels = {
        "Team Performance", "Academic Performance", "Recruiting", "Television Revenue",
        "Alumni Donations", "Ticket Revenue",       "Overall"};

    // What the sheet says above the grades and under the professor at his desk.
    static constexpr const char* kTitle = "Report Card";
    static constexpr const char* kSignature = "Prof. Vurorur";

    // "2005 Grades from Professor Vurorur".
    static std::string Caption(int year);

    // The band a grade is coloured from: 80 and above the best, below 20 the worst.
    // (Kept in this header: the drawn pictures are made from the same positions.)
    static constexpr int BandRow(int grade) {
        for (const Band& b : kBands)
            if (grade >= b.lowest_grade) return b.row;
        return kBands.back().row;
    }
    // Source column and width of a digit's glyph (digits outside 0..9 read as the nearest).
    static constexpr int GlyphX(int digit) { return kGlyphs[Digit(digit)].x; }
    static constexpr int GlyphWidth(int digit) { return kGlyphs[Digit(digit)].width; }

    // The glyphs of one grade at row y, units digit first, right-aligned at kRightEdge with a
    // pixel between digits. A grade outside 0..999 is shown as the nearest of them: the sheet
    // has room for three digits and no minus sign.
    static std::vector<GradeGlyph> Glyphs(int grade, int y);

    // Every glyph the sheet paints for the seven grades in painting order (team performance,
    // academics, recruiting, television, donations, tickets, overall).
    static std::vector<GradeGlyph> Paint(const std::array<int, kGrades>& grades);
};

}  // namespace elm

/*
 * Draws the scoreboard's pieces with QPainter: the two empty board images, seven-segment lamp
 * digits, dot-matrix glyphs at two sizes, round lamps, the ball marker and the ball-on arrow.
 * Glyphs are looked up by index in one 5 by 7 dot table through Dot(), which SmallGlyph,
 * NameLetter and the board labels all share. Digits are drawn segment by segment from a bit mask.
 * Each drawing function takes a painter and the top-left of its cell. Lamp, BallMarker and Arrow
 * save and restore the painter around the pen, brush and hint changes they make.
 */
#include "screens/sim/scoreboard_art.h"

#include <array>

#include "sim/scoreboard.h"

namespace elm::scoreboard_art {

namespace {

// A 5 x 7 dot matrix per glyph of the small set, one string of 35 dots row by row.
constexpr std::array<const char*, 41> kDots = {
    " ### #   ##   #######   ##   ##   #",  // A
    "#### #   ##   ##### #   ##   ##### ",  // B
    " ### #   ##    #    #    #   # ### ",  // C
    "#### #   ##   ##   ##   ##   ##### ",  // D
    "######    #    #### #    #    #####",  // E
    "######    #    #### #    #    #    ",  // F
    " ### #   ##    #  ###   ##   # ####",  // G
    "#   ##   ##   #######   ##   ##   #",  // H
    " ###   #    #    #    #    #   ### ",  // I
    "  ###   #    #    #    # #  #  ##  ",  // J
    "#   ##  # # #  ##   # #  #  # #   #",  // K
    "#    #    #    #    #    #    #####",  // L
    "#   ### ### # ##   ##   ##   ##   #",  // M
    "#   ###  ## # ##  ###   ##   ##   #",  // N
    " ### #   ##   ##   ##   ##   # ### ",  // O
    "#### #   ##   ##### #    #    #    ",  // P
    " ### #   ##   ##   ## # ##  #  ## #",  // Q
    "#### #   ##   ##### # #  #  # #   #",  // R
    " #####    #     ###     #    ##### ",  // S
    "#####  #    #    #    #    #    #  ",  // T
    "#   ##   ##   ##   ##   ##   # ### ",  // U
    "#   ##   ##   ##   ##   # # #   #  ",  // V
    "#   ##   ##   ## # ## # ## # # # # ",  // W
    "#   ##   # # #   #   # # #   ##   #",  // X
    "#   ##   # # #   #    #    #    #  ",  // Y
    "#####    #   #   #   #   #    #####",  // Z
    " ### #   ##  ### # ###  ##   # ### ",  // 0
    "  #   ##    #    #    #    #   ### ",  // 1
    " ### #   #    #   #   #   #   #####",  // 2
    " ### #   #    #  ##     ##   # ### ",  // 3
    "   #   ##  # # #  ######   #    #  ",  // 4
    "######    ####     #    ##   # ### ",  // 5
    "  ##  #   #    #### #   ##   # ### ",  // 6
    "#####    #   #   #   #    #    #   ",  // 7
    " ### #   ##   # ### #   ##   # ### ",  // 8
    " ### #   ##   # ####    #   #  ##  ",  // 9
    "      ##   ##        ##   ##       ",  // :
    "               #####               ",  // -
    "                     ##   ##  #    ",  // ,
    "                                   ",  // (unused)
    "                          ##   ##  ",  // .
};

// The dot at (col, row) is character row * 5 + col of the glyph's string, so column 2 of row 3 is
// character 17. A glyph index outside the table, or a position past the end of a shorter string,
// reads as dark; the loop finds the terminator before the lookup could run past it.
bool Dot(int glyph, int col, int row) {
    if (glyph < 0 || glyph >= static_cast<int>(kDots.size())) return false;
    const char* dots = kDots[static_cast<std::size_t>(glyph)];
    const int at = row * 5 + col;
    for (int i = 0; i <= at; ++i)
        if (dots[i] == '\0') return false;
    return dots[at] == '#';
}

// Segments of a seven-segment lamp digit: a top, b upper right, c lower right, d bottom,
// e lower left, f upper left, g middle.
constexpr std::array<uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Each rectangle is one segment's place in the 19 by 31 digit cell, in the order a to g, moved to
// the cell's corner at (x, y).
void Segment(QPainter& p, int x, int y, int seg, const QColor& colour) {
    static constexpr QRect kRects[7] = {{3, 1, 13, 3},  {15, 3, 3, 12}, {15, 16, 3, 12}, {3, 27, 13, 3},
                                        {1, 16, 3, 12}, {1, 3, 3, 12},  {3, 14, 13, 3}};
    p.fillRect(kRects[seg].translated(x, y), colour);
}

}  // namespace

// Any index outside 0..9 falls back to colour 0.
QColor LampColour(int colour) {
    static const QColor kColours[kLampColours] = {
        QColor(255, 190, 40),  QColor(255, 60, 40),   QColor(80, 255, 90),  QColor(255, 250, 120),
        QColor(90, 170, 255),  QColor(255, 120, 220), QColor(255, 150, 60), QColor(230, 230, 230),
        QColor(120, 255, 240), QColor(200, 130, 255)};
    return kColours[colour >= 0 && colour < kLampColours ? colour : 0];
}

// The colour of an unlit segment.
QColor DarkLamp() { return QColor(40, 36, 32); }

const QImage& Board(int style) {
    // Both styles are drawn on the first call and kept for the rest of the run; any style other
    // than 1 returns style 0.
    static const QImage kBoards[2] = {DrawBoard(0), DrawBoard(1)};
    return kBoards[style == 1 ? 1 : 0];
}

QImage DrawBoard(int style) {
    using namespace board;
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    const QColor body = style == 0 ? QColor(24, 28, 34) : QColor(34, 24, 22);
    const QColor trim = style == 0 ? QColor(150, 150, 160) : QColor(170, 140, 60);
    img.fill(body);
    QPainter p(&img);
    p.setPen(trim);
    // Two trim frames, 1 and 3 pixels in from the edge.
    p.drawRect(1, 1, kWidth - 3, kHeight - 3);
    p.drawRect(3, 3, kWidth - 7, kHeight - 7);
    // The field strip with its yard lines and end zones.
    const QRect field(7, 12, 531 - 7, 22);
    // The strip runs from x 7 to 530 and is 22 high; the 12-pixel blocks painted at each end are
    // the end zones.
    p.fillRect(field, QColor(34, 110, 44));
    p.fillRect(QRect(7, 12, 12, 22), QColor(20, 70, 120));
    p.fillRect(QRect(526, 12, 12, 22), QColor(120, 30, 30));
    p.setPen(QColor(220, 230, 220));
    // One line every ten yards at five pixels per yard, starting at x 19, so the 50-yard line
    // falls at x 269.
    for (int yard = 0; yard <= 100; yard += 10) p.drawLine(5 * yard + 19, 12, 5 * yard + 19, 33);
    // Panels behind the lamps.
    const QColor panel = body.darker(160);
    // Every panel is the body colour darkened by darker(160).
    p.fillRect(QRect(56, 64, 82, 42), panel);
    p.fillRect(QRect(386, 64, 82, 42), panel);
    p.fillRect(QRect(214, 38, 110, 40), panel);
    p.fillRect(QRect(236, 102, 40, 42), panel);
    p.fillRect(QRect(160, 159, 200, 40), panel);
    // The message panel fits kMessageColumns glyph cells, with a 3-pixel margin on each side and 2
    // above and below.
    p.fillRect(QRect(kMessageX - 3, kMessageY - 2, kMessageColumns * kGlyphW + 6, kGlyphH + 4), panel);
    // Labels in the trim colour, from the same letters as the lamps.
    auto label = [&](int x, int y, const char* text) {
        // Letters sit 7 pixels apart, the width of a name letter, and each one is looked up
        // through ScoreboardGlyph.
        for (int i = 0; text[i] != '\0'; ++i) NameLetter(p, x + 7 * i, y, ScoreboardGlyph(text[i]), trim);
    };
    label(227, 84, "PERIOD");
    label(150, 142, "DOWN");
    label(220, 142, "TO GO");
    label(296, 142, "BALL ON");
    label(14, 128, "FD");
    label(14, 150, "RUSH");
    label(14, 172, "PASS");
    label(480, 128, "FD");
    label(480, 150, "RUSH");
    label(480, 172, "PASS");
    label(40, 111, "TOL");
    label(460, 111, "TOL");
    return img;
}

void LargeDigit(QPainter& p, int x, int y, int digit, const QColor& lit) {
    // A digit outside 0..9 lights no segment, so -1 draws all seven dark.
    const uint8_t on = digit >= 0 && digit <= 9 ? kSegments[static_cast<std::size_t>(digit)] : 0;
    // Bit seg of the mask selects segment seg, with bit 0 being a; unlit segments are painted in
    // DarkLamp rather than skipped.
    for (int seg = 0; seg < 7; ++seg) Segment(p, x, y, seg, (on >> seg) & 1 ? lit : DarkLamp());
}

void SmallGlyph(QPainter& p, int x, int y, int glyph, const QColor& lit) {
    // A negative glyph draws nothing; other indexes outside the table also draw nothing, since Dot
    // reads them as dark.
    if (glyph < 0) return;
    // Dots are 2 by 2 on a 3-pixel column pitch, and rows are 2 pixels apart with one extra pixel
    // after every second row. Row 6 therefore starts at y + 16, and the glyph fits its 15 by 19
    // cell.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (Dot(glyph, col, row)) p.fillRect(x + 1 + col * 3, y + 1 + row * 2 + row / 2, 2, 2, lit);
}

void NameLetter(QPainter& p, int x, int y, int glyph, const QColor& lit) {
    if (glyph < 0) return;
    // Each dot is one pixel wide and two tall, so the last row ends at y + 14, inside the 7 by 16
    // cell.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (Dot(glyph, col, row)) p.fillRect(x + 1 + col, y + 1 + row * 2, 1, 2, lit);
}

void Lamp(QPainter& p, int x, int y, int size, const QColor& colour) {
    // Saved and restored so the painter's pen, brush and antialiasing stay as the caller left
    // them.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(x, y, size, size);
    p.restore();
}

void BallMarker(QPainter& p, int x, int y, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 30, 10));
    p.setBrush(colour);
    // One pixel less than the marker size, so the pen's outline stays inside the kMarkerW by
    // kMarkerH cell.
    p.drawEllipse(x, y, board::kMarkerW - 1, board::kMarkerH - 1);
    p.restore();
}

void Arrow(QPainter& p, int x, int y, int direction, const QColor& lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    // mid is the vertical centre of the 31-high cell; the triangle spans x + 2 to x + 17 across
    // and 9 pixels above and below mid.
    const int mid = y + 15;
    const QPoint left[3] = {{x + 2, mid}, {x + 17, mid - 9}, {x + 17, mid + 9}};
    const QPoint right[3] = {{x + 17, mid}, {x + 2, mid - 9}, {x + 2, mid + 9}};
    // Any direction that is not negative, zero included, points right.
    p.drawPolygon(direction < 0 ? left : right, 3);
    p.restore();
}

}  // namespace elm::scoreboard_art

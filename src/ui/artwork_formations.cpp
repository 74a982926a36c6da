/*
 * Draws the formation pictures: a transparent sheet of 8 x 2 tiles, and a turf tile to lay under
 * it. Tiles 0 to 11 each show an offence: five fixed linemen plus the six spots of one kFormations
 * entry, drawn as blue circles. Tiles 12 to 15 show the kFronts defences as red crosses. Every
 * spot is in pixels relative to its tile's top-left corner, and the sheet and the background share
 * the line of scrimmage at kLineY.
 */
#include "ui/artwork_formations.h"

#include <QPainter>
#include <array>
#include <vector>

namespace elm::art {
namespace {

constexpr int kTileW = 120;
constexpr int kTileH = 50;
// The pitch is one pixel larger than the tile, which leaves a transparent one-pixel column and row
// between tiles. The whole sheet is 968 x 102.
constexpr int kPitchX = 121;
constexpr int kPitchY = 51;
constexpr int kLineY = 20;  // the line of scrimmage in a tile; the offence lines up below it

// A pixel position relative to the top-left of its tile.
struct Spot {
    int x;
    int y;
};
// The six players behind or beside the five linemen (centre at x 60), quarterback first.
using Backfield = std::array<Spot, 6>;
// The order decides the tile: formation f goes in column f % 8 of row f / 8.
constexpr std::array<Backfield, 12> kFormations = {{
    {{{60, 29}, {60, 45}, {60, 38}, {87, 26}, {12, 26}, {106, 29}}},  // I
    {{{60, 29}, {50, 39}, {70, 39}, {87, 26}, {12, 26}, {106, 29}}},  // Pro
    {{{60, 29}, {60, 40}, {48, 39}, {87, 26}, {96, 30}, {12, 26}}},   // Wing-T
    {{{60, 29}, {48, 41}, {72, 41}, {87, 26}, {12, 26}, {106, 29}}},  // Veer
    {{{60, 29}, {60, 41}, {87, 26}, {12, 26}, {106, 29}, {22, 29}}},  // Single-back
    {{{60, 29}, {60, 41}, {87, 26}, {98, 29}, {110, 26}, {12, 26}}},  // Trips
    {{{60, 29}, {60, 41}, {12, 26}, {24, 29}, {96, 29}, {108, 26}}},  // Run and shoot
    {{{60, 29}, {60, 37}, {49, 44}, {71, 44}, {87, 26}, {33, 26}}},   // Wishbone
    {{{60, 29}, {60, 41}, {46, 34}, {74, 34}, {12, 26}, {108, 26}}},  // Flexbone
    {{{60, 29}, {60, 42}, {42, 31}, {78, 31}, {87, 26}, {33, 26}}},   // Double wing
    {{{60, 27}, {60, 38}, {46, 38}, {74, 38}, {87, 26}, {12, 26}}},   // T
    {{{60, 29}, {60, 46}, {60, 40}, {68, 35}, {87, 26}, {12, 26}}},   // Power-I
}};

// Eleven defenders above the line (y below kLineY), linemen first.
using Front = std::array<Spot, 11>;
// The fronts are drawn in row 1, columns 4 to 7, after the last formation.
constexpr std::array<Front, 4> kFronts = {{
    {{{36, 16},
      {48, 16},
      {60, 16},
      {72, 16},
      {84, 16},
      {42, 9},
      {78, 9},
      {10, 10},
      {110, 10},
      {48, 3},
      {72, 3}}},  // 50
    {{{40, 16},
      {53, 16},
      {67, 16},
      {80, 16},
      {35, 9},
      {60, 9},
      {85, 9},
      {10, 10},
      {110, 10},
      {48, 3},
      {72, 3}}},  // 43
    {{{45, 16},
      {60, 16},
      {75, 16},
      {30, 11},
      {50, 9},
      {70, 9},
      {90, 11},
      {10, 10},
      {110, 10},
      {48, 3},
      {72, 3}}},  // 34
    {{{40, 16},
      {53, 16},
      {67, 16},
      {80, 16},
      {30, 11},
      {50, 9},
      {70, 9},
      {90, 11},
      {60, 7},
      {10, 10},
      {110, 10}}},  // 46
}};

void DrawOffence(QPainter& p, const QPoint& origin, const Backfield& backs) {
    p.setPen(QPen(QColor(250, 250, 250), 1.4));
    p.setBrush(QColor(30, 60, 160));
    const auto man = [&](int x, int y) { p.drawEllipse(QPointF(origin.x() + x, origin.y() + y), 3.2, 3.2); };
    // The linemen sit at x 42, 51, 60, 69 and 78, centred on x 60, at y 24, four pixels below the
    // line.
    for (int k = -2; k <= 2; ++k) man(60 + 9 * k, kLineY + 4);
    for (const Spot& s : backs) man(s.x, s.y);
}

void DrawDefence(QPainter& p, const QPoint& origin, const Front& front) {
    p.setPen(QPen(QColor(190, 20, 20), 1.8));
    for (const Spot& s : front) {
        // Each defender is two crossing diagonals, 6 x 6, centred on its spot.
        const QPointF c(origin.x() + s.x, origin.y() + s.y);
        p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
        p.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
    }
}

}  // namespace

QPixmap FormationSheet() {
    QPixmap pm(8 * kPitchX, 2 * kPitchY);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Formation 9, for example, gets origin (121, 51), the second tile of row 1. The twelve
    // formations fill row 0 and columns 0 to 3 of row 1.
    for (int f = 0; f < static_cast<int>(kFormations.size()); ++f)
        DrawOffence(p, QPoint(kPitchX * (f % 8), kPitchY * (f / 8)),
                    kFormations[static_cast<std::size_t>(f)]);
    for (int d = 0; d < static_cast<int>(kFronts.size()); ++d)
        DrawDefence(p, QPoint(kPitchX * (4 + d), kPitchY), kFronts[static_cast<std::size_t>(d)]);
    return pm;
}

QPixmap FormationBackground() {
    QPixmap pm(kTileW, kTileH);
    QPainter p(&pm);
    // Mown stripes, then the yard lines and the line of scrimmage.
    for (int x = 0; x < kTileW; x += 20) p.fillRect(x, 0, 10, kTileH, QColor(46, 122, 54));
    for (int x = 10; x < kTileW; x += 20) p.fillRect(x, 0, 10, kTileH, QColor(38, 104, 46));
    p.setPen(QPen(QColor(225, 235, 225), 1));
    // Yard lines are drawn at y 4, 16, 28 and 40.
    for (int y = 4; y < kTileH; y += 12) p.drawLine(0, y, kTileW, y);
    p.setPen(QPen(QColor(250, 210, 60), 1, Qt::DashLine));
    p.drawLine(0, kLineY, kTileW, kLineY);
    return pm;
}

}  // namespace elm::art

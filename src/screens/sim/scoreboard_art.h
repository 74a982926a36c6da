#pragma once
// The scoreboard's pictures, our own artwork drawn by code: the two board styles, the lamp
// digits, the small lamp letters and the name letters, each in one of the board's lamp colours.

#include <QColor>
#include <QImage>
#include <QPainter>

namespace elm::scoreboard_art {

inline constexpr int kLampColours = 10;
QColor LampColour(int colour);
QColor DarkLamp();

// The empty board (style 0 or 1), 538 by 222, drawn once per run.
const QImage& Board(int style);
QImage DrawBoard(int style);
// A large lamp digit (19 by 31); -1 draws the dark segments only.
void LargeDigit(QPainter& p, int x, int y, int digit, const QColor& lit);
// A glyph of the small letter set (15 by 19); -1 draws nothing.
void SmallGlyph(QPainter& p, int x, int y, int glyph, const QColor& lit);
// A name letter (7 by 16), any glyph of the small set.
void NameLetter(QPainter& p, int x, int y, int glyph, const QColor& lit);
// A round lamp of the given size.
void Lamp(QPainter& p, int x, int y, int size, const QColor& colour);
// The ball marker (11 by 7).
void BallMarker(QPainter& p, int x, int y, const QColor& colour);
// The ball-on arrow pointing left (-1) or right (1), 19 by 31 like a digit.
void Arrow(QPainter& p, int x, int y, int direction, const QColor& lit);

}  // namespace elm::scoreboard_art

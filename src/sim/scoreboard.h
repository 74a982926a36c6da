#pragma once
// What the game-day scoreboard shows, worked out without any drawing: the message line, the
// glyph of each character, the digits of scores, clock and statistics, and where the ball
// marker sits on the field strip. The window only paints what these return.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sim/game_engine.h"

namespace elm {

// Board layout in pixels (the board picture is 538 by 222).
namespace board {
inline constexpr int kWidth = 538, kHeight = 222;
inline constexpr int kLargeDigitW = 19, kLargeDigitH = 31;
inline constexpr int kGlyphW = 15, kGlyphH = 19;
inline constexpr int kNameLetterW = 7, kNameLetterH = 16, kNameLetters = 24;
inline constexpr int kMessageColumns = 30;
inline constexpr int kScoreY = 69;
inline constexpr std::array<int, 3> kVisitorScoreX{61, 75, 97};  // hundreds (11 wide), tens, ones
inline constexpr std::array<int, 3> kHomeScoreX{391, 405, 427};
inline constexpr int kVisitorLampX = 119, kHomeLampX = 449;
inline constexpr int kClockY = 42;
inline constexpr std::array<int, 2> kMinutesX{220, 242};
inline constexpr int kColonX = 264;
inline constexpr std::array<int, 2> kSecondsX{278, 300};
inline constexpr int kPeriodX = 244, kPeriodY = 107;
inline constexpr int kDownLineY = 164;
inline constexpr int kDownX = 168;
inline constexpr std::array<int, 2> kToGoX{224, 246};
inline constexpr int kArrowVisitorHalfX = 284, kArrowHomeHalfX = 350;
inline constexpr std::array<int, 2> kBallOnX{306, 328};
inline constexpr int kTimeOutY = 115;
inline constexpr std::array<int, 3> kVisitorTimeOutX{95, 113, 131};
inline constexpr std::array<int, 3> kHomeTimeOutX{397, 415, 433};
inline constexpr std::array<int, 3> kStatRowY{132, 154, 176};
inline constexpr std::array<int, 3> kVisitorStatX{93, 111, 129};
inline constexpr std::array<int, 3> kHomeStatX{393, 411, 429};
inline constexpr int kNameY = 43;
inline constexpr int kVisitorNameX = 6, kHomeNameX = 364;
inline constexpr int kMarkerY = 20, kMarkerW = 11, kMarkerH = 7;
inline constexpr int kMessageY = 200;
inline constexpr int kMessageX = (kWidth - kMessageColumns * kGlyphW) / 2;
}  // namespace board

// Glyphs of the small letter set: A..Z (either case) 0..25, digits 26..35, ':' 36, '-' 37,
// ',' 38, '.' 40; -1 for a character the board leaves blank.
inline constexpr int kGlyphColon = 36, kGlyphMinus = 37, kGlyphComma = 38, kGlyphPeriod = 40;
int ScoreboardGlyph(char c);

// The two texts joined, cut to 30 characters and centred in 30 columns ((30 - length) / 2
// blanks on the left); always 30 characters long.
std::string CentreMessageLine(std::string_view first, std::string_view second);

// Left edge of the ball marker: 5 x spot + 7 when side 1 has the ball, + 20 when side 0 has it.
int BallMarkerX(int ball_spot, int possession);

// A score as three lamp digits (hundreds, tens, ones); leading zeros are dark (-1).
std::array<int, 3> ScoreDigits(int score);

// A statistic in three glyph cells, right-aligned: digit glyphs, the minus glyph in front of a
// negative value, -1 for a dark cell. Values beyond the cells are held at -99 and 999.
std::array<int, 3> StatCells(int value);

// The yard line the ball is on (0..50) and which half it lies in: -1 the visitor's half
// (side 1's), 1 the home half, 0 the fifty.
struct BallOn {
    int yard_line = 0;
    int half = 0;
};
BallOn BallOnFromSpot(int ball_spot);

// The first-quarter greeting for a RandInt(0, 20) draw: 0 welcome, 1 attendance, 2 weather;
// nothing for the other values (the line keeps what it showed).
std::optional<std::pair<std::string, std::string>> GreetingLine(int draw, const GameSetup& setup);

// The message line the board shows after a step: a pending drive summary or penalty, then a
// pending player line, then in the first quarter the greeting draw. Clears what it takes.
class ScoreboardMessage {
public:
    void Update(GameEngine& game);
    const std::string& first() const { return first_; }
    const std::string& second() const { return second_; }
    std::string Line() const { return CentreMessageLine(first_, second_); }

private:
    std::string first_, second_;
};

}  // namespace elm

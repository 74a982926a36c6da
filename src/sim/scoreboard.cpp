/*
 * Turns game state into what the scoreboard shows, as plain values the window paints: glyph
 * indices, lamp digits with -1 for a dark cell, a centred 30-column message, the ball marker's x
 * and the yard line. ScoreboardMessage keeps the two halves of the message line between steps, and
 * Update refills them from GameState flags, clearing each flag it takes.
 */
#include "sim/scoreboard.h"

#include <algorithm>

namespace elm {

int ScoreboardGlyph(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    // Digits follow the 26 letters, so '7' is glyph 33.
    if (c >= '0' && c <= '9') return 26 + (c - '0');
    switch (c) {
        case ':':
            return kGlyphColon;
        case '-':
            return kGlyphMinus;
        case ',':
            return kGlyphComma;
        case '.':
            return kGlyphPeriod;
        default:
            return -1;
    }
}

std::string CentreMessageLine(std::string_view first, std::string_view second) {
    std::string text(first);
    text += second;
    if (text.size() > board::kMessageColumns) text.resize(board::kMessageColumns);
    // e.g. "Weather: " and "Rain, 60 degrees" join to 25 characters, so 2 blanks go on the left
    // and the resize below pads 3 on the right.
    const std::size_t left = (board::kMessageColumns - text.size()) / 2;
    std::string line(left, ' ');
    line += text;
    line.resize(board::kMessageColumns, ' ');
    return line;
}

// Spot 40 puts the marker at 207 for side 1 and at 220 for side 0.
int BallMarkerX(int ball_spot, int possession) { return 5 * ball_spot + (possession == 1 ? 7 : 20); }

std::array<int, 3> ScoreDigits(int score) {
    const int v = std::clamp(score, 0, 999);
    // 7 gives {-1, -1, 7} and 105 gives {1, 0, 5}; a score of 0 still lights the ones lamp.
    return {v >= 100 ? v / 100 : -1, v >= 10 ? v / 10 % 10 : -1, v % 10};
}

std::array<int, 3> StatCells(int value) {
    const int v = std::clamp(value, -99, 999);
    std::array<int, 3> cells{-1, -1, -1};
    int n = v < 0 ? -v : v;
    int cell = 2;
    do {
        // Cells fill from the right: -99 puts glyph 35 in cells 2 and 1 and the minus in cell 0,
        // while 999 uses all three cells and leaves no room for a minus.
        cells[static_cast<std::size_t>(cell--)] = 26 + n % 10;
        n /= 10;
    } while (n > 0 && cell >= 0);
    if (v < 0 && cell >= 0) cells[static_cast<std::size_t>(cell)] = kGlyphMinus;
    return cells;
}

BallOn BallOnFromSpot(int ball_spot) {
    const int spot = std::clamp(ball_spot, 0, 100);
    // Spot 30 reads {30, -1}; spot 70 reads {30, 1}.
    if (spot < 50) return {spot, -1};
    if (spot > 50) return {100 - spot, 1};
    return {50, 0};
}

std::optional<std::pair<std::string, std::string>> GreetingLine(int draw, const GameSetup& setup) {
    static constexpr const char* kWeather[] = {"Fair, ", "Rain, ", "Stormy, ", "Snow, "};
    switch (draw) {
        case 0:
            return std::make_pair(setup.names[0], std::string(" welcomes you"));
        case 1: {
            const int total = setup.attendance[0];  // hundreds of spectators
            // An attendance of 452 hundreds prints "45,200".
            return std::make_pair(std::string("Attendance: "),
                                  std::to_string(total / 10) + "," + std::to_string(total % 10) + "00");
        }
        case 2:
            return std::make_pair(std::string("Weather: "),
                                  std::string(kWeather[std::clamp(setup.weather_kind, 0, 3)]) +
                                      std::to_string(setup.temperature) + " degrees");
        default:
            return std::nullopt;
    }
}

void ScoreboardMessage::Update(GameEngine& game) {
    GameState& s = game.state();
    // A pending message wins and also drops any pending player line, so that line cannot replace
    // it on the next step.
    if (s.ScoreboardMessagePending != 0) {
        first_ = game.scoreboard_lines()[0];
        second_ = game.scoreboard_lines()[1];
        s.ScoreboardMessagePending = 0;
        s.ScoreboardPending = 0;
        return;
    }
    if (s.ScoreboardPending != 0) {
        first_ = game.scoreboard_name();
        second_ = game.scoreboard_figures();
        s.ScoreboardPending = 0;
        return;
    }
    // Outside period 1 with nothing pending, the line keeps its text; the greeting draw is taken
    // only here.
    if (s.Period != 1) return;
    if (auto greeting = GreetingLine(game.DrawScoreboardMessage(), game.setup())) {
        first_ = std::move(greeting->first);
        second_ = std::move(greeting->second);
    }
}

}  // namespace elm

#pragma once
// The Players of the Week screen's rows: the standouts the games of the week recorded, the
// week's best offensive and defensive player marked, the statistics of each, and the orders
// the list sorts in.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/league.h"
#include "season/honours_names.h"

namespace elm {

inline constexpr const char* kPlayersOfWeekNote =
    "Red Highlight = Offensive Player of the Week, Blue Highlight = Defensive Player of the Week.";
inline constexpr int kPlayersOfWeekColumns = 5;
// The list opens sorted by its statistics: each position's best first, quarterbacks at the top.
inline constexpr int kPlayersOfWeekFirstSort = 4;

struct PlayerOfWeekLine {
    int entry = 0;  // index in the table
    int position = 0;
    int icon = 0;
    std::string name;  // "**" or "$$" first for the players of the week
    std::string position_text, team, conference, statistics;
    int64_t statistics_key = 0;  // statistics value + (17 - position) x 10000
};

// The statistics text and value of one entry.
std::string PlayerOfWeekStatistics(const PlayersOfWeekRow& row);
int PlayerOfWeekValue(const PlayersOfWeekRow& row);

// Every recorded entry, in table order.
std::vector<PlayerOfWeekLine> BuildPlayersOfWeek(const League& league, const HonoursNames& names);
// The list's compare routine: negative when a comes before b by `column`.
int ComparePlayersOfWeek(const PlayerOfWeekLine& a, const PlayerOfWeekLine& b, int column);
void SortPlayersOfWeek(std::vector<PlayerOfWeekLine>& lines, int column);

}  // namespace elm

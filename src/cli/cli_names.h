#pragma once
// The names a game of a saved league shows: every school's (regular and elite), the
// conferences', cities', states' and bowls', and the players' from the name libraries. A
// library that cannot be read leaves stand-in names; the games are played all the same.

#include "cli/cli_game.h"
#include "season/week_simulator.h"

namespace elm::cli {

WeekNames LoadWeekNames(CliGame& game, const League& league);

// What the command line tells after the depth chart's message once it stopped a game: the
// slot at fault and its player ("Weak Cornerback: Alba, out 14 weeks"), or the slot left empty
// ("Quarterbacks 2: no player").
std::string DepthChartStopLine(const League& league, const WeekSimulator& week);

}  // namespace elm::cli

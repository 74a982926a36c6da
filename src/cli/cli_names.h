#pragma once
// The names a game of a saved league shows: every school's (regular and elite), the
// conferences', cities', states' and bowls', and the players' from the name libraries. A
// library that cannot be read leaves stand-in names; the games are played all the same.

#include "cli/cli_game.h"
#include "season/week_simulator.h"

namespace elm::cli {

WeekNames LoadWeekNames(CliGame& game, const League& league);

}  // namespace elm::cli

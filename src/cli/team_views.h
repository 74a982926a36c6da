#pragma once
// What the command line's player and roster views share: the names the screens show and the
// parsing of their numbers.

#include <string>

#include "cli/cli_game.h"
#include "team/player_names.h"

namespace elm::cli {

// The seven name libraries, every school's name (elite schools after their cities) and the
// conference abbreviations. A library that cannot be loaded is the game's fatal error.
PlayerNameBook LoadTeamNames(CliGame& game, const League& league);

// The table index of the player with id `text`; prints why and gives -1 when there is none.
int FindPlayerArg(const League& league, const std::string& text);

}  // namespace elm::cli

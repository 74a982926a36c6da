#pragma once
// What the recruiting commands share: the name libraries and school names the board shows,
// and the board options of `board` and `report`.

#include <string>

#include "cli/cli_game.h"
#include "recruiting/recruiting_board.h"
#include "recruiting/recruiting_rankings.h"

namespace elm::cli {

// Loads the six name libraries the board reads (a missing one is fatal, as in the game) and
// names the schools of the open league.
RecruitingNames LoadRecruitingNames(CliGame& game, const League& league);
HighSchoolNames LoadHighSchoolNames(CliGame& game);

// Reads the board options from args[first..]; on a bad option prints why and returns false.
bool ParseBoardOptions(const CliArgs& args, std::size_t first, RecruitingBoardSettings& settings);
inline constexpr const char* kBoardOptions =
    "[--view V] [--mode M] [--committed] [--state S] [--position P] [--hide 0123] [--test LO HI] [--sort C]";

}  // namespace elm::cli

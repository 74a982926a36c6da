#pragma once
// Game / New Game after the Begin New Game screen: what the screen offers (regular schools,
// home-state cities, state names) and the build of the league from the player's choices. The
// new game is open and unnamed; its first Save As files it under the settings' next number.

#include <memory>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/new_league_build.h"
#include "files/saved_game_commands.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "shell/begin_new_game.h"

namespace elm {

struct NewGameOffer {
    std::vector<std::string> regular_schools;  // the team-name table, in its order
    std::vector<NewGameCity> cities;           // city-table order
    std::vector<std::string> state_names;      // SNames strings 1..50
};

// Reads the school and state names; the cities come from what start-up read. A missing state
// library is fatal ("Unable to Load Library").
NewGameOffer ReadNewGameOffer(const RunFolders& folders, const StartupResult& startup);

// Builds the league, stores option words 6..15 in the settings, moves the saved-game counter on
// and writes the settings file. `engine` is bound to the new league only while it is built.
std::unique_ptr<League> StartNewGame(const NewGameChoices& choices, const RunFolders& folders,
                                     StartupResult& startup, int regular_schools, CLeagueEngine& engine,
                                     SavedGameCommands& commands, Progress& progress);

}  // namespace elm

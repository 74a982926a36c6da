#pragma once
// What the Begin New Game screen offers: the regular schools, the cities that may hold the elite
// eight, and the state names.

#include <string>
#include <vector>

#include "files/startup_loader.h"
#include "shell/begin_new_game.h"

namespace elm {

struct NewGameOffer {
    std::vector<std::string> regular_schools;  // the team-name table, in its order
    std::vector<NewGameCity> cities;           // city-table order
    std::vector<std::string> state_names;      // SNames strings 1..50
};

// Reads the school and state names; the cities come from what start-up read. A missing state
// library is fatal ("Unable to Load Library").
NewGameOffer ReadNewGameOffer(const StartupResult& startup);

}  // namespace elm

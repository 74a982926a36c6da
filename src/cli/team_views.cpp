/*
 * Helpers for the player and roster views. One builds the player name book from the game's name
 * libraries, this league's school names and the conference abbreviations. The other turns a player
 * id word into a table index and prints the reason on stderr when there is none.
 */
#include "cli/team_views.h"

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "shell/new_league_files.h"

namespace elm::cli {

PlayerNameBook LoadTeamNames(CliGame& game, const League& league) {
    const UniverseNames& universe = game.startup().universe;
    TeamNames schools = SchoolNameTable(league, universe.schools, universe.cities);
    return LoadPlayerNameBook(game.name_libraries(), schools.names, schools.abbrevs,
                              universe.conferences.abbrevs);
}

int FindPlayerArg(const League& league, const std::string& text) {
    int id = 0;
    // Ids start at 1. A non-number, zero or a negative gives -1, the same result as an unknown id.
    if (!ParseNumber(text, 1, 2147483647L, id)) {
        std::fprintf(stderr, "elmsworth-cli: a player id is a whole number above 0\n");
        return -1;
    }
    const int index = league.PlayerIndexById(id);
    if (index < 0) std::fprintf(stderr, "elmsworth-cli: no player has the id %d\n", id);
    return index;
}

}  // namespace elm::cli

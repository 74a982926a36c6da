#pragma once
// One unwatched game between two schools of a league, as the week plays it: the schools'
// pre-game steps, the game itself with everything it writes back, and the texts of its game
// log and box score when they are asked for.

#include <array>
#include <functional>
#include <string>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// Names the texts use. Unset lookups give neutral stand-ins.
struct GameNameLookup {
    std::function<std::string(int)> school_name;   // school index
    std::function<std::string(int)> abbreviation;  // school index, up to 5 characters
    std::function<std::string(int)> first_name;    // first-name library id
    std::function<std::string(int)> last_name;     // last-name library id
};

struct SingleGameRequest {
    int visitor = 1;
    int home = 0;
    bool neutral_site = false;
    int week = 1;
    bool game_log = false;
    bool box_score = false;
    std::string site_line;                 // the box score's second line
    std::string title_line;                // the box score's week and year line
    std::array<int32_t, 19> attendance{};  // hundreds of spectators, as GameSetup keeps them
};

struct SingleGameResult {
    std::array<int, 2> score{};  // side 0 the home school, side 1 the visitor
    int periods = 4;             // the last period played (5 and up: overtime)
    int mvp_player = -1;         // player index, -1 without an MVP
    std::string game_log;        // empty unless asked for
    std::string box_score;
    int play_cap_faults = 0;
};

// What the week does for a computer school before its game: sign players into short
// positions, set the defensive plan and the game plan, and build the depth chart.
void PrepareComputerSchool(CLeagueEngine& engine, League& league, int school);

// Plays the game with `engine`'s generator; the engine must be bound to `league`.
SingleGameResult PlaySingleGame(League& league, CLeagueEngine& engine, const SingleGameRequest& request,
                                const GameNameLookup& names);

// The final score as one line: "Visitor 24, Home 17." with " (OT)" or " (2 OT)" after overtime.
std::string FinalScoreLine(const SingleGameResult& result, const std::string& visitor,
                           const std::string& home);

}  // namespace elm

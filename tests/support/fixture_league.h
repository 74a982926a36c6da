#pragma once
// A league built in code for tests and benchmarks, without the shipped data files.
//
//   elm::League league = elm::test::BuildFixtureLeague();                    // 8 schools
//   elm::League big = elm::test::BuildFixtureLeague(elm::test::BigLeague()); // full size
//
// What it holds (every value drawn from its own seeded generator, so the same options give
// the same league):
//  - header: year 2004, week 1, stage SeasonBegins, user's school 0, the player-id counter
//    one above the largest id (ids start at 1, 0 and -1 stay the empty-slot marks);
//  - 51 states of six cities each (bands of 1 large, 2 middle, 3 small cities), cities with
//    latitude/longitude and region (state mod 8); 61 courses; 20 injury types;
//  - `schools` schools dealt round `conferences` conferences (a 125-school league puts the last
//    eight in the elite conference 16); each with prestige, academic level, departments (about
//    one in six not offered), home city, rival and scholarships left;
//  - staff: a head coach, eight regional scouts, offensive, defensive and syndicate
//    coordinators for every school, and a few unattached people; 125 staff-slot rows, the
//    rows past the last school vacant (-1);
//  - per school `roster[position]` players (class 1-4, active, ratings and overall values
//    filled, courses offered by the school, a few earlier seasons for upperclassmen), plus
//    `free_players_per_position` unsigned players (school 999) of every position;
//  - a team plan per school (formation, week share 15, depth weighting 50, empty depth chart),
//    a 20-week schedule per school (round robin in weeks 1-11, open weeks after), team
//    histories, and `recruits` recruits with high schools.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "platform/prompt.h"
#include "platform/random.h"

namespace elm::test {

struct FixtureOptions {
    int schools = 8;      // 2..125
    int conferences = 2;  // 1..16
    // Players of each PositionCode (index 1..16) on every school's roster.
    std::array<int, 17> roster = {0, 4, 5, 3, 4, 7, 3, 6, 6, 2, 2, 6, 5, 5, 6, 7, 6};
    int free_players_per_position = 3;
    int recruits = 0;
    uint32_t seed = 1;
};

// 125 schools in 16 conferences, about 10,000 players and 4,448 recruits.
FixtureOptions BigLeague(uint32_t seed = 1);

League BuildFixtureLeague(const FixtureOptions& options = {});

// A fixture league with an engine bound to it. The engine draws from its own generator
// (seeded with `engine_seed`) and answers prompts from a script, so a test is repeatable.
// Not copyable: the engine points at the league inside.
struct FixtureWorld {
    explicit FixtureWorld(const FixtureOptions& options = {}, uint32_t engine_seed = 7)
        : league(BuildFixtureLeague(options)), rng(engine_seed), engine(league, rng) {}
    FixtureWorld(const FixtureWorld&) = delete;
    FixtureWorld& operator=(const FixtureWorld&) = delete;

    League league;
    LcgRandom rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine;
    CheckedOutput output{prompt};  // for the files a test writes
};

// The table indexes of the players of `school` (kNoSchool for the free players) who play
// `position`, in table order.
std::vector<int> PlayersOf(const League& lg, int school, int position);

// The computer's pre-season team steps for schools 0..schools-1: roster fill, red-shirts, depth
// chart, formations, defensive plan, game plan, time split, scholarships, then courses.
void RunPreseasonTeamSteps(CLeagueEngine& e, int schools);

}  // namespace elm::test

#pragma once
// A small recruiting world for the board's tests: the recruiting league of the engine tests
// (every school in its own state's one city, one high school per state), names made from the
// ids, a scripted generator and prompt.

#include <string>

#include "engine/recruiting_league.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "recruiting/recruiting_board.h"

namespace elm::test {

inline RecruitingNames BoardNames(int schools) {
    RecruitingNames names;
    names.first_name = [](int id) { return "First" + std::to_string(id); };
    names.last_name = [](int id) { return "Last" + std::to_string(id); };
    names.state_name = [](int id) {
        return id > 51 ? "S" + std::to_string(id - 51) : "State" + std::to_string(id);
    };
    names.home_town = [](int hs) { return "Town" + std::to_string(hs); };
    names.high_school = [](int hs) { return "High" + std::to_string(hs); };
    names.field_of_study = [](int id) { return "Field" + std::to_string(id); };
    for (int s = 0; s < schools; ++s) {
        names.school_names.push_back("School " + std::to_string(s));
        names.school_abbrevs.push_back("S" + std::to_string(s));
    }
    return names;
}

struct BoardWorld {
    explicit BoardWorld(int schools = 4) : league(MakeRecruitingLeague(schools)) {}

    // A recruit from the high school of `state`, with distinct name ids.
    RecruitRecord& Add(int state, int position = QB, int national_rank = 500) {
        RecruitRecord& r = AddRecruit(league, state, position, national_rank);
        const int n = static_cast<int>(league.recruits.size());
        r[RecruitRecord::LastName] = n;
        r[RecruitRecord::FirstName] = n;
        r[RecruitRecord::TestScore] = 1000;  // test score
        r[RecruitRecord::ValueOrHonours] = 1;
        return league.recruits.back();
    }

    RecruitingBoard Board(const RecruitingBoardSettings& settings = {}) {
        RecruitingBoard board(engine, prompt, BoardNames(league.num_schools()), settings);
        board.Open();
        return board;
    }

    League league;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine{league, rng};  // the game's one engine, as the window's session holds it
};

}  // namespace elm::test

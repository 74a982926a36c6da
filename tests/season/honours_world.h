#pragma once
// A small league for the honours screens: names that say what they are ("School 3", "F12",
// "L40"), every schedule week open and unplayed, and helpers that record played games.

#include <string>

#include "engine/league.h"
#include "season/honours_names.h"
#include "support/fixture_league.h"

namespace elm::test {

inline HonoursNames NumberedNames(const League& league) {
    HonoursNames names;
    for (int s = 0; s < league.num_schools(); ++s) {
        names.schools.push_back("School " + std::to_string(s));
        names.school_abbrevs.push_back("S" + std::to_string(s));
    }
    for (int c = 0; c < 16; ++c) {
        names.conferences.push_back("Conf " + std::to_string(c));
        names.conference_abbrevs.push_back("C" + std::to_string(c));
    }
    for (int b = 1; b <= 23; ++b) names.bowls.push_back("Bowl " + std::to_string(b));
    for (std::size_t c = 1; c <= league.fixed.cities.size(); ++c)
        names.cities.push_back("City " + std::to_string(c));
    names.first_name = [](int id) { return "F" + std::to_string(id); };
    names.last_name = [](int id) { return "L" + std::to_string(id); };
    names.state_name = [](int state) { return "State " + std::to_string(state); };
    names.coach_name = "Pat Lee";
    return names;
}

inline void ClearSchedule(League& league) {
    for (ScheduleEntry& e : league.schedule) {
        e.Clear();
        e[ScheduleEntry::Opponent] = kOpenWeek;
        e[ScheduleEntry::Site] = kOpenWeek;
    }
}

// School `school`'s game of `week` against `opponent`, played when `points_for` or
// `points_against` is given (game score 1).
inline void SetGame(League& league, int school, int week, int opponent, int points_for, int points_against,
                    bool played = true, int post_season_game = 0) {
    ScheduleEntry& e = league.schedule_entry(school, week);
    e.Clear();
    e[ScheduleEntry::Opponent] = opponent + 1;
    e[ScheduleEntry::Site] = 1;
    e[ScheduleEntry::PointsFor] = played ? points_for : 0;
    e[ScheduleEntry::PointsAgainst] = played ? points_against : 0;
    e[ScheduleEntry::GameScore] = played ? 1 : 0;
    e[ScheduleEntry::PostSeasonGame] = post_season_game;
}

// `wins` wins then `losses` losses in the first weeks, against school `opponent`.
inline void SetRecord(League& league, int school, int wins, int losses, int opponent) {
    int week = 1;
    for (int w = 0; w < wins; ++w) SetGame(league, school, week++, opponent, 21, 7);
    for (int l = 0; l < losses; ++l) SetGame(league, school, week++, opponent, 7, 21);
}

}  // namespace elm::test

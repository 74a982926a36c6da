#pragma once
// A fixture league made ready for the new-league generators: courses of the kinds and
// levels the major choice asks for, a home-state share for every state, high schools on
// the cities, and the player and recruit tables cleared.

#include "engine/league.h"
#include "support/fixture_league.h"

namespace elm::test {

inline void PrepareForGenerators(League& lg, int players, int recruits) {
    for (std::size_t n = 0; n < lg.fixed.courses.size(); ++n) {
        CourseRecord& c = lg.fixed.courses[n];
        c[CourseRecord::Kind] = n < CourseRecord::kGeneralCourses ? 0 : 2 + static_cast<int>(n % 2);
        c[CourseRecord::AptitudeLevel] = 3 + static_cast<int>(n % 3);
        c[CourseRecord::Weight] = 5 + static_cast<int>(n % 7);
    }
    for (std::size_t s = 0; s < lg.fixed.states.size(); ++s)
        lg.fixed.states[s][StateRecord::UserStateShare] = 10 + static_cast<int>(s % 20);
    lg.high_schools.assign(lg.fixed.cities.size(), {});
    for (std::size_t h = 0; h < lg.high_schools.size(); ++h) {
        HighSchoolRecord& hs = lg.high_schools[h];
        hs[HighSchoolRecord::State] = lg.fixed.cities[h][CityRecord::State] - 1;
        hs[HighSchoolRecord::PlayingLevel] = static_cast<int>(h * 37 % 101);
        hs[HighSchoolRecord::Drawn4] = static_cast<int>(h * 53 % 101);
    }
    lg.players.assign(static_cast<std::size_t>(players), {});
    lg.recruits.assign(static_cast<std::size_t>(recruits), {});
    lg.header[CLeagueHeader::PlayerIdCounter] = 1;
}

}  // namespace elm::test

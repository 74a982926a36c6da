#pragma once
// A fixture league made ready for the new-league generators: courses of the kinds and
// levels the major choice asks for, a home-state share for every state, high schools on
// the cities, and the player and recruit tables cleared.

#include <vector>

#include "engine/league.h"
#include "shell/new_league_build.h"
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
        hs[HighSchoolRecord::AcademicPreparation] = static_cast<int>(h * 53 % 101);
    }
    lg.players.assign(static_cast<std::size_t>(players), {});
    lg.recruits.assign(static_cast<std::size_t>(recruits), {});
    lg.header[CLeagueHeader::PlayerIdCounter] = 1;
}

// The rated attributes (1..41) that take the drawn talent values of each rating group
// (1..6), in the order the values are drawn. A college player keeps them as potentials
// (attribute 41 has only its current value), a recruit as his ratings.
inline const std::vector<int>& PlacedAttributes(int group) {
    static const std::vector<int> kPlaced[7] = {
        {},
        {1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 14, 15, 25, 41},
        {12, 13, 14, 15, 17, 18, 19, 20, 25, 33, 34, 36, 35, 37, 38, 39, 40, 41},
        {12, 13, 14, 15, 17, 18, 19, 20, 23, 24, 25, 35, 37, 38, 39, 40, 41, 22},
        {33, 34, 41},
        {35, 36, 40, 41},
        {26, 27, 28, 29, 30, 31, 32},
    };
    return kPlaced[group];
}

constexpr int kNewLeagueRegular = 117;

// New-league files built in code over the fixture's 51 states of six cities each.
inline NewLeagueFiles MakeFiles(const FixedTables& fixed) {
    NewLeagueFiles f;
    for (int k = 0; k < kConferences; ++k) {
        f.conferences[static_cast<std::size_t>(k)][ConferenceRecord::Strength] = 60 + 2 * k;
        f.conferences[static_cast<std::size_t>(k)][ConferenceRecord::NameIndex] = k;
    }
    const int cities = static_cast<int>(fixed.cities.size());
    for (int i = 0; i < kNewLeagueRegular; ++i) {
        SchoolRecord s;
        s[SchoolRecord::Conference] = 1 + i % 15;
        s[SchoolRecord::Prestige] = 60 + i % 41;
        s[SchoolRecord::HomeCity] = 1 + (i * 2) % cities;
        s[SchoolRecord::StadiumOpened] = 1950 + i % 50;
        s[SchoolRecord::Capacity] = 300 + i;
        s[SchoolRecord::AcademicLevel] = 20 + i % 70;
        s[SchoolRecord::Rival] = 1 + (i ^ 1) % kNewLeagueRegular;
        f.schools.push_back(s);
        HeadCoachRecord c;
        for (int k = 0; k < 3; ++k) c.style(k) = 40 + (i + k) % 20;
        f.coaches.push_back(c);
    }
    for (int k = 0; k < cities; ++k) f.high_school_locations.push_back({3000 + k, 9000 + k});
    f.schedule.assign((kNewLeagueRegular + kEliteSchools) * kWeeksPerSeason, {});
    for (int s = 0; s < kNewLeagueRegular + kEliteSchools; ++s)
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            ScheduleEntry& e = f.schedule[static_cast<std::size_t>(ScheduleIndex(s, w))];
            const bool plays = w == 1 && s < kNewLeagueRegular + kEliteSchools - 1;
            e[ScheduleEntry::Site] = plays ? (s % 2 == 0 ? 1 : 0) : kOpenWeek;
            e[ScheduleEntry::ConferenceGame] = plays ? 0 : kOpenWeek;
            e[ScheduleEntry::Opponent] = plays ? (s ^ 1) + 1 : kOpenWeek;
        }
    return f;
}

inline FixedTables MakeFixed() {
    League lg = BuildFixtureLeague(FixtureOptions{});
    PrepareForGenerators(lg, 0, 0);
    return lg.fixed;
}

}  // namespace elm::test

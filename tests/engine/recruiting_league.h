/*
 * Both helpers build league data for the engine tests. MakeRecruitingLeague returns a whole League
 * by value. AddRecruit returns a reference into lg.recruits, and a later push_back can move that
 * vector's storage and leave the reference dangling.
 */
#pragma once
// A small recruiting world built in code: 51 states (region = state mod 8) of one city each,
// one high school per city, schools in the first cities, every department offered, staff
// posts vacant, and recruits added one by one.

#include "engine/league.h"
#include "files/record_codec.h"

namespace elm::test {

// State k is centred at latitude 3000 + (k % 10) x 200 and longitude 7000 + (k / 10) x 500, with
// bounds of 100 and 150 either side. For example, k = 12 gives 3400/7500, with north at 3300 and
// south at 3500.
inline League MakeRecruitingLeague(int schools) {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = schools;
    lg.header[CLeagueHeader::Week] = 1;
    lg.header[CLeagueHeader::UserSchool] = 0;
    lg.header[CLeagueHeader::Difficulty] = 2;
    for (int k = 0; k < kStates; ++k) {
        StateRecord st;
        st[StateRecord::Region] = k % 8;
        const int lat = 3000 + (k % 10) * 200, lon = 7000 + (k / 10) * 500;
        st[StateRecord::North] = lat - 100;
        st[StateRecord::South] = lat + 100;
        st[StateRecord::East] = lon - 150;
        st[StateRecord::West] = lon + 150;
        lg.fixed.states.push_back(st);
        CityRecord city;
        city[CityRecord::Latitude] = lat;
        city[CityRecord::Longitude] = lon;
        // A city's state field is 1-based (k + 1), while a high school's state field is 0-based
        // (k).
        city[CityRecord::State] = k + 1;
        city[CityRecord::Region] = k % 8;
        lg.fixed.cities.push_back(city);
        HighSchoolRecord hs;
        hs[HighSchoolRecord::State] = k;
        hs[HighSchoolRecord::Region] = k % 8;
        hs[HighSchoolRecord::PlayingLevel] = 50;
        hs[HighSchoolRecord::Latitude] = lat;
        hs[HighSchoolRecord::Longitude] = lon;
        lg.high_schools.push_back(hs);
    }
    lg.schools.resize(static_cast<std::size_t>(schools));
    for (int s = 0; s < schools; ++s) {
        SchoolRecord& sc = lg.schools[static_cast<std::size_t>(s)];
        sc[SchoolRecord::Conference] = 1;
        sc[SchoolRecord::Prestige] = 70;
        // Home cities are 1-based, so school 0 sits in the first city and state 1, and schools
        // wrap after kStates.
        sc[SchoolRecord::HomeCity] = s % kStates + 1;
        sc[SchoolRecord::AcademicLevel] = 50;
        // Every department from 30 to 77 is set to 50.
        for (int d = 30; d <= 77; ++d) sc.department_value(d) = 50;
        sc[SchoolRecord::PhoneCallsLeft] = 10;
        sc[SchoolRecord::VisitPointsLeft] = 2000;
        sc[SchoolRecord::VisitInvitationsLeft] = 8;
        sc[SchoolRecord::ScholarshipsLeft] = 20;
    }
    // Staff rows are sized to kMaxSchools, not to the league's school count, and every post starts
    // vacant.
    lg.staff_slots.resize(kMaxSchools);
    for (auto& row : lg.staff_slots) row.ints(RecordCodec::kPass).fill(TeamStaffSlots::kVacant);
    lg.team_plans.resize(static_cast<std::size_t>(schools));
    return lg;
}

// A recruit from high school (and state) `state` (1-based) who likes every school a little.
inline RecruitRecord& AddRecruit(League& lg, int state, int position = QB, int national_rank = 500) {
    // The recruit's high-school index equals his state. Preferences are set to 60 only for the
    // schools the league has at this call.
    RecruitRecord r;
    r[RecruitRecord::HighSchool] = state;
    r[RecruitRecord::HomeState] = state;
    r[RecruitRecord::Position] = position;
    r[RecruitRecord::FieldOfStudy] = 20;
    r[RecruitRecord::AcademicsWeight] = 50;
    r[RecruitRecord::ReputationWeight] = 50;
    r[RecruitRecord::DistanceWish] = 50;
    r[RecruitRecord::LocationWeight] = 50;
    r[RecruitRecord::NationalRank] = national_rank;
    r[RecruitRecord::PositionRank] = 150;
    r[RecruitRecord::ValueBase] = 180;
    r[RecruitRecord::PlayingTimeInput] = 40;
    for (int s = 0; s < lg.num_schools(); ++s) r.preference(s) = 60;
    lg.recruits.push_back(r);
    return lg.recruits.back();
}

}  // namespace elm::test

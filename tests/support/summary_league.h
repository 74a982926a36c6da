#pragma once
// A small league for the Team Summary tests: four schools, every week open, no player yet;
// school 1 is the user's and runs the Veer.

#include "engine/league.h"

namespace elm::test {

inline League SummaryLeague() {
    League lg;
    lg.header[CLeagueHeader::Year] = 2007;
    lg.header[CLeagueHeader::NumSchools] = 4;
    lg.header[CLeagueHeader::UserSchool] = 1;
    lg.schools.resize(4);
    lg.team_histories.resize(4);
    lg.team_plans.resize(4);
    lg.schedule.resize(4 * kWeeksPerSeason);
    for (auto& e : lg.schedule) e[ScheduleEntry::Site] = e[ScheduleEntry::Opponent] = kOpenWeek;
    lg.team_plans[1][TeamPlanRecord::PrimaryOffense] = Veer;
    return lg;
}

// A player of `school` whose last-name id is his uniform number.
inline PlayerRecord& AddPlayer(League& lg, int school, int uniform, int position) {
    PlayerRecord& p = lg.players.emplace_back();
    p[PlayerRecord::School] = school;
    p[PlayerRecord::Uniform] = uniform;
    p[PlayerRecord::LastName] = uniform;
    p[PlayerRecord::Position] = position;
    return p;
}

// Week `week` of school 1 against `opponent` at `site`; a score marks it played.
inline void Game(League& lg, int week, int site, int opponent, int points_for = -1, int points_against = 0) {
    ScheduleEntry& e = lg.schedule_entry(1, week);
    e[ScheduleEntry::Site] = site;
    e[ScheduleEntry::Opponent] = opponent + 1;
    if (points_for < 0) return;
    e[ScheduleEntry::PointsFor] = points_for;
    e[ScheduleEntry::PointsAgainst] = points_against;
    e[ScheduleEntry::GameScore] = 1;
}

}  // namespace elm::test

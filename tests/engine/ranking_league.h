#pragma once
// Small leagues built in code for the standings and power-rating tests: schools, an empty
// schedule and team histories, and a helper that records a played game for both sides.

#include <cmath>

#include "engine/league.h"

namespace elm::test {

inline League MakeRankingLeague(int schools, int conference_of_all = 1) {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = schools;
    lg.header[CLeagueHeader::Week] = 1;
    lg.schools.resize(static_cast<std::size_t>(schools));
    for (auto& s : lg.schools) {
        s[SchoolRecord::Conference] = conference_of_all;
        s[SchoolRecord::Prestige] = 50;
    }
    lg.schedule.resize(static_cast<std::size_t>(schools * kWeeksPerSeason));
    for (auto& e : lg.schedule) {
        e[ScheduleEntry::Site] = kOpenWeek;
        e[ScheduleEntry::Opponent] = kOpenWeek;
    }
    lg.team_histories.resize(static_cast<std::size_t>(schools));
    return lg;
}

// Game score of one side as the season flow writes it.
inline int GameScoreFor(int own, int other) {
    if (own == other) return 152;
    const int margin = std::min(std::abs(own - other), 70);
    const int term = static_cast<int>(6.2 * std::sqrt(static_cast<double>(margin)));
    return own > other ? 168 + term : 136 - term;
}

// Schedules a game of `home` against `away` in `week`; played when both scores are >= 0.
inline void AddGame(League& lg, int home, int away, int week, int home_points, int away_points,
                    bool conference = true, bool played = true) {
    auto fill = [&](int s, int opp, int site, int pf, int pa) {
        ScheduleEntry& e = lg.schedule_entry(s, week);
        e[ScheduleEntry::Site] = site;
        e[ScheduleEntry::Opponent] = opp + 1;
        e[ScheduleEntry::ConferenceGame] = conference ? 1 : 0;
        if (!played) return;
        e[ScheduleEntry::PointsFor] = pf;
        e[ScheduleEntry::PointsAgainst] = pa;
        e[ScheduleEntry::GameScore] = GameScoreFor(pf, pa);
        e[ScheduleEntry::Result] =
            pf > pa ? ScheduleEntry::kWin : (pf < pa ? ScheduleEntry::kLoss : ScheduleEntry::kTie);
    };
    fill(home, away, 1, home_points, away_points);
    fill(away, home, 0, away_points, home_points);
}

}  // namespace elm::test

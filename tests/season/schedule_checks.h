#pragma once
// What every scheduling phase must leave, whatever its draws: each game in both schedules
// with the sites matching, at most 12 games per school in weeks 1 to 15, week 15 free where
// the conference plays its title game, the post-season weeks open, and every accepted
// agreement standing in the schedules. Returns one line per fault; empty when sound.

#include <string>

#include "engine/league.h"

namespace elm::test {

inline std::string ScheduleProblems(const League& lg) {
    std::string problems;
    const int n = lg.num_schools();
    auto entry = [&](int s, int w) -> const ScheduleEntry& {
        return lg.schedule[static_cast<std::size_t>(ScheduleIndex(s, w))];
    };
    auto say = [&](int s, int w, const char* what) {
        problems += "school " + std::to_string(s) + " week " + std::to_string(w) + ": " + what + "\n";
    };
    for (int s = 0; s < n; ++s) {
        int games = 0;
        const int conference = lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference];
        const bool title =
            conference >= 1 && conference <= kConferences &&
            lg.conferences[static_cast<std::size_t>(conference - 1)][ConferenceRecord::Division1] > 0;
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            const ScheduleEntry& e = entry(s, w);
            const int opponent = e[ScheduleEntry::Opponent];
            if (opponent == kOpenWeek) continue;
            if (w > 15) {
                say(s, w, "a game in the post-season weeks");
                continue;
            }
            ++games;
            if (w == 15 && title) say(s, w, "a game in the title-game week");
            if (opponent < 1 || opponent > n || opponent == s + 1) {
                say(s, w, "no such opponent");
                continue;
            }
            const ScheduleEntry& other = entry(opponent - 1, w);
            if (other[ScheduleEntry::Opponent] != s + 1) say(s, w, "the opponent does not list the game");
            const int a = e[ScheduleEntry::Site], b = other[ScheduleEntry::Site];
            if (!((a == 0 && b == 1) || (a == 1 && b == 0) || (a > 1 && a == b)))
                say(s, w, "sites do not match");
        }
        if (games > 12) say(s, 0, "more than 12 games");
    }
    for (const ScheduleRequestRow& r : lg.schedule_requests) {
        if (r[ScheduleRequestRow::Status] != 2 || r[ScheduleRequestRow::Week] <= 0) continue;
        const int s = r[ScheduleRequestRow::Requester], t = r[ScheduleRequestRow::Requested];
        const int w = r[ScheduleRequestRow::Week];
        if (s < 0 || s >= n || t < 0 || t >= n || w > 15 || entry(s, w)[ScheduleEntry::Opponent] != t + 1)
            say(s, w, "an accepted agreement without its game");
    }
    return problems;
}

}  // namespace elm::test

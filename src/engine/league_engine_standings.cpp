// Conference standings: records, percentages, places by the tie-breaking chain, race marks.

#include <algorithm>

#include "engine/league_engine.h"

namespace elm {

namespace {

constexpr int kStandingsConferences = 16;
// The sizes of conference the tie-breaking chain places.
constexpr std::size_t kSmallestOrderedConference = 2;
constexpr std::size_t kLargestOrderedConference = 11;

bool IsWin(const ScheduleEntry& e) { return e[ScheduleEntry::PointsFor] > e[ScheduleEntry::PointsAgainst]; }
bool IsLoss(const ScheduleEntry& e) { return e[ScheduleEntry::PointsFor] < e[ScheduleEntry::PointsAgainst]; }

int ConferencePoints(const CLeagueEngine::StandingsRow& row) {
    return 10 * row[CLeagueEngine::StConfWins] + 5 * row[CLeagueEngine::StConfTies];
}

using Standings = std::array<CLeagueEngine::StandingsRow, kMaxSchools>;
using E = CLeagueEngine;

// A school's record, points and percentages from its played games.
void CountRecord(League& lg, int s, E::StandingsRow& row) {
    row.fill(0);
    for (int w = 1; w <= kWeeksPerSeason; ++w) {
        const ScheduleEntry& e = lg.schedule_entry(s, w);
        if (!e.played()) continue;
        const int result = IsWin(e) ? 0 : (IsLoss(e) ? 1 : 2);
        ++row[static_cast<std::size_t>(E::StWins + result)];
        row[E::StPointsFor] += e[ScheduleEntry::PointsFor];
        row[E::StPointsAgainst] += e[ScheduleEntry::PointsAgainst];
        if (e[ScheduleEntry::ConferenceGame] == 1) {
            ++row[static_cast<std::size_t>(E::StConfWins + result)];
            row[E::StConfPointsFor] += e[ScheduleEntry::PointsFor];
            row[E::StConfPointsAgainst] += e[ScheduleEntry::PointsAgainst];
        }
    }
    const TeamHistoryRecord& h = lg.team_history(s);
    row[E::StHistoryMargin] = h[TeamHistoryRecord::Touchdowns] - h[TeamHistoryRecord::OpponentTouchdowns];
    row[E::StTurnoverMargin] = h.turnover_margin();
    row[E::StOverallPct] = E::RawPercentage(row[E::StWins], row[E::StLosses], row[E::StTies]);
    const bool probation = lg.school(s)[SchoolRecord::Probation] == 1;
    const int conf_games = row[E::StConfWins] + row[E::StConfLosses] + row[E::StConfTies];
    if (probation && conf_games > 0) {
        // Ordered as if it had won nothing; the adjustments still see its record.
        int raw = 0;
        if (row[E::StConfWins] == 0 && row[E::StConfTies] == 0) raw += 40 - row[E::StConfLosses];
        if (row[E::StConfLosses] == 0 && row[E::StConfTies] == 0) raw += row[E::StConfWins];
        row[E::StConfPct] = raw;
    } else {
        row[E::StConfPct] = E::RawPercentage(row[E::StConfWins], row[E::StConfLosses], row[E::StConfTies]);
    }
    row[E::StConference] = lg.school(s)[SchoolRecord::Conference] - 1;
}

// Schedule strength from the opponents' raw percentages.
void CountScheduleStrength(League& lg, Standings& table, int n) {
    for (int s = 0; s < n; ++s) {
        long long sum = 0;
        int games = 0;
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            const ScheduleEntry& e = lg.schedule_entry(s, w);
            if (!e.played()) continue;
            const int opp = e[ScheduleEntry::Opponent] - 1;
            if (opp < 0 || opp >= n) continue;
            sum += table[static_cast<std::size_t>(opp)][E::StOverallPct];
            ++games;
        }
        table[static_cast<std::size_t>(s)][E::StScheduleStrength] =
            games > 0 ? static_cast<int32_t>(sum / games) : 0;
    }
}

// Remaining conference games and the most conference points still reachable; a school on
// probation can reach none, and its percentage is its own again.
void CountGamesLeft(League& lg, Standings& table, int n) {
    for (int s = 0; s < n; ++s) {
        E::StandingsRow& row = table[static_cast<std::size_t>(s)];
        row[E::StRaceMark] = E::kRaceInRace;
        int left = 0;
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            const ScheduleEntry& e = lg.schedule_entry(s, w);
            if (e[ScheduleEntry::ConferenceGame] == 1 && e[ScheduleEntry::GameScore] == 0) ++left;
        }
        row[E::StConfGamesLeft] = left;
        row[E::StMaxConfPoints] = 10 * (row[E::StConfWins] + left) + 5 * row[E::StConfTies];
        if (lg.school(s)[SchoolRecord::Probation] == 1) {
            row[E::StMaxConfPoints] = -1;
            const int w = row[E::StConfWins], l = row[E::StConfLosses], t = row[E::StConfTies];
            if (w + l + t > 0) row[E::StConfPct] = ((2 * w + t) * 50000 + (w + l + t) / 2) / (w + l + t);
        }
    }
}

// The race marks: out of the race where the leader already has more than the school can still
// reach; the leader has clinched when no one else can catch him. The percentages are then cut
// to what the screens show.
void MarkRace(Standings& table, int n) {
    auto leader_of = [&](int conference) {
        for (int s = 0; s < n; ++s) {
            const E::StandingsRow& r = table[static_cast<std::size_t>(s)];
            if (r[E::StConference] == conference && r[E::StPlace] == 1) return s;
        }
        return -1;
    };
    for (int s = 0; s < n; ++s) {
        E::StandingsRow& row = table[static_cast<std::size_t>(s)];
        if (row[E::StPlace] < 2) continue;
        const int leader = leader_of(row[E::StConference]);
        if (leader < 0) continue;
        const int lead_points = ConferencePoints(table[static_cast<std::size_t>(leader)]);
        if (lead_points > row[E::StMaxConfPoints] ||
            (lead_points == row[E::StMaxConfPoints] && row[E::StConfGamesLeft] == 0))
            row[E::StRaceMark] = E::kRaceOut;
    }
    for (int s = 0; s < n; ++s) {
        E::StandingsRow& row = table[static_cast<std::size_t>(s)];
        row[E::StOverallPct] /= 100;
        row[E::StConfPct] /= 100;
        if (row[E::StPlace] != 1) continue;
        int best_other = -1000000;
        bool any_left = false;
        for (int o = 0; o < n; ++o) {
            const E::StandingsRow& r = table[static_cast<std::size_t>(o)];
            if (o == s || r[E::StConference] != row[E::StConference] || r[E::StPlace] < 2) continue;
            best_other = std::max(best_other, static_cast<int>(r[E::StMaxConfPoints]));
            any_left = any_left || r[E::StConfGamesLeft] > 0;
        }
        row[E::StRaceMark] =
            (ConferencePoints(row) > best_other || !any_left) ? E::kRaceClinched : E::kRaceLeads;
    }
}

}  // namespace

int CLeagueEngine::RawPercentage(int wins, int losses, int ties) {
    const int n = wins + losses + ties;
    int raw = n > 0 ? ((2 * wins + ties) * 50000 + n / 2) / n : 0;
    // The adjustments let the ordering tell apart the winless (fewer losses first) and the
    // unbeaten (more wins first), whom the plain percentage leaves level.
    if (wins == 0 && ties == 0) raw += 40 - losses;
    if (losses == 0 && ties == 0) raw += wins;
    return raw;
}

void CLeagueEngine::ComputeStandings() { ComputeStandingsOf(league_, *this, m_Standings); }

namespace {

int TopOfTie(League& lg, Draws& ties, Standings& rows, const std::vector<int>& group);

// Places the group (school indexes, 2 to 11 of them) 1..k in StPlace.
void OrderTie(League& lg, Draws& ties, Standings& rows, std::vector<int> group) {
    int place = 1;
    while (group.size() > 1) {
        const int top = TopOfTie(lg, ties, rows, group);
        E::StandingsRow& row = rows[static_cast<std::size_t>(top)];
        row[E::StPlace] = place++;
        row[E::StMaxConfPoints] = 1;  // placed mark while the conference is ordered
        group.erase(std::find(group.begin(), group.end(), top));
    }
    if (!group.empty()) rows[static_cast<std::size_t>(group.front())][E::StPlace] = place;
}

}  // namespace

void CLeagueEngine::ComputeStandingsOf(League& lg, Draws& ties, Standings& rows) {
    const int n = std::min(lg.num_schools(), kMaxSchools);
    for (int s = 0; s < n; ++s) CountRecord(lg, s, rows[static_cast<std::size_t>(s)]);
    CountScheduleStrength(lg, rows, n);

    // Places. A conference of 2 to 11 schools is ordered by the chain; a school alone, or a
    // conference larger than that, gets no places (and so no leader and no race marks).
    for (int c = 0; c < kStandingsConferences; ++c) {
        std::vector<int> group;
        for (int s = 0; s < n; ++s)
            if (rows[static_cast<std::size_t>(s)][StConference] == c) group.push_back(s);
        if (group.size() >= kSmallestOrderedConference && group.size() <= kLargestOrderedConference)
            OrderTie(lg, ties, rows, std::move(group));
    }

    CountGamesLeft(lg, rows, n);
    MarkRace(rows, n);
}

namespace {

// The school of the group that ranks first.
int TopOfTie(League& lg, Draws& ties, Standings& rows, const std::vector<int>& group) {
    const int k = static_cast<int>(group.size());
    if (k == 1) return group.front();

    // Head-to-head inside the group, counted only when every school met the group enough.
    bool head_to_head = true;
    for (const int s : group) {
        int w = 0, l = 0, t = 0;
        const bool probation = lg.school(s)[SchoolRecord::Probation] == 1;
        for (int wk = 1; wk <= kWeeksPerSeason; ++wk) {
            const ScheduleEntry& e = lg.schedule_entry(s, wk);
            if (!e.played()) continue;
            const int opp = e[ScheduleEntry::Opponent] - 1;
            if (std::find(group.begin(), group.end(), opp) == group.end()) continue;
            if (probation || IsLoss(e))
                ++l;
            else if (IsWin(e))
                ++w;
            else
                ++t;
        }
        const int games = w + l + t;
        if (games < k - 1) {
            head_to_head = false;
            continue;
        }
        rows[static_cast<std::size_t>(s)][E::StConfGamesLeft] = (2 * w + t) * 500 / games;
    }

    static constexpr E::StandingField kCriteria[] = {E::StConfPct,          E::StConfGamesLeft,
                                                     E::StOverallPct,       E::StHistoryMargin,
                                                     E::StScheduleStrength, E::StTurnoverMargin};
    for (const E::StandingField field : kCriteria) {
        if (field == E::StConfGamesLeft && !head_to_head) continue;
        int best = rows[static_cast<std::size_t>(group.front())][field];
        for (const int s : group)
            best = std::max(best, static_cast<int>(rows[static_cast<std::size_t>(s)][field]));
        std::vector<int> holders;
        for (const int s : group)
            if (rows[static_cast<std::size_t>(s)][field] == best) holders.push_back(s);
        if (holders.size() == 1) return holders.front();
        if (static_cast<int>(holders.size()) < k) return TopOfTie(lg, ties, rows, holders);
    }
    return group[static_cast<std::size_t>(ties.RandInt(0, k - 1))];
}

}  // namespace

}  // namespace elm

#pragma once
// A full-size fixture league made ready for the post-season: thirteen conferences in sixteen
// records (three of them split into divisions, the last the elite eight), climates and city
// sizes, school cities marked as taken, and 23 bowls with the shipped bowls' tie-ins. Results
// are written straight into the schedule by a seeded script, so a test reaches week 15 or 16
// without playing a game.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/mail_types.h"
#include "season/postseason_schedule.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"
#include "support/fixture_league.h"

namespace elm::test {

// Conference group of each of the sixteen records; records 2-3, 6-7 and 11-12 are the two
// divisions of one conference.
inline constexpr std::array<int, kConferences> kPostseasonGroups = {0, 1, 2, 2, 3, 4,  5,  5,
                                                                    6, 7, 8, 9, 9, 10, 11, 12};

inline FixtureOptions PostseasonLeagueOptions(uint32_t seed = 3) {
    FixtureOptions o;
    o.schools = kMaxSchools;
    o.conferences = kConferences;
    o.roster.fill(1);
    o.roster[0] = 0;
    o.free_players_per_position = 0;
    o.seed = seed;
    return o;
}

// Tie-ins and places of bowls 1..23 (the top four take final-ranking places).
inline constexpr std::array<std::array<int, 4>, 23> kFixtureBowls = {{
    {0, 1, 0, 2}, {0, 3, 0, 6},   {0, 4, 0, 5},   {0, 7, 0, 8},   {1, 2, 2, 2},   {3, 2, 4, 2},
    {1, 3, 5, 2}, {2, 3, 6, 2},   {3, 3, 4, 3},   {1, 4, 7, 2},   {5, 3, 2, 4},   {6, 3, 8, 2},
    {4, 4, 9, 2}, {3, 4, 10, 2},  {1, 5, 14, 1},  {2, 5, 11, 2},  {5, 4, 12, 2},  {6, 4, 7, 3},
    {8, 3, 9, 3}, {10, 3, 14, 2}, {11, 3, 13, 2}, {12, 3, 14, 3}, {13, 3, 14, 4},
}};

inline void MakePostseasonReady(League& lg) {
    for (int k = 0; k < kConferences; ++k) {
        ConferenceRecord& c = lg.conferences[static_cast<std::size_t>(k)];
        const int group = kPostseasonGroups[static_cast<std::size_t>(k)];
        c[ConferenceRecord::NameIndex] = group;
        const bool split =
            k + 1 < kConferences && kPostseasonGroups[static_cast<std::size_t>(k + 1)] == group;
        const bool second = k > 0 && kPostseasonGroups[static_cast<std::size_t>(k - 1)] == group;
        c[ConferenceRecord::Division1] = split || second ? 1 : 0;
        c[ConferenceRecord::Division2] = split ? 1 : second ? 2 : 0;
        // Distinct strengths, not in group order, the same for both uses.
        c[ConferenceRecord::Strength] = 40 + (group * 37) % 60;
        c[ConferenceRecord::StrengthAtCreation] = c[ConferenceRecord::Strength];
    }
    for (CityRecord& c : lg.fixed.cities) {
        c[CityRecord::SizeTier] = 5;
        c[CityRecord::SeptemberHigh] = 80;
        c[CityRecord::SeptemberVolatility] = 14;
        c[CityRecord::DecemberHigh] = 50;
        c[CityRecord::DecemberVolatility] = 20;
        c[CityRecord::Precipitation] = 50;
        c[CityRecord::Storms] = 50;
    }
    for (const SchoolRecord& s : lg.schools)
        lg.fixed.cities[static_cast<std::size_t>(s[SchoolRecord::HomeCity] - 1)][CityRecord::Mark] = 1;
    lg.fixed.bowls.assign(kFixtureBowls.size(), {});
    for (std::size_t b = 0; b < kFixtureBowls.size(); ++b) {
        BowlRecord& bowl = lg.fixed.bowls[b];
        bowl[BowlRecord::TieIn1] = kFixtureBowls[b][0];
        bowl[BowlRecord::Place1] = kFixtureBowls[b][1];
        bowl[BowlRecord::TieIn2] = kFixtureBowls[b][2];
        bowl[BowlRecord::Place2] = kFixtureBowls[b][3];
        // Small towns of the states, never a school's city.
        bowl[BowlRecord::HostCity] = static_cast<int>(6 * b + 6);
        bowl[BowlRecord::Payout] = 100 - static_cast<int>(b);
    }
}

// Writes a result into both slots of a scheduled game, as a played game leaves them.
inline void WriteResult(League& lg, int school, int week, int own, int other) {
    ScheduleEntry& e = lg.schedule_entry(school, week);
    const int opponent = e[ScheduleEntry::Opponent] - 1;
    ScheduleEntry& o = lg.schedule_entry(opponent, week);
    e[ScheduleEntry::PointsFor] = own;
    e[ScheduleEntry::PointsAgainst] = other;
    o[ScheduleEntry::PointsFor] = other;
    o[ScheduleEntry::PointsAgainst] = own;
    e[ScheduleEntry::GameScore] = ResultGameScore(own, other, e[ScheduleEntry::Site] == 1);
    o[ScheduleEntry::GameScore] = ResultGameScore(other, own, o[ScheduleEntry::Site] == 1);
    e[ScheduleEntry::Result] = ResultOutcome(own, other);
    o[ScheduleEntry::Result] = ResultOutcome(other, own);
}

// Plays every scheduled, unplayed game of `week` by a seeded script; `points(a, b)` may
// decide a game itself by giving a pair, or leave it to the script with {-1, -1}.
template <typename Points>
void ScriptWeek(League& lg, LcgRandom& rng, int week, Points points) {
    for (int s = 0; s < lg.num_schools(); ++s) {
        const ScheduleEntry& e = lg.schedule_entry(s, week);
        const int opponent = e[ScheduleEntry::Opponent] - 1;
        if (opponent < s || opponent >= lg.num_schools() || e.played()) continue;
        auto [a, b] = points(s, opponent);
        if (a < 0) {
            a = rng.Rand() % 45;
            b = rng.Rand() % 45;
            if (a == b) ++a;  // scripted games never tie unless a test asks
        }
        WriteResult(lg, s, week, a, b);
    }
}
inline void ScriptWeek(League& lg, LcgRandom& rng, int week) {
    ScriptWeek(lg, rng, week, [](int, int) { return std::pair{-1, -1}; });
}

// Post-season invitations in the mail ring, as (opponent, value).
inline std::vector<std::pair<int, int>> PostseasonInvitations(const League& lg) {
    std::vector<std::pair<int, int>> out;
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry m = lg.header.mail(slot);
        if (m[MailEntry::Type] == kMailPostSeasonInvitation)
            out.push_back({m[MailEntry::Arg3], m[MailEntry::Arg4]});
    }
    return out;
}

struct PostseasonWorld {
    explicit PostseasonWorld(bool playoff, uint32_t seed = 3)
        : PostseasonWorld(playoff, PostseasonLeagueOptions(seed)) {}
    PostseasonWorld(bool playoff, const FixtureOptions& options) : world(options, options.seed) {
        MakePostseasonReady(world.league);
        world.league.header.option(GameOptions::PostSeason) = playoff ? 1 : 0;
    }
    League& lg() { return world.league; }

    // Plays weeks 1..14 by script and moves to week `week` (15 or later), scheduling each
    // post-season week on the way and playing its games by script, so `week` is scheduled and
    // unplayed.
    void AdvanceTo(int week) {
        for (int w = 1; w <= kRegularWeeks; ++w) ScriptWeek(lg(), script, w);
        for (int w = kChampionshipWeek; w <= week; ++w) {
            lg().header[CLeagueHeader::Week] = w;
            Schedule();
            if (w < week) ScriptWeek(lg(), script, w);
        }
    }
    void Schedule() {
        PostInvitations(world.engine, PostseasonScheduler(lg(), world.engine).SchedulePostseason());
    }

    // The schools of post-season game `game` in `week`, in index order.
    std::vector<int> TeamsOfGame(int week, int game) {
        std::vector<int> teams;
        for (int s = 0; s < lg().num_schools(); ++s) {
            const ScheduleEntry& e = lg().schedule_entry(s, week);
            if (e[ScheduleEntry::Opponent] <= lg().num_schools() &&
                e[ScheduleEntry::PostSeasonGame] == game &&
                e[ScheduleEntry::Kind] == PostseasonKindOfWeek(week))
                teams.push_back(s);
        }
        return teams;
    }
    std::vector<std::pair<int, int>> Invitations() const { return PostseasonInvitations(world.league); }

    FixtureWorld world;
    LcgRandom script{11};
};

}  // namespace elm::test

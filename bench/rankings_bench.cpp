/*
 * Times the engine's power ratings and standings over a built 125-school league with twelve weeks
 * of random results and team statistics. The league is built once per benchmark, and the engine
 * lives on the heap over that league. Power ratings are made to recompute on every pass; standings
 * are recomputed from the same league each time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "support/ranking_tables.h"

namespace {

using namespace elm;

// A 125-school league with twelve played weeks of random pairings and season statistics.
League PlayedLeague() {
    constexpr int kSchools = 125;
    League lg;
    lg.header[CLeagueHeader::NumSchools] = kSchools;
    lg.header[CLeagueHeader::Week] = 13;
    lg.schools.resize(kSchools);
    lg.schedule.resize(kSchools * kWeeksPerSeason);
    lg.team_histories.resize(kSchools);
    LcgRandom rng(99);
    for (int s = 0; s < kSchools; ++s) {
        // Eight schools per conference, numbered from 1; school 17 is in conference 3, and the 125
        // schools fill 16 conferences, the last with 5.
        lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] = s / 8 + 1;
        lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = 20 + rng.Rand() % 80;
        lg.schools[static_cast<std::size_t>(s)][SchoolRecord::CommunityLoyalty] = 20 + rng.Rand() % 80;
    }
    // Every slot starts as an open week; slots that are never paired stay open.
    for (auto& e : lg.schedule) e[ScheduleEntry::Site] = e[ScheduleEntry::Opponent] = kOpenWeek;
    std::vector<int> order(kSchools);
    for (int w = 1; w <= 12; ++w) {
        std::iota(order.begin(), order.end(), 0);
        // A Fisher–Yates shuffle of the school order on each week.
        for (int i = kSchools - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)],
                      order[static_cast<std::size_t>(rng.Rand() % (i + 1))]);
        // Consecutive schools are paired; with 125 schools, the one shuffled into the last place
        // gets no game that week.
        for (int i = 0; i + 1 < kSchools; i += 2) {
            const int a = order[static_cast<std::size_t>(i)], b = order[static_cast<std::size_t>(i + 1)];
            const int pa = rng.Rand() % 50, pb = rng.Rand() % 50;
            // Writes one side of a game, storing the opponent 1-based; a game counts as conference
            // play when both schools share s / 8.
            auto fill = [&](int s, int o, int site, int pf, int pt) {
                ScheduleEntry& e = lg.schedule_entry(s, w);
                e[ScheduleEntry::Site] = site;
                e[ScheduleEntry::Opponent] = o + 1;
                e[ScheduleEntry::ConferenceGame] = (s / 8 == o / 8) ? 1 : 0;
                e[ScheduleEntry::PointsFor] = pf;
                e[ScheduleEntry::PointsAgainst] = pt;
                // Ties score 152, wins 168 plus half the margin and losses 136 minus it; a 31-17
                // game gives the winner 175 and the loser 129.
                e[ScheduleEntry::GameScore] =
                    pf == pt ? 152 : (pf > pt ? 168 + (pf - pt) / 2 : 136 - (pt - pf) / 2);
                e[ScheduleEntry::Result] = pf == pt ? 152 : (pf > pt ? 200 : 104);
            };
            // The first school of each pair is given site 1 and its opponent site 0.
            fill(a, b, 1, pa, pb);
            fill(b, a, 0, pb, pa);
        }
    }
    for (int s = 0; s < kSchools; ++s) {
        TeamHistoryRecord& h = lg.team_histories[static_cast<std::size_t>(s)];
        h[TeamHistoryRecord::GamesPlayed] = 12;
        // 26 statistics per team, each drawn from 20 to 3019.
        for (int k = 1; k <= 26; ++k) h.raw(k, RecordCodec::kPass) = 20 + rng.Rand() % 3000;
    }
    return lg;
}

void BM_ComputePowerRatings(benchmark::State& state) {
    League lg = PlayedLeague();
    LcgRandom rng(1);
    ScriptedPrompt prompt;
    auto e = std::make_unique<CLeagueEngine>(lg, rng);
    for (auto _ : state) {
        // A table that is not the one the last run left makes the engine work it out again,
        // as after a played week; an unchanged one would time only the cache's comparison.
        state.PauseTiming();
        RankingTablesForTests::Power(*e, kMaxSchools, CLeagueEngine::kPowerRowInts - 1) ^= 1;
        state.ResumeTiming();
        e->ComputePowerRatings();
        benchmark::DoNotOptimize(&RankingTablesForTests::Power(*e, 0, 0));
    }
}
BENCHMARK(BM_ComputePowerRatings)->Unit(benchmark::kMillisecond);

void BM_ComputeStandings(benchmark::State& state) {
    League lg = PlayedLeague();
    LcgRandom rng(1);
    ScriptedPrompt prompt;
    auto e = std::make_unique<CLeagueEngine>(lg, rng);
    for (auto _ : state) {
        e->ComputeStandings();
        benchmark::DoNotOptimize(e->standings(1).data());
    }
}
BENCHMARK(BM_ComputeStandings)->Unit(benchmark::kMillisecond);

}  // namespace

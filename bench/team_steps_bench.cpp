// The computer's team steps over a full-size league: 125 schools, about 10,000 players.

#include <benchmark/benchmark.h>

#include "engine/league_engine.h"
#include "support/fixture_league.h"

namespace {

// Built once, on the first call, and shared by every benchmark in this file, so the depth charts
// and plans one benchmark leaves in the league are what the next one starts from.
elm::test::FixtureWorld& BigWorld() {
    static elm::test::FixtureWorld world(elm::test::BigLeague());
    return world;
}

// Every school's depth chart, as before each week's games.
void BM_AutoDepthChartAllSchools(benchmark::State& state) {
    auto& w = BigWorld();
    const int schools = w.league.num_schools();
    for (auto _ : state) {
        for (int s = 0; s < schools; ++s) w.engine.AutoDepthChart(s);
        benchmark::DoNotOptimize(w.league.team_plans.data());
    }
    // Counts one item per school's depth chart, so the rate is per school: for example, 10
    // iterations over 125 schools report 1,250 items.
    state.SetItemsProcessed(state.iterations() * schools);
}
BENCHMARK(BM_AutoDepthChartAllSchools)->Unit(benchmark::kMillisecond);

void BM_RecommendGamePlanAllSchools(benchmark::State& state) {
    auto& w = BigWorld();
    const int schools = w.league.num_schools();
    // The depth charts are set once, before timing, so the timed loop measures only the game plans
    // made over them.
    for (int s = 0; s < schools; ++s) w.engine.AutoDepthChart(s);
    for (auto _ : state) {
        for (int s = 0; s < schools; ++s) w.engine.RecommendGamePlan(s);
        benchmark::DoNotOptimize(w.league.team_plans.data());
    }
}
BENCHMARK(BM_RecommendGamePlanAllSchools)->Unit(benchmark::kMillisecond);

void BM_PlayerIndexById(benchmark::State& state) {
    auto& w = BigWorld();
    const auto& players = w.league.players;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.league.PlayerIndexById(players[i][elm::PlayerRecord::Id]));
        // Stepping by 7919 and wrapping at the table's size scatters the lookups instead of
        // walking neighbours: with 10,000 players the indices go 0, 7919, 5838 and so on.
        i = (i + 7919) % players.size();
    }
}
BENCHMARK(BM_PlayerIndexById);

void BM_ComputeTeamStrength(benchmark::State& state) {
    auto& w = BigWorld();
    // Team strength is computed over these depth charts, set once before timing.
    for (int s = 0; s < w.league.num_schools(); ++s) w.engine.AutoDepthChart(s);
    for (auto _ : state) {
        w.engine.ComputeTeamStrength();
        benchmark::DoNotOptimize(w.engine.team_strength().data());
    }
}
BENCHMARK(BM_ComputeTeamStrength)->Unit(benchmark::kMicrosecond);

// Pre-season for every school on a fresh copy of the league: roster fill, red-shirts, depth
// chart, formations, defensive plan, game plan, time split, scholarships, then courses.
void BM_PreseasonTeamSteps(benchmark::State& state) {
    // Built once; each iteration copies it while timing is paused and reseeds a new generator with
    // 5, so every run starts from the same league and the same draws.
    const elm::League fresh = elm::test::BuildFixtureLeague(elm::test::BigLeague());
    for (auto _ : state) {
        state.PauseTiming();
        elm::League league = fresh;
        elm::LcgRandom rng(5);
        elm::ScriptedPrompt prompt;
        elm::CLeagueEngine e(league, rng);
        state.ResumeTiming();
        elm::test::RunPreseasonTeamSteps(e, league.num_schools());
        benchmark::DoNotOptimize(league.players.data());
    }
}
BENCHMARK(BM_PreseasonTeamSteps)->Unit(benchmark::kMillisecond);

}  // namespace

// The player steps of the year end on a full-size league after a played regular season:
// departures and development, then the rebuild of the player table with the new class.

#include <benchmark/benchmark.h>

#include "engine/new_league_names.h"
#include "season/week_world.h"
#include "season/year_end.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

// The constructor simulates weeks 1 through 11 inclusive with this count, then moves the league to
// the EndSeason stage.
constexpr int kRegularWeeks = 11;

// Built once: every regular-season game played for real, the weekly recruiting included.
struct PlayedSeason {
    // A snapshot taken after the regular season, with the stage already set to EndSeason;
    // BM_ProcessPlayerDepartures copies it fresh into each iteration.
    League after_season;
    // A copy of after_season with ProcessPlayerDepartures already applied, so
    // BM_RebuildPlayerTable starts from the state that step leaves behind.
    League after_departures;
    PlayedSeason() {
        test::WeekWorld w{test::BigLeague(5)};
        test::PrepareRecruitingClass(w.world.engine, w.world.league);
        for (int week = 1; week <= kRegularWeeks; ++week) {
            WeekSimulator& sim = w.Simulator();
            // Every week's games go through RunGameUnwatched, and OnInitDialog runs before
            // OnSimulateEntireWeek on each week's simulator.
            sim.SetGameRunner(RunGameUnwatched);
            sim.OnInitDialog();
            sim.OnSimulateEntireWeek();
        }
        w.world.league.header[CLeagueHeader::Stage] = EndSeason;
        after_season = w.world.league;
        after_departures = after_season;
        // Departures for the snapshot run with an engine seeded 9, the same seed the departures
        // benchmark uses on its own copy.
        LcgRandom rng(9);
        ScriptedPrompt prompt;
        CLeagueEngine engine(after_departures, rng);
        NullProgress progress;
        ProcessPlayerDepartures(after_departures, engine, progress);
    }
};

const PlayedSeason& Season() {
    // Allocated on first call and never deleted, so both benchmarks share one simulated season and
    // its cost falls outside every timed loop.
    static const PlayedSeason* season = new PlayedSeason();
    return *season;
}

void BM_ProcessPlayerDepartures(benchmark::State& state) {
    const PlayedSeason& s = Season();
    League league;
    LcgRandom rng(9);
    ScriptedPrompt prompt;
    CLeagueEngine engine(league, rng);
    NullProgress progress;
    for (auto _ : state) {
        // The snapshot copy is made with the timer paused, so only ProcessPlayerDepartures is
        // measured.
        state.PauseTiming();
        league = s.after_season;
        state.ResumeTiming();
        ProcessPlayerDepartures(league, engine, progress);
        benchmark::DoNotOptimize(league.players.data());
    }
}
// MeasureProcessCPUTime counts the CPU time of every thread in the process, not only the benchmark
// thread.
BENCHMARK(BM_ProcessPlayerDepartures)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RebuildPlayerTable(benchmark::State& state) {
    const PlayedSeason& s = Season();
    League league;
    LcgRandom rng(9);
    ScriptedPrompt prompt;
    CLeagueEngine engine(league, rng);
    NullProgress progress;
    // The name source lives outside the loop, so any state it keeps carries over from one
    // iteration to the next.
    CountingNameSource names;
    for (auto _ : state) {
        state.PauseTiming();
        league = s.after_departures;
        state.ResumeTiming();
        RebuildPlayerTable(league, engine, progress, names);
        benchmark::DoNotOptimize(league.players.data());
    }
}
BENCHMARK(BM_RebuildPlayerTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

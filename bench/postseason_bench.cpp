// The post-season scheduling of week 16 on a full-size league, logs off: the playoff's field
// and first round, and the whole bowl selection with all 23 bowls.

#include <benchmark/benchmark.h>

#include "season/postseason_world.h"

namespace {

using namespace elm;

struct Week16 {
    // Advances to the championship week, scripts it, sets the week to 16 and snapshots the league,
    // so every pass schedules from the same state.
    explicit Week16(bool playoff) : w(playoff, Options()) {
        w.AdvanceTo(kChampionshipWeek);
        test::ScriptWeek(w.lg(), w.script, kChampionshipWeek);
        w.lg().header[CLeagueHeader::Week] = 16;
        start = w.lg();
        // The simulator is made once and reused by every pass, working on the league restored from
        // start.
        sim = std::make_unique<WeekSimulator>(w.world.engine, WeekSetup{}, WeekNames{}, w.world.prompt,
                                              progress);
    }
    static test::FixtureOptions Options() {
        test::FixtureOptions o = test::BigLeague(5);
        o.recruits = 0;
        return o;
    }
    test::PostseasonWorld w;
    League start;
    NullProgress progress;
    std::unique_ptr<WeekSimulator> sim;
};

void SchedulePostseasonWeek16(benchmark::State& state, bool playoff) {
    Week16 b(playoff);
    for (auto _ : state) {
        state.PauseTiming();
        // The league is restored outside the timing, so each pass schedules from scratch rather
        // than over the last pass's post-season.
        b.w.lg() = b.start;
        state.ResumeTiming();
        b.sim->SchedulePostseason();
        benchmark::DoNotOptimize(b.w.lg().schedule.data());
    }
}

// true runs the playoff field and first round; false runs the bowl selection.
void BM_SchedulePostseasonPlayoffWeek16(benchmark::State& state) { SchedulePostseasonWeek16(state, true); }
BENCHMARK(BM_SchedulePostseasonPlayoffWeek16)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SchedulePostseasonBowlsWeek16(benchmark::State& state) { SchedulePostseasonWeek16(state, false); }
BENCHMARK(BM_SchedulePostseasonBowlsWeek16)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

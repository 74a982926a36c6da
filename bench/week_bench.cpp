// The week on a full-size league, logs off: a whole regular week (its recruiting pass, every
// game played and recorded, the next week prepared), the recruiting pass alone, and one game.

#include <benchmark/benchmark.h>

#include "season/week_world.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

struct WeekBenchWorld {
    test::WeekWorld w{test::BigLeague(5)};
    League start;
    WeekBenchWorld() {
        test::PrepareRecruitingClass(w.world.engine, w.world.league);
        start = w.world.league;
    }
    WeekSimulator& Fresh() {
        w.world.league = start;
        WeekSimulator& sim = w.Simulator();
        sim.SetGameRunner(RunGameUnwatched);
        sim.OnInitDialog();
        return sim;
    }
};

void BM_RegularWeek(benchmark::State& state) {
    WeekBenchWorld b;
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh();
        state.ResumeTiming();
        sim.OnSimulateEntireWeek();
        benchmark::DoNotOptimize(b.w.world.league.schedule.data());
    }
}
BENCHMARK(BM_RegularWeek)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RunWeeklyRecruiting(benchmark::State& state) {
    WeekBenchWorld b;
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh();
        state.ResumeTiming();
        sim.RunWeeklyRecruiting();
        benchmark::DoNotOptimize(b.w.world.league.recruits.data());
    }
}
BENCHMARK(BM_RunWeeklyRecruiting)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One listed game: attendance, both teams' steps, the game and its result.
void BM_PlayGame(benchmark::State& state) {
    WeekBenchWorld b;
    WeekSimulator* sim = &b.Fresh();
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == sim->order().size()) {
            state.PauseTiming();
            sim = &b.Fresh();
            next = 0;
            state.ResumeTiming();
        }
        sim->PlayGame(sim->order()[next++]);
        benchmark::DoNotOptimize(b.w.world.league.schedule.data());
    }
}
BENCHMARK(BM_PlayGame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

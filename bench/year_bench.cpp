// The off-season on a full-size league built in code: the ten scheduling stages of one phase
// and Pre-Season Processing.

#include <benchmark/benchmark.h>

#include "season/scheduling_phase.h"
#include "season/year_stages.h"
#include "support/fixture_league.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

struct YearBenchWorld {
    test::FixtureWorld world{test::BigLeague(5), 5};
    RecordingProgress progress;
    FixedClock clock{0};
    TeamNames names;
    // The services hold references to progress, clock and names, so those members must be
    // declared, and so constructed, before this one.
    YearServices services{.engine = world.engine,
                          .prompt = world.prompt,
                          .progress = progress,
                          .clock = clock,
                          .school_names = &names};
    League start;

    YearBenchWorld() {
        test::PrepareRecruitingClass(world.engine, world.league);
        League& lg = world.league;
        // Sets Division1 to 1 on every other conference: indices 0, 2, 4 and so on.
        for (int c = 0; c < kConferences; c += 2)
            lg.conferences[static_cast<std::size_t>(c)][ConferenceRecord::Division1] = 1;
        // The fixture's round robin keeps weeks 1 to 11 full; open the weeks after the template's
        // conference games so that the phase has games to arrange.
        for (int s = 0; s < lg.num_schools(); ++s)
            for (int w = 1; w <= kWeeksPerSeason; ++w) {
                ScheduleEntry& e = lg.schedule_entry(s, w);
                // Games in weeks 1 to 8 are kept. Every later week, and every open week in 1 to 8,
                // is reset to a cleared open entry.
                if (w <= 8 && e[ScheduleEntry::Opponent] != kOpenWeek) continue;
                e.Clear();
                e[ScheduleEntry::Site] = e[ScheduleEntry::Opponent] = e[ScheduleEntry::ConferenceGame] =
                    kOpenWeek;
            }
        for (int s = 0; s < lg.num_schools(); ++s)
            for (int w = 1; w <= 8; ++w) {
                ScheduleEntry& e = lg.schedule_entry(s, w);
                const int o = e[ScheduleEntry::Opponent];
                // A game in weeks 1 to 8 whose opponent's entry does not name this school back
                // (one-based, s + 1) is cleared. Every game left is then listed by both its
                // schools.
                if (o != kOpenWeek && lg.schedule_entry(o - 1, w)[ScheduleEntry::Opponent] != s + 1) {
                    e.Clear();
                    e[ScheduleEntry::Site] = e[ScheduleEntry::Opponent] = e[ScheduleEntry::ConferenceGame] =
                        kOpenWeek;
                }
            }
        // The league is put at the first scheduling stage before the snapshot, so each fresh copy
        // starts the phase from its beginning.
        lg.header[CLeagueHeader::Stage] = Scheduling;
        lg.header[CLeagueHeader::SchedulingStage] = 1;
        start = lg;
    }
    League& Fresh() {
        world.league = start;
        return world.league;
    }
};

void BM_TenSchedulingStages(benchmark::State& state) {
    YearBenchWorld b;
    for (auto _ : state) {
        state.PauseTiming();
        League& lg = b.Fresh();
        // The phase is built and initialized while timing is paused. Each ResolveStage call moves
        // on one stage, kSchedulingStages of them in all.
        SchedulingPhase phase(lg, b.world.engine, b.world.prompt, b.names);
        phase.OnInitDialog();
        state.ResumeTiming();
        for (int k = 0; k < kSchedulingStages; ++k) phase.ResolveStage();
        benchmark::DoNotOptimize(lg.schedule.data());
    }
}
BENCHMARK(BM_TenSchedulingStages)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PreSeasonProcessing(benchmark::State& state) {
    YearBenchWorld b;
    for (auto _ : state) {
        state.PauseTiming();
        League& lg = b.Fresh();
        // Marks scheduling as done on this copy alone, so PreSeasonProcessing runs on a league
        // whose phase is finished while the snapshot stays at stage 1.
        lg.header[CLeagueHeader::SchedulingStage] = kSchedulingDone;
        state.ResumeTiming();
        PreSeasonProcessing(lg, b.services);
        benchmark::DoNotOptimize(lg.players.data());
    }
}
BENCHMARK(BM_PreSeasonProcessing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

// A season on a full-size league, logs off: weeks 1 to 21 whole (the awards included), each
// single week, and the weekly steps alone: the weekly update, the grading and the awards; then
// the year after its games: year-end processing alone, and a whole year from week 1 to the next
// season's week 1.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "season/week_rules.h"
#include "season/week_world.h"
#include "season/year_stages.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

int Week(const League& league) { return league.header[CLeagueHeader::Week]; }

// Plays the current week as the command line does: a week without a game is passed.
void PlayWeek(WeekSimulator& sim, League& league) {
    if (!sim.PassWeekWithoutGames()) sim.OnSimulateEntireWeek();
    if (Week(league) <= kLastGameWeek) sim.OnNextWeek();
}

struct SeasonBenchWorld {
    test::WeekWorld w{test::BigLeague(5)};
    League start;
    std::map<int, League> at_week;  // the league at the start of week k, made on demand

    SeasonBenchWorld() {
        test::PrepareRecruitingClass(w.world.engine, w.world.league);
        start = w.world.league;
    }
    League& league() { return w.world.league; }
    WeekSimulator& Fresh(const League& from) {
        league() = from;
        WeekSimulator& sim = w.Simulator();
        sim.SetGameRunner(RunGameUnwatched);
        sim.OnInitDialog();
        return sim;
    }
    // The league when `week` has just begun (21: the season's games over, its awards given).
    const League& AtWeek(int week) {
        const auto found = at_week.find(week);
        if (found != at_week.end()) return found->second;
        WeekSimulator& sim = Fresh(start);
        while (Week(league()) < week) PlayWeek(sim, league());
        return at_week.emplace(week, league()).first->second;
    }
};

SeasonBenchWorld& World() {
    static SeasonBenchWorld world;
    return world;
}

void BM_SeasonWeeks1To21(benchmark::State& state) {
    SeasonBenchWorld& b = World();
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh(b.start);
        state.ResumeTiming();
        while (Week(b.league()) <= kLastGameWeek) PlayWeek(sim, b.league());
        benchmark::DoNotOptimize(b.league().awards_history.data());
    }
}
BENCHMARK(BM_SeasonWeeks1To21)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

// One week from its start to the next week's (for week 20: to week 21 and the awards).
void BM_SingleWeek(benchmark::State& state) {
    SeasonBenchWorld& b = World();
    const League& from = b.AtWeek(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh(from);
        state.ResumeTiming();
        PlayWeek(sim, b.league());
        benchmark::DoNotOptimize(b.league().schedule.data());
    }
}
BENCHMARK(BM_SingleWeek)->DenseRange(1, 20)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The weekly update of a new week: 6 an ordinary one, 5 and 17 with grading, 21 with the
// season's rate and team records and the term's end.
void BM_WeeklyUpdate(benchmark::State& state) {
    SeasonBenchWorld& b = World();
    const int week = static_cast<int>(state.range(0));
    const League& from = b.AtWeek(week);
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh(from);
        state.ResumeTiming();
        sim.WeeklyUpdate();
        benchmark::DoNotOptimize(b.league().record_book.season.data());
    }
}
BENCHMARK(BM_WeeklyUpdate)
    ->Arg(5)
    ->Arg(6)
    ->Arg(17)
    ->Arg(21)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_UpdateAcademics(benchmark::State& state) {
    SeasonBenchWorld& b = World();
    const League& from = b.AtWeek(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh(from);
        state.ResumeTiming();
        sim.UpdateAcademics();
        benchmark::DoNotOptimize(b.league().players.data());
    }
}
BENCHMARK(BM_UpdateAcademics)->Arg(5)->Arg(21)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_RunSeasonAwards(benchmark::State& state) {
    SeasonBenchWorld& b = World();
    const League& from = b.AtWeek(kSeasonOverWeek);
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh(from);
        state.ResumeTiming();
        sim.RunSeasonAwards();
        benchmark::DoNotOptimize(b.league().awards_history.data());
    }
}
BENCHMARK(BM_RunSeasonAwards)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Schedule templates with every week open, so the bench needs no install folder.
std::filesystem::path OpenTemplates(int schools) {
    const auto folder = std::filesystem::temp_directory_path() / "elm-season-bench-templates";
    std::filesystem::create_directories(folder);
    for (int k = 1; k <= 6; ++k) {
        std::ofstream out(folder / ("msched0" + std::to_string(k) + ".fdt"), std::ios::binary);
        out << "ScheduDataFile11";
        for (int i = 0; i < schools * 13 * 3; ++i)
            out.put(static_cast<char>(999 & 0xFF)).put(static_cast<char>(999 >> 8));
    }
    return folder;
}

struct OffSeason {
    RecordingProgress progress;
    FixedClock clock{0};
    TeamNames names;
    YearServices services;
    SkipRemainingStages skip;

    explicit OffSeason(test::FixtureWorld& world)
        : services{.engine = world.engine, .prompt = world.prompt, .progress = progress, .clock = clock} {
        services.data_folder = OpenTemplates(world.league.num_schools());
        services.school_names = &names;
        world.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    }
    // Year end to the next season's first week, every stage skipped as Skip Remaining Stages does.
    void Run(League& league) {
        YearEndProcessing(league, services);
        if (league.header[CLeagueHeader::Stage] == CoachHiring) OnBeginStaffHiring(league, services);
        OnBeginScheduling(league, services);
        OnScheduleRequest(league, services, skip);
    }
};

void BM_YearEndProcessing(benchmark::State& state) {
    SeasonBenchWorld& b = World();
    const League& finished = b.AtWeek(kLastGameWeek + 1);
    OffSeason off(b.w.world);
    for (auto _ : state) {
        state.PauseTiming();
        b.league() = finished;
        state.ResumeTiming();
        YearEndProcessing(b.league(), off.services);
        benchmark::DoNotOptimize(b.league().players.data());
    }
}
BENCHMARK(BM_YearEndProcessing)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(5);

void BM_WholeYear(benchmark::State& state) {
    SeasonBenchWorld& b = World();
    OffSeason off(b.w.world);
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = b.Fresh(b.start);
        state.ResumeTiming();
        while (Week(b.league()) <= kLastGameWeek) PlayWeek(sim, b.league());
        off.Run(b.league());
        benchmark::DoNotOptimize(b.league().players.data());
    }
}
BENCHMARK(BM_WholeYear)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace

// The shipped league as a player gets it: a new league built from the shipped data files, then
// its first week of games played unwatched (logs off), each with the week's pre-game steps
// (attendance, both teams' roster, red-shirt, depth-chart and plan steps) and its result.
// The season work measures its weeks on this same league, and a whole league year.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "files/patterned_league.h"
#include "files/startup_loader.h"
#include "platform/clock.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"
#include "season/year_stages.h"
#include "shell/new_league_files.h"

namespace elm {
namespace {

struct ShippedWorld {
    ShippedWorld() : folders{std::filesystem::path(ELMSWORTH_BUILD_DIR) / "bin", universe.path()} {
        startup = StartupLoader(folders).Load();
        choices.first_name = "Ann";
        choices.last_name = "Lee";
        choices.elite_slot = 2;
    }
    void Build(League& league, uint32_t seed) {
        LcgRandom rng(seed);
        ScriptedPrompt prompt;
        NullProgress progress;
        CLeagueEngine engine(league, rng);
        BuildNewLeague(choices, startup, folders.install, engine, progress);
    }
    test::TempFolder universe;
    RunFolders folders;
    StartupResult startup;
    NewGameChoices choices;
};

void BM_BuildShippedLeague(benchmark::State& state) {
    ShippedWorld world;
    uint32_t seed = 2004;
    for (auto _ : state) {
        League league;
        world.Build(league, seed++);
        benchmark::DoNotOptimize(league.players.data());
    }
}
BENCHMARK(BM_BuildShippedLeague)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The shipped league at its first week, and a week simulator over a fresh copy of it.
struct ShippedWeek {
    ShippedWeek() {
        world.Build(start, 2004);
        setup.options[GameOptions::SaveGameLogs] = 0;
        setup.options[GameOptions::SaveBoxScores] = 0;
        setup.options[GameOptions::AssistantsRecruit] = 1;
        setup.folder = world.universe.path();
    }
    WeekSimulator& Fresh() {
        league = start;
        rng.Seed(7);
        sim.reset();
        engine = std::make_unique<CLeagueEngine>(league, rng);
        sim = std::make_unique<WeekSimulator>(*engine, setup, WeekNames{}, prompt, progress);
        sim->SetGameRunner(RunGameUnwatched);
        sim->OnInitDialog();
        return *sim;
    }
    ShippedWorld world;
    League start;
    League league;
    WeekSetup setup;
    LcgRandom rng{7};
    ScriptedPrompt prompt;
    NullProgress progress;
    std::unique_ptr<CLeagueEngine> engine;
    std::unique_ptr<WeekSimulator> sim;
};

// Every listed game of the week (62 on the shipped league), each with its pre-game steps.
void BM_ShippedWeekOfGames(benchmark::State& state) {
    ShippedWeek w;
    std::size_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = w.Fresh();
        state.ResumeTiming();
        for (int row : sim.order()) sim.PlayGame(row);
        games = sim.order().size();
        benchmark::DoNotOptimize(w.league.schedule.data());
    }
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_ShippedWeekOfGames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// One listed game with its pre-game steps.
void BM_ShippedGame(benchmark::State& state) {
    ShippedWeek w;
    WeekSimulator* sim = &w.Fresh();
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == sim->order().size()) {
            state.PauseTiming();
            sim = &w.Fresh();
            next = 0;
            state.ResumeTiming();
        }
        sim->PlayGame(sim->order()[next++]);
        benchmark::DoNotOptimize(w.league.schedule.data());
    }
}
BENCHMARK(BM_ShippedGame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A whole league year as `sim --seasons 1 --no-logs` runs it, without the file loads and saves:
// every week from the first (each week's recruiting, games and weekly update, the awards), then
// year-end processing, staff hiring, every scheduling stage skipped and Pre-Season Processing.
void BM_ShippedWholeYear(benchmark::State& state) {
    ShippedWeek w;
    ScriptedPrompt year_prompt;
    year_prompt.SetDefaultAnswer(PromptAnswer::Yes);
    NullProgress progress;
    FixedClock clock{0};
    TeamNames names;
    SkipRemainingStages skip;
    LibraryNameSource people(w.world.startup.name_counts);
    for (auto _ : state) {
        state.PauseTiming();
        WeekSimulator& sim = w.Fresh();
        state.ResumeTiming();
        League& league = w.league;
        while (league.header[CLeagueHeader::Week] <= kLastGameWeek) {
            if (!sim.PassWeekWithoutGames()) sim.OnSimulateEntireWeek();
            if (league.header[CLeagueHeader::Week] <= kLastGameWeek) sim.OnNextWeek();
        }
        FinishSimulateGames(league, sim.engine(), true);
        CLeagueEngine engine(league, w.rng);
        YearServices services{.engine = engine, .prompt = year_prompt, .progress = progress, .clock = clock};
        services.options = w.setup.options;
        services.data_folder = w.world.folders.install;
        services.school_names = &names;
        services.people_names = &people;
        YearEndProcessing(league, services);
        if (league.header[CLeagueHeader::Stage] == CoachHiring) OnBeginStaffHiring(league, services);
        OnBeginScheduling(league, services);
        OnScheduleRequest(league, services, skip);
        benchmark::DoNotOptimize(league.players.data());
    }
}
BENCHMARK(BM_ShippedWholeYear)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

}  // namespace
}  // namespace elm

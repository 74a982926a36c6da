// Building a whole new league (no files written), and saving and loading one.

#include <benchmark/benchmark.h>

#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "shell/new_league_build.h"
#include "support/new_league_test_world.h"

namespace elm {
namespace {

// The fixed tables and files are built once; files is built from fixed, so fixed must stay
// declared first for the member initializers to run in that order.
struct Inputs {
    Inputs() : fixed(test::MakeFixed()), files(test::MakeFiles(fixed)) {
        choices.first_name = "Avery";
        choices.last_name = "Quill";
    }
    FixedTables fixed;
    NewLeagueFiles files;
    NewGameChoices choices;
};

// Each call makes its own random source from the given seed and a new engine, and builds into the
// league passed in.
void Build(const Inputs& in, League& league, uint32_t seed) {
    LcgRandom rng(seed);
    ScriptedPrompt prompt;
    NullProgress progress;
    CountingNameSource names;
    CLeagueEngine engine(league, rng);
    BuildNewLeague(in.choices, in.files, in.fixed, engine, names, progress);
}

void BM_BuildNewLeague(benchmark::State& state) {
    const Inputs in;
    // The seed rises on each pass, so each pass builds a different league; the league is created
    // and destroyed inside the timing.
    uint32_t seed = 1;
    for (auto _ : state) {
        League league;
        Build(in, league, seed++);
        benchmark::DoNotOptimize(league.players.data());
    }
}
BENCHMARK(BM_BuildNewLeague)->Unit(benchmark::kMillisecond);

void BM_SaveNewLeague(benchmark::State& state) {
    const Inputs in;
    League league;
    Build(in, league, 1);
    test::TempFolder folder;
    LcgRandom rng;
    ScriptedPrompt prompt;
    NullProgress progress;
    CheckedOutput output(prompt);
    // Each pass saves the same league over the same file name in one temporary folder.
    for (auto _ : state) SaveGameFile(league, folder.path() / "00000001", output, prompt, progress);
}
BENCHMARK(BM_SaveNewLeague)->Unit(benchmark::kMillisecond);

void BM_LoadNewLeague(benchmark::State& state) {
    const Inputs in;
    League league;
    Build(in, league, 1);
    test::TempFolder folder;
    LcgRandom rng;
    ScriptedPrompt prompt;
    NullProgress progress;
    CheckedOutput output(prompt);
    // The league is saved once before timing, together with the matching high school file, so that
    // each pass reads a complete save.
    SaveGameFile(league, folder.path() / "00000001", output, prompt, progress);
    test::WriteMatchingHighSchoolFile(folder.path(), league);
    for (auto _ : state) {
        LoadedGame loaded = ReadSavedGame(folder.path() / "00000001", folder.path(), in.fixed, progress);
        benchmark::DoNotOptimize(loaded.league.get());
    }
}
BENCHMARK(BM_LoadNewLeague)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace elm

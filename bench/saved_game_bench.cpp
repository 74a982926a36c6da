// Saving and loading a league at the game's full table sizes.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "platform/progress.h"
#include "platform/prompt.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

League FullLeague() {
    League league;
    // Every per-school table below is sized from n, so each agrees with the NumSchools header
    // field set on the next line.
    const int n = kMaxSchools;
    league.header[CLeagueHeader::NumSchools] = n;
    league.schools.resize(n);
    league.players.resize(kPlayerTableSize);
    // Player ids run from 1 upward, so index i holds id i + 1; the first record gets id 1 and the
    // last gets kPlayerTableSize.
    for (std::size_t i = 0; i < league.players.size(); ++i)
        league.players[i][PlayerRecord::Id] = static_cast<int32_t>(i + 1);
    league.recruits.resize(RecruitRecord::kTableSize);
    league.head_coaches.resize(n);
    // Eight scouts per school, so the scouts table holds 8 * n records.
    league.scouts.resize(8 * n);
    league.offensive_coords.resize(n);
    league.defensive_coords.resize(n);
    league.syndicate_coords.resize(n);
    league.staff_slots.resize(kMaxSchools);
    league.high_schools.resize(3000);
    league.team_histories.resize(n);
    // Two players-of-the-week records are kept per school.
    league.players_of_week.resize(2 * n);
    league.season_history.resize(10);
    league.awards_history.resize(10);
    league.team_plans.resize(n);
    // The schedule holds one entry per school per week: n * kWeeksPerSeason entries in all.
    league.schedule.resize(n * kWeeksPerSeason);
    league.player_seasons.resize(20000);
    league.fixed.cities.resize(600);
    return league;
}

// Folder gives each benchmark its own new temporary directory and removes it, with everything
// written into it, when the benchmark ends.
struct Folder {
    Folder() {
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable buffer, which
        // pattern.data() provides; the returned path names the created directory.
        std::string pattern = (fs::temp_directory_path() / "elmsworth-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
        // Writes a high school file into the folder: a 16-byte header, then 2 + 4 * 3000 = 12,002
        // zero bytes, where 3000 is the high school count FullLeague uses.
        std::ofstream out(path / "muchdata.fdt", std::ios::binary);
        out.write("TovrelDataFile11", 16);
        out.write(std::string(2 + 4 * 3000, '\0').data(), 2 + 4 * 3000);
    }
    // remove_all deletes the directory recursively, including the saved games made during the run.
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

void BM_SaveFullLeague(benchmark::State& state) {
    Folder folder;
    // The league is built once, outside the timing loop, so only SaveGameFile is measured.
    const League league = FullLeague();
    LcgRandom rng;
    ScriptedPrompt prompt;
    NullProgress progress;
    CheckedOutput output(prompt);
    for (auto _ : state) SaveGameFile(league, folder.path / "00000001", output, prompt, progress);
}
BENCHMARK(BM_SaveFullLeague)->Unit(benchmark::kMillisecond);

void BM_LoadFullLeague(benchmark::State& state) {
    Folder folder;
    const League league = FullLeague();
    LcgRandom rng;
    ScriptedPrompt prompt;
    NullProgress progress;
    CheckedOutput output(prompt);
    // One save before the loop provides the file that every iteration reads back, together with
    // the folder's high school file and the league's fixed tables.
    SaveGameFile(league, folder.path / "00000001", output, prompt, progress);
    for (auto _ : state) {
        auto loaded = ReadSavedGame(folder.path / "00000001", folder.path, league.fixed, progress);
        benchmark::DoNotOptimize(loaded.league);
    }
}
BENCHMARK(BM_LoadFullLeague)->Unit(benchmark::kMillisecond);

// Every table at the largest count a saved game can hold, each record filled with varied values
// (long fields past 16 bits included), so every word is encoded and decoded the long way.
constexpr test::LeagueShape kLargestShape{.schools = kMaxSchools,
                                          .players = kPlayerTableSize,
                                          .high_schools = 3000,
                                          .seasons = 50,
                                          .hall_of_fame = 500,
                                          .player_seasons = 32767,
                                          .recruits = RecruitRecord::kTableSize,
                                          .cities = 600};

// Members are constructed in declaration order, so folder exists before league is built and before
// the constructor body writes the high school file matching it.
struct LargestGame {
    LargestGame() : league(test::PatternedLeague(kLargestShape)) {
        test::WriteMatchingHighSchoolFile(folder.path(), league);
    }
    test::TempFolder folder;
    League league;
    LcgRandom rng;
    ScriptedPrompt prompt;
    NullProgress progress;
    // output takes prompt, which is declared earlier and so is already constructed.
    CheckedOutput output{prompt};
};

// Wall time: the fsync of each file is part of what the player waits for.
void BM_SaveLargestTables(benchmark::State& state) {
    LargestGame g;
    for (auto _ : state) {
        const SaveOutcome outcome =
            SaveGameFile(g.league, g.folder.path() / "00000001", g.output, g.prompt, g.progress);
        // A failed save stops the benchmark with an error, so no time is reported for a save that
        // did not write the game.
        if (!outcome.game_written) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveLargestTables)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLargestTables(benchmark::State& state) {
    LargestGame g;
    // The file is saved once, before the loop; a failed load then skips the run with the loader's
    // own message.
    SaveGameFile(g.league, g.folder.path() / "00000001", g.output, g.prompt, g.progress);
    // The fixed tables are built from the same city count as kLargestShape, so the loader sees
    // tables of the shape the league was saved with.
    const FixedTables fixed = test::PatternedFixedTables(kLargestShape.cities);
    for (auto _ : state) {
        LoadedGame loaded = ReadSavedGame(g.folder.path() / "00000001", g.folder.path(), fixed, g.progress);
        if (!loaded.ok()) state.SkipWithError(loaded.message.c_str());
        benchmark::DoNotOptimize(loaded.league.get());
    }
}
BENCHMARK(BM_LoadLargestTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace elm

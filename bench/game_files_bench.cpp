/*
 * Times a whole unwatched game with its log and box score written into in-memory strings. Every
 * school gets the engine's depth chart, tendencies, defense plan and game plan once. Each pass
 * then sets up the game, names the slots, writes both heads, plays the game and appends the box
 * score body.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sim/game_engine.h"
#include "sim/game_files.h"
#include "support/fixture_league.h"

namespace {

// One whole unwatched game with its game log and box score built in memory: the heads before
// kick-off, the log and scoring lines during the game, the box score's body at the end.
void BM_UnwatchedGameWithFiles(benchmark::State& state) {
    elm::test::FixtureWorld world;
    for (int school = 0; school < world.league.num_schools(); ++school) {
        world.engine.AutoDepthChart(school);
        world.engine.SetOffenseTendencies(school);
        world.engine.SetDefensePlan(school);
        world.engine.RecommendGamePlan(school);
    }
    elm::GameFileSink sink;
    // Reserving the buffers up front keeps their growth out of the timings; clear() on each pass
    // keeps that capacity.
    sink.log.reserve(64 * 1024);
    sink.box.reserve(32 * 1024);
    elm::GameEngine game(world.league, world.engine, sink);
    elm::GameSetup setup;
    setup.names = {"Home College", "Visiting State"};
    setup.abbreviations = {"HOME", "VIS"};
    setup.game_log_on = true;
    setup.box_score_on = true;
    const std::vector<elm::PlayerRecord> healthy = world.league.players;
    std::size_t bytes = 0;
    int n = 0;
    for (auto _ : state) {
        // Every 20 games the players are restored outside the timing, so injuries do not pile up.
        if (n % 20 == 0) {
            state.PauseTiming();
            world.league.players = healthy;
            state.ResumeTiming();
        }
        // Teams rotate over schools 0 to 7; n = 6, for example, pairs school 6 with school 1.
        setup.teams = {n % 8, (n + 3) % 8};
        ++n;
        sink.log.clear();
        sink.box.clear();
        game.SetUp(setup);
        // Slot names must be set after SetUp and before the heads are written.
        for (int slot = 0; slot < elm::kGameSlots; ++slot) game.SetSlotNames(slot, "Firstname", "Lastname");
        elm::AppendGameLogHead(sink.log, setup, 1 - game.state().OpeningSide);
        elm::AppendBoxScoreHead(sink.box, setup, "Memorial Stadium", "Week 3, 2004");
        game.StartGame();
        elm::AppendBoxScoreBody(sink.box, game);
        // Summing the output sizes keeps the written text from being discarded as unused.
        bytes += sink.log.size() + sink.box.size();
        benchmark::DoNotOptimize(sink.box.data());
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_UnwatchedGameWithFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

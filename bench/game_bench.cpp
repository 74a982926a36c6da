#include <benchmark/benchmark.h>

#include <vector>

#include "sim/game_engine.h"
#include "support/fixture_league.h"

namespace {

// The shared fixture league with the engine's own depth charts, formations and recommended
// game plans for every school.
struct GameWorld {
    elm::test::FixtureWorld world;
    elm::NullGameTextSink sink;
    GameWorld() {
        for (int school = 0; school < world.league.num_schools(); ++school) {
            world.engine.AutoDepthChart(school);
            world.engine.SetOffenseTendencies(school);
            world.engine.SetDefensePlan(school);
            world.engine.RecommendGamePlan(school);
        }
    }
};

// One whole unwatched game, from the dressing of both teams to the final whistle. The players
// are put back outside the timing every few games so that injuries do not pile up.
void BM_UnwatchedGame(benchmark::State& state) {
    GameWorld w;
    elm::GameEngine game(w.world.league, w.world.engine, w.sink);
    elm::GameSetup setup;
    setup.names = {"Home College", "Visiting State"};
    setup.abbreviations = {"HOME", "VIS"};
    const std::vector<elm::PlayerRecord> healthy = w.world.league.players;
    int plays = 0;
    int n = 0;
    for (auto _ : state) {
        if (n % 20 == 0) {
            state.PauseTiming();
            w.world.league.players = healthy;
            state.ResumeTiming();
        }
        setup.teams = {n % 8, (n + 3) % 8};
        ++n;
        game.SetUp(setup);
        game.StartGame();
        plays += game.state().Score[0] + game.state().Score[1];
        benchmark::DoNotOptimize(game.state().Score);
    }
    benchmark::DoNotOptimize(plays);
}
BENCHMARK(BM_UnwatchedGame)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Plays eight whole watched games on the fixture league after building depth charts, tendencies,
 * defence plans and game plans for every school, and checks the on-field slots after every tick.
 */
#include <gtest/gtest.h>

#include <set>

#include "sim/game_engine.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

// Whole games between schools of the shared fixture league, with the depth charts, formations
// and recommended game plans the engine makes for them.
TEST(FixtureGame, GamesEndWithAutomaticDepthCharts) {
    test::FixtureWorld world;
    for (int school = 0; school < world.league.num_schools(); ++school) {
        world.engine.AutoDepthChart(school);
        world.engine.SetOffenseTendencies(school);
        world.engine.SetDefensePlan(school);
        world.engine.RecommendGamePlan(school);
    }
    NullGameTextSink sink;
    GameEngine game(world.league, world.engine, sink);
    GameSetup setup;
    setup.watched = true;
    setup.names = {"Home College", "Visiting State"};
    setup.abbreviations = {"HOME", "VIS"};
    // Pairs school n with (n + 3) mod 8, so game 5 puts school 5 at home to school 0.
    for (int n = 0; n < 8; ++n) {
        setup.teams = {n % 8, (n + 3) % 8};
        game.SetUp(setup);
        game.StartGame();
        const GameState& s = game.state();
        int ticks = 0;
        // The 3000-tick cap stops a stuck game from looping forever, and the assertion after the
        // loop reports where it stopped.
        while (s.GameStep != StepFinished && ticks < 3000) {
            game.Tick();
            ++ticks;
            std::set<int> seen;
            for (int i = 0; i < 2 * kUnitSize; ++i) {
                const int slot = s.OnField[static_cast<std::size_t>(i)];
                ASSERT_TRUE(game.SlotValid(slot)) << i;
                // One side fills the first kUnitSize entries and the other side the rest. A slot
                // belongs to the same side as OnField[0] exactly when its index is in the first
                // half, and no slot may appear twice.
                EXPECT_EQ(slot < kSlotsPerSide, (i < kUnitSize) == (s.OnField[0] < kSlotsPerSide)) << i;
                EXPECT_TRUE(seen.insert(slot).second)
                    << "game " << n << " tick " << ticks << " slot " << slot;
            }
        }
        ASSERT_EQ(s.GameStep, StepFinished)
            << "game " << n << " period " << s.Period << " score " << s.Score[0] << "-" << s.Score[1]
            << " spot " << s.BallSpot << " down " << s.Down << " clock " << s.ClockMinutes << ":"
            << s.ClockSeconds;
        EXPECT_NE(s.Score[0], s.Score[1]);
        EXPECT_EQ(game.play_cap_faults(), 0);
        EXPECT_EQ(game.overtime_cap_faults(), 0);
    }
}

}  // namespace
}  // namespace elm

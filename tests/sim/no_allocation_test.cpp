// A play must not touch the heap: every text goes into buffers reserved before kick-off and
// every table of the game is a fixed array. This file counts the program's allocations.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "game_harness.h"
#include "records/week_records.h"
#include "support/fixture_league.h"

namespace {
thread_local long g_allocations = 0;
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
// Every form of new that reaches malloc above must be released by free below; stable_sort's
// temporary buffer, for one, uses the nothrow form.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace elm::simtest {
namespace {

TEST(GamePerformance, PlaysDoNotAllocate) {
    GameHarness<LcgRandom> h(0, 1, true, 11);
    h.setup.game_log_on = false;
    h.setup.box_score_on = false;
    NullGameTextSink quiet;
    GameEngine game(h.league, h.engine, quiet);
    game.SetUp(h.setup);
    game.StartGame();
    // The first ticks may grow the text buffers to their working size.
    for (int i = 0; i < 20; ++i) game.Tick();
    const long before = g_allocations;
    int ticks = 0;
    while (game.state().GameStep != StepFinished && ticks < 5000) {
        game.Tick();
        ++ticks;
    }
    EXPECT_GT(ticks, 50);
    EXPECT_EQ(g_allocations - before, 0);
}

// The record book's weekly update runs over every player of the league after each week; it
// works in the book's fixed tables and the engine's career scratch, and in the per-player marks
// the year's first offers size. It lives here because this file owns the program's allocation
// counter.
TEST(RecordBookPerformance, WeekOffersDoNotAllocate) {
    test::FixtureWorld world;
    world.league.header[CLeagueHeader::Week] = 20;
    OfferWeekRecords(world.league, world.engine);
    world.league.header[CLeagueHeader::Week] = 21;
    for (std::size_t i = 0; i < world.league.players.size(); ++i)
        world.league.players[i].season(PlayerSeasonRecord::Tackles) = static_cast<int>(i % 90);
    const long before = g_allocations;
    OfferWeekRecords(world.league, world.engine);
    EXPECT_EQ(g_allocations - before, 0);
}

}  // namespace
}  // namespace elm::simtest

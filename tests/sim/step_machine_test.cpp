/*
 * Tests the game engine's step machine through GameHarness. Covered are the reset Start performs
 * (coin toss, home edge, dressing players into slots, the depth list, weather), AdvancePeriod at
 * each period and in overtime, the overtime possession rules, the per-period play budget, and
 * whole games run watched and unwatched. ScriptedGame plays back the raw random values a test
 * pushes, so a toss can be forced; SeededGame draws from an LcgRandom seed, so each run repeats.
 * Most tests call Start, overwrite GameState fields to stage a moment, call one engine step and
 * check the fields it leaves. Whole-game loops stop at 5000 ticks, so a stuck game fails the test
 * instead of hanging.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game_harness.h"

namespace elm::simtest {
namespace {

using ScriptedGame = GameHarness<ScriptedRandom>;
using SeededGame = GameHarness<LcgRandom>;

TEST(GameReset, CoinTossSetsTheOpeningKickoff) {
    struct Case {
        int raw;
        int kicking_side;
        int spot;
    };
    // The toss winner receives: a draw of 0 names side 0, so side 1 kicks from its own 35.
    const Case cases[] = {{0, 1, 35}, {32767, 0, 65}};
    for (const Case& c : cases) {
        ScriptedGame h;
        h.rng.Push(c.raw);
        // Start only resets: the game stays StepNotStarted until AdvancePeriod opens the first
        // period, which arms the kickoff and puts 15:00 on the clock.
        h.Start();
        const GameState& s = h.game.state();
        EXPECT_EQ(s.OpeningSide, c.kicking_side);
        EXPECT_EQ(s.Possession, c.kicking_side);
        EXPECT_EQ(s.BallSpot, c.spot);
        EXPECT_EQ(s.TimeOutsLeft[0], 3);
        EXPECT_EQ(s.TimeOutsLeft[1], 3);
        EXPECT_EQ(s.Period, 1);
        EXPECT_EQ(s.GameStep, StepNotStarted);
        h.game.AdvancePeriod();
        EXPECT_EQ(s.GameStep, StepPlaying);
        EXPECT_EQ(s.KickoffPending, 1);
        EXPECT_EQ(s.ClockMinutes, 15);
        EXPECT_EQ(s.ClockSeconds, 0);
    }
}

TEST(GameReset, HomeEdgeIsOffInThePostSeason) {
    // Weeks 1 and 15 keep the home edge of 7; weeks 16 and 20, past week 15, get none.
    for (int week : {1, 15, 16, 20}) {
        SeededGame h;
        h.setup.week = week;
        h.Start();
        EXPECT_EQ(h.game.state().HomeEdge, week > 15 ? 0 : 7) << week;
    }
}

TEST(GameReset, DressesActivePlayersIntoSlotsAndDepthList) {
    SeededGame h;
    // The home team's first-string quarterback is hurt and cannot play.
    const int qb_id = h.league.team_plans[0].slot(0);
    for (auto& p : h.league.players) {
        if (p[PlayerRecord::Id] != qb_id) continue;
        p[PlayerRecord::InjuryWeeks] = 5;
        p[PlayerRecord::InjuryLength] = 5;
        p[PlayerRecord::Injury] = 6;  // threshold 90: far from healed
    }
    h.Start();
    const GameState& s = h.game.state();
    int dressed = 0;
    // Counts the filled slots on side 0: 58 on the roster minus the injured quarterback leaves 57.
    for (int k = 0; k < kSlotsPerSide; ++k) dressed += s.players[k][GamePlayer::PlayerIndex] >= 0;
    EXPECT_EQ(dressed, kRosterSize - 1);
    EXPECT_EQ(s.DressedList[0][0], 0) << "an undressed starter points to the side's first slot";
    // Side 1's slots start at 100, and every depth entry past the 64 the fixture fills holds that
    // first slot.
    for (int k = 64; k < kDressedEntries; ++k) EXPECT_EQ(s.DressedList[1][k], 100);
    // Every depth entry of the visitor names a player of the right school.
    for (int k = 0; k < 64; ++k) {
        const int slot = s.DressedList[1][k];
        ASSERT_GE(slot, 100);
        const int idx = s.players[slot][GamePlayer::PlayerIndex];
        EXPECT_EQ(h.league.players[idx][PlayerRecord::Id], h.league.team_plans[1].slot(k));
        EXPECT_EQ(s.players[slot][GamePlayer::InDepthList], 1);
    }
}

// The depth chart names players by id. However the visitor's ids run (as made, reversed, or
// with one id given to two players), each entry points to the first dressed player with its
// id, and an entry naming nobody dressed to the side's first slot.
TEST(GameReset, DepthEntriesFindTheFirstDressedPlayerWithTheirIdInAnyIdOrder) {
    enum class Ids { AsMade, Reversed, Shared };
    for (const Ids order : {Ids::AsMade, Ids::Reversed, Ids::Shared}) {
        SCOPED_TRACE(static_cast<int>(order));
        SeededGame h;
        const std::vector<int32_t> roster = h.league.RosterOf(1);
        ASSERT_GT(roster.size(), 5u);
        auto id_of = [&h](int32_t index) -> int32_t& {
            return h.league.players[static_cast<std::size_t>(index)][PlayerRecord::Id];
        };
        TeamPlanRecord& plan = h.league.team_plans[1];
        if (order == Ids::Reversed) {
            // Reversed: the r-th player gets id 80000 - r, so ids fall in roster order. Plan slots
            // naming the old id are rewritten first, so the chart still names the same players.
            for (std::size_t r = 0; r < roster.size(); ++r) {
                const int32_t renumbered = 80000 - static_cast<int32_t>(r);
                for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k)
                    if (plan.slot(k) == id_of(roster[r])) plan.slot(k) = renumbered;
                id_of(roster[r]) = renumbered;
            }
        } else if (order == Ids::Shared) {
            // Shared: the fifth player takes the fourth player's id, so entries naming that id
            // must resolve to whichever of the two is dressed first.
            id_of(roster[4]) = id_of(roster[3]);
        }
        h.Start();
        const GameState& s = h.game.state();
        for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k) {
            // The expected slot is worked out from the dressed slots, not taken from the fixture:
            // the first side-1 slot whose player has the entry's id, or side 1's first slot when
            // nothing matches or the entry is empty.
            int expected = SideBase(1);
            for (int j = 0; j < kSlotsPerSide && !TeamPlanRecord::IsEmptySlotValue(plan.slot(k)); ++j) {
                const int idx = s.players[static_cast<std::size_t>(SideBase(1) + j)][GamePlayer::PlayerIndex];
                if (idx >= 0 && id_of(idx) == plan.slot(k)) {
                    expected = SideBase(1) + j;
                    break;
                }
            }
            EXPECT_EQ(s.DressedList[1][static_cast<std::size_t>(k)], expected) << "depth slot " << k;
        }
    }
}

TEST(GameReset, OnlyTheFirstHundredEligiblePlayersDress) {
    SeededGame h;
    // Sign 50 more players for the home school: 110 eligible.
    for (int i = 0; i < 50; ++i) {
        // Copies school 0's first player, so each signing is a home player with its own id from
        // 90000 up.
        PlayerRecord p = h.league.players[0];
        p[PlayerRecord::Id] = 90000 + i;
        h.league.players.push_back(p);
    }
    h.Start();
    const GameState& s = h.game.state();
    // The school's own roster first, then the signings in table order up to the hundredth.
    const int first_signing = 4 * kRosterSize;
    EXPECT_EQ(s.players[99][GamePlayer::PlayerIndex], first_signing + (kSlotsPerSide - kRosterSize) - 1);
    for (int k = 0; k < kSlotsPerSide; ++k) EXPECT_GE(s.players[k][GamePlayer::PlayerIndex], 0);
}

// Prepares the state at the start of a period as the step machine finds it.
struct PeriodCase {
    const char* name;
    int period;
    int score0, score1;
    int opening_side;
    int step;        // expected GameStep
    int possession;  // expected, -1 not checked
    int spot;        // expected, -1 not checked
    int time_outs0, time_outs1;
    int kickoff;  // expected KickoffPending
    int overtime_phase;
};

TEST(AdvancePeriod, EveryBlock) {
    // Every case starts from the same staged end: 0:00, third and 4, time-outs 2 and 1. Quarters 2
    // and 4 keep the time-outs and arm no kickoff. The second half gives each side 3 time-outs, a
    // fresh first and 10, and a kickoff by the side that did not open. Period 5 or 7 with an
    // unequal score ends the game.
    const PeriodCase cases[] = {
        {"first quarter", 1, 0, 0, 1, StepPlaying, 1, -1, 2, 1, 1, 0},
        {"second quarter", 2, 7, 3, 1, StepPlaying, -1, -1, 2, 1, 0, 0},
        {"second half, side 1 opened", 3, 7, 3, 1, StepPlaying, 0, 65, 3, 3, 1, 0},
        {"second half, side 0 opened", 3, 7, 3, 0, StepPlaying, 1, 35, 3, 3, 1, 0},
        {"fourth quarter", 4, 7, 3, 1, StepPlaying, -1, -1, 2, 1, 0, 0},
        {"regulation decided", 5, 10, 3, 1, StepGameOver, -1, -1, 2, 1, 0, 0},
        {"overtime decided", 7, 24, 17, 1, StepGameOver, -1, -1, 2, 1, 0, 0},
    };
    for (const PeriodCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedGame h;
        h.Start();
        GameState& s = h.game.state();
        // The period set here is the one being entered, as the next tick would have already
        // counted it before calling AdvancePeriod.
        s.Period = c.period;
        s.Score = {c.score0, c.score1};
        s.OpeningSide = c.opening_side;
        s.TimeOutsLeft = {2, 1};
        s.ClockMinutes = 0;
        s.ClockSeconds = 0;
        s.Down = 3;
        s.ToGo = 4;
        s.KickoffPending = 0;
        s.GameStep = StepEndOfPeriod;
        h.game.AdvancePeriod();
        EXPECT_EQ(s.GameStep, c.step);
        if (c.possession >= 0) {
            EXPECT_EQ(s.Possession, c.possession);
        }
        if (c.spot >= 0) {
            EXPECT_EQ(s.BallSpot, c.spot);
        }
        EXPECT_EQ(s.TimeOutsLeft[0], c.time_outs0);
        EXPECT_EQ(s.TimeOutsLeft[1], c.time_outs1);
        EXPECT_EQ(s.KickoffPending, c.kickoff);
        // The clock reset is only checked after the first period and while play goes on.
        if (c.step == StepPlaying && c.period > 1) {
            EXPECT_EQ(s.ClockMinutes, 15);
            EXPECT_EQ(s.ClockSeconds, 0);
        }
        if (c.period == 3) {
            EXPECT_EQ(s.Down, 1);
            EXPECT_EQ(s.ToGo, 10);
        }
    }
}

TEST(AdvancePeriod, FirstOvertimeStartsAtTheTwentyFiveWithOneTimeOutEach) {
    // Raw 0 makes side 0 the toss winner and 32767 side 1. The winner defends, so the other side
    // starts with the ball at the 25: spot 25 for side 0, 75 for side 1.
    for (int raw : {0, 32767}) {
        ScriptedGame h;
        h.Start();
        GameState& s = h.game.state();
        s.Period = 5;
        s.Score = {17, 17};
        // The time-outs going in are uneven and a kickoff is armed, so the reset to one each and
        // the cleared kickoff both show.
        s.TimeOutsLeft = {0, 2};
        s.KickoffPending = 1;
        h.rng.Push(raw);  // the overtime toss: its winner starts on defense
        h.game.AdvancePeriod();
        const int winner = raw == 0 ? 0 : 1;
        EXPECT_EQ(s.GameStep, StepPlaying);
        EXPECT_EQ(s.OpeningSide, 1 - winner);
        EXPECT_EQ(s.Possession, 1 - winner);
        EXPECT_EQ(s.BallSpot, s.Possession == 0 ? 25 : 75);
        EXPECT_EQ(s.TimeOutsLeft[0], 1);
        EXPECT_EQ(s.TimeOutsLeft[1], 1);
        EXPECT_EQ(s.KickoffPending, 0);
        EXPECT_EQ(s.OvertimePhase, 1);
        EXPECT_EQ(s.Down, 1);
        EXPECT_EQ(s.ToGo, 10);
        EXPECT_NE(h.sink.log.find(" won the toss and elected to start on defense.\r\n"), std::string::npos);
    }
}

TEST(AdvancePeriod, FurtherOvertimeAlternatesAndGivesNoNewTimeOuts) {
    ScriptedGame h;
    h.Start();
    GameState& s = h.game.state();
    s.Period = 6;
    s.Score = {24, 24};
    s.OpeningSide = 0;
    // Period 6 is the second overtime: there is no toss, OpeningSide flips from 0 to 1, and the
    // time-outs left from the first overtime stay as they were.
    s.TimeOutsLeft = {0, 1};
    s.Down = 4;
    s.ToGo = 7;
    h.game.AdvancePeriod();
    EXPECT_EQ(s.GameStep, StepPlaying);
    EXPECT_EQ(s.OpeningSide, 1);
    EXPECT_EQ(s.Possession, 1);
    EXPECT_EQ(s.BallSpot, 75);
    EXPECT_EQ(s.TimeOutsLeft[0], 0);
    EXPECT_EQ(s.TimeOutsLeft[1], 1);
    EXPECT_EQ(s.OvertimePhase, 1);
    EXPECT_EQ(s.Down, 1);
    EXPECT_EQ(s.ToGo, 10);
    EXPECT_NE(h.sink.log.find("Start of Overtime 2: Visiting State will begin this period on offense."),
              std::string::npos);
}

TEST(OvertimePossessions, EachSideGetsOnePossessionFromTheTwentyFive) {
    struct Case {
        int phase;
        int opening;
        int score0, score1;
        int step;
        int phase_after;
        int possession;
        int spot;
    };
    // Phase 1 is the opening possession and phase 2 the answer. A tie after both ends the period
    // and moves to phase 3; a defensive score in phase 1 still moves the phase on to 2.
    const Case cases[] = {
        {1, 0, 7, 0, StepPlaying, 2, 1, 75},  // side 0 scored first: side 1 answers from the 25
        {1, 1, 0, 3, StepPlaying, 2, 0, 25},
        {1, 0, 0, 6, StepEndOfPeriod, 2, 1, -1},  // the defence scored on a return: over at once
        {2, 0, 7, 7, StepEndOfPeriod, 3, -1, -1},
    };
    for (const Case& c : cases) {
        ScriptedGame h;
        h.Start();
        GameState& s = h.game.state();
        s.Period = 5;
        s.GameStep = StepPlaying;
        s.OvertimePhase = c.phase;
        s.OpeningSide = c.opening;
        s.Score = {c.score0, c.score1};
        // Stages the moment after a possession ends: PossessionChange 2, a kickoff armed and 11
        // minutes left, so the handover in phase 1 must clear the kickoff and put 15 minutes back.
        s.PossessionChange = 2;
        s.KickoffPending = 1;
        s.ClockMinutes = 11;
        h.game.RunOvertimePossessionRules();
        EXPECT_EQ(s.GameStep, c.step);
        EXPECT_EQ(s.OvertimePhase, c.phase_after);
        if (c.possession >= 0) {
            EXPECT_EQ(s.Possession, c.possession);
        }
        if (c.spot >= 0) {
            EXPECT_EQ(s.BallSpot, c.spot);
        }
        if (c.phase == 1) {
            EXPECT_EQ(s.KickoffPending, 0);
            EXPECT_EQ(s.ClockMinutes, 15);
        }
    }
}

TEST(WholeGame, UnwatchedGamesEndDecided) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        // Home seed % 4 and visitor (seed + 1) % 4 always differ. Passing false means unwatched,
        // and StartGame then plays the whole game within the call.
        SeededGame h(static_cast<int>(seed % 4), static_cast<int>((seed + 1) % 4), false, seed);
        h.Start();
        h.game.StartGame();
        const GameState& s = h.game.state();
        EXPECT_EQ(s.GameStep, StepFinished) << seed;
        EXPECT_EQ(s.GameFinished, 1);
        EXPECT_NE(s.Score[0], s.Score[1]) << seed;
        EXPECT_GE(s.Period, 4);
        EXPECT_EQ(h.game.play_cap_faults(), 0);
        int by_period0 = 0, by_period1 = 0;
        // PeriodPoints covers periods 0 through kMaxPeriods; each side's total over them must
        // equal its final score.
        for (int p = 0; p <= kMaxPeriods; ++p) {
            by_period0 += s.PeriodPoints[0][p];
            by_period1 += s.PeriodPoints[1][p];
        }
        EXPECT_EQ(by_period0, s.Score[0]);
        EXPECT_EQ(by_period1, s.Score[1]);
    }
}

// A watched game ticks to the end; the side that received the opening kickoff kicks off the
// second half, and the possession times add up to the time played.
TEST(WholeGame, WatchedGameTicksToTheEnd) {
    int regulation_games = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeededGame h(0, 1, true, seed);
        h.Start();
        h.game.StartGame();
        GameState& s = h.game.state();
        // Watched, the game moves on only through Tick, one step at a time.
        const int opening_kicker = s.OpeningSide;
        bool checked_half = false;
        int ticks = 0;
        while (s.GameStep != StepFinished && ticks < 5000) {
            // At the end of the half the test makes the next tick's period change itself, so the
            // second-half kickoff can be checked before Tick runs a play from it.
            if (s.GameStep == StepEndOfPeriod && s.Period == 2) {
                // What the next tick does, step by step, to look between the steps.
                ++s.Period;
                h.game.AdvancePeriod();
                EXPECT_EQ(s.Possession, 1 - opening_kicker);
                EXPECT_EQ(s.KickoffPending, 1);
                // The kicking side has the ball at its own 35, which is 65 for side 0 and 35 for
                // side 1.
                EXPECT_EQ(s.BallSpot, s.Possession == 0 ? 65 : 35);
                checked_half = true;
            }
            h.game.Tick();
            ++ticks;
        }
        EXPECT_TRUE(checked_half);
        EXPECT_EQ(s.GameStep, StepFinished) << seed;
        EXPECT_EQ(s.GameFinished, 1) << "the finish comes in the same tick as the game end";
        EXPECT_GE(s.Period, 4);
        EXPECT_NE(s.Score[0], s.Score[1]);
        // Only games ending in regulation are checked: four 15-minute quarters make 3600 seconds,
        // each held by one side or the other.
        if (s.Period == 4) {
            ++regulation_games;
            EXPECT_EQ(s.TeamGameTotals[0][TimeOfPossession] + s.TeamGameTotals[1][TimeOfPossession], 3600)
                << seed;
        }
    }
    // At least one of the 20 seeds must end in regulation, so the time-of-possession check really
    // ran.
    EXPECT_GT(regulation_games, 0);
}

TEST(WholeGame, WatchingDoesNotChangeTheResult) {
    for (uint32_t seed = 3; seed <= 8; ++seed) {
        // Both games use the same schools and seed; only watching differs.
        SeededGame unwatched(1, 2, false, seed);
        unwatched.Start();
        unwatched.game.StartGame();
        SeededGame watched(1, 2, true, seed);
        watched.Start();  // seeds the board's look from the game's generator
        watched.game.StartGame();
        for (int i = 0; i < 5000 && watched.game.state().GameStep != StepFinished; ++i) {
            watched.game.Tick();
            // Drawing the scoreboard after each tick must leave the score and the play-by-play log
            // unchanged.
            watched.game.DrawScoreboardMessage();
        }
        EXPECT_EQ(unwatched.game.state().Score, watched.game.state().Score);
        EXPECT_EQ(unwatched.sink.log, watched.sink.log);
    }
}

}  // namespace
}  // namespace elm::simtest

namespace elm::simtest {
namespace {

TEST(AdvancePeriod, RunawayOvertimeStopsAtTheLastPeriodTheStateHolds) {
    GameHarness<ScriptedRandom> h;
    h.Start();
    GameState& s = h.game.state();
    // The last period the state holds still starts when the score is tied; one period past it ends
    // the game and counts one overtime cap fault.
    s.Period = kMaxPeriods;
    s.Score = {3, 3};
    h.game.AdvancePeriod();
    EXPECT_EQ(s.GameStep, StepPlaying);
    EXPECT_EQ(h.game.overtime_cap_faults(), 0);
    s.Period = kMaxPeriods + 1;
    h.game.AdvancePeriod();
    EXPECT_EQ(s.GameStep, StepGameOver);
    EXPECT_EQ(h.game.overtime_cap_faults(), 1);
}

}  // namespace
}  // namespace elm::simtest

namespace elm::simtest {
namespace {

// Should the clock ever stop running, the period is closed after the play budget and the
// fault counted, instead of the game hanging.
TEST(RunOnePlay, PlayBudgetClosesARunawayPeriod) {
    GameHarness<LcgRandom> h(0, 1, true, 9);
    h.Start();
    h.game.StartGame();
    h.game.Tick();  // opening kickoff
    GameState& s = h.game.state();
    // The opening kickoff counts as play 1. Each pass sets 15 minutes again so the clock never
    // runs out. The loop stops as soon as the engine leaves StepPlaying; the limit of twice the
    // budget only guards against a hang.
    int plays = 1;
    while (s.GameStep == StepPlaying && plays < 2 * GameEngine::kMaxPlaysPerPeriod) {
        s.ClockMinutes = 15;  // a clock that never moves
        h.game.RunOnePlay();
        ++plays;
    }
    // The play count must equal the budget exactly, and the engine must end the period with the
    // clock at zero and count one fault.
    EXPECT_EQ(plays, GameEngine::kMaxPlaysPerPeriod);
    EXPECT_EQ(s.GameStep, StepEndOfPeriod);
    EXPECT_EQ(h.game.play_cap_faults(), 1);
    EXPECT_EQ(s.ClockMinutes * 60 + s.ClockSeconds, 0);
}

// Everyone on the field when a play is over has been marked as having played: the units of
// the snap, and the players who came on afterwards for the try after a touchdown.
TEST(RunOnePlay, EveryoneOnTheFieldWhenAPlayEndsIsMarkedAsHavingPlayed) {
    for (uint32_t seed : {3u, 9u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameHarness<LcgRandom> h(0, 1, true, seed);
        h.Start();
        h.game.StartGame();
        GameState& s = h.game.state();
        int touchdowns = 0;
        for (int tick = 0; tick < 5000 && s.GameStep != StepGameOver && s.GameStep != StepFinished; ++tick) {
            // Score before the tick. A rise of 6 or more for either side counts as a touchdown,
            // and at least one is required, so the try after a touchdown is covered.
            const std::array<int32_t, kSides> score = s.Score;
            h.game.Tick();
            if (s.GameStep == StepGameOver || s.GameStep == StepFinished) break;
            for (int side = 0; side < kSides; ++side)
                if (s.Score[static_cast<std::size_t>(side)] - score[static_cast<std::size_t>(side)] >= 6)
                    ++touchdowns;
            // OnField entries outside 0 through kGameSlots - 1 are skipped; every other one must
            // be marked Played right after the tick.
            for (int32_t slot : s.OnField) {
                if (slot < 0 || slot >= kGameSlots) continue;
                ASSERT_EQ(s.players[static_cast<std::size_t>(slot)][GamePlayer::Played], 1)
                    << "slot " << slot << " after tick " << tick;
            }
        }
        EXPECT_GT(touchdowns, 0);
    }
}

TEST(GameReset, WeatherFlags) {
    struct Case {
        int temperature, kind;
        std::array<int32_t, 5> flags;
    };
    // 40 sets flag 0 and 41 does not; 90 sets flag 1 and 89 does not. Kinds 1, 2 and 3 set flags
    // 2, 3 and 4, and with kinds 1 and 3 at 95 and 30 the temperature flags stay clear.
    const Case cases[] = {
        {60, 0, {0, 0, 0, 0, 0}}, {40, 0, {1, 0, 0, 0, 0}}, {41, 0, {0, 0, 0, 0, 0}},
        {90, 0, {0, 1, 0, 0, 0}}, {89, 0, {0, 0, 0, 0, 0}}, {95, 1, {0, 0, 1, 0, 0}},
        {30, 3, {0, 0, 0, 0, 1}}, {50, 2, {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        GameHarness<LcgRandom> h;
        h.setup.temperature = c.temperature;
        h.setup.weather_kind = c.kind;
        h.Start();
        EXPECT_EQ(h.game.state().WeatherFlags, c.flags) << c.temperature << " " << c.kind;
    }
}

}  // namespace
}  // namespace elm::simtest

namespace elm::simtest {
namespace {

TEST(GameWindow, SpeedSliderAndStopRequest) {
    // The interval is 500 per speed step, with speed 0 mapped to 100; SpeedForInterval maps both
    // ends back.
    EXPECT_EQ(GameEngine::TimerIntervalForSpeed(0), 100);
    EXPECT_EQ(GameEngine::TimerIntervalForSpeed(1), 500);
    EXPECT_EQ(GameEngine::TimerIntervalForSpeed(10), 5000);
    EXPECT_EQ(GameEngine::SpeedForInterval(5000), 10);
    EXPECT_EQ(GameEngine::SpeedForInterval(100), 0);

    GameHarness<LcgRandom> h(0, 1, true, 4);
    h.Start();
    h.game.StartGame();
    // After thirty ticks the game is still running, so RequestStop returns true and sets
    // StopRequested. The game still ticks on to its end, and a request after the finish returns
    // false.
    for (int i = 0; i < 30; ++i) h.game.Tick();
    EXPECT_TRUE(h.game.RequestStop());
    EXPECT_EQ(h.game.state().StopRequested, 1);
    // The game goes on to its end.
    for (int i = 0; i < 5000 && h.game.state().GameStep != StepFinished; ++i) h.game.Tick();
    EXPECT_EQ(h.game.state().GameStep, StepFinished);
    EXPECT_FALSE(h.game.RequestStop());
}

}  // namespace
}  // namespace elm::simtest

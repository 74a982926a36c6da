/*
 * Tests the engine's play calling: the offense's choice among kneel, punt, field goal and pass,
 * the depth of called passes, late-game clock wishes, and formation packages. Situation writes the
 * down, distance, clock, score and field position for side 0 before each call. The tests then read
 * the fields the call writes: PlayType, PlayKind, PassCalled, FormationFlags and the per-side
 * counters. Seeded tests repeat each case over many seeds, so the expected call must come out for
 * every draw. The scripted test feeds exact draws and also checks how many the call uses.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game_harness.h"

namespace elm::simtest {
namespace {

using SeededGame = GameHarness<LcgRandom>;

// Puts the offense (side 0, attacking toward spot 0) `to_goal` yards from the goal.
void Situation(GameState& s, int period, int minutes, int seconds, int down, int to_go, int to_goal, int own,
               int opp) {
    // Side 0 attacks toward spot 0, so BallSpot equals the yards still to go to the goal.
    s.Period = period;
    s.ClockMinutes = minutes;
    s.ClockSeconds = seconds;
    s.Down = down;
    s.ToGo = to_go;
    s.Possession = 0;
    // The score is written as (own, opp), which with Possession 0 puts the offense's score in
    // Score[0].
    s.BallSpot = to_goal;
    s.Score = {own, opp};
    s.OffenseStyle = 0;
}

// The offense leads 17-14 with 0 minutes left in the fourth: it kneels on first or third down with
// 8 seconds, and on fourth down only with 3 seconds. It does not kneel on fourth down with 8
// seconds, nor on second down at its own 2 (98 yards out).
TEST(CallOffense, LeadingInTheLastSecondsKneels) {
    struct Case {
        int down;
        int seconds;
        int to_goal;
        bool kneel;
    };
    const Case cases[] = {
        {1, 8, 50, true}, {3, 8, 75, true}, {4, 3, 50, true}, {4, 8, 50, false}, {2, 8, 98, false},
    };
    for (const Case& c : cases) {
        // Twenty seeds per case, so a kneel decision must not depend on the random draws.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeededGame h(0, 1, true, seed);
            h.Start();
            GameState& s = h.game.state();
            Situation(s, 4, 0, c.seconds, c.down, 10, c.to_goal, 17, 14);
            h.game.CallOffense();
            EXPECT_EQ(s.PlayKind == kKneelKind && s.PassCalled == 0, c.kneel)
                << "down " << c.down << " from " << c.to_goal;
        }
    }
}

// Only the fifth pass distance carries weight, so the plan alone would always ask for the deepest
// kind. The expected kind shows the caps: 2 inside the 10, 3 at 15 or 20 yards, and at midfield 4
// on first and ten. With 60 yards to go the distance sets the cap: 1 on third and 5, 2 on third
// and 10, 3 on fourth and 14, and 4 on third and 20.
TEST(CallPass, DepthIsLimitedNearTheGoal) {
    struct Case {
        int to_goal;
        int down;
        int to_go;
        int deepest;
    };
    const Case cases[] = {
        {8, 1, 8, 2},  {10, 2, 10, 2}, {15, 1, 10, 3}, {20, 1, 10, 3}, {60, 1, 10, 4},
        {60, 3, 5, 1}, {60, 3, 10, 2}, {60, 4, 14, 3}, {60, 3, 20, 4},
    };
    for (const Case& c : cases) {
        // A fresh harness per case, so one call leaves PassKindCount and PlaysCalled at exactly 1.
        SeededGame h;
        // Every pass of the plan is a bomb.
        for (int i = 0; i < 5; ++i) h.league.team_plans[0].pass_distance(i) = i == 4 ? 100 : 0;
        h.Start();
        GameState& s = h.game.state();
        Situation(s, 1, 10, 0, c.down, c.to_go, c.to_goal, 0, 0);
        h.game.CallPass();
        EXPECT_EQ(s.PlayKind, c.deepest) << c.to_goal << " " << c.down << "-" << c.to_go;
        EXPECT_EQ(s.PassCalled, 1);
        EXPECT_EQ(s.PassKindCount[0][c.deepest], 1);
        EXPECT_EQ(s.PlaysCalled[0], 1);
    }
}

// A side chasing the game forces passes, but never deep ones from inside the 10.
TEST(CallOffense, ForcedPassesRespectTheGoalLine) {
    // Down 0-24 with 1:30 left, 8 yards out on downs 1 to 3 by seed; only calls that come out as
    // passes are checked for depth.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeededGame h(0, 1, true, seed);
        h.Start();
        GameState& s = h.game.state();
        Situation(s, 4, 1, 30, 1 + static_cast<int>(seed % 3), 8, 8, 0, 24);
        h.game.CallOffense();
        if (s.PassCalled == 1) {
            EXPECT_LE(s.PlayKind, 2);
        }
    }
}

// A pass value of -1 skips the PassCalled check for punt cases. Every case is fourth down with 8
// minutes on the clock.
TEST(CallOffense, FourthDownChoices) {
    struct Case {
        const char* name;
        int period;
        int to_go;
        int to_goal;
        int own, opp;
        int phase;
        int play_type;
        int pass;
    };
    const Case cases[] = {
        {"deep in own half: punt", 1, 5, 70, 0, 0, 0, PuntPlay, -1},
        {"far from the goal on any distance: punt", 2, 2, 80, 0, 0, 0, PuntPlay, -1},
        {"overtime, trailing by a touchdown: pass", 5, 8, 20, 7, 14, 2, ScrimmagePlay, 1},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeededGame h(0, 1, true, seed);
            h.Start();
            GameState& s = h.game.state();
            Situation(s, c.period, 8, 0, 4, c.to_go, c.to_goal, c.own, c.opp);
            s.OvertimePhase = c.phase;
            h.game.CallOffense();
            EXPECT_EQ(s.PlayType, c.play_type) << c.name;
            if (c.pass >= 0) {
                EXPECT_EQ(s.PassCalled, c.pass) << c.name;
            }
        }
    }
}

// The last seconds of a half, 200 seeded calls per situation: a team within a field goal
// (or level) kicks from within 45 yards, on fourth down and, with the clock nearly out, on any
// down; a team more than a score behind throws.
TEST(CallOffense, LateCallsByDeficit) {
    // Each case must make the same call on all 200 seeds. A one-point deficit at the 20 kicks,
    // while a four-point deficit there passes, since a field goal cannot cover it.
    enum Call { Kick, Pass };
    struct Case {
        const char* name;
        int period, seconds, down, to_go, to_goal, own, opp, time_outs;
        Call call;
    };
    const Case cases[] = {
        {"down 1 at the 20 on fourth down", 4, 10, 4, 5, 20, 13, 14, 1, Kick},
        {"down 2 at the 20 on fourth down", 4, 10, 4, 5, 20, 12, 14, 1, Kick},
        {"down 3 at the 20 on fourth down", 4, 10, 4, 5, 20, 11, 14, 1, Kick},
        {"down 3 at the 20, no time-outs", 4, 20, 4, 5, 20, 11, 14, 0, Kick},
        {"level at the 40 on fourth down", 4, 50, 4, 8, 40, 14, 14, 2, Kick},
        {"down 3 at the 30 on second down with 5 s", 4, 5, 2, 10, 30, 11, 14, 1, Kick},
        {"level at the 35 on first down, 25 s, no time-outs", 4, 25, 1, 10, 35, 7, 7, 0, Kick},
        {"end of the first half on second down", 2, 5, 2, 10, 40, 0, 0, 1, Kick},
        {"down 4 at the 20 on fourth down", 4, 10, 4, 5, 20, 10, 14, 1, Pass},
        {"down 14 at the 20 on fourth down", 4, 10, 4, 5, 20, 0, 14, 1, Pass},
        {"down 14 at the 20 on second down", 4, 10, 2, 5, 20, 0, 14, 1, Pass},
    };
    // One harness serves every case; each iteration reseeds the generator and rewrites the
    // situation fields before the call.
    SeededGame h;
    h.Start();
    GameState& s = h.game.state();
    for (const Case& c : cases) {
        int kicks = 0, passes = 0;
        for (uint32_t seed = 1; seed <= 200; ++seed) {
            h.rng.Seed(seed);
            Situation(s, c.period, 0, c.seconds, c.down, c.to_go, c.to_goal, c.own, c.opp);
            // Only the offense's time-outs vary; side 1 always holds 3.
            s.TimeOutsLeft = {c.time_outs, 3};
            h.game.CallOffense();
            kicks += s.PlayType == FieldGoalPlay ? 1 : 0;
            passes += (s.PlayType == ScrimmagePlay && s.PassCalled == 1) ? 1 : 0;
        }
        EXPECT_EQ(c.call == Kick ? kicks : passes, 200) << c.name;
    }
}

// WantsTimeOut is indexed by side; Possession 0 makes index 0 the offense and index 1 the defense.
TEST(CallOffense, ClockWishesLateInTheGame) {
    SeededGame h;
    h.Start();
    GameState& s = h.game.state();
    // Trailing by 4 with 40 seconds left: the offense wants its time-outs and hurries.
    Situation(s, 4, 0, 40, 1, 10, 60, 10, 14);
    h.game.CallOffense();
    EXPECT_EQ(s.WantsTimeOut[0], 1);
    EXPECT_EQ(s.WantsTimeOut[1], 0);
    EXPECT_EQ(s.NoHuddle, 1);
    // Leading by 10 with 2:30 left: the defence wants to stop the clock.
    Situation(s, 4, 2, 30, 1, 10, 60, 24, 14);
    // WantsTimeOut[0] is not rewritten here, so only the defense's wish and NoHuddle are checked.
    h.game.CallOffense();
    EXPECT_EQ(s.WantsTimeOut[1], 1);
    EXPECT_EQ(s.NoHuddle, 0);
}

// For each of the 12 styles, 300 situations cycle down 1 to 4, distance 1 to 12 and 5 to 94 yards
// out. The rules: packages 0 and 3 never set, 2 only with 1, 5 only with 4, and 6 only with 5.
// Style 7 never takes 2. In styles above 6 the last two rules leave 5 never set, and in style 6
// package 5 comes only together with 6.
TEST(ChooseOffensiveFormation, PackagesFollowTheStyle) {
    for (int style = 0; style < 12; ++style) {
        SeededGame h(0, 1, true, static_cast<uint32_t>(style + 1));
        h.Start();
        GameState& s = h.game.state();
        for (int i = 0; i < 300; ++i) {
            Situation(s, 2, 8, 0, 1 + i % 4, 1 + i % 12, 5 + i % 90, i % 3 == 0 ? 0 : 7, 7);
            s.OffenseStyle = style;
            s.PlayType = ScrimmagePlay;
            s.PassCalled = i % 2;
            s.ForcedPass = i % 5 == 0;
            h.game.ChooseOffensiveFormation();
            const auto& f = s.FormationFlags;
            EXPECT_EQ(f[0], 0);
            EXPECT_EQ(f[3], 0);
            if (f[2]) {
                EXPECT_EQ(f[1], 1);
            }
            if (f[5]) {
                EXPECT_EQ(f[4], 1);
            }
            if (f[6]) {
                EXPECT_EQ(f[5], 1);
            }
            if (style == 7) {
                EXPECT_EQ(f[2], 0);
            }
            if (style > 5) {
                EXPECT_EQ(f[5] && !f[6], false);
            }
            if (style < 4 || style > 6) {
                EXPECT_EQ(f[6], 0);
            }
        }
        // The count summed over the 300 calls must be positive, so every style takes some package.
        int counted = 0;
        for (int k = 0; k < kFormationPackages; ++k) counted += s.FormationCount[0][k];
        EXPECT_GT(counted, 0) << style;
    }
}

// Wishbone to Power-I take the short-yardage, goal-line (not the Wishbone) and spread packages,
// never the two widest sets; each case gives its draws in order: the mirror, then one per
// package step the style reaches.
TEST(ChooseOffensiveFormation, RunningStylesTakeTheirPackages) {
    // The first draw is raw for a 0 to 1 range and the rest for 0 to 99; each case lists one draw
    // per step the style reaches, in order.
    struct Case {
        const char* name;
        int style, down, to_go, to_goal;
        bool pass, forced;
        std::vector<int> draws;
        std::array<int32_t, kFormationPackages> flags;
    };
    const Case cases[] = {
        {"Wishbone, third and 2: short yardage", 7, 3, 2, 40, false, false, {0, 21}, {0, 1, 0, 0, 0, 0, 0}},
        {"Wishbone at the 1: no goal-line draw", 7, 4, 1, 1, false, false, {0, 99, 0}, {}},
        {"Flexbone at the 1: goal line", 8, 4, 1, 1, false, false, {0, 99, 44}, {0, 1, 1, 0, 0, 0, 0}},
        {"Double-Wing forced pass: spread", 9, 2, 8, 60, true, true, {0, 0, 99, 49}, {0, 0, 0, 0, 1, 0, 0}},
        {"T-Formation at the 1: goal line", 10, 3, 1, 1, false, false, {0, 99, 44}, {0, 1, 1, 0, 0, 0, 0}},
        {"Power-I forced pass: spread", 11, 2, 8, 60, true, true, {0, 0, 99, 49}, {0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        GameHarness<ScriptedRandom> h;
        h.Start();
        GameState& s = h.game.state();
        Situation(s, 2, 8, 0, c.down, c.to_go, c.to_goal, 7, 7);
        s.OffenseStyle = c.style;
        s.PlayType = ScrimmagePlay;
        s.PassCalled = c.pass ? 1 : 0;
        s.ForcedPass = c.forced ? 1 : 0;
        h.rng.Push(RawFor(0, 1, c.draws[0]));
        for (std::size_t k = 1; k < c.draws.size(); ++k) h.rng.Push(RawFor(0, 99, c.draws[k]));
        // Once the pushed draws run out, every draw returns the fallback raw value; the call count
        // check then shows whether any extra draw was taken.
        h.rng.SetFallback(32767);
        const int before = h.rng.calls();
        h.game.ChooseOffensiveFormation();
        EXPECT_EQ(s.FormationFlags, c.flags) << c.name;
        // The call must use exactly the listed draws, no more and no fewer.
        EXPECT_EQ(h.rng.calls() - before, static_cast<int>(c.draws.size())) << c.name;
        // A single call on a fresh harness leaves FormationCount[0] equal to the flags just set.
        for (int k = 0; k < kFormationPackages; ++k)
            EXPECT_EQ(s.FormationCount[0][static_cast<std::size_t>(k)], c.flags[static_cast<std::size_t>(k)])
                << c.name;
    }
}

}  // namespace
}  // namespace elm::simtest

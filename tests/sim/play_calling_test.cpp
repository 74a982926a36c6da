#include <gtest/gtest.h>

#include "game_harness.h"

namespace elm::simtest {
namespace {

using SeededGame = GameHarness<LcgRandom>;

// Puts the offense (side 0, attacking toward spot 0) `to_goal` yards from the goal.
void Situation(GameState& s, int period, int minutes, int seconds, int down, int to_go, int to_goal, int own,
               int opp) {
    s.Period = period;
    s.ClockMinutes = minutes;
    s.ClockSeconds = seconds;
    s.Down = down;
    s.ToGo = to_go;
    s.Possession = 0;
    s.BallSpot = to_goal;
    s.Score = {own, opp};
    s.OffenseStyle = 0;
}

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
    h.game.CallOffense();
    EXPECT_EQ(s.WantsTimeOut[1], 1);
    EXPECT_EQ(s.NoHuddle, 0);
}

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
        int counted = 0;
        for (int k = 0; k < kFormationPackages; ++k) counted += s.FormationCount[0][k];
        EXPECT_GT(counted, 0) << style;
    }
}

}  // namespace
}  // namespace elm::simtest

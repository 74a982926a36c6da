/*
 * Checks the defensive call and its on-screen description in seeded games where the home side
 * defends and the visitor has the ball. Each test edits both sides' plans, places the ball and
 * score through Ready, calls CallDefense, then reads the alignment, coverage, blitz and key fields
 * it writes to the game state. Most tests loop over many seeds, so each expectation must hold for
 * every random draw the call makes, not just for one game.
 */
#include <gtest/gtest.h>

#include "game_harness.h"

namespace elm::simtest {
namespace {

using SeededGame = GameHarness<LcgRandom>;

// The home side (0) defends; the visitor (1) has the ball.
struct DefenseGame : SeededGame {
    explicit DefenseGame(uint32_t seed) : SeededGame(0, 1, true, seed) {}
    TeamPlanRecord& defense_plan() { return league.team_plans[0]; }
    TeamPlanRecord& offense_plan() { return league.team_plans[1]; }
    // Starts the game, then sets the situation. to_goal becomes BallSpot = 100 - to_goal, so 50
    // puts the ball at 50 and 2 puts it at 98. The home score is 14 + defense_lead against 14, so
    // a lead of 21 gives 35-14. Depth usage and offensive personnel are chosen after the situation
    // is in place.
    GameState& Ready(int period, int minutes, int down, int to_go, int to_goal, int defense_lead) {
        Start();
        GameState& s = game.state();
        s.Period = period;
        s.ClockMinutes = minutes;
        s.Down = down;
        s.ToGo = to_go;
        s.Possession = 1;
        s.BallSpot = 100 - to_goal;
        s.Score = {14 + defense_lead, 14};
        game.SetDepthUsage();
        game.SelectOffensePersonnel();
        return s;
    }
};

// Fourth quarter, 8 minutes left, first and 10 at midfield, defence up 21. With the prevent
// package at 100, every seed gives prevent, coverage 3, an aggressive pass read and key 1.
TEST(CallDefense, BigLeadLateGoesToNickelOrPrevent) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        DefenseGame h(seed);
        h.defense_plan()[TeamPlanRecord::PrimaryDefense] = Defense43;
        h.defense_plan()[TeamPlanRecord::PreventPackage] = 100;  // prevent always comes
        h.offense_plan()[TeamPlanRecord::PrimaryOffense] = IFormation;
        GameState& s = h.Ready(4, 8, 1, 10, 50, 21);
        h.game.CallDefense();
        EXPECT_EQ(s.DefensiveAlignment, AlignPrevent);
        EXPECT_EQ(s.CoverageScheme, 3);
        EXPECT_EQ(s.PassAggressive, 1);
        EXPECT_EQ(s.DefensiveKey, 1);
    }
    // The same situation with the prevent package at 0 falls back to nickel on every seed.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        DefenseGame h(seed);
        h.defense_plan()[TeamPlanRecord::PrimaryDefense] = Defense43;
        h.defense_plan()[TeamPlanRecord::PreventPackage] = 0;
        h.offense_plan()[TeamPlanRecord::PrimaryOffense] = IFormation;
        GameState& s = h.Ready(4, 8, 1, 10, 50, 21);
        h.game.CallDefense();
        EXPECT_EQ(s.DefensiveAlignment, AlignNickel);
    }
}

// First and 2 from the 2 (spot 98) with blitz tendency and multiple both at 100. No front and no
// seed blitzes or sets a key. Defense50 keeps Align50, and every other front switches to the 8-man
// alignment with front and line kind 4.
TEST(CallDefense, GoalLineBringsEightMenAndNoBlitz) {
    for (int front : {Defense43, Defense34, Defense46, Defense50}) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            DefenseGame h(seed);
            h.defense_plan()[TeamPlanRecord::PrimaryDefense] = front;
            h.defense_plan()[TeamPlanRecord::GoalLinePackage] = 100;
            h.defense_plan()[TeamPlanRecord::BlitzTendency] = 100;
            h.defense_plan()[TeamPlanRecord::BlitzMultiple] = 100;
            h.offense_plan()[TeamPlanRecord::PrimaryOffense] = IFormation;
            GameState& s = h.Ready(2, 8, 1, 2, 2, 0);
            h.game.CallDefense();
            EXPECT_EQ(s.BlitzCount, 0);
            EXPECT_EQ(s.DefensiveKey, 0);
            if (front == Defense50) {
                EXPECT_EQ(s.DefensiveAlignment, Align50);
            } else {
                EXPECT_EQ(s.DefensiveAlignment, Align8Man);
                EXPECT_EQ(s.DefenseFrontUsed, 4);
                EXPECT_EQ(s.DefenseLineKind, 4);
            }
        }
    }
}

// This is the first test's late big-lead call against a double wing. Prevent and the 8-man
// alignment are both ruled out, yet key 1 stays.
TEST(CallDefense, RunFormationsTurnPreventIntoAnOrdinaryPassKey) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        DefenseGame h(seed);
        h.defense_plan()[TeamPlanRecord::PrimaryDefense] = Defense43;
        h.defense_plan()[TeamPlanRecord::PreventPackage] = 100;
        h.offense_plan()[TeamPlanRecord::PrimaryOffense] = DoubleWing;  // style 9
        GameState& s = h.Ready(4, 8, 1, 10, 50, 21);
        h.game.CallDefense();
        EXPECT_EQ(s.DefensiveKey, 1);
        EXPECT_NE(s.DefensiveAlignment, AlignPrevent);
        EXPECT_NE(s.DefensiveAlignment, Align8Man);
    }
}

// The primary defence cycles through the first three fronts (seed % 3), with every blitz share at
// 100 and multiple at 0. A tendency of 0 never blitzes and 100 blitzes at most once. Flag 2 stays
// 0 outside Align34 and Align50.
TEST(CallDefense, BlitzLimitsFromThePlan) {
    int blitzes = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        for (int frequency : {0, 100}) {
            DefenseGame h(seed);
            h.defense_plan()[TeamPlanRecord::PrimaryDefense] = static_cast<int>(seed % 3);
            h.defense_plan()[TeamPlanRecord::BlitzTendency] = frequency;
            h.defense_plan()[TeamPlanRecord::BlitzMultiple] = 0;
            for (int i = 0; i < TeamPlanRecord::kBlitzShares; ++i) h.defense_plan().blitz_share(i) = 100;
            h.offense_plan()[TeamPlanRecord::PrimaryOffense] = IFormation;
            GameState& s = h.Ready(1, 8, 2, 7, 60, 0);
            h.game.CallDefense();
            if (frequency == 0) {
                EXPECT_EQ(s.BlitzCount, 0);
            } else {
                EXPECT_LE(s.BlitzCount, 1);
                blitzes += s.BlitzCount;
                if (s.DefensiveAlignment != Align34 && s.DefensiveAlignment != Align50) {
                    EXPECT_EQ(s.BlitzFlags[2], 0);
                }
            }
        }
    }
    // Without this, the at-most-one check would also pass if a tendency of 100 never produced a
    // blitz.
    EXPECT_GT(blitzes, 0);
}

// The blitz flags are set by hand after the call so that the description includes its blitz part.
// The text goes to play_text and ends in CRLF, while the sink's log must stay as it was.
TEST(CallDefense, DescribesTheCallOnScreenOnly) {
    DefenseGame h(3);
    h.defense_plan()[TeamPlanRecord::PrimaryDefense] = Defense43;
    h.defense_plan()[TeamPlanRecord::PreventPackage] = 100;
    GameState& s = h.Ready(4, 8, 1, 10, 50, 21);
    h.game.CallDefense();
    s.BlitzFlags = {1, 0, 0, 0, 0, 0, 0, 0};
    s.BlitzCount = 1;
    const std::string log_before = h.sink.log;
    h.game.DescribeDefense();
    const std::string& text = h.game.play_text();
    EXPECT_EQ(text.rfind("Defense: Prevent, 3-Deep Zone, Pass - Aggressive.  Blitzing: ", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(h.sink.log, log_before);
}

}  // namespace
}  // namespace elm::simtest

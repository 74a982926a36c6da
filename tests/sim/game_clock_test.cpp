/*
 * Tests the clock, untimed downs, drive records, game text and foul classes, mostly on a scripted
 * generator that returns only the values pushed into it. Each case therefore lists the exact draws
 * it needs, and the clock table checks that none is left over, so an extra or missing draw fails
 * the case.
 */
#include <gtest/gtest.h>

#include "game_harness.h"

namespace elm::simtest {
namespace {

using ScriptedGame = GameHarness<ScriptedRandom>;

// One row of the clock table, in the order its initializers are written. Pairs ending in 0 and 1
// are per side, and called is the expected TimeOutCalled.
struct ClockCase {
    const char* name;
    int period, down, possession;
    int minutes, seconds;  // clock before
    int runoff, no_huddle;
    int wants0, wants1;
    int time_outs0, time_outs1;
    int play_seconds;
    std::vector<int> draws;  // generator values, in order
    int minutes_after, seconds_after;
    int time_outs0_after, time_outs1_after;
    int called;
};

TEST(RunClock, Table) {
    // These are pushed as raw draws. In the cases that use them, the clock falls by exactly 20 s
    // (10:00 to 9:40) and 9 s (2:00 to 1:51).
    const int twenty = RawFor(16, 24, 20);
    const int nine = RawFor(7, 12, 9);
    // Worked rows: 10:00 with a runoff of 20 and a 6 s play ends at 9:34. 0:10 less 36 s stops at
    // 0:00. 5:03 less 7 s borrows a minute to give 4:56. With no time-outs left, 2:00 less 36 s is
    // 1:24.
    const ClockCase cases[] = {
        {"runoff runs with the play", 1, 1, 0, 10, 0, 20, 0, 0, 0, 3, 3, 6, {}, 9, 34, 3, 3, 0},
        {"no-huddle: play and runoff take 16-24 s",
         1,
         1,
         0,
         10,
         0,
         30,
         1,
         0,
         0,
         3,
         3,
         6,
         {twenty},
         9,
         40,
         3,
         3,
         0},
        {"no-huddle with little runoff keeps it", 1, 1, 0, 10, 0, 5, 1, 0, 0, 3, 3, 6, {}, 9, 49, 3, 3, 0},
        {"defence stops the runoff with a time-out",
         4,
         2,
         0,
         2,
         0,
         30,
         0,
         0,
         1,
         3,
         3,
         6,
         {nine},
         1,
         51,
         3,
         2,
         2},
        {"offense time-out", 4, 2, 1, 2, 0, 30, 0, 1, 0, 3, 3, 6, {nine}, 1, 51, 2, 3, 1},
        {"both want one: both charged", 4, 2, 0, 2, 0, 30, 0, 1, 1, 3, 3, 6, {nine}, 1, 51, 2, 2, 2},
        {"too little to save: no time-out", 4, 2, 0, 2, 0, 6, 0, 1, 1, 3, 3, 6, {}, 1, 48, 3, 3, 0},
        {"no runoff, no time-out", 4, 2, 0, 2, 0, 0, 0, 1, 1, 3, 3, 20, {}, 1, 40, 3, 3, 0},
        {"out of time-outs: the runoff runs", 4, 2, 0, 2, 0, 30, 0, 1, 1, 0, 0, 6, {}, 1, 24, 0, 0, 0},
        {"second quarter fourth down: offense keeps it",
         2,
         4,
         0,
         1,
         0,
         30,
         0,
         1,
         0,
         3,
         3,
         6,
         {},
         0,
         24,
         3,
         3,
         0},
        {"second quarter fourth down: defence may",
         2,
         4,
         0,
         1,
         0,
         30,
         0,
         0,
         1,
         3,
         3,
         6,
         {nine},
         0,
         51,
         3,
         2,
         2},
        {"never below 0:00", 4, 1, 0, 0, 10, 30, 0, 0, 0, 3, 3, 6, {}, 0, 0, 3, 3, 0},
        {"no time-out at 0:00", 4, 1, 0, 0, 8, 30, 0, 0, 1, 3, 3, 6, {RawFor(7, 12, 12)}, 0, 0, 3, 3, 0},
        {"a minute is borrowed", 3, 1, 1, 5, 3, 0, 0, 0, 0, 3, 3, 7, {}, 4, 56, 3, 3, 0},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness for each case keeps draws, totals and time-outs from leaking between
        // rows.
        ScriptedGame h;
        h.Start();
        GameState& s = h.game.state();
        s.Period = c.period;
        s.Down = c.down;
        s.Possession = c.possession;
        s.ClockMinutes = c.minutes;
        s.ClockSeconds = c.seconds;
        s.Runoff = c.runoff;
        s.NoHuddle = c.no_huddle;
        s.WantsTimeOut = {c.wants0, c.wants1};
        s.TimeOutsLeft = {c.time_outs0, c.time_outs1};
        const int before = c.minutes * 60 + c.seconds;
        for (int d : c.draws) h.rng.Push(d);
        h.game.RunClock(c.play_seconds);
        EXPECT_EQ(h.rng.remaining(), 0u);
        EXPECT_EQ(s.ClockMinutes, c.minutes_after);
        EXPECT_EQ(s.ClockSeconds, c.seconds_after);
        EXPECT_EQ(s.TimeOutsLeft[0], c.time_outs0_after);
        EXPECT_EQ(s.TimeOutsLeft[1], c.time_outs1_after);
        EXPECT_EQ(s.TimeOutCalled, c.called);
        EXPECT_EQ(s.Runoff, 0);
        // All the time the clock lost is credited as possession time to the side with the ball,
        // and none to the other side.
        const int taken = before - (c.minutes_after * 60 + c.seconds_after);
        EXPECT_EQ(s.TeamGameTotals[c.possession][TimeOfPossession], taken);
        EXPECT_EQ(s.TeamGameTotals[1 - c.possession][TimeOfPossession], 0);
    }
}

// With 5 s left and an 8 s play, only a run with a nonzero penalty on the defence (side 1 while
// side 0 has the ball) grants an untimed down. 40 s left keeps the clock from running out.
TEST(RunClock, UntimedDownOnlyForADefensiveFoulOnALastRun) {
    struct Case {
        int pass;
        int penalty_yards;
        int penalty_side;
        int seconds_left;
        int untimed;
    };
    const Case cases[] = {
        {0, 5, 1, 5, 1},   // run, defence fouled, clock runs out
        {0, 5, 0, 5, 0},   // the offense fouled
        {0, 0, 1, 5, 0},   // no foul
        {1, 5, 1, 5, 0},   // a pass
        {0, 5, 1, 40, 0},  // time is left
    };
    for (const Case& c : cases) {
        ScriptedGame h;
        h.Start();
        GameState& s = h.game.state();
        s.Period = 4;
        s.Possession = 0;
        s.PlayType = ScrimmagePlay;
        s.PassCalled = c.pass;
        s.ClockMinutes = 0;
        s.ClockSeconds = c.seconds_left;
        s.result.PenaltyYards = c.penalty_yards;
        s.result.PenaltySide = c.penalty_side;
        h.game.RunClock(8);
        EXPECT_EQ(s.UntimedDown, c.untimed);
    }
}

// A period never hangs on an untimed down: the next play is the untimed down itself.
TEST(RunOnePlay, UntimedDownGivesOneMorePlayThenEndsThePeriod) {
    GameHarness<LcgRandom> h(0, 1, true, 5);
    h.Start();
    GameState& s = h.game.state();
    s.GameStep = StepPlaying;
    s.Period = 2;
    s.KickoffPending = 0;
    s.Possession = 0;
    s.BallSpot = 60;
    s.ClockMinutes = 0;
    s.ClockSeconds = 0;
    s.UntimedDown = 1;
    // At 0:00 with an untimed down owed, one play is run, the flag is cleared and the period ends.
    h.game.RunOnePlay();
    EXPECT_EQ(s.UntimedDown, 0);
    EXPECT_EQ(s.GameStep, StepEndOfPeriod);
}

// A drive begun at 1:00 is still going when the clock reaches 0:00, and CheckTimeOut writes it
// with its plays and yards. The end of the half, or a tie at the end of the fourth, closes it as
// DriveHalf. A lead at the end of the fourth closes it as DriveGame.
TEST(DriveChart, DriveStillUnderWayAtTheEndOfRegulation) {
    struct Case {
        int period;
        int score0, score1;
        int result;
    };
    const Case cases[] = {{2, 7, 0, DriveHalf}, {4, 7, 7, DriveHalf}, {4, 10, 7, DriveGame}};
    for (const Case& c : cases) {
        ScriptedGame h;
        h.Start();
        GameState& s = h.game.state();
        s.Period = c.period;
        s.Score = {c.score0, c.score1};
        s.Possession = 1;
        s.DriveResult = DriveStartsNext;
        s.ClockMinutes = 1;
        h.game.TrackDriveStart();
        EXPECT_EQ(s.DriveResult, DriveUnderWay);
        s.ClockMinutes = 0;
        s.DrivePlays = 4;
        s.DriveYards = 23;
        h.game.CheckTimeOut();
        ASSERT_EQ(s.DriveCount[1], 1);
        EXPECT_EQ(s.Drives[1][0].result, c.result);
        EXPECT_EQ(s.Drives[1][0].plays, 4);
        EXPECT_EQ(s.Drives[1][0].yards, 23);
        EXPECT_EQ(s.DriveResult, DriveAwaitingReturn);
    }
}

TEST(DriveChart, ScoringDriveSummaryAndRedZone) {
    ScriptedGame h;
    h.Start();
    GameState& s = h.game.state();
    s.Period = 2;
    s.Possession = 0;
    s.BallSpot = 70;
    s.ClockMinutes = 12;
    s.ClockSeconds = 40;
    s.DriveResult = DriveStartsNext;
    h.game.TrackDriveStart();
    s.BallSpot = 15;
    // Reaching spot 15 counts one red-zone visit, and calling TrackDriveStart again there does not
    // count another.
    h.game.TrackDriveStart();
    EXPECT_EQ(s.TeamGameTotals[0][RedZoneVisits], 1);
    h.game.TrackDriveStart();
    EXPECT_EQ(s.TeamGameTotals[0][RedZoneVisits], 1) << "one visit per drive";
    // Holding the ball from 12:40 to 9:55 is 2:45, the time the summary line shows.
    s.ClockMinutes = 9;
    s.ClockSeconds = 55;
    s.DrivePlays = 8;
    s.DriveYards = 70;
    s.DriveResult = DriveTouchdown;
    h.game.WriteDriveSummary();
    EXPECT_EQ(s.TeamGameTotals[0][RedZoneTouchdowns], 1);
    EXPECT_EQ(s.ScoreboardMessagePending, 1);
    EXPECT_EQ(h.game.scoreboard_lines()[0], "DRIVE: ");
    EXPECT_EQ(h.game.scoreboard_lines()[1], "8 PLYS, 70 YDS, 2:45");
    EXPECT_EQ(s.DriveResult, DriveAwaitingReturn);
    EXPECT_EQ(s.InRedZone, 0);
}

// Periods past the fourth print as overtimes, so 6 becomes 2OT. Spots from 50 up are named for the
// home side and counted from 100, so 93 becomes HOME07, always with two digits.
TEST(GameText, ClockYardLineAndPlayHeader) {
    ScriptedGame h;
    h.Start();
    GameState& s = h.game.state();
    std::string out;
    s.Period = 3;
    s.ClockMinutes = 7;
    s.ClockSeconds = 5;
    h.game.FormatGameClock(out);
    EXPECT_EQ(out, "3Q: 07:05 ");
    out.clear();
    s.Period = 6;
    h.game.FormatGameClock(out);
    EXPECT_EQ(out, "2OT: 07:05 ");
    out.clear();
    h.game.FormatYardLine(out, 35);
    h.game.FormatYardLine(out, 50);
    h.game.FormatYardLine(out, 93);
    EXPECT_EQ(out, "VIS35HOME50HOME07");
    s.Down = 3;
    s.ToGo = 7;
    s.BallSpot = 42;
    s.Period = 2;
    s.ClockMinutes = 11;
    s.ClockSeconds = 9;
    // The header joins the down, the two-digit distance and the yard line, then the clock in
    // parentheses.
    h.game.WritePlayHeader();
    EXPECT_EQ(h.game.log_line(), "3-07-VIS42 (11:09)   ");
}

TEST(ClassifyPlay, PenaltyClasses) {
    for (int code : {15, 16, 18, 19, 23, 26, 27, 28, 30, 38, 39, 43, 46, 80, 81, 82, 84})
        EXPECT_EQ(GameEngine::ClassifyPlay(code), FoulClass::PersonalFoul) << code;
    for (int code : {3, 5, 86}) EXPECT_EQ(GameEngine::ClassifyPlay(code), FoulClass::BlockingFoul) << code;
    // Codes in neither foul list fall into Other, as 0, 1, 2, 10, 20 and 85 show.
    for (int code : {0, 1, 2, 10, 20, 85})
        EXPECT_EQ(GameEngine::ClassifyPlay(code), FoulClass::Other) << code;
    // Only a personal foul lets the play stand.
    EXPECT_FALSE(ReplacesPlay(FoulClass::PersonalFoul));
    EXPECT_TRUE(ReplacesPlay(FoulClass::BlockingFoul));
    EXPECT_TRUE(ReplacesPlay(FoulClass::Other));
}

}  // namespace
}  // namespace elm::simtest

// The box score's line score and team statistics, written from a finished game's totals set
// here by hand, so that each row shows the rule it is made by.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "game_harness.h"
#include "sim/game_files.h"

namespace elm::simtest {
namespace {

class BoxScoreTest : public ::testing::Test {
protected:
    BoxScoreTest() {
        h.Start();
        GameState& s = h.game.state();
        s.TeamGameTotals = {};
        s.DriveCount = {};
    }
    GameState& S() { return h.game.state(); }
    std::string Body() {
        std::string body;
        AppendBoxScoreBody(body, h.game);
        return body;
    }
    // Sets a side's totals; the visitor is side 1.
    void Totals(int side, std::initializer_list<std::pair<TeamTotal, int>> values) {
        for (const auto& [k, v] : values) S().TeamGameTotals[side][static_cast<std::size_t>(k)] = v;
    }
    void Drive(int side, int period, int spot) {
        DriveRecord& d = S().Drives[side][static_cast<std::size_t>(S().DriveCount[side]++)];
        d.start_period = period;
        d.start_spot = spot;
    }
    GameHarness<LcgRandom> h;
};

TEST_F(BoxScoreTest, TeamStatisticsRowsAddRushesAndPassesAndAverageThem) {
    Totals(1, {{FirstDowns, 20},
               {TotalRushes, 40},
               {NetRushingYards, 130},
               {GrossRushingYards, 170},
               {RunsForLoss, 5},
               {RushYardsLost, 12},
               {TotalSacked, 3},
               {TotalSackYards, 28},
               {TotalPassAttempts, 25},
               {TotalCompletions, 15},
               {PassingYards, 210},
               {TotalInterceptions, 1},
               {TotalFumbles, 2},
               {TotalFumblesLost, 1},
               {ThirdDownConversions, 6},
               {ThirdDownAttempts, 14},
               {TotalPenalties, 4},
               {TotalPenaltyYards, 35},
               {TimeOfPossession, 31 * 60 + 5}});
    Totals(0, {{FirstDowns, 9}, {TotalRushes, 30}, {NetRushingYards, -10}, {TimeOfPossession, 28 * 60 + 55}});
    const std::string body = Body();
    const char* rows[] = {
        "Team Statistics\t\tVIS\t\tHOME\r\n\r\n"
        "First Downs\t\t20\t\t9\r\n\r\n"
        "Total Rushes\t\t40\t\t30\r\n"
        "Net Rushing Yards\t\t130\t\t-10\r\n"
        "Yards Per Carry\t\t3.2\t\t-0.3\r\n"
        "Rushing Yards\t\t170\t\t0\r\n"
        "Tckld Loss/Yards\t\t5-12\t\t0-0\r\n"
        "Sacked/Yards Lost\t\t3-28\t\t0-0\r\n\r\n"
        "Pass Attempts\t\t25\t\t0\r\n"
        "Completions\t\t15\t\t0\r\n"
        "Passing Yards\t\t210\t\t0\r\n"
        "Yards Per Attempt\t\t8.4\t\t0.0\r\n"
        "Interceptions\t\t1\t\t0\r\n"
        "Fumbles/Lost\t\t2/1\t\t0/0\r\n\r\n"
        "Total Plays\t\t65\t\t30\r\n"
        "Total Yards\t\t340\t\t-10\r\n"
        "Yards Per Play\t\t5.2\t\t-0.3\r\n\r\n"
        "3rd Down Plays\t\t6/14\t\t0/0\r\n"
        "Penalties\t\t4\t\t0\r\n"
        "Penalty Yards\t\t35\t\t0\r\n\r\n",
        "Time Of Possession\t\t31:05\t\t28:55\r\n",
    };
    for (const char* row : rows) EXPECT_NE(body.find(row), std::string::npos) << row << "\nin\n" << body;
}

// The average drive start counts the drives begun in regulation only, from each side's own
// goal line; the home side's spots are counted from the other end.
TEST_F(BoxScoreTest, AverageDriveStartOfRegulationDrivesFromTheSidesOwnGoalLine) {
    Drive(1, 1, 20);
    Drive(1, 3, 35);
    Drive(1, 5, 75);  // overtime
    Drive(0, 2, 40);  // the home side's own 60
    Drive(0, 4, 30);  // its own 70
    EXPECT_NE(Body().find("Avg. Drive Start\t\tOWN 27\t\tOPP 35\r\n"), std::string::npos) << Body();

    S().DriveCount = {};
    Drive(1, 1, 50);
    EXPECT_NE(Body().find("Avg. Drive Start\t\t50\t\tOWN 0\r\n"), std::string::npos) << Body();
}

TEST_F(BoxScoreTest, LineScoreAddsTheOvertimesIntoOneColumn) {
    GameState& s = S();
    s.Period = 6;
    s.PeriodPoints[1] = {};
    s.PeriodPoints[0] = {};
    const int visitor[7] = {0, 7, 3, 0, 7, 7, 3}, home[7] = {0, 0, 10, 7, 0, 7, 0};
    for (int p = 1; p <= 6; ++p) {
        s.PeriodPoints[1][static_cast<std::size_t>(p)] = visitor[p];
        s.PeriodPoints[0][static_cast<std::size_t>(p)] = home[p];
    }
    s.Score = {24, 27};
    const std::string body = Body();
    EXPECT_EQ(
        body.rfind("\r\nVisiting State\t7\t3\t0\t7\t10\t-\t27\r\nHome College\t0\t10\t7\t0\t7\t-\t24\r\n\r\n"
                   "Final in 2 Overtimes.\r\n\r\n",
                   0),
        0u)
        << body;
    s.Period = 5;
    s.PeriodPoints[1][6] = 0;
    s.Score = {24, 24};
    EXPECT_NE(Body().find("\t7\t-\t24\r\n\r\nFinal in Overtime.\r\n\r\n"), std::string::npos);
    s.Period = 4;
    EXPECT_EQ(Body().rfind("\r\nVisiting State\t7\t3\t0\t7\t-\t24\r\n", 0), 0u) << Body();
}

// A drive's row: its period ("OT" and the overtime's number past the fourth), the clock it
// began at, how long it held the ball (a borrowed minute, and 15 minutes for a drive across a
// quarter's end), where it began from the side's own view, plays, yards and how it ended.
TEST_F(BoxScoreTest, DriveChartRowsShowTimeHeldAcrossMinutesAndQuarters) {
    struct Case {
        DriveRecord d;
        const char* row;
    };
    const Case cases[] = {
        {{1, 12, 40, 1, 9, 15, 20, 7, 45, DriveTouchdown},
         "\t1\t12:40\t3:25\tOWN 20\t\t7\t45\tTouchdown\r\n"},
        {{2, 5, 10, 2, 3, 50, 50, 3, 2, DrivePunt}, "\t2\t5:10\t1:20\t50\t\t3\t2\tPunt\r\n"},
        {{3, 1, 30, 4, 13, 45, 70, 9, 28, DriveFieldGoal},
         "\t3\t1:30\t2:45\tOPP 30\t\t9\t28\tField Goal\r\n"},
        {{6, 15, 0, 6, 14, 12, 75, 4, 25, DriveTouchdown},
         "\tOT2\t15:00\t0:48\tOPP 25\t\t4\t25\tTouchdown\r\n"},
    };
    for (const Case& c : cases) {
        S().DriveCount = {};
        S().Drives[1][0] = c.d;
        S().DriveCount[1] = 1;
        const std::string body = Body();
        const std::size_t chart = body.find(
            "Visiting State Drive Chart\r\n\r\n\tQuar\tBegan\tPoss\tFrom\t\tPlays\tYards\tResult\r\n");
        ASSERT_NE(chart, std::string::npos) << body;
        EXPECT_NE(body.find(std::string(c.row), chart), std::string::npos) << c.row << "\nin\n"
                                                                           << body.substr(chart, 200);
    }
}

}  // namespace
}  // namespace elm::simtest

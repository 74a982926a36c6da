// elmsworth-cli report KEY team-summary SCHOOL over a league of the shipped data played through
// one season from a fixed seed: the printed pages of three schools are kept as golden files.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/cli_suite.h"

namespace elm {
namespace {

// One league for every test of the suite: a season takes a while to play.
class CliTeamSummaryTest : public test::CliSuite {
protected:
    static void SetUpTestSuite() {
        Play({"--seed 4 new --first Pat --last Doe", "--seed 4 sim 00000001 --to end-season --no-logs"});
    }
};

// Each page as printed at the season's end.
TEST_F(CliTeamSummaryTest, PrintedPagesMatchTheKeptFiles) {
    ExpectGoldenReports(
        test::GoldenFolder(__FILE__, "team_summary"),
        {
            {"users_school.txt", "team-summary 117"},  // the elite school the seed gives the user
            {"first_school.txt", "team-summary 0"},
            {"middle_school.txt", "team-summary 60"},
        });
}

TEST_F(CliTeamSummaryTest, APlayedSeasonFillsThePage) {
    const auto run = Report("team-summary 0");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string& out = run.out;
    // Eleven or twelve games and a bowl at most: a record, every week's score and leaders.
    EXPECT_EQ(out.find("Record: 0-0"), std::string::npos) << out;
    EXPECT_EQ(out.find("Rank: 0\n"), std::string::npos) << out;
    // Every week of the schedule is played by now: no score reads "---".
    const std::size_t weeks = out.find("Week  Team  Versus        Oppnt\n");
    ASSERT_NE(weeks, std::string::npos) << out;
    const std::string schedule = out.substr(weeks, out.find("\n   \n", weeks) - weeks);
    EXPECT_GE(std::count(schedule.begin(), schedule.end(), '\n'), 11) << schedule;
    EXPECT_EQ(schedule.find("---"), std::string::npos) << schedule;
    for (const char* heading : {"Passing             Pos", "Rushing             Pos",
                                "Receiving           Pos", "Defense             Pos"}) {
        const std::size_t at = out.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        // A player row follows each heading before the "Team" row.
        const std::size_t next = out.find('\n', at) + 1;
        EXPECT_NE(out.compare(next, 4, "Team"), 0) << heading;
    }
}

TEST_F(CliTeamSummaryTest, BadArgumentsAreRefusedWithUsage) {
    ExpectUsageErrors(
        {"team-summary", "team-summary x", "team-summary -1", "team-summary 125", "team-summary 1 2"});
}

}  // namespace
}  // namespace elm

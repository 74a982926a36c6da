// elmsworth-cli report KEY team-stats and team-vs-team over a league of the shipped data played
// to the end of its first season from a fixed seed: the printed reports are kept as golden files.

#include "support/cli_suite.h"

namespace elm {
namespace {

class CliTeamStatsTest : public test::CliSuite {
protected:
    static void SetUpTestSuite() {
        Play({"--seed 9 new --first Lee --last Moss", "--seed 9 sim 00000001 --to end-season --no-logs"});
    }
};

TEST_F(CliTeamStatsTest, PrintedReportsMatchTheKeptFiles) {
    ExpectGoldenReports(test::GoldenFolder(__FILE__, "team_stats"),
                        {
                            {"rushing_offense.txt", "team-stats 1"},
                            {"rushing_defense.txt", "team-stats 2"},
                            {"scoring_turnovers.txt", "team-stats 3"},
                            {"third_downs_penalties.txt", "team-stats 4"},
                            {"red_zone.txt", "team-stats 5"},
                            {"passing_offense.txt", "team-stats 6"},
                            {"passing_defense.txt", "team-stats 7"},
                            {"red_zone_conference.txt", "team-stats 5 --conference 4"},
                            {"team_vs_team.txt", "team-vs-team 0"},
                            {"team_vs_team_conference.txt", "team-vs-team 121 --conference 12"},
                        });
}

TEST_F(CliTeamStatsTest, BadArgumentsAreRefusedWithUsage) {
    ExpectUsageErrors({"team-stats", "team-stats 0", "team-stats 8", "team-stats 1 --conference 13",
                       "team-stats x", "team-stats 1 --sort 2"});
}

}  // namespace
}  // namespace elm

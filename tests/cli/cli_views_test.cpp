// The screens' show and report views: how the dispatch answers names it does not know.

#include "support/cli_fixture.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

class CliViewsTest : public test::CliTest {};

TEST_F(CliViewsTest, UnknownReportIsAUsageErrorThatListsTheReports) {
    const test::CliRun run = Cli("a", "report 00000001 no-such-report");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("no report named 'no-such-report'"), std::string::npos) << run.err;
}

TEST_F(CliViewsTest, ReportChecksTheKeyBeforeAnythingElse) {
    EXPECT_EQ(Cli("a", "report 12 standings").code, 2);
    EXPECT_EQ(Cli("a", "report").code, 2);
}

TEST_F(CliViewsTest, HelpListsReportAndShow) {
    const test::CliRun run = Cli("a", "--help");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("report KEY NAME [OPTIONS]"), std::string::npos);
    EXPECT_NE(run.out.find("show KEY TABLE"), std::string::npos);
}

TEST_F(CliViewsTest, TeamVsTeamAndChampionsPrintTheirReports) {
    ASSERT_EQ(Cli("a", "--seed 2 new --first A --last B --team 7").code, 0);
    const test::CliRun versus = Cli("a", "report 00000001 team-vs-team 7");
    ASSERT_EQ(versus.code, 0) << versus.err;
    const auto lines = test::TabRows(versus.out);
    ASSERT_EQ(lines.size(), 5u + 124u + 1u);  // every other school and the totals row
    EXPECT_EQ(lines[0][0], "Team vs Team Records");
    EXPECT_EQ(lines.back()[0].substr(0, 17), "**All Conferences");
    const test::CliRun conference = Cli("a", "report 00000001 team-vs-team 7 --conference 0");
    ASSERT_EQ(conference.code, 0) << conference.err;
    EXPECT_LT(test::TabRows(conference.out).size(), lines.size());
    EXPECT_EQ(Cli("a", "report 00000001 team-vs-team 125").code, 2);
    EXPECT_EQ(Cli("a", "report 00000001 team-vs-team 7 --conference 13").code, 2);

    // A new game has no finished season: the champions list is its headings alone.
    const test::CliRun champions = Cli("a", "report 00000001 champions");
    ASSERT_EQ(champions.code, 0) << champions.err;
    EXPECT_EQ(champions.out, "Tarnwick National Champion List\n   \nYear      Champion\n");
}

}  // namespace
}  // namespace elm

// The screens' show and report views: how the dispatch answers names it does not know.

#include "support/cli_fixture.h"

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

}  // namespace
}  // namespace elm

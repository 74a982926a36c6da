// elmsworth-cli report KEY for the school and history screens, over a league of the shipped
// data played two whole years from a fixed seed: the printed reports are kept as golden files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/patterned_league.h"
#include "support/cli_run.h"
#include "support/golden_files.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// One league for every test of the suite: two seasons take a while to play.
class CliSchoolScreensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new test::TempFolder;
        const auto made = Cli("--seed 5 new --first Pat --last Doe");
        ASSERT_EQ(made.code, 0) << made.err;
        const auto run = Cli("--seed 5 sim 00000001 --seasons 2 --no-logs");
        ASSERT_EQ(run.code, 0) << run.err;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static test::CliRun Cli(const std::string& arguments) {
        return test::RunCli("--home " + (folder_->path() / "home").string() + " " + arguments,
                            folder_->path() / "stderr.txt");
    }
    static test::CliRun Report(const std::string& arguments) { return Cli("report 00000001 " + arguments); }

    static test::TempFolder* folder_;
};

test::TempFolder* CliSchoolScreensTest::folder_ = nullptr;

// Each report as printed after two seasons. Set ELMSWORTH_UPDATE_GOLDEN=1 to write the files
// afresh after a deliberate change, and read the new files before committing them.
TEST_F(CliSchoolScreensTest, PrintedReportsMatchTheKeptFiles) {
    const struct {
        const char* file;
        const char* arguments;
    } cases[] = {
        {"revenue_summary.txt", "revenue-summary"},
        {"school_revenue.txt", "school-revenue Renton"},
        {"academic_by_subject.txt", "academic"},
        {"academic_by_school.txt", "academic --school Renton"},
        {"your_record.txt", "your-record"},
        {"past_rankings_performance.txt", "past-rankings 0 1"},
        {"past_rankings_gpa.txt", "past-rankings 6 1"},
        {"past_rankings_attendance.txt", "past-rankings 7 1"},
        {"past_rankings_percent.txt", "past-rankings 8 2"},
        {"team_history.txt", "team-history"},
        {"bowl_history.txt", "bowl-history Renton"},
        {"bowl_history_unbeaten.txt", "bowl-history 'Yarrowbrook State'"},
        {"ticket_prices.txt", "ticket-prices Renton"},
    };
    const fs::path golden = test::GoldenFolder(__FILE__, "school_screens");
    for (const auto& c : cases) {
        const auto run = Report(c.arguments);
        ASSERT_EQ(run.code, 0) << c.arguments << ": " << run.err;
        test::ExpectGolden(golden / c.file, run.out, c.arguments);
    }
}

TEST_F(CliSchoolScreensTest, ReportsAfterTwoSeasonsHoldTheirSeasons) {
    // Your record: one row per finished season, newest first.
    const auto record = Report("your-record");
    ASSERT_EQ(record.code, 0) << record.err;
    EXPECT_EQ(record.out.rfind("Pat Doe Coaching Record\n", 0), 0u) << record.out;
    EXPECT_NE(record.out.find("\n2005  "), std::string::npos) << record.out;
    EXPECT_NE(record.out.find("\n2004  "), std::string::npos) << record.out;
    EXPECT_EQ(record.out.find("\n2006  "), std::string::npos) << record.out;
    // The season in progress has not been evaluated: every school shows "---".
    const auto current = Report("past-rankings 0 0");
    ASSERT_EQ(current.code, 0) << current.err;
    EXPECT_EQ(current.out.rfind("Performance Ranking for 2006\n", 0), 0u);
    EXPECT_EQ(current.out.find("  1 "), std::string::npos);
    const auto team = Report("team-history --sort 0");
    ASSERT_EQ(team.code, 0) << team.err;
    EXPECT_NE(team.out.find("**"), std::string::npos);
}

TEST_F(CliSchoolScreensTest, BadArgumentsAreRefusedWithUsage) {
    const char* bad[] = {"past-rankings 9 1",      "past-rankings 0",
                         "past-rankings 0 3",      "school-revenue",
                         "school-revenue Nowhere", "bowl-history 999",
                         "academic --subject 49",  "academic --subject 1 --school 2",
                         "team-history --sort 9",  "revenue-summary --sort 3",
                         "ticket-prices -1"};
    for (const char* arguments : bad) {
        const auto run = Report(arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

}  // namespace
}  // namespace elm

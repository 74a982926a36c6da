// elmsworth-cli report KEY individual over a league of the shipped data played through one
// season from a fixed seed: the printed reports are kept as golden files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "files/patterned_league.h"
#include "support/cli_run.h"
#include "support/golden_files.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// One league for every test of the suite: a season takes a while to play.
class CliIndividualTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new test::TempFolder;
        const auto made = Cli("--seed 11 new --first Pat --last Doe");
        ASSERT_EQ(made.code, 0) << made.err;
        const auto run = Cli("--seed 11 sim 00000001 --to end-season --no-logs");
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
    static test::CliRun Report(const std::string& arguments) {
        return Cli("report 00000001 individual " + arguments);
    }

    static test::TempFolder* folder_;
};

test::TempFolder* CliIndividualTest::folder_ = nullptr;

// Each category's leaders after the season. Set ELMSWORTH_UPDATE_GOLDEN=1 to write the files
// afresh after a deliberate change, and read the new files before committing them.
TEST_F(CliIndividualTest, PrintedReportsMatchTheKeptFiles) {
    const struct {
        const char* file;
        const char* arguments;
    } cases[] = {
        {"passing.txt", "1"},
        {"rushing.txt", "2"},
        {"receiving.txt", "3"},
        {"returns.txt", "4"},
        {"kicking.txt", "5"},
        {"defense.txt", "6"},
        {"pass_cover.txt", "7"},
        {"blocking.txt", "8"},
        {"misc.txt", "9"},
        {"defense_conference.txt", "6 --conference 2"},
        {"receiving_team_all.txt", "3 --team 0 --all"},
    };
    const fs::path golden = test::GoldenFolder(__FILE__, "individual");
    for (const auto& c : cases) {
        const auto run = Report(c.arguments);
        ASSERT_EQ(run.code, 0) << c.arguments << ": " << run.err;
        test::ExpectGolden(golden / c.file, run.out, c.arguments);
    }
}

TEST_F(CliIndividualTest, ASchoolByNameOrNumberListsTheSamePlayers) {
    const auto by_number = Report("2 --team 0 --all");
    ASSERT_EQ(by_number.code, 0) << by_number.err;
    // Team vs Team names school 0 in its third line: "NAME against All Conferences".
    const auto versus = Cli("report 00000001 team-vs-team 0");
    ASSERT_EQ(versus.code, 0) << versus.err;
    std::istringstream versus_lines(versus.out);
    std::string name;
    for (int n = 0; n < 3; ++n) std::getline(versus_lines, name);
    name = name.substr(0, name.find(" against "));
    const auto by_name = Report("2 --team '" + name + "' --all");
    ASSERT_EQ(by_name.code, 0) << by_name.err;
    EXPECT_EQ(by_name.out, by_number.out);

    // Every row of one school carries that school's abbreviation and no marker.
    std::istringstream lines(by_number.out);
    std::string line, abbrev;
    for (int n = 0; n < 3; ++n) std::getline(lines, line);  // title, spacer, heading
    int rows = 0;
    while (std::getline(lines, line) && line != "   ") {
        EXPECT_NE(line.rfind("**", 0), 0u) << line;
        if (abbrev.empty()) abbrev = line.substr(26, 6);
        EXPECT_EQ(line.substr(26, 6), abbrev) << line;
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

TEST_F(CliIndividualTest, BadArgumentsAreRefusedWithUsage) {
    const char* bad[] = {"",
                         "0",
                         "10",
                         "x",
                         "1 --conference 13",
                         "1 --conference",
                         "1 --conference 1 --team 0",
                         "1 --team Nowhere",
                         "1 --team 999",
                         "1 --all",
                         "1 --conference 2 --all",
                         "1 --team 0 --all --all",
                         "1 --sort 3"};
    for (const char* arguments : bad) {
        const auto run = Report(arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

}  // namespace
}  // namespace elm

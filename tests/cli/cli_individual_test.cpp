// elmsworth-cli report KEY individual over a league of the shipped data played through one
// season from a fixed seed: the printed reports are kept as golden files.

#include <gtest/gtest.h>

#include <sstream>

#include "support/cli_suite.h"

namespace elm {
namespace {

// One league for every test of the suite: a season takes a while to play.
class CliIndividualTest : public test::CliSuite {
protected:
    static void SetUpTestSuite() {
        Play({"--seed 11 new --first Pat --last Doe", "--seed 11 sim 00000001 --to end-season --no-logs"});
    }
    static test::CliRun Individual(const std::string& arguments) { return Report("individual " + arguments); }
};

// Each category's leaders after the season.
TEST_F(CliIndividualTest, PrintedReportsMatchTheKeptFiles) {
    ExpectGoldenReports(test::GoldenFolder(__FILE__, "individual"),
                        {
                            {"passing.txt", "individual 1"},
                            {"rushing.txt", "individual 2"},
                            {"receiving.txt", "individual 3"},
                            {"returns.txt", "individual 4"},
                            {"kicking.txt", "individual 5"},
                            {"defense.txt", "individual 6"},
                            {"pass_cover.txt", "individual 7"},
                            {"blocking.txt", "individual 8"},
                            {"misc.txt", "individual 9"},
                            {"defense_conference.txt", "individual 6 --conference 2"},
                            {"receiving_team_all.txt", "individual 3 --team 0 --all"},
                        });
}

TEST_F(CliIndividualTest, ASchoolByNameOrNumberListsTheSamePlayers) {
    const auto by_number = Individual("2 --team 0 --all");
    ASSERT_EQ(by_number.code, 0) << by_number.err;
    // Team vs Team names school 0 in its third line: "NAME against All Conferences".
    const auto versus = Cli("report 00000001 team-vs-team 0");
    ASSERT_EQ(versus.code, 0) << versus.err;
    std::istringstream versus_lines(versus.out);
    std::string name;
    for (int n = 0; n < 3; ++n) std::getline(versus_lines, name);
    name = name.substr(0, name.find(" against "));
    const auto by_name = Individual("2 --team '" + name + "' --all");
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
    ExpectUsageErrors({"individual", "individual 0", "individual 10", "individual x",
                       "individual 1 --conference 13", "individual 1 --conference",
                       "individual 1 --conference 1 --team 0", "individual 1 --team Nowhere",
                       "individual 1 --team 999", "individual 1 --all", "individual 1 --conference 2 --all",
                       "individual 1 --team 0 --all --all", "individual 1 --sort 3"});
}

}  // namespace
}  // namespace elm

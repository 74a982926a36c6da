// elmsworth-cli show KEY recruit ID, show KEY high-school H and report KEY all-country, end to
// end on a league built from the shipped data.

#include <gtest/gtest.h>

#include "files/patterned_league.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"

namespace elm {
namespace {

using test::CliRun;

// Every command here names the league by this key.
constexpr const char* kKey = "00000001";

// The fixture supplies the league. These tests only run commands on it and read what they print.
class CliRecruitPagesTest : public test::CliGameTest {};

// Only the presence of each page's heading or label is checked, not its values.
TEST_F(CliRecruitPagesTest, RecruitPageShowsEveryPage) {
    const CliRun run = Cli(std::string("show ") + kKey + " recruit 0");
    ASSERT_EQ(run.code, 0) << run.err;
    for (const char* part : {"[Biography]", "Height\t", " in major\t", "[Schools]", "[Passing", "[Rushing",
                             "[Receiving", "[Defense", "[Kicking", "(shown first)]", "[Additional Info]",
                             "Scoutline National Rank\t", "Attitude\t", "[Scout's Opinion]"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
}

// High schools are numbered from 1, and the lines starting with "**" mark the user's school.
TEST_F(CliRecruitPagesTest, HighSchoolPageNamesItsMapAndMarker) {
    const CliRun run = Cli(std::string("show ") + kKey + " high-school 1");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" High School\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Map\tpictures/alab.bmp\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Marker\t"), std::string::npos);
    EXPECT_NE(run.out.find("Athletic Prep.\t"), std::string::npos);
    EXPECT_NE(run.out.find("College\tDist.\n"), std::string::npos);
    EXPECT_NE(run.out.find("\n**"), std::string::npos);  // the user's school
}

// An out-of-range recruit and a non-number must both fail. High school 0 must also fail and name
// the range, which starts at 1.
TEST_F(CliRecruitPagesTest, BadNumbersAreRefusedWithTheirRange) {
    EXPECT_NE(Cli(std::string("show ") + kKey + " recruit 999999").code, 0);
    EXPECT_NE(Cli(std::string("show ") + kKey + " recruit x").code, 0);
    const CliRun zero = Cli(std::string("show ") + kKey + " high-school 0");
    EXPECT_NE(zero.code, 0);
    EXPECT_NE(zero.err.find("numbered 1 to"), std::string::npos) << zero.err;
}

// The report must begin with its heading line and hold the legend for committed players.
TEST_F(CliRecruitPagesTest, AllCountryReportListsHeadingsAndLegend) {
    const CliRun run = Cli(std::string("report ") + kKey + " all-country");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("Recruit\tPlayer\tHigh School\tVisiting\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("* - Player is committed to attend the school\n"), std::string::npos);
}

}  // namespace
}  // namespace elm

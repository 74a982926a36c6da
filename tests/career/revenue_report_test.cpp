/*
 * Tests the revenue report's text. Amounts are stored in tens of thousands of dollars and printed
 * as whole dollars. The tests also cover the percent change between seasons and the per-school
 * rows and columns, whose years and values depend on the league stage. Further cases check a
 * summary table that marks the user's school and sorts by column, and the printed lines for both
 * tables. A fixture league with fixed revenue per school feeds the stage tests.
 */
#include "career/revenue_report.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using H = CLeagueHeader;

// Each stored unit is ten thousand dollars, so 1234 prints as $12,340,000. A negative amount puts
// the minus sign before the dollar sign.
TEST(RevenueText, ShowsTheStoredTensOfThousandsAsWholeDollars) {
    const struct {
        int64_t amount;
        const char* text;
    } cases[] = {{1234, "$12,340,000"},      {99, "$990,000"},   {100007, "$1,000,070,000"},
                 {250100, "$2,501,000,000"}, {0, "$0"},          {5, "$50,000"},
                 {100, "$1,000,000"},        {-12, "-$120,000"}, {-100007, "-$1,000,070,000"}};
    for (const auto& c : cases) EXPECT_EQ(RevenueReport::RevenueText(c.amount), c.text) << c.amount;
}

// The sign is + when the current value is at least the previous one. A previous value of zero
// gives 0%. For -5 against -10, the rise of 5 on 10 prints as + 50%.
TEST(RevenueChange, ComparesTheClosedSeasonWithTheOneBefore) {
    const struct {
        int64_t current, previous;
        const char* text;
    } cases[] = {{120, 100, "+ 20%"},
                 {90, 100, "- 10%"},
                 {100, 100, "+ 0%"},
                 {50, 0, "+ 0%"},
                 {-50, 0, "- 0%"},
                 {-5, -10, "+ 50%"},
                 {-20, -10, "- 100%"},
                 // Opposite signs compare as no change at all.
                 {10, -10, "+ 0%"},
                 {-10, 10, "- 0%"}};
    for (const auto& c : cases)
        EXPECT_EQ(RevenueReport::ChangeText(c.current, c.previous), c.text) << c.current << " " << c.previous;
}

class RevenueReportTest : public ::testing::Test {
protected:
    // Television revenue rises with the school index this season (100 + s) and falls with it the
    // season before (200 - s), so school 2 has 102 against 198. Donations are 1000 now and 0
    // before.
    RevenueReportTest() : league(test::BuildFixtureLeague()) {
        league.header[H::Year] = 2006;
        league.header[H::UserSchool] = 1;
        for (int s = 0; s < league.num_schools(); ++s) {
            league.header.revenue_current(H::TvRevenue, s) = 100 + s;
            league.header.revenue_previous(H::TvRevenue, s) = 200 - s;
            league.header.revenue_current(H::StadiumRevenue, s) = 10;
            league.header.revenue_previous(H::StadiumRevenue, s) = 20;
            league.header.revenue_current(H::SuiteRevenue, s) = 1;
            league.header.revenue_previous(H::SuiteRevenue, s) = 2;
            league.header.revenue_current(H::AlumniDonations, s) = 1000;
            league.header.revenue_previous(H::AlumniDonations, s) = 0;
        }
        // School 0 is named School H and school 7 School A, so name order runs against index
        // order.
        for (int s = 0; s < league.num_schools(); ++s)
            names.push_back("School " + std::string(1, char('H' - s)));
    }
    League league;
    std::vector<std::string> names;
};

TEST_F(RevenueReportTest, HiringStagesShowTheFirstIntegersAndAChangeColumn) {
    for (const int stage : {CoachHiring, StaffHiring}) {
        league.header[H::Stage] = stage;
        const auto columns = RevenueReport::SchoolColumns(league);
        ASSERT_EQ(columns.size(), 4u);
        EXPECT_EQ(columns[1].heading, "2004");
        EXPECT_EQ(columns[2].heading, "2005");
        EXPECT_EQ(columns[3].heading, "Change");
        // In hiring stages the previous values (TV 198, total 220) go under the year minus two,
        // and the current values (102, total 1113) go under the year minus one.
        const auto rows = RevenueReport::SchoolRows(league, 2);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0].cells,
                  (std::vector<std::string>{"Television Revenue", "$1,980,000", "$1,020,000", "- 48%"}));
        EXPECT_EQ(rows[3].cells[3], "+ 0%");  // nothing donated the season before
        EXPECT_EQ(rows[4].cells[0], "$$Total Revenue");
        EXPECT_EQ(rows[4].cells[1], "$2,200,000");
        EXPECT_EQ(rows[4].cells[2], "$11,130,000");
        const auto summary = RevenueReport::SummaryRows(league, names);
        EXPECT_EQ(summary[2].cells[1], "$1,020,000");
        EXPECT_EQ(summary[2].amounts[1], 102 + 10 + 1 + 1000);
    }
}

TEST_F(RevenueReportTest, OtherStagesShowTheSecondIntegersWithoutChange) {
    for (const int stage : {SeasonBegins, RegularSeason, EndSeason, Scheduling}) {
        league.header[H::Stage] = stage;
        const auto columns = RevenueReport::SchoolColumns(league);
        ASSERT_EQ(columns.size(), 2u);
        EXPECT_EQ(columns[1].heading, "2005");
        const auto rows = RevenueReport::SchoolRows(league, 2);
        // Outside the hiring stages only the previous values appear, under the year minus one, and
        // there is no change column.
        EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"Television Revenue", "$1,980,000"}));
        EXPECT_EQ(rows[4].cells[1], "$2,200,000");
        EXPECT_EQ(RevenueReport::SummaryRows(league, names)[2].amounts[0], 198);
    }
}

TEST_F(RevenueReportTest, SummaryMarksTheUserAndSortsByColumn) {
    league.header[H::Stage] = StaffHiring;
    auto rows = RevenueReport::SummaryRows(league, names);
    EXPECT_EQ(rows[1].cells[0], "**School G");
    EXPECT_EQ(RevenueReport::SummaryColumns(league)[2].heading, "2005 Revenue");
    // At StaffHiring each school's total is 1111 + s, so school 7 has the largest total and leads.
    RevenueReport::SortSummary(rows, 2);
    EXPECT_EQ(rows.front().school, 7);  // the largest total first
    RevenueReport::SortSummary(rows, 0);
    EXPECT_EQ(rows.front().school, 7);  // "School A", the marker of the user's school ignored
    EXPECT_EQ(rows[6].school, 1);
    EXPECT_EQ(rows.back().school, 0);
}

TEST_F(RevenueReportTest, ADoubleClickBeyondTheSchoolsOpensNothing) {
    const auto rows = RevenueReport::SummaryRows(league, names);
    // A row index outside the rows, or a row whose school is out of range, yields -1.
    EXPECT_EQ(RevenueReport::SchoolOfRow(league, rows, 3), 3);
    EXPECT_EQ(RevenueReport::SchoolOfRow(league, rows, -1), -1);
    EXPECT_EQ(RevenueReport::SchoolOfRow(league, rows, static_cast<int>(rows.size())), -1);
    auto damaged = rows;
    damaged[0].school = league.num_schools();
    EXPECT_EQ(RevenueReport::SchoolOfRow(league, damaged, 0), -1);
}

TEST_F(RevenueReportTest, PrintedLinesKeepMarkersAndFixedWidths) {
    league.header[H::Stage] = StaffHiring;
    auto rows = RevenueReport::SummaryRows(league, names);
    const auto lines = RevenueReport::SummaryLines(league, rows);
    EXPECT_EQ(lines[0], "League Revenue Summary\r\n");
    EXPECT_EQ(lines[1], "   \r\n");
    EXPECT_EQ(lines[2], "  School                 Television Revenue  2005 Revenue\r\n");
    // The user's marker fills the two-character prefix that the header pads with spaces. Every
    // line ends in a carriage return and line feed.
    EXPECT_EQ(lines[4], "**School G               $1,010,000          $11,120,000         \r\n");
    const auto school = RevenueReport::SchoolLines(league, "School F", RevenueReport::SchoolRows(league, 2));
    EXPECT_EQ(school[0], "Revenue Report for School F\r\n");
    EXPECT_EQ(school[2], "  Category            2004              2005              Change\r\n");
    // The change is truncated: (1113 - 220) x 100 / 220 is 405.9, shown as + 405%.
    EXPECT_EQ(school[7], "$$Total Revenue       $2,200,000        $11,130,000       + 405%            \r\n");
}

}  // namespace
}  // namespace elm

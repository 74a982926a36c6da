/*
 * Checks how CoachingBreakdown weighs a season's six grades into one score, builds one row per
 * finished season from the season history, decides post-season appearance from the played slots,
 * and lays the rows out as printable text. The fixture keeps two history entries, so exactly one
 * finished season feeds the rows. Score works alone, while Rows reads the league and PrintLines
 * takes only the rows Rows returns, so the print tests depend on the row layout.
 */
#include "career/coaching_breakdown.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "records/season_history.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using SH = SeasonHistoryRecord;

// The second case raises the last grade by one point and still gives 50, so the part of a point it
// adds is dropped; the bounds show 0 maps to 0 and 100 to 100.
TEST(CoachingScore, WeighsTheSixGradesAndTruncates) {
    EXPECT_EQ(CoachingBreakdown::Score(80, 70, 60, 50, 40, 30), 58);
    EXPECT_EQ(CoachingBreakdown::Score(50, 50, 50, 50, 50, 51), 50);
    EXPECT_EQ(CoachingBreakdown::Score(0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(CoachingBreakdown::Score(100, 100, 100, 100, 100, 100), 100);
}

class CoachingBreakdownTest : public ::testing::Test {
protected:
    // Entry 0 is the season just begun and entry 1 the finished one, which the rows label as the
    // year before the header's 2006.
    CoachingBreakdownTest() : league(test::BuildFixtureLeague()) {
        league.header[CLeagueHeader::Year] = 2006;
        league.season_history.assign(2, SeasonHistoryRecord{});
        SH& h = league.season_history[1];
        h[SH::UserSchool] = 3;
        h[SH::UserWins] = 9;
        h[SH::UserLosses] = 3;
        h[SH::UserPerformanceRank] = 12;
        h[SH::UserPerformanceGrade] = 80;
        h[SH::UserAcademicGrade] = 70;
        h[SH::UserRecruitingGrade] = 60;
        h[SH::UserTvGrade] = 50;
        h[SH::UserTicketGrade] = 40;
        h[SH::UserDonationsGrade] = 30;
        // Names are indexed by school number, so the user's school 3 reads "School 3".
        for (int s = 0; s < 8; ++s) names.push_back("School " + std::to_string(s));
    }
    League league;
    std::vector<std::string> names;
};

TEST_F(CoachingBreakdownTest, TwoSeasonsGiveOneRowForTheYearBefore) {
    const auto rows = CoachingBreakdown::Rows(league, names);
    ASSERT_EQ(rows.size(), 1u);
    // Columns are year, team, record, post-season, rank, the six grades in fixture order, and
    // their score, which is the 58 of the first Score case.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"2005", "School 3", "9-3", "No", "12", "80", "70", "60",
                                                 "50", "40", "30", "58"}));
    // With only the current entry there is no finished season, so no rows.
    league.season_history.resize(1);
    EXPECT_TRUE(CoachingBreakdown::Rows(league, names).empty());
}

TEST_F(CoachingBreakdownTest, PostSeasonLooksAtTheTwoSchoolsOfEveryPlayedSlot) {
    SeasonHistory season(league.season_history[1]);
    // Slot 4 names schools 5 and 3 in its first two fields, and both count as reaching the
    // post-season.
    season.SetPostSeason(4, {5, 3, 21, 24});
    EXPECT_TRUE(CoachingBreakdown::ReachedPostSeason(league, 1, 3));
    EXPECT_TRUE(CoachingBreakdown::ReachedPostSeason(league, 1, 5));
    EXPECT_FALSE(CoachingBreakdown::ReachedPostSeason(league, 1, 4));
    EXPECT_EQ(CoachingBreakdown::Rows(league, names)[0][3], "Yes");
    // Empty slots hold zeros; they do not put school 0 in the post-season.
    EXPECT_FALSE(CoachingBreakdown::ReachedPostSeason(league, 1, 0));
    // Entry 2 lies past the two-entry history, so the call answers false instead of reading
    // outside it.
    EXPECT_FALSE(CoachingBreakdown::ReachedPostSeason(league, 2, 3));  // beyond the history
}

TEST_F(CoachingBreakdownTest, PrintedLinesCarryTheTitleHeadingAndLegend) {
    const auto lines = CoachingBreakdown::PrintLines("Pat Doe", CoachingBreakdown::Rows(league, names));
    // Title at 0, heading at 2, the single row at 3 and the legend last at 7.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Pat Doe Coaching Record\r\n");
    EXPECT_EQ(lines[2],
              "Year  Team                  Record Post Rank Perf Acad Recr TV   Tick Don  Score\r\n");
    // Fixed widths traced from the text: year 6, team 22, record 7, post 5, and 5 for each figure,
    // each padded with blanks.
    EXPECT_EQ(lines[3],
              "2005  School 3              9-3    No   12   80   70   60   50   40   30   58   \r\n");
    EXPECT_EQ(lines[7], "Tick - Ticket Revenue Score, Don - Alumni Donations Score\r\n");
}

// A school name of the full shipped length is kept whole with a blank before the record, and a
// record or score wider than its column is kept whole, a blank after it.
TEST(CoachingBreakdownPrint, LongNamesAndWideFiguresKeepABlankBetweenColumns) {
    // A 25-character name overruns the 22-wide team column. Each later column then starts at the
    // later of its usual place and one blank after the previous text. So "12-10-1" starts at 32
    // instead of 28, and "Yes" at 40 instead of 35. The fourth grade lands on its usual 60, and
    // the columns after it are back in place.
    const auto lines =
        CoachingBreakdown::PrintLines("Pat Doe", {{"2005", "University of Sorrelmarch", "12-10-1", "Yes",
                                                   "125", "100", "100", "100", "100", "100", "100", "100"}});
    ASSERT_GE(lines.size(), 4u);
    // The school's name is whole: the columns after it move along until they have room again.
    EXPECT_EQ(lines[3],
              "2005  University of Sorrelmarch 12-10-1 Yes 125 100 100 100 100  100  100  100  \r\n");
}

}  // namespace
}  // namespace elm

/*
 * Checks the past rankings screen against a fixture league whose previous season holds ranks and
 * attendance for eight schools. It covers the text of each measure's cell, the seasons offered and
 * which one opens, the dashes for a season without data, the sort order and the printed lines.
 */
#include "records/past_rankings.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "records/season_history.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

// Measure 7 multiplies by 100 and groups thousands (1005 gives "100,500"). Measure 6 shows
// hundredths (296 gives "2.96"), measure 8 shows tenths (987 gives "98.7"), and measures 0 and 5
// show the bare number.
TEST(PastRankingsCells, EachMeasureShowsItsUnit) {
    const struct {
        int measure, value;
        const char* text;
    } cases[] = {{7, 1005, "100,500"}, {7, 10, "1,000"}, {7, 7, "700"},    {7, 0, "0"},
                 {7, 523, "52,300"},   {6, 296, "2.96"}, {6, 305, "3.05"}, {6, 300, "3.00"},
                 {8, 1000, "100.0"},   {8, 987, "98.7"}, {0, 17, "17"},    {5, 1, "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(PastRankings::CellText(c.measure, c.value), c.text) << c.measure << " " << c.value;
}

class PastRankingsTest : public ::testing::Test {
protected:
    // Only history row 1 is filled. School s gets performance rank 8 - s, so School 7 ranks first;
    // its attendance is 100 × s and its donations rank is s + 1.
    PastRankingsTest() : league(test::BuildFixtureLeague()) {
        league.header[CLeagueHeader::Year] = 2006;
        league.header[CLeagueHeader::UserSchool] = 1;
        league.season_history.assign(2, SeasonHistoryRecord{});
        SeasonHistory last(league.season_history[1]);
        for (int s = 0; s < 8; ++s) {
            names.push_back("School " + std::to_string(s));
            // School 5 was not evaluated (no performance rank): it shows "---".
            last.SetSchool(SchoolBlock::PerformanceRank, s, s == 5 ? 0 : 8 - s);
            last.SetSchool(SchoolBlock::Attendance, s, 100 * s);
            last.SetSchool(SchoolBlock::DonationsRank, s, s + 1);
        }
    }
    League league;
    std::vector<std::string> names;
};

// With two history rows the list offers the header's year and the one before, opening on index 1;
// with one row it opens on 0.
TEST_F(PastRankingsTest, TwoSeasonsOfferTwoYearsWithThePreviousSelected) {
    EXPECT_EQ(PastRankings::SeasonEntries(league), (std::vector<std::string>{"2006", "2005"}));
    EXPECT_EQ(PastRankings::OpeningSeason(league), 1);
    league.season_history.resize(1);
    EXPECT_EQ(PastRankings::OpeningSeason(league), 0);
}

TEST_F(PastRankingsTest, TheSeasonInProgressShowsDashesEverywhere) {
    for (int m = 0; m < PastRankings::kMeasures; ++m)
        for (const PastRankingRow& r : PastRankings::Rows(league, names, m, 0)) EXPECT_EQ(r.value, "---");
}

TEST_F(PastRankingsTest, DashRowsSortFirstUnderARankingAndLastUnderAValue) {
    const auto ranks = PastRankings::Rows(league, names, 0, 1);
    ASSERT_EQ(ranks.size(), 8u);
    EXPECT_EQ(ranks.front().name, "School 5");
    EXPECT_EQ(ranks.front().value, "---");
    EXPECT_EQ(ranks[1].name, "School 7");
    EXPECT_EQ(ranks.back().name, "School 0");
    // Switching from a ranking to a value turns the order round.
    const auto donations = PastRankings::Rows(league, names, 5, 1);
    EXPECT_EQ(donations[1].name, "School 0");
    // School 5, with no performance rank, sorts last under attendance, though its 500 would place
    // it third. School 1, the user's, is sixth and carries the marker.
    const auto attendance = PastRankings::Rows(league, names, 7, 1);
    EXPECT_EQ(attendance.front().name, "School 7");
    EXPECT_EQ(attendance.front().value, "70,000");
    EXPECT_EQ(attendance.back().name, "School 5");
    EXPECT_EQ(attendance[5].name, "**School 1");
}

TEST_F(PastRankingsTest, PrintedLinesNameTheMeasureAndYear) {
    // Season index 1 prints as 2005, one year before the header's 2006.
    const auto lines = PastRankings::PrintLines(league, 7, 1, PastRankings::Rows(league, names, 7, 1));
    EXPECT_EQ(lines[0], "Average Attendance for 2005\r\n");
    EXPECT_EQ(lines[2], "  School                 Attendance\r\n");
    EXPECT_EQ(lines[3], "School 7                 70,000         \r\n");
    EXPECT_EQ(PastRankings::PrintLines(league, 2, 1, {})[2], "  School                 Rank\r\n");
}

}  // namespace
}  // namespace elm

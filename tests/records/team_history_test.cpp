/*
 * Tests the all-time team history table and the per-school bowl or playoff history. The fixture
 * gives eight schools with alternating upper- and lower-case names, all-time wins of 10 + s,
 * post-season wins of 8 − s, three championships for school 4, and three seasons of post-season
 * games. The year is 2006 and the user's school is 2. The post-season game option switches
 * headings and captions between playoff and bowl wording.
 */
#include "records/team_history.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "files/game_options.h"
#include "records/season_history.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using TH = TeamHistoryRecord;

TEST(PlayoffRounds, SlotsRunFromTheFinalBackToTheFirstRound) {
    const struct {
        int slot;
        const char* name;
    } cases[] = {{0, "Championship Game"},    {1, "Semifinal Game 1"},    {2, "Semifinal Game 2"},
                 {3, "Quarterfinal Game 1"},  {6, "Quarterfinal Game 4"}, {7, "Second Round Game 1"},
                 {14, "Second Round Game 8"}, {15, "First Round Game 1"}, {22, "First Round Game 8"}};
    // Slots count back from the final: slot 0 is the championship, 1–2 the semifinals, 3–6 the
    // quarterfinals, 7–14 the second round and 15–22 the first round. Slot 23 has no name.
    for (const auto& c : cases) EXPECT_EQ(BowlHistory::RoundName(c.slot), c.name) << c.slot;
    EXPECT_EQ(BowlHistory::RoundName(23), "");
}

class TeamHistoryTest : public ::testing::Test {
protected:
    TeamHistoryTest() : league(test::BuildFixtureLeague()) {
        league.header[CLeagueHeader::Year] = 2006;
        league.header[CLeagueHeader::UserSchool] = 2;
        for (int s = 0; s < 8; ++s) {
            names.push_back(std::string(s % 2 ? "b" : "B") + "-" + std::to_string(s));
            TeamHistoryRecord& t = league.team_histories[static_cast<std::size_t>(s)];
            t[TH::AllTimeWins] = 10 + s;
            t[TH::AllTimeLosses] = 5;
            t[TH::PostSeasonWins] = 8 - s;
            t[TH::PostSeasonLosses] = 1;
            t[TH::Championships] = s == 4 ? 3 : 0;
            t[TH::LongestWinStreak] = 7;
        }
        for (int b = 0; b < 30; ++b) bowls.push_back("Bowl " + std::to_string(b));
        league.season_history.assign(3, SeasonHistoryRecord{});
        // The four values are the two schools and then their scores, in the same order. A history
        // row reads them from its chosen school's side.
        SeasonHistory(league.season_history[0]).SetPostSeason(15, {3, 1, 14, 14});  // a tie
        SeasonHistory(league.season_history[1]).SetPostSeason(0, {3, 6, 31, 17});
        SeasonHistory(league.season_history[1]).SetPostSeason(2, {3, 5, 0, 0});  // never played
        SeasonHistory(league.season_history[2]).SetPostSeason(9, {7, 3, 28, 10});
    }
    void Playoffs(bool on) { league.header.option(GameOptions::PostSeason) = on ? 1 : 0; }
    League league;
    std::vector<std::string> names;
    std::vector<std::string> bowls;
};

TEST_F(TeamHistoryTest, RowsShowTheAllTimeRecordAndSortByWins) {
    // Sorted by wins, school 7 with 17 comes first, and the user's school 2, marked with **, is
    // sixth.
    const auto rows = TeamHistory::Rows(league, names);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].school, 7);
    EXPECT_EQ(rows[5].cells,
              (std::vector<std::string>{"**B-2", "12-5", "6-1", "0", "0", "7", "0", "0",
                                        std::to_string(league.schools[2][SchoolRecord::Prestige])}));
    // Sorting by the same column again keeps the order.
    auto again = rows;
    // Sorting again by the column already used must leave the order unchanged.
    TeamHistory::Sort(again, names, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(again[i].school, rows[i].school);
    // Column 3 ranks by championships, putting school 4 with three first. Column 2 ranks by
    // post-season record, putting school 0 at 8-1 first.
    TeamHistory::Sort(again, names, 3);
    EXPECT_EQ(again[0].school, 4);
    TeamHistory::Sort(again, names, 2);
    EXPECT_EQ(again[0].school, 0);
    TeamHistory::Sort(again, names, 0);  // names without regard to case
    EXPECT_EQ(again[0].school, 0);
    EXPECT_EQ(again[1].school, 1);
}

TEST_F(TeamHistoryTest, ModesNameThePostSeasonColumn) {
    Playoffs(true);
    EXPECT_EQ(TeamHistory::Columns(league)[2].heading, "Playoff");
    // An empty row list still prints the heading lines.
    EXPECT_EQ(TeamHistory::PrintLines(league, {})[2],
              "  Team                  Record    Playoff   Champ   PStrk LWSt  LLSt  LPSt  Prestige\r\n");
    Playoffs(false);
    EXPECT_EQ(TeamHistory::Columns(league)[2].heading, "Bowls");
    const auto lines = TeamHistory::PrintLines(league, TeamHistory::Rows(league, names));
    EXPECT_EQ(lines[2],
              "  Team                  Record    Bowls     Champ   PStrk LWSt  LLSt  LPSt  Prestige\r\n");
    // The name is padded to 24 characters. School 7 shows 17-5 all-time and 1-1 post-season.
    EXPECT_EQ(lines[3].substr(0, 60),
              std::string("b-7") + std::string(21, ' ') + "17-5      1-1       0       0     7 ");
    EXPECT_EQ(lines.back(), "Post-Season Appearance Streak\r\n");
}

TEST_F(TeamHistoryTest, PlayoffHistoryNamesTheRoundsAndReadsATieAsALoss) {
    Playoffs(true);
    // This is school 3's history over the three seasons. Index 0 is the 2006 season, and each
    // older entry is a year earlier.
    const BowlHistory history(league, names, bowls, 3);
    EXPECT_EQ(history.Caption(), "Playoff History");
    EXPECT_EQ(history.Columns()[1].heading, "Playoff Game");
    // The record texts come from school 3's stored totals, 5-1 post-season and 13-5 overall, not
    // from the rows below, which hold one win and two losses.
    EXPECT_EQ(history.PostSeasonText(), "Playoff Record: 5-1");
    EXPECT_EQ(history.OverallText(), "Overall Record: 13-5");
    const auto rows = history.Rows();
    ASSERT_EQ(rows.size(), 3u);  // the 0-0 slot gives no row
    EXPECT_EQ(rows[0].year, "2006");
    EXPECT_EQ(rows[0].game, "First Round Game 1");
    EXPECT_EQ(rows[0].opponent, "b-1");
    // Slot 15 is first-round game 1, and the 14-14 tie counts as a loss.
    EXPECT_EQ(rows[0].result, "L, 14-14");
    EXPECT_EQ(rows[1].game, "Championship Game");
    EXPECT_EQ(rows[1].result, "W, 31-17");
    EXPECT_EQ(rows[2].year, "2004");
    // In 2004 school 3 was the second school of the game, so its own 10 comes first in "L, 10-28".
    EXPECT_EQ(rows[2].result, "L, 10-28");
    const auto lines = history.PrintLines(rows);
    EXPECT_EQ(lines[0], "Playoff History for b-3\r\n");
    EXPECT_EQ(lines[2], "Year  Playoff Game                  Opponent                 Result\r\n");
}

TEST_F(TeamHistoryTest, BowlModeUsesTheBowlNames) {
    Playoffs(false);
    BowlHistory history(league, names, bowls, 3);
    EXPECT_EQ(history.Caption(), "Bowl History");
    EXPECT_EQ(history.PostSeasonText(), "Bowl Record: 5-1");
    // In bowl mode the slot indexes the bowl names, so slot 0 reads "Bowl 0" and slot 9 reads
    // "Bowl 9".
    EXPECT_EQ(history.Rows()[1].game, "Bowl 0");
    EXPECT_EQ(history.Rows()[2].game, "Bowl 9");
    EXPECT_EQ(history.PrintLines({})[2],
              "Year  Bowl Game                     Opponent                 Result\r\n");
    // Choosing the same school again changes nothing, so the screen does not refill.
    EXPECT_FALSE(history.ChooseSchool("b-3"));
    // An unknown name returns false too.
    EXPECT_FALSE(history.ChooseSchool("nobody"));
    EXPECT_TRUE(history.ChooseSchool("b-7"));
    EXPECT_EQ(history.school(), 7);
    // School 7 takes part only in the 2004 game.
    EXPECT_EQ(history.Rows().size(), 1u);
}

}  // namespace
}  // namespace elm

// The bowl and playoff list: payoffs, matchups by week, host cities, and each game's history.

#include "season/bowl_list.h"

#include <gtest/gtest.h>

#include "files/game_options.h"
#include "records/season_history.h"
#include "season/honours_world.h"

namespace elm {
namespace {

// Bowl k (1 to 23) pays k and is hosted in city k. Its first tie-in is type 0 with place k, and
// its second is type 14 with place 1. With the price level at 100, bowl k's payout P(k) is k x
// 100.
class BowlListTest : public ::testing::Test {
protected:
    void SetUp() override {
        league = test::BuildFixtureLeague();
        test::ClearSchedule(league);
        league.fixed.bowls.assign(23, BowlRecord{});
        for (int k = 1; k <= 23; ++k) {
            BowlRecord& b = league.fixed.bowls[static_cast<std::size_t>(k - 1)];
            b[BowlRecord::Payout] = k;
            b[BowlRecord::HostCity] = k;
            b[BowlRecord::TieIn1] = 0;
            b[BowlRecord::Place1] = k;
            b[BowlRecord::TieIn2] = 14;
            b[BowlRecord::Place2] = 1;
        }
        league.header[CLeagueHeader::PriceLevel] = 100;
        names = test::NumberedNames(league);
    }
    // Switches the post-season between bowls (off) and playoffs (on) through the game option.
    void Playoffs(bool on) { league.header.option(GameOptions::PostSeason) = on ? 1 : 0; }
    BowlList List() { return BuildBowlList(league, names); }

    League league;
    HonoursNames names;
};

// The input is in units of $10,000. The last five digits are always written, so 0 gives "$00,000"
// and 7 gives "$70,000".
TEST(PayoffText, WritesThousandsSeparatorsAfterTheTenThousands) {
    const std::pair<int, const char*> cases[] = {{50, "$500,000"},           {7, "$70,000"},
                                                 {1250, "$12,500,000"},      {5, "$50,000"},
                                                 {100, "$1,000,000"},        {100000, "$1,000,000,000"},
                                                 {123456, "$1,234,560,000"}, {0, "$00,000"}};
    for (const auto& [c, text] : cases) EXPECT_EQ(PayoffText(c), text) << c;
}

// Each bowl pays 0.3 x P(k). So 0.3 x 100 = 30 for bowl 1, and 0.3 x 2300 = 690 for bowl 23.
TEST_F(BowlListTest, ABowlPaysThreeTenthsOfItsOwnPayout) {
    Playoffs(false);
    const auto pay = PostSeasonPayoffs(league);
    EXPECT_EQ(pay[0], 30);    // P(1) = 100
    EXPECT_EQ(pay[22], 690);  // P(23) = 2300
}

// Each playoff round pays 0.3 of the sum of its bowls' P, split evenly among its games. The
// semifinals use P(2) and P(3), 2 games at 0.15 each. The quarterfinals use P(4) to P(7), 4 games
// at 0.075. The second round uses P(8) to P(15) = 9200, and the first round P(16) to P(23) =
// 15600, each split 8 ways at 0.0375.
TEST_F(BowlListTest, APlayoffRoundSharesTheSumOfItsBowlsPayouts) {
    Playoffs(true);
    const auto pay = PostSeasonPayoffs(league);
    EXPECT_EQ(pay[0], 30);                      // P(1) x 0.3
    EXPECT_EQ(pay[1], (200 + 300) * 15 / 100);  // semifinals
    EXPECT_EQ(pay[3], (400 + 500 + 600 + 700) * 75 / 1000);
    for (int j = 7; j <= 14; ++j) EXPECT_EQ(pay[static_cast<std::size_t>(j)], 9200 * 375 / 10000) << j;
    for (int j = 15; j <= 22; ++j) EXPECT_EQ(pay[static_cast<std::size_t>(j)], 15600 * 375 / 10000) << j;
}

TEST_F(BowlListTest, BeforeWeekSixteenBowlsShowTheirTieInsAndPlayoffsNoMatchup) {
    league.header[CLeagueHeader::Week] = 15;
    Playoffs(false);
    const auto order = ConferenceStrengthOrder(league);
    (void)order;
    BowlList bowls = List();
    EXPECT_EQ(bowls.caption, "Bowl Games for 2004");
    ASSERT_EQ(bowls.rows.size(), 23u);
    EXPECT_EQ(bowls.rows[0].name, "Bowl 1");
    // Tie-in type 0 with place k reads "Final Ranking #k", and type 14 reads "At-Large Team".
    EXPECT_EQ(bowls.rows[0].matchup, "Final Ranking #1 vs At-Large Team");
    EXPECT_EQ(bowls.rows[4].matchup, "Final Ranking #5 vs At-Large Team");
    // The state printed in this fixture's names is the city's stored State plus 51.
    EXPECT_EQ(bowls.rows[0].description, "Played at City 1, State " +
                                             std::to_string(league.fixed.cities[0][CityRecord::State] + 51) +
                                             ": Final Ranking #1 vs At-Large Team.");
    Playoffs(true);
    const BowlList playoffs = List();
    EXPECT_EQ(playoffs.caption, "Playoff Games for 2004");
    // Before any round is scheduled, every playoff row shows the undetermined matchup and the
    // shared description, and has no site yet.
    for (const BowlGameRow& r : playoffs.rows) {
        EXPECT_EQ(r.matchup, kMatchupNotDetermined) << r.game;
        EXPECT_EQ(r.description, kPlayoffDescription);
        EXPECT_EQ(r.location, "   ") << r.game;  // no round scheduled, so no site yet
    }
    EXPECT_EQ(playoffs.rows[0].name, "Championship Game");
    EXPECT_EQ(playoffs.rows[2].name, "Semifinal Game 2");
    EXPECT_EQ(playoffs.rows[14].name, "Second Round Game 8");
    // The rows run from the final back to the first round: 1 championship, 2 semifinals, 4
    // quarterfinals, 8 second-round games and 8 first-round games. First-round game 1 is therefore
    // row 15.
    EXPECT_EQ(playoffs.rows[15].name, "First Round Game 1");
    EXPECT_EQ(playoffs.rows[15].icon, 74);
}

// A conference name's strength is the average StrengthAtCreation of its conferences. Name 4 has
// (80 + 60) / 2 = 70, name 7 has 75, and the cleared conferences score 0.
TEST_F(BowlListTest, ATieInNamesTheConferenceRankedThatHighByStrength) {
    for (ConferenceRecord& c : league.conferences) c.Clear();
    league.conferences[0][ConferenceRecord::NameIndex] = 4;
    league.conferences[0][ConferenceRecord::StrengthAtCreation] = 80;
    league.conferences[1][ConferenceRecord::NameIndex] = 4;
    league.conferences[1][ConferenceRecord::StrengthAtCreation] = 60;  // (80 + 60) / 2 = 70
    league.conferences[2][ConferenceRecord::NameIndex] = 7;
    league.conferences[2][ConferenceRecord::StrengthAtCreation] = 75;
    const auto order = ConferenceStrengthOrder(league);
    EXPECT_EQ(order[0], 7);
    EXPECT_EQ(order[1], 4);
    EXPECT_EQ(order[2], 0);  // equal strength: the lower name index first
    // Tie-in 2 picks the second strongest name, 4. Place 1 of bowl 1 then reads "Conf 4 #1".
    league.fixed.bowls[0][BowlRecord::TieIn1] = 2;
    league.header[CLeagueHeader::Week] = 3;
    EXPECT_EQ(List().rows[0].matchup, "Conf 4 #1 vs At-Large Team");
}

TEST_F(BowlListTest, InWeekSixteenASecondRoundGameShowsItsSeededTeamAgainstNobodyYet) {
    Playoffs(true);
    league.header[CLeagueHeader::Week] = 16;
    test::SetRecord(league, 3, 11, 1, 5);
    // Row 7 is second-round game 7. That team's week-17 entry of kind 1 makes it the seeded team,
    // with its opponent still open.
    league.schedule_entry(3, 17)[ScheduleEntry::Kind] = 1;  // the seed of second-round game 7
    // A first-round game with both teams.
    test::SetGame(league, 1, 16, 2, 0, 0, false, 16);
    test::SetGame(league, 2, 16, 1, 0, 0, false, 16);
    const BowlList list = List();
    // The figures in brackets are each team's won-lost record.
    EXPECT_EQ(list.rows[7].matchup, "School 3 (11-1)  vs opponent to be determined");
    // Schools 1 and 2 meet in week 16, which fills first-round game 1 (row 15) with both teams.
    EXPECT_EQ(list.rows[15].matchup, "School 1 (0-0)  vs School 2 (0-0) ");
    EXPECT_EQ(list.rows[6].matchup, kMatchupNotDetermined);
}

TEST_F(BowlListTest, APlayedGameListsTheWinnerFirstAndATieTeamAFirst) {
    Playoffs(false);
    league.header[CLeagueHeader::Week] = 21;
    test::SetRecord(league, 1, 9, 3, 7);
    test::SetRecord(league, 2, 10, 2, 7);
    test::SetGame(league, 1, 20, 2, 24, 31, true, 1);
    test::SetGame(league, 2, 20, 1, 31, 24, true, 1);
    BowlList list = List();
    // The week-20 result counts in each record: school 2 goes from 10-2 to 11-2 and school 1 from
    // 9-3 to 9-4. The winner is listed first.
    EXPECT_EQ(list.rows[0].matchup, "School 2 (11-2) 31, School 1 (9-4) 24");
    EXPECT_EQ(list.rows[0].icon, 75);
    test::SetGame(league, 1, 20, 2, 17, 17, true, 1);
    test::SetGame(league, 2, 20, 1, 17, 17, true, 1);
    list = List();
    // In a tie each record gains a tie, and team A, school 1, stays first.
    EXPECT_EQ(list.rows[0].matchup, "School 1 (9-3-1) 17, School 2 (10-2-1) 17");
}

TEST_F(BowlListTest, ABowlWithoutTeamsAfterWeekFifteenKeepsShowingItsTieIns) {
    Playoffs(false);
    league.header[CLeagueHeader::Week] = 17;
    // Week 17 is past the tie-in weeks, but bowl 4 has no scheduled teams, so its tie-in text
    // remains.
    EXPECT_EQ(List().rows[3].matchup, "Final Ranking #4 vs At-Large Team");
}

TEST_F(BowlListTest, AGameWithoutAHostCityShowsThreeBlanks) {
    Playoffs(false);
    // A host city of zero or below gives the three-blank location.
    league.fixed.bowls[2][BowlRecord::HostCity] = 0;
    league.fixed.bowls[3][BowlRecord::HostCity] = -4;
    const BowlList list = List();
    EXPECT_EQ(list.rows[2].location, "   ");
    EXPECT_EQ(list.rows[3].location, "   ");
    EXPECT_EQ(list.rows[1].location.rfind("City 2, State ", 0), 0u);
}

TEST_F(BowlListTest, APlayoffRoundsSiteComesFromItsTeamsScheduleOnceScheduled) {
    Playoffs(true);
    league.header[CLeagueHeader::Week] = 16;
    test::SetGame(league, 1, 16, 2, 0, 0, false, 16);
    // The test writes a Site of 2 + 5 and expects city 5 as the host.
    league.schedule_entry(1, 16)[ScheduleEntry::Site] = 2 + 5;  // city 5
    EXPECT_EQ(List().rows[15].host_city, 5);
    EXPECT_EQ(List().rows[15].location.rfind("City 5, ", 0), 0u);
}

TEST_F(BowlListTest, PrintedListHasTheMatchupsThenTheLocationsAndPayoffs) {
    Playoffs(false);
    const auto lines = BowlListPrintLines(List());
    // 51 lines: 3 header lines, 23 matchup rows, 2 more header lines and 23 location rows.
    ASSERT_EQ(lines.size(), 3u + 23u + 2u + 23u);
    EXPECT_EQ(lines[0], "Bowl Games for 2004");
    EXPECT_EQ(lines[1], "   ");
    EXPECT_EQ(lines[2], "  Game                   Matchup\r\n");
    // The game column is 25 wide and the matchup column 53.
    EXPECT_EQ(lines[3], std::string("Bowl 1") + std::string(19, ' ') + "Final Ranking #1 vs At-Large Team" +
                            std::string(53 - 33, ' ') + "\r\n");
    EXPECT_EQ(lines[27], "  Game                   Location                 Payoff\r\n");
    // The payoff starts at column 50 and is padded to 12. Bowl 1 pays 30, which prints as
    // "$300,000".
    EXPECT_EQ(lines[28].substr(50), "$300,000    \r\n");
}

// Two of the longest shipped school names with their records and scores outrun the matchup
// column: the line keeps every figure, and a long bowl name is whole with a blank after it.
TEST(BowlListPrint, LongMatchupsKeepEveryFigure) {
    BowlList list;
    list.caption = "Bowl Games for 2004";
    BowlGameRow row;
    row.name = "Tarnwick Crown Bowl Classic";
    row.matchup = "University of Sorrelmarch (12-1) 35, University of Farrowridge (12-1) 28";
    row.location = "Some City Long Enough Name, ST";
    row.payoff_text = "$1,300,000";
    list.rows.push_back(row);
    const auto lines = BowlListPrintLines(list);
    ASSERT_EQ(lines.size(), 3u + 1u + 2u + 1u);
    // Bowl and place names are whole, a blank after each.
    EXPECT_EQ(lines[3], "Tarnwick Crown Bowl Classic " + row.matchup + "\r\n");
    EXPECT_EQ(lines[6], "Tarnwick Crown Bowl Classic Some City Long Enough Name, ST $1,300,000\r\n");

    const std::vector<BowlGameHistoryRow> history = {
        {0, 2004, "University of Sorrelmarch 35, University of Farrowridge 28"}};
    EXPECT_EQ(BowlHistoryPrintLines(false, "Tarnwick Crown Bowl", history)[3],
              "2004      University of Sorrelmarch 35, University of Farrowridge 28\r\n");
}

TEST_F(BowlListTest, HistoryListsPlayedSeasonsNewestFirstWinnerFirst) {
    league.season_history.assign(4, SeasonHistoryRecord{});
    // Post-season game 2 in four seasons. Season 0's 0-0 counts as unplayed and is left out, while
    // season 1's 24-0 shutout counts.
    SeasonHistory(league.season_history[0]).SetPostSeason(2, {1, 2, 0, 0});    // not played yet
    SeasonHistory(league.season_history[1]).SetPostSeason(2, {1, 2, 24, 0});   // a shutout
    SeasonHistory(league.season_history[2]).SetPostSeason(2, {3, 4, 10, 27});  // B won
    SeasonHistory(league.season_history[3]).SetPostSeason(2, {5, 6, 14, 14});  // a tie
    const auto rows = BowlHistoryRows(league, 2, names);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].year, 2003);
    EXPECT_EQ(rows[0].result, "School 1 24, School 2 0");
    // B won 27-10, so school 4 is listed first.
    EXPECT_EQ(rows[1].result, "School 4 27, School 3 10");
    // A tie keeps team A first.
    EXPECT_EQ(rows[2].result, "School 5 14, School 6 14");
    // No season has game 5, so its history is empty.
    EXPECT_TRUE(BowlHistoryRows(league, 5, names).empty());
    const auto lines = BowlHistoryPrintLines(true, "Semifinal Game 2", rows);
    EXPECT_EQ(lines[0], "Playoff Game History, Semifinal Game 2");
    EXPECT_EQ(lines[2], "Year      Result\r\n");
    // The year column is 10 wide and the result is padded to 50.
    EXPECT_EQ(lines[3], "2003      School 1 24, School 2 0" + std::string(50 - 23, ' ') + "\r\n");
}

// Season 0 already has a result, 3-7, so it counts as played and leads the history as 2004.
TEST_F(BowlListTest, TheSeasonInProgressLeadsTheHistoryOnceItsGameIsPlayed) {
    league.season_history.assign(2, SeasonHistoryRecord{});
    SeasonHistory(league.season_history[0]).SetPostSeason(0, {1, 2, 3, 7});
    SeasonHistory(league.season_history[1]).SetPostSeason(0, {4, 2, 3, 9});
    const auto rows = BowlHistoryRows(league, 0, names);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].season, 0);
    EXPECT_EQ(rows[0].year, 2004);
}

}  // namespace
}  // namespace elm

// Individual Statistics: derived values and their texts, who is listed and who qualifies, the
// display names, the scopes, the sort and the printed report.

#include "records/individual_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace elm {
namespace {

using S = PlayerSeasonRecord;
using Rows = std::vector<IndividualStatistics::Row>;

// Thirteen conference names, looked up by a conference record's NameIndex. The fixture sets
// indexes 0 and 1, so the tests can select "Ridge" by its text and reach Cliff's conference.
const std::vector<std::string> kConferences = {"Gulf", "Ridge", "C3",  "C4",  "C5",  "C6", "C7",
                                               "C8",   "C9",    "C10", "C11", "C12", "C13"};

// Three schools: Aspen and Bayou (the user's) in Gulf, Cliff in Ridge. Nobody has played yet;
// players are added by the tests.
struct StatsWorld {
    League lg;
    // Index 0 holds a blank, so each player made by Add gets a name id of 1 or higher, taken from
    // the table size before his names are pushed.
    std::vector<std::string> last_names = {"", "Doe"};
    std::vector<std::string> first_names = {"", "Pat"};

    // User school 1 makes Bayou's players carry the "**" marker. The schedule holds
    // kWeeksPerSeason entries per school with every score zero, so no school has played until
    // PlayGames marks weeks.
    StatsWorld() {
        lg.header[CLeagueHeader::NumSchools] = 3;
        lg.header[CLeagueHeader::UserSchool] = 1;
        lg.schools.resize(3);
        lg.schedule.resize(3 * kWeeksPerSeason);
        lg.schools[0][SchoolRecord::Conference] = 1;
        lg.schools[1][SchoolRecord::Conference] = 1;
        lg.schools[2][SchoolRecord::Conference] = 2;
        lg.conferences[0][ConferenceRecord::NameIndex] = 0;
        lg.conferences[1][ConferenceRecord::NameIndex] = 1;
    }
    // Weeks 1 to games get a nonzero score, and games_played then reports that count, which is
    // what the qualifying marks scale with.
    void PlayGames(int school, int games) {
        for (int w = 1; w <= games; ++w) lg.schedule_entry(school, w)[ScheduleEntry::GameScore] = 1;
    }
    // A player of `school` (999 none) named "<last>, Pat" unless a name is given.
    PlayerRecord& Add(int school, int position = QB, const std::string& last = "Doe",
                      const std::string& first = "Pat") {
        // The name ids and the player's index follow the table sizes before the pushes, so the nth
        // Add makes player n-1, whose row data is n-1. Each returned reference is used before the
        // next Add, since push_back can move the players.
        PlayerRecord p;
        p[PlayerRecord::School] = school;
        p[PlayerRecord::Position] = position;
        p[PlayerRecord::LastName] = static_cast<int>(last_names.size());
        p[PlayerRecord::FirstName] = static_cast<int>(first_names.size());
        last_names.push_back(last);
        first_names.push_back(first);
        lg.players.push_back(p);
        return lg.players.back();
    }
    // Each call builds a new screen from the school names, the four-character codes shown in the
    // Team cell, the conference names and two name lookups. Each lookup copies its name table, so
    // names added later need a new screen.
    IndividualStatistics Screen() const {
        const auto look = [](const std::vector<std::string>& names) {
            return [names](int id) { return names[static_cast<std::size_t>(id)]; };
        };
        return IndividualStatistics(lg, {{"Aspen", "Bayou", "Cliff"},
                                         {"ASP ", "BAY ", "CLF "},
                                         kConferences,
                                         look(first_names),
                                         look(last_names)});
    }
};

void Passing(PlayerRecord& p, int att, int cmp, int yds, int td, int ints) {
    p.season(S::PassAttempts) = att;
    p.season(S::PassCompletions) = cmp;
    p.season(S::PassYards) = yds;
    p.season(S::PassTouchdowns) = td;
    p.season(S::PassInterceptions) = ints;
}

// Played and started `games` games.
void StartedEvery(PlayerRecord& p, int games) {
    p.season(S::GamesPlayed) = games;
    p.season(S::GamesStarted) = games;
}

// A row's data holds the player's index in lg.players, which is what the expected lists give.
std::vector<int> Players(const Rows& rows) {
    std::vector<int> players;
    for (const auto& r : rows) players.push_back(r.data);
    return players;
}

// No school has played, so all three passers qualify and sort by rating, column 14, highest first.
// Player 0 has 12 of 20 (60.0) for 180 yards (9.00 a try). Player 2's -20 yards over 30 tries show
// as -0.66, cut rather than rounded. Player 1, with one try intercepted, rates lowest.
TEST(IndividualStatistics, PassingFiguresAndTheNegativeRating) {
    StatsWorld w;
    Passing(w.Add(0), 20, 12, 180, 2, 1);
    Passing(w.Add(2), 1, 0, 0, 0, 1);
    Passing(w.Add(0), 30, 2, -20, 0, 0);  // lost yards pull the rating down
    auto screen = w.Screen();
    const Rows rows = screen.FillList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].data, 0);
    EXPECT_EQ(rows[0].cells[6], "60.0");
    EXPECT_EQ(rows[0].cells[8], "9.00");
    EXPECT_EQ(rows[0].cells[14], "158.6");
    EXPECT_EQ(rows[0].icon, QB + 29);
    // (2 x 10000 / 30 + trunc(8.4 x -66)) / 10 = (666 - 554) / 10.
    EXPECT_EQ(rows[1].cells[14], "1.1");
    EXPECT_EQ(rows[1].cells[8], "-0.66");
    EXPECT_EQ(rows[2].data, 1);
    EXPECT_EQ(rows[2].cells[14], "-200.0");
    EXPECT_EQ(rows[2].cells[6], "0.0");
}

// One cornerback with figures in three categories is listed in each: category 6 for the sack
// cells, 7 for the pass-play cell and 2 for the rushing cells checked here, with 4 games played as
// the divisor for per-game figures.
TEST(IndividualStatistics, DerivedValuesOfTheOtherCategories) {
    StatsWorld w;
    PlayerRecord& p = w.Add(0, CB);
    p.season(S::GamesPlayed) = 4;
    p.season(S::Tackles) = 30;
    p.season(S::Assists) = 10;
    p.season(S::SacksTenths) = 15;
    p.season(S::Hurries) = 2;
    p.season(S::BlockedKicks) = 1;
    p.season(S::PassPlays) = 200;
    p.season(S::RunPlays) = 200;
    p.season(S::Interceptions) = 3;
    p.season(S::PassesDefended) = 5;
    p.season(S::CatchesAllowed) = 10;
    p.season(S::Rushes) = 7;
    p.season(S::RushYards) = 50;
    p.season(S::RushYardsLost) = 6;
    p.season(S::SackYards) = 4;
    auto screen = w.Screen();
    screen.OnCategory(6);
    Rows rows = screen.FillList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells[6], "1.5");    // sacks in tenths
    EXPECT_EQ(rows[0].cells[12], "2.2");   // (15 + 10 x 3) x 100 / 200
    EXPECT_EQ(rows[0].cells[13], "10.0");  // 40 x 1000 / 400
    screen.OnCategory(7);
    rows = screen.FillList();
    EXPECT_EQ(rows[0].cells[10], "21.6");  // (3300 + 3000 - 3000) / 200 + 200
    screen.OnCategory(2);
    rows = screen.FillList();
    EXPECT_EQ(rows[0].cells[6], "7.1");    // 50 / 7 a carry
    EXPECT_EQ(rows[0].cells[9], "60");     // gained: 50 + 6 + 4
    EXPECT_EQ(rows[0].cells[12], "10");    // lost on stuffs and sacks
    EXPECT_EQ(rows[0].cells[13], "12.5");  // 50 over 4 games
    p.season(S::PassPlays) = 0;            // no passing plays: no percentage at all, not 200
    // The screen was built before PassPlays changed, yet this fill shows the new value, so
    // FillList reads the league at the time it is called.
    screen.OnCategory(7);
    EXPECT_EQ(screen.FillList()[0].cells[10], "0.0");
}

// Being listed needs a nonzero figure that the category counts, and the qualifying marks scale
// with games played. With no games every listed player qualifies, and each category shows only its
// own players.
TEST(IndividualStatistics, BeforeAnyGameEveryListedPlayerQualifies) {
    StatsWorld w;
    w.Add(0).season(S::PassAttempts) = 1;
    w.Add(1, RB).season(S::Rushes) = 1;
    w.Add(2, RB);  // nothing in any category: never listed
    w.Add(2, CB).season(S::PassesDefended) = 1;
    auto screen = w.Screen();
    // Passing is the category a new screen opens on.
    EXPECT_EQ(Players(screen.FillList()), std::vector<int>{0});
    screen.OnCategory(2);
    EXPECT_EQ(Players(screen.FillList()), std::vector<int>{1});
    screen.OnCategory(7);
    EXPECT_EQ(Players(screen.FillList()), std::vector<int>{3});
    screen.OnCategory(9);  // passes and rushes list under Misc. too
    EXPECT_EQ(Players(screen.FillList()), (std::vector<int>{0, 1}));
}

// Each case sits just on one side of a mark. At 10 games, 36 tackles qualify alone, while 35 need
// 25 sack tenths beside them. At 11 games, two interceptions or four passes defended qualify, but
// one and three do not. At 3 games one of either is enough.
TEST(IndividualStatistics, QualifyingMarksScaleWithGamesPlayed) {
    const struct {
        int category;
        int games;
        S::Field block_a;
        int a;
        S::Field block_b;
        int b;
        bool qualifies;
    } cases[] = {
        {6, 10, S::Tackles, 36, S::SacksTenths, 0, true},
        {6, 10, S::Tackles, 35, S::SacksTenths, 25, true},
        {6, 10, S::Tackles, 35, S::SacksTenths, 24, false},
        {7, 11, S::Interceptions, 2, S::PassesDefended, 0, true},
        {7, 11, S::Interceptions, 0, S::PassesDefended, 4, true},
        {7, 11, S::Interceptions, 1, S::PassesDefended, 3, false},
        {7, 3, S::Interceptions, 1, S::PassesDefended, 0, true},
        {7, 3, S::Interceptions, 0, S::PassesDefended, 1, true},
        {1, 2, S::PassAttempts, 30, S::Spare, 0, true},
        {1, 2, S::PassAttempts, 29, S::Spare, 0, false},
        {8, 3, S::BlockingChances, 7, S::Spare, 0, true},  // 2.5 x 3 cuts to 7
        {8, 3, S::BlockingChances, 6, S::Spare, 0, false},
        {5, 4, S::FieldGoalAttempts, 4, S::Punts, 0, true},
        {5, 4, S::FieldGoalAttempts, 3, S::Punts, 11, false},
    };
    // Each case gets a fresh world in which only school 0 plays. The drifter with no school is
    // listed in every case, so the sorted list always holds player 1, with player 0 as well when
    // he qualifies.
    for (const auto& c : cases) {
        StatsWorld w;
        w.PlayGames(0, c.games);
        PlayerRecord& p = w.Add(0, CB);
        p.season(c.block_a) = c.a;
        p.season(c.block_b) = c.b;
        PlayerRecord& drifter = w.Add(999, CB);  // no school: qualifies whatever his figures
        drifter.season(c.block_a) = c.a;
        drifter.season(c.block_b) = c.b;
        auto screen = w.Screen();
        screen.OnCategory(c.category);
        EXPECT_EQ(screen.games_played(0), c.games);
        const std::vector<int> expected = c.qualifies ? std::vector<int>{0, 1} : std::vector<int>{1};
        std::vector<int> shown = Players(screen.FillList());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected) << c.category << " " << c.games << " " << c.a << " " << c.b;
    }
}

// A whole name of 21 characters stays whole, as in 14 + 2 + 5 and 17 + 2 + 2. "Abcdefghijkl,
// Bartholomews" would be 26, so both parts go to ten letters. A 19-letter last name keeps 17
// letters beside "Ann" but only ten beside "Christopher".
TEST(IndividualStatistics, DisplayNamesCutLongNames) {
    EXPECT_EQ(IndStatDisplayName("Abcdefghijklmn", "Jonas"), "Abcdefghijklmn, Jonas");
    EXPECT_EQ(IndStatDisplayName("Abcdefghijkl", "Bartholomews"), "Abcdefghij, Bartholome");
    EXPECT_EQ(IndStatDisplayName("Smith", "John"), "Smith, John");
    EXPECT_EQ(IndStatDisplayName("Abcdefghijklmnopq", "Al"), "Abcdefghijklmnopq, Al");
    EXPECT_EQ(IndStatDisplayName("Abcdefghijklmnopqrs", "Christopher"), "Abcdefghij, Christophe");
    EXPECT_EQ(IndStatDisplayName("Abcdefghijklmnopqrs", "Ann"), "Abcdefghijklmnopq, Ann");
    // Only a long last name makes the cut.
    EXPECT_EQ(IndStatDisplayName("Abcdefghij", "Bartholomewsonnn"), "Abcdefghij, Bartholomewsonnn");
}

// Bayou, the user's school, has played two games, so its passer's 10 attempts fall short. Aspen
// and Cliff have played none and the drifter has no school, so those three players qualify.
TEST(IndividualStatistics, ScopesMarkersAndTheQualifierChoice) {
    StatsWorld w;
    w.PlayGames(1, 2);
    w.Add(0).season(S::PassAttempts) = 40;
    w.Add(1).season(S::PassAttempts) = 10;  // short of 30 in two games
    w.Add(2).season(S::PassAttempts) = 5;
    w.Add(999).season(S::PassAttempts) = 1;
    auto screen = w.Screen();
    EXPECT_EQ(screen.chosen_school(), 1);
    EXPECT_EQ(screen.chosen_conference(), 0);
    // The screen opens on All Teams with qualifiers only, and there the all-players choice is
    // refused with false.
    EXPECT_FALSE(screen.OnAllPlayers());  // not under All Teams
    Rows rows = screen.FillList();
    ASSERT_EQ(Players(rows), (std::vector<int>{0, 2, 3}));
    // Row 2 is the drifter, player 3; with no school, his Team cell shows three dashes.
    EXPECT_EQ(rows[2].cells[1], "---");
    EXPECT_EQ(rows[0].cells[1], "ASP ");

    // The On methods return whether the choice changed, as the repeated calls below show. One Team
    // shows the chosen school, Bayou, and still starts with qualifiers only, so its player 1
    // appears only after OnAllPlayers.
    EXPECT_TRUE(screen.OnScope(IndStatScope::OneTeam));
    EXPECT_TRUE(screen.OnAllPlayers());
    rows = screen.FillList();
    ASSERT_EQ(Players(rows), std::vector<int>{1});
    EXPECT_EQ(rows[0].cells[0], "Doe, Pat");  // no marker under One Team
    EXPECT_TRUE(screen.OnQualifiersOnly());
    EXPECT_TRUE(screen.FillList().empty());
    EXPECT_TRUE(screen.OnAllPlayers());

    // One Conference returns to qualifiers only; the drifter is never in a conference.
    EXPECT_TRUE(screen.OnScope(IndStatScope::OneConference));
    EXPECT_TRUE(screen.qualifiers_only());
    EXPECT_FALSE(screen.OnAllPlayers());
    // Under Gulf, the chosen conference, Aspen's player qualifies and Bayou's falls short again.
    EXPECT_EQ(Players(screen.FillList()), std::vector<int>{0});
    // Conferences are chosen by name. Choosing the one already shown, or an unknown name, returns
    // false and leaves the list on Ridge, where Cliff's passer is.
    EXPECT_TRUE(screen.OnSelectConference("Ridge"));
    EXPECT_FALSE(screen.OnSelectConference("Ridge"));
    EXPECT_FALSE(screen.OnSelectConference("Nowhere"));
    EXPECT_EQ(Players(screen.FillList()), std::vector<int>{2});

    // Returning to One Team needs OnAllPlayers again, and leaving for All Teams turns qualifiers
    // only back on.
    EXPECT_TRUE(screen.OnScope(IndStatScope::OneTeam));
    EXPECT_TRUE(screen.OnAllPlayers());
    EXPECT_TRUE(screen.OnScope(IndStatScope::AllTeams));
    EXPECT_TRUE(screen.qualifiers_only());
    EXPECT_FALSE(screen.OnScope(IndStatScope::AllTeams));

    // The user's passer carries the marker under All Teams once he qualifies.
    w.lg.players[1].season(S::PassAttempts) = 30;
    // With 30 attempts in two games, Bayou's passer now meets the mark, and the same screen lists
    // him among four rows.
    rows = screen.FillList();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].cells[0], "**Doe, Pat");
    EXPECT_TRUE(screen.OnScope(IndStatScope::OneTeam));
    // Teams are chosen by full school name; choosing Aspen again returns false, and the list holds
    // only Aspen's passer, player 0.
    EXPECT_TRUE(screen.OnSelectTeam("Aspen"));
    EXPECT_FALSE(screen.OnSelectTeam("Aspen"));
    EXPECT_EQ(Players(screen.FillList()), std::vector<int>{0});
}

// Players 0, 1 and 2 have equal ratings and keep the order they were filled in, behind Moss,
// player 3. Sorting by Team orders the codes ASP, BAY, CLF and puts the drifter last. Sorting by
// name gives Abel, Moss, Young, Zed.
TEST(IndividualStatistics, SortKeepsFillOrderForEqualKeysAndPutsNoSchoolLastByTeam) {
    StatsWorld w;
    // Equal ratings: three passers with the same figures, then one better.
    Passing(w.Add(2, QB, "Zed"), 10, 5, 50, 0, 0);
    Passing(w.Add(999, QB, "Young"), 10, 5, 50, 0, 0);
    Passing(w.Add(0, QB, "Abel"), 10, 5, 50, 0, 0);
    Passing(w.Add(1, QB, "Moss"), 10, 9, 90, 1, 0);
    auto screen = w.Screen();
    EXPECT_EQ(screen.sort_column(), 14);
    EXPECT_EQ(Players(screen.FillList()), (std::vector<int>{3, 0, 1, 2}));
    screen.OnColumnClick(1);  // Team: ASP, BAY, CLF, then the player without a school
    EXPECT_EQ(Players(screen.FillList()), (std::vector<int>{2, 3, 0, 1}));
    screen.OnColumnClick(0);
    EXPECT_EQ(Players(screen.FillList()), (std::vector<int>{2, 3, 1, 0}));
    // Choosing the category already shown returns false and keeps column 0, while a new category
    // takes its own default sort, 12 for Misc.
    EXPECT_FALSE(screen.OnCategory(1));  // the category shown keeps its sort
    EXPECT_EQ(screen.sort_column(), 0);
    EXPECT_TRUE(screen.OnCategory(9));
    EXPECT_EQ(screen.sort_column(), 12);
}

// A name as long as the names get (the last name cut to ten letters, the first name to ten)
// is printed whole with a blank before the position; the cells after it move along until one
// has room to come back to its column.
TEST(IndividualStatistics, ALongNameIsPrintedWholeWithABlankBeforeThePosition) {
    // With the marker, the cut name runs to 24 characters, against the 22 that "Doe, John" fills
    // with blanks, so QB starts three places later. BAY and the games cells close up to single
    // blanks, and the Att cell, 20, starts at the same place as Doe's 10.
    StatsWorld w;
    PlayerRecord& a = w.Add(1, QB, "Christensen", "Christopher");
    Passing(a, 20, 12, 180, 2, 1);
    StartedEvery(a, 3);
    PlayerRecord& b = w.Add(0, QB, "Doe", "John");
    Passing(b, 10, 5, 50, 0, 0);
    StartedEvery(b, 3);
    auto screen = w.Screen();
    const auto lines = screen.PrintReport(screen.FillList());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3],
              "**Christense, Christophe QB BAY  3 3  20   12   60.0  180   9.00  0   2    1    \r\n");
    EXPECT_EQ(lines[4],
              "Doe, John             QB  ASP   3  3  10   5    50.0  50    5.00  0   0    0    \r\n");
}

// Passing prints two blocks, each a heading and one line per row, split by a line of three blanks,
// then the legend. Roe is listed because he threw once; he has no school, so his team prints as
// dashes and his games as 0.
TEST(IndividualStatistics, TheReportPrintsTheRowsShownInBothBlocks) {
    StatsWorld w;
    PlayerRecord& a = w.Add(1, QB, "Doe", "John");
    Passing(a, 20, 12, 180, 2, 1);
    StartedEvery(a, 3);
    a.season(S::PassLongest) = 40;
    a.season(S::Sacked) = 2;
    a.season(S::SackYards) = 11;
    Passing(w.Add(999, TE, "Roe", "Jim"), 1, 0, 0, 0, 1);
    auto screen = w.Screen();
    const Rows rows = screen.FillList();
    const auto lines = screen.PrintReport(rows);
    const std::vector<std::string> expected = {
        "Passing Statistics",
        "   ",
        "  Player              Pos Team  GP GS Att  Cmp  Pct   Yards Avg   Lg  TD   Int\r\n",
        "**Doe, John           QB  BAY   3  3  20   12   60.0  180   9.00  40  2    1    \r\n",
        "Roe, Jim              TE  ---   0  0  1    0    0.0   0     0.00  0   0    1    \r\n",
        "   ",
        "  Player              Pos Team  Sck  Yards Rating\r\n",
        "**Doe, John           QB  BAY   2    11    158.6   \r\n",
        "Roe, Jim              TE  ---   0    0     -200.0  \r\n",
        "   ",
        "Att - Attempts, Cmp - Completions, Pct - Completion Percentage,\r\n",
        "Yards - Passing Yards, Avg - Yards per Passing Attempt, Lg - Longest\r\n",
        "Completion, TD - Passing Touchdowns, Int - Passes Intercepted,\r\n",
        "Sck - Times Sacked, Yards - Sack Yards Lost, Rate - Quarterback Rating.\r\n",
    };
    EXPECT_EQ(lines, expected);

    // A one-block category prints its legend straight after the rows, and only the rows given.
    screen.OnCategory(4);
    EXPECT_TRUE(screen.FillList().empty());
    const auto empty = screen.PrintReport({});
    ASSERT_EQ(empty.size(), 7u);
    EXPECT_EQ(empty[0], "Return Statistics");
    EXPECT_EQ(empty[2], "  Player              Pos Team  GP GS PR   Yards Avg   TD  KR   Yards Avg   TD\r\n");
    EXPECT_EQ(empty[3], "   ");
}

// For each category, the shares of the player and team cells, 60 more and each column's share add
// up to its whole. The columns plus the fixed ones stay within the maximum, and the default sort
// names one of them. A second heading exists exactly when the first block ends before the last
// column.
TEST(IndividualStatistics, EveryCategoryFitsItsListAndItsHeadings) {
    for (int c = 1; c <= kIndStatCategories; ++c) {
        const indstat::Category& cat = IndStatCategory(c);
        int shares = cat.player_share + cat.team_share + 60;
        for (const auto& col : cat.columns) shares += col.share;
        EXPECT_EQ(shares, cat.whole) << c;
        EXPECT_LE(static_cast<int>(cat.columns.size()) + kIndStatFixedColumns, kIndStatMaxColumns) << c;
        EXPECT_LT(cat.default_sort, static_cast<int>(cat.columns.size()) + kIndStatFixedColumns) << c;
        EXPECT_EQ(cat.second_heading == nullptr,
                  cat.first_block_last + 1 == static_cast<int>(cat.columns.size()) + kIndStatFixedColumns)
            << c;
    }
}

}  // namespace
}  // namespace elm

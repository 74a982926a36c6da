// Players of the Week: which entries are listed and marked, their statistics and the sorts.

#include "season/players_of_week.h"

#include <gtest/gtest.h>

#include "season/honours_world.h"
#include "season/week_world.h"

namespace elm {
namespace {

using PW = PlayersOfWeekRow;

// Builds a row whose first name is one more than its last name, so the default last name 10 lists
// as "L10, F11". The conference name is always 1, which the listing shows as "C1". Only the
// position and the five figures decide the statistics text and the value.
PlayersOfWeekRow Entry(int position, int school, int score, std::array<int, 5> figures, int last = 10) {
    PlayersOfWeekRow r;
    r[PW::LastName] = last;
    r[PW::FirstName] = last + 1;
    r[PW::Position] = position;
    r[PW::School] = school;
    r[PW::GameScore] = score;
    for (int k = 0; k < 5; ++k) r.figure(k) = figures[static_cast<std::size_t>(k)];
    r[PW::ConferenceName] = 1;
    return r;
}

class PlayersOfWeekTest : public ::testing::Test {
protected:
    void SetUp() override {
        league = test::BuildFixtureLeague();
        // Sixteen empty rows: each test fills a few slots, and untouched slots produce no line, so
        // two filled rows give two lines.
        league.players_of_week.assign(16, PlayersOfWeekRow{});
        names = test::NumberedNames(league);
    }
    League league;
    HonoursNames names;
};

// Each position group reads the five figures its own way. A quarterback's 30, 20, 250 show as
// "20-for-30, 250 yds" and its value is the 250 yards. A defender's value adds tackles, the raw
// sack figure and interceptions: 7 + 25 + 1, with 25 shown as "2.5 Sck".
TEST(PlayerOfWeekStatistics, EachPositionGroupHasItsTextAndValue) {
    struct Case {
        int position;
        std::array<int, 5> f;
        const char* text;
        int value;
    };
    const Case cases[] = {
        {QB, {30, 20, 250, 2, 1}, "20-for-30, 250 yds, 2 TD, 1 Int", 250},
        {RB, {25, 140, 2, 0, 0}, "25-140 yds, 2 TD", 140},
        {FB, {5, 20, 1, 0, 0}, "5-20 yds, 1 TD", 20},
        {WR, {8, 120, 1, 0, 0}, "8 receptions, 120 yds, 1 TD", 120},
        {G, {6, 1, 30, 0, 0}, "6-30 blocks, 1 SkA", 6},
        {K, {3, 4, 48, 2, 2}, "3-4 FG, 48 Lg, 2-2 PAT", 5},
        {DE, {7, 3, 25, 1, 2}, "7 Tck, 3 Ast, 2.5 Sck, 1 Int, 2 Defn", 7 + 25 + 1},
    };
    for (const Case& c : cases) {
        const PlayersOfWeekRow r = Entry(c.position, 0, 1, c.f);
        // The streamed position names the failing case, since every case shares one loop.
        EXPECT_EQ(PlayerOfWeekStatistics(r), c.text) << c.position;
        EXPECT_EQ(PlayerOfWeekValue(r), c.value) << c.position;
    }
}

// The "**" prefix marks the offensive player of the week and "$$" the defensive one. Icons 85 and
// 86 go with those marks, and 98 goes with an unmarked line in the next test.
TEST_F(PlayersOfWeekTest, OnlyTheRecordedGamesPlayersAreListed) {
    league.players_of_week[0] = Entry(QB, 1, 300, {30, 20, 250, 2, 1});
    league.players_of_week[1] = Entry(CB, 2, 200, {5, 1, 0, 1, 2});
    const auto lines = BuildPlayersOfWeek(league, names);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "**L10, F11");
    EXPECT_EQ(lines[0].icon, 85);
    EXPECT_EQ(lines[0].position_text, "QB");
    EXPECT_EQ(lines[0].team, "School 1");
    EXPECT_EQ(lines[0].conference, "C1");
    EXPECT_EQ(lines[1].name, "$$L10, F11");
    EXPECT_EQ(lines[1].icon, 86);
}

// The kicker in slot 1 and the quarterback in slot 2 both score 400, and slot 1 takes the mark.
// The two defenders tie at 90, and slot 5 is marked over slot 6. Slots 3 and 4 stay empty, so five
// lines remain.
TEST_F(PlayersOfWeekTest, OfTwoEqualBestScoresTheEarlierIsMarkedAndAKickerCanWin) {
    league.players_of_week[0] = Entry(RB, 1, 150, {20, 100, 1, 0, 0}, 20);
    league.players_of_week[1] = Entry(K, 2, 400, {5, 5, 52, 3, 3}, 30);
    league.players_of_week[2] = Entry(QB, 3, 400, {30, 20, 250, 2, 1}, 40);
    league.players_of_week[5] = Entry(S, 4, 90, {9, 1, 0, 0, 1}, 50);
    league.players_of_week[6] = Entry(DT, 5, 90, {9, 1, 10, 0, 0}, 60);
    const auto lines = BuildPlayersOfWeek(league, names);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].name, "**L30, F31");
    EXPECT_EQ(lines[2].name, "L40, F41");
    EXPECT_EQ(lines[2].icon, 98);
    EXPECT_EQ(lines[3].name, "$$L50, F51");
    EXPECT_EQ(lines[4].name, "L60, F61");
}

TEST_F(PlayersOfWeekTest, TheStatisticsSortListsQuarterbacksFirstMostYardsFirst) {
    league.players_of_week[0] = Entry(RB, 1, 150, {20, 100, 1, 0, 0}, 20);
    league.players_of_week[1] = Entry(QB, 2, 100, {30, 20, 180, 2, 1}, 30);
    league.players_of_week[2] = Entry(CB, 3, 50, {5, 0, 0, 0, 0}, 40);
    league.players_of_week[3] = Entry(QB, 4, 120, {30, 20, 320, 2, 1}, 50);
    auto lines = BuildPlayersOfWeek(league, names);
    // Quarterbacks come first, the higher value first: 320 yards before 180. The running back
    // follows, then the corner back.
    SortPlayersOfWeek(lines, kPlayersOfWeekFirstSort);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].name, "L50, F51");
    EXPECT_EQ(lines[1].name, "L30, F31");
    EXPECT_EQ(lines[2].name, "**L20, F21");
    EXPECT_EQ(lines[3].name, "$$L40, F41");
    // By name the two players of the week come first, blue before red.
    SortPlayersOfWeek(lines, 0);
    EXPECT_EQ(lines[0].name, "$$L40, F41");
    EXPECT_EQ(lines[1].name, "**L20, F21");
    // Key 1 orders by position, so the quarterback leads and the corner back ends the list.
    SortPlayersOfWeek(lines, 1);
    EXPECT_EQ(lines[0].position, QB);
    EXPECT_EQ(lines[3].position, CB);
    // Key 7 compares the quarterback and the corner back as equal.
    EXPECT_EQ(ComparePlayersOfWeek(lines[0], lines[3], 7), 0);
}

// A simulated week lists four entries for each game, num_schools / 2 games in all. Each entry must
// match a player of its school with the same name and position who has played a game, and no entry
// is a punter.
TEST(PlayersOfWeekAfterAWeek, TheListedNamesAreThoseOfPlayersWhoPlayed) {
    test::WeekWorld w;
    League& lg = w.world.league;
    WeekSimulator& sim = w.Simulator();
    sim.SetGameRunner(RunGameUnwatched);
    sim.OnInitDialog();
    sim.OnSimulateEntireWeek();
    const HonoursNames names = test::NumberedNames(lg);
    const auto lines = BuildPlayersOfWeek(lg, names);
    ASSERT_EQ(lines.size(), 4u * static_cast<std::size_t>(lg.num_schools() / 2));
    int offensive = 0, defensive = 0;
    for (const PlayerOfWeekLine& line : lines) {
        const PlayersOfWeekRow& e = lg.players_of_week[static_cast<std::size_t>(line.entry)];
        EXPECT_NE(e[PW::Position], P);
        bool found = false;
        for (const int i : lg.RosterOf(e[PW::School])) {
            const PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
            if (p[PlayerRecord::LastName] == e[PW::LastName] &&
                p[PlayerRecord::FirstName] == e[PW::FirstName] &&
                p[PlayerRecord::Position] == e[PW::Position] && p.season(PlayerSeasonRecord::GamesPlayed) > 0)
                found = true;
        }
        EXPECT_TRUE(found) << line.name;
        // Taking the text from the last 'L' strips any "**" or "$$" mark before the comparison
        // with the plain name.
        const std::string plain = line.name.substr(line.name.rfind('L'));
        EXPECT_EQ(plain, "L" + std::to_string(e[PW::LastName]) + ", F" + std::to_string(e[PW::FirstName]));
        // rfind from position 0 tests only the prefix. Exactly one offensive mark must appear,
        // while the defensive mark may be absent.
        offensive += line.name.rfind("**", 0) == 0;
        defensive += line.name.rfind("$$", 0) == 0;
    }
    EXPECT_EQ(offensive, 1);
    EXPECT_LE(defensive, 1);
}

}  // namespace
}  // namespace elm

// The schedule viewer's facts, rows and printed lines over a small league built in code.

#include "season/schedule_view.h"

#include <gtest/gtest.h>

#include "season/list_text.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

class ScheduleViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every week open until a test schedules one.
        for (auto& e : league.schedule) {
            e.Clear();
            e[SE::Site] = e[SE::Opponent] = kOpenWeek;
        }
        for (int s = 0; s < league.num_schools(); ++s) names.push_back("School " + std::string(1, 'A' + s));
        ranks.assign(static_cast<std::size_t>(league.num_schools()), 60);
    }
    // School 0 meets `opponent` in `week`.
    ScheduleEntry& Game(int week, int opponent, int site) {
        ScheduleEntry& e = league.schedule_entry(0, week);
        e[SE::Site] = site;
        e[SE::Opponent] = opponent + 1;
        return e;
    }
    static void Play(ScheduleEntry& e, int own, int theirs, int attendance, int weather) {
        e[SE::PointsFor] = own;
        e[SE::PointsAgainst] = theirs;
        e[SE::GameScore] = 1;
        e[SE::ResultValue] = attendance;
        e[SE::Weather] = weather;
    }
    std::vector<std::string> Lines() const { return ScheduleView(league, names, ranks).PrintLines(); }
    // The printed game lines: those between the heading and the blank line after them.
    std::vector<std::string> GameLines() const {
        const auto lines = Lines();
        std::vector<std::string> games;
        bool in = false;
        for (const auto& l : lines) {
            if (in && l == "   ") break;
            if (in) games.push_back(l);
            if (l.rfind("  Week", 0) == 0) in = true;
        }
        return games;
    }

    League league = test::BuildFixtureLeague();
    std::vector<std::string> names;
    std::vector<int> ranks;
};

TEST_F(ScheduleViewTest, FactsAboveTheList) {
    league.header[CLeagueHeader::Year] = 2005;
    league.schools[0][SchoolRecord::Capacity] = 600;
    league.schools[0][SchoolRecord::Rival] = 3;  // school 2
    league.schedule_entry(0, 1)[SE::SeasonValue] = 523;
    ranks[0] = 12;
    const ScheduleFacts f = ScheduleView(league, names, ranks).Facts();
    EXPECT_EQ(f.title, "2005 School A Schedule");
    EXPECT_EQ(f.capacity, "Stadium Capacity: 60,000");
    EXPECT_EQ(f.season_tickets, "Season Tickets Sold: 52,300");
    EXPECT_EQ(f.team_rank, "Team Rank: 12");
    EXPECT_EQ(f.rival, "Rival: School C");
}

TEST_F(ScheduleViewTest, SeasonTicketsOnScreenAndOnPaper) {
    struct Case {
        int hundreds;
        const char* screen;
        const char* paper;
    };
    for (const Case& c : {Case{0, "Season Tickets Sold: 0", "Season Tickets Sold: 000"},
                          Case{7, "Season Tickets Sold: 700", "Season Tickets Sold: 700"},
                          Case{523, "Season Tickets Sold: 52,300", "Season Tickets Sold: 52,300"}}) {
        league.schedule_entry(0, 1)[SE::SeasonValue] = c.hundreds;
        EXPECT_EQ(ScheduleView(league, names, ranks).Facts().season_tickets, c.screen);
        const auto lines = Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.paper), lines.end()) << c.hundreds;
    }
}

TEST_F(ScheduleViewTest, AnUnrankedSchoolShowsAndPrintsNoRank) {
    ranks[0] = 51;
    EXPECT_EQ(ScheduleView(league, names, ranks).Facts().team_rank, "");
    for (const auto& line : Lines()) EXPECT_EQ(line.find("Team Rank"), std::string::npos);
    ranks[0] = 50;
    EXPECT_EQ(ScheduleView(league, names, ranks).Facts().team_rank, "Team Rank: 50");
    EXPECT_EQ(Lines()[2], "Team Rank: 50");
}

TEST_F(ScheduleViewTest, RowsKeepTheirWeekAndSkipOpenWeeks) {
    Play(Game(2, 1, 1), 35, 14, 523, 72 + 50);
    Play(Game(5, 2, 0), 10, 10, 0, 1000 + 40 + 50);
    Play(Game(9, 3, 2), 3, 21, 7, 3000 + 20 + 50);
    Game(12, 4, 1)[SE::Level] = 5;
    const auto rows = ScheduleView(league, names, ranks).Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].week_text, "2");
    EXPECT_EQ(rows[1].week_text, "5");
    EXPECT_EQ(rows[2].week_text, "9");
    EXPECT_EQ(rows[3].week_text, "12");
    // A home game's opponent in capitals; away and neutral names keep their case.
    EXPECT_EQ(rows[0].opponent_text, "SCHOOL B");
    EXPECT_EQ(rows[1].opponent_text, "at School C");
    EXPECT_EQ(rows[2].opponent_text, "vs School D");
    EXPECT_EQ(rows[0].result, "W, 35-14");
    EXPECT_EQ(rows[1].result, "T, 10-10");
    EXPECT_EQ(rows[2].result, "L, 3-21");
    EXPECT_EQ(rows[0].icon, kScheduleIconWin);
    EXPECT_EQ(rows[1].icon, kScheduleIconTie);
    EXPECT_EQ(rows[2].icon, kScheduleIconLoss);
    EXPECT_EQ(rows[3].icon, kScheduleIconUnplayed);
    EXPECT_EQ(rows[0].attendance, "52,300");
    EXPECT_EQ(rows[1].attendance, "0");  // a played game before an empty house still reads 0
    EXPECT_EQ(rows[2].attendance, "700");
    EXPECT_EQ(rows[0].weather, "122");
    // An unplayed game: blanks for the result and the weather, nothing for the attendance,
    // and its television level all the same.
    EXPECT_EQ(rows[3].result, " ");
    EXPECT_EQ(rows[3].attendance, "");
    EXPECT_EQ(rows[3].weather, " ");
    EXPECT_EQ(rows[3].tv, "5");
}

TEST_F(ScheduleViewTest, MarkersByKindBeforeConference) {
    struct Case {
        int kind;
        int conference;
        const char* marker;
    };
    int week = 1;
    const Case cases[] = {{9, 1, "##"}, {9, 0, "##"}, {3, 1, "**"}, {1, 0, "**"}, {0, 1, "$$"}, {0, 0, ""}};
    for (const Case& c : cases) {
        ScheduleEntry& e = Game(week++, 1, 1);
        e[SE::Kind] = c.kind;
        e[SE::ConferenceGame] = c.conference;
    }
    const auto rows = ScheduleView(league, names, ranks).Rows();
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].week_text, std::string(cases[i].marker) + std::to_string(i + 1));
}

TEST_F(ScheduleViewTest, OpponentBadgeOnlyForTheTopFifty) {
    Game(1, 1, 0);
    Game(2, 2, 0);
    ranks[1] = 4;
    ranks[2] = 51;
    const auto rows = ScheduleView(league, names, ranks).Rows();
    EXPECT_EQ(rows[0].badge_rank, 4);
    EXPECT_EQ(rows[1].badge_rank, 0);
    const auto games = GameLines();
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].substr(8, 27), PrintField("at (4) School B", 27));
    EXPECT_EQ(games[1].substr(8, 27), PrintField("at School C", 27));
}

TEST_F(ScheduleViewTest, PrintedLinesInOrder) {
    league.header[CLeagueHeader::Year] = 2004;
    league.schools[0][SchoolRecord::Capacity] = 600;
    league.schools[0][SchoolRecord::Rival] = 2;
    ranks[0] = 3;
    ScheduleEntry& played = Game(1, 1, 1);
    played[SE::ConferenceGame] = 1;
    Play(played, 35, 14, 523, 1000 + 41 + 50);
    Game(3, 2, 0)[SE::Level] = 5;
    const std::vector<std::string> expected = {
        "2004 School A Schedule",
        "   ",
        "Team Rank: 3",
        "Rival: School B",
        "Stadium Capacity: 60,000",
        "Season Tickets Sold: 000",
        "   ",
        "  Week  Opponent                   Result    Attendance  Weather     Television\r\n",
        "$$1     SCHOOL B                   W, 35-14  52,300      Rain, 41    \r\n",
        // Unplayed and televised: 34 blanks, then the channel.
        "3       at School C                " + std::string(34, ' ') + "TV 1\r\n",
        "   ",
        "Home Games in ALL CAPS\r\n",
        "$$-Conference Games, ##-League Championship Games, **-Post-Season Games\r\n",
    };
    EXPECT_EQ(Lines(), expected);
}

// A name longer than its column is printed whole and a figure wider than its column is never
// cut: each is followed by a blank, and the cells after it move along until one has room to
// come back to its column.
TEST_F(ScheduleViewTest, LongPrintedFieldsAreKeptWholeWithABlankBetween) {
    names[1] = "Southern Plains Agricultural Institute";
    ranks[1] = 17;
    Play(Game(1, 1, 0), 100, 0, 12345, 2000 + 105 + 50);
    const auto games = GameLines();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0],
              "1       at (17) Southern Plains Agricultural Institute W, 100-0 1234,500 Stormy, 105\r\n");
}

TEST_F(ScheduleViewTest, TeamChooserMatchesNamesAndKeepsTheSchoolOtherwise) {
    names[5] = names[2];  // two schools of one name: the later one is chosen
    ScheduleView view(league, names, ranks);
    EXPECT_TRUE(view.SelectTeamByName("School C"));
    EXPECT_EQ(view.team(), 5);
    EXPECT_FALSE(view.SelectTeamByName("Nowhere"));
    EXPECT_EQ(view.team(), 5);
    view.SetTeam(99);  // outside the league: ignored
    EXPECT_EQ(view.team(), 5);
}

TEST_F(ScheduleViewTest, PrintedWeatherWords) {
    EXPECT_EQ(PrintedWeather(72 + 50), "Sunny, 72");
    EXPECT_EQ(PrintedWeather(1000 + 50 - 5), "Rain, -5");
    EXPECT_EQ(PrintedWeather(2000 + 60), "Stormy, 10");
    EXPECT_EQ(PrintedWeather(3000 + 80), "Snow, 30");
    EXPECT_EQ(PrintedWeather(7000 + 80), "30");  // a damaged condition prints only the temperature
}

}  // namespace
}  // namespace elm

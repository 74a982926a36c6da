// The conference window's content: the standings of the user's conference, the week just
// played and the coming week, with their headings through the year's stages.

#include "season/conference_window_rows.h"

#include <gtest/gtest.h>

#include "support/fixture_league.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

// Fixture on the shared fixture league: every schedule week starts open, school s is named
// "School<s>" with abbreviation "S<s>", the year is 2004 and school 0 is the user's, so the
// expected texts below can be read straight from school indexes. Each test sets the stage and week
// itself.
class ConferenceWindowTest : public ::testing::Test {
protected:
    ConferenceWindowTest() {
        // Every entry is cleared and has both its site and opponent marked open, so only the games
        // a test adds with Meet reach the window and each expected list of lines is complete.
        for (auto& e : lg().schedule) {
            e.Clear();
            e[SE::Site] = e[SE::Opponent] = kOpenWeek;
        }
        for (int s = 0; s < lg().num_schools(); ++s) {
            names_.names.push_back("School" + std::to_string(s));
            names_.abbrevs.push_back("S" + std::to_string(s));
        }
        lg().header[CLeagueHeader::Year] = 2004;
        lg().header[CLeagueHeader::UserSchool] = 0;
    }
    League& lg() { return world_.league; }
    // Conference numbers read here start at 1: the tests index the conferences table with
    // ConferenceOf(s) - 1.
    int ConferenceOf(int school) {
        return lg().schools[static_cast<std::size_t>(school)][SchoolRecord::Conference];
    }
    // `home` plays `away` at home in `week`; a neutral site when `neutral`.
    void Meet(int home, int away, int week, bool neutral = false) {
        SE& h = lg().schedule_entry(home, week);
        SE& a = lg().schedule_entry(away, week);
        // Opponents are stored one above the school index. The site is 1 for the home entry, 0 for
        // the away entry and 9 for both at a neutral site. Both entries are written, so either
        // school's row describes the same game.
        h[SE::Opponent] = away + 1;
        a[SE::Opponent] = home + 1;
        h[SE::Site] = neutral ? 9 : 1;
        a[SE::Site] = neutral ? 9 : 0;
    }
    // Score writes only points, mirrored onto the two entries, and a game score of 100 on each. It
    // leaves opponents and sites alone, so Meet must come first for the same week.
    void Score(int home, int away, int week, int home_points, int away_points) {
        SE& h = lg().schedule_entry(home, week);
        SE& a = lg().schedule_entry(away, week);
        h[SE::PointsFor] = a[SE::PointsAgainst] = home_points;
        h[SE::PointsAgainst] = a[SE::PointsFor] = away_points;
        h[SE::GameScore] = a[SE::GameScore] = 100;
    }
    ConferenceWindowContent Build() { return BuildConferenceWindow(lg(), names_); }
    // Only the texts are compared as whole lists; icons are checked separately in the tests that
    // care about them.
    std::vector<std::string> Texts(const std::vector<ConferenceGameLine>& lines) {
        std::vector<std::string> texts;
        for (const auto& l : lines) texts.push_back(l.text);
        return texts;
    }

    test::FixtureWorld world_;
    TeamNames names_;
};

// Each pre-season stage in week 1 must give a results heading of just the year, a single welcome
// line with icon 85, and a coming heading for week 1.
TEST_F(ConferenceWindowTest, WelcomeLineInWeekOneAndEveryStageAfterEndSeason) {
    for (const int stage : {SeasonBegins, CoachHiring, StaffHiring, Scheduling}) {
        lg().header[CLeagueHeader::Stage] = stage;
        lg().header[CLeagueHeader::Week] = 1;
        const ConferenceWindowContent c = Build();
        EXPECT_EQ(c.results_heading, "2004") << stage;
        ASSERT_EQ(c.results.size(), 1u);
        EXPECT_EQ(c.results[0].text, "Welcome to the 2004 season");
        EXPECT_EQ(c.results[0].icon, 85);
        EXPECT_EQ(c.coming_heading, "Week 1, 2004");
    }
    // A later week of the coach-hiring stage still welcomes: the stage decides, not the week.
    lg().header[CLeagueHeader::Stage] = CoachHiring;
    lg().header[CLeagueHeader::Week] = 5;
    EXPECT_EQ(Build().results_heading, "2004");
}

// In week 21 of EndSeason the coming side shows only the season-complete line under the bare year,
// while the results still show week 20. The "**" prefix marks that line because the user's school
// 0 took part.
TEST_F(ConferenceWindowTest, AfterWeekTwentyTheSeasonIsCompleteWhileWeekTwentyStillShows) {
    Meet(0, 2, 20);
    Score(0, 2, 20, 24, 17);
    lg().header[CLeagueHeader::Stage] = EndSeason;
    lg().header[CLeagueHeader::Week] = 21;
    const ConferenceWindowContent c = Build();
    EXPECT_EQ(c.coming_heading, "2004");
    ASSERT_EQ(c.coming.size(), 1u);
    EXPECT_EQ(c.coming[0].text, "2004 season complete");
    EXPECT_EQ(c.results_heading, "Week 20, 2004");
    EXPECT_EQ(Texts(c.results), std::vector<std::string>{"**School0 24, School2 17"});
}

// The asserts pin the fixture's conferences: schools 0 and 2 share one and school 1 is outside it.
// The window's week is 4, so week 3 is read as results and week 4 as games to come.
TEST_F(ConferenceWindowTest, GameLinesByResultSiteAndTelevision) {
    ASSERT_EQ(ConferenceOf(0), ConferenceOf(2));
    ASSERT_NE(ConferenceOf(0), ConferenceOf(1));
    lg().header[CLeagueHeader::Stage] = RegularSeason;
    lg().header[CLeagueHeader::Week] = 4;
    // Week 3, played: a home win, an away win, a tie; a game of two outsiders is left out.
    Meet(2, 4, 3);
    Score(2, 4, 3, 30, 10);
    Meet(6, 1, 3);
    Score(6, 1, 3, 7, 14);
    Meet(3, 0, 3);
    Score(3, 0, 3, 21, 21);
    Meet(5, 7, 3);
    // Week 4, to come: home, away and neutral sites, television levels 1 and 5.
    Meet(2, 0, 4);
    // Level is set on both entries. The expectations show level 1 printed as TV5 and level 5 as
    // TV1.
    lg().schedule_entry(0, 4)[SE::Level] = lg().schedule_entry(2, 4)[SE::Level] = 1;
    Meet(6, 4, 4, true);
    Meet(5, 6, 4);
    lg().schedule_entry(5, 4)[SE::Level] = lg().schedule_entry(6, 4)[SE::Level] = 5;
    const ConferenceWindowContent c = Build();
    EXPECT_EQ(c.results_heading, "Week 3, 2004");
    // The user's game is expected first in the results, and it alone carries the ** mark.
    EXPECT_EQ(Texts(c.results), (std::vector<std::string>{"**School3 21, School0 21", "School1 14, School6 7",
                                                          "School2 30, School4 10"}))
        << "a tie reads the higher-indexed school first; a loss the winner first";
    EXPECT_EQ(c.coming_heading, "Week 4, 2004");
    // A game to come reads away team "at" home team. A neutral site reads the entry marked home
    // (School6) "vs" the other, with no TV text because no level was set.
    EXPECT_EQ(Texts(c.coming), (std::vector<std::string>{"**School0 at School2, TV5", "School6 vs School4",
                                                         "School6 at School5, TV1"}));
    // Results lines use icon 85 and games to come use icon 84, as in the welcome and empty-week
    // cases.
    for (const auto& line : c.results) EXPECT_EQ(line.icon, 85);
    for (const auto& line : c.coming) EXPECT_EQ(line.icon, 84);
}

// In week 2 no week-1 games were played, so the results side holds only "No Games Scheduled" with
// icon 84. The single meeting of two members appears once on the coming side, although both their
// entries hold it.
TEST_F(ConferenceWindowTest, EachGameOnceAndAnEmptyWeekSaysSo) {
    lg().header[CLeagueHeader::Stage] = RegularSeason;
    lg().header[CLeagueHeader::Week] = 2;
    Meet(0, 2, 2);
    const ConferenceWindowContent c = Build();
    EXPECT_EQ(c.coming.size(), 1u) << "two members meeting is one line";
    ASSERT_EQ(c.results.size(), 1u);
    EXPECT_EQ(c.results[0].text, "No Games Scheduled");
    EXPECT_EQ(c.results[0].icon, 84);
    // An opponent that is no school of the league contributes nothing.
    lg().schedule_entry(4, 2)[SE::Opponent] = 200;
    EXPECT_EQ(Build().coming.size(), 1u);
}

// The standings rows must be exactly the conference's members, as many as its Members field
// counts.
TEST_F(ConferenceWindowTest, StandingsOfTheConferenceWithMarksAndRecords) {
    lg().header[CLeagueHeader::Stage] = RegularSeason;
    lg().header[CLeagueHeader::Week] = 3;
    // School 0 beats 2 in week 1 and ties 4 in week 2, giving "1-0-1" as wins, losses and ties.
    // School 2's one loss prints "0-1" with no tie count. School 4, on probation, gets "$$" where
    // the user's school gets "**".
    Meet(0, 2, 1);
    Score(0, 2, 1, 20, 10);
    Meet(4, 0, 2);
    Score(4, 0, 2, 7, 7);
    lg().schools[4][SchoolRecord::Probation] = 1;
    const int members =
        lg().conferences[static_cast<std::size_t>(ConferenceOf(0) - 1)][ConferenceRecord::Members];
    const ConferenceWindowContent c = Build();
    ASSERT_EQ(static_cast<int>(c.standings.size()), members);
    for (const auto& row : c.standings) {
        EXPECT_EQ(ConferenceOf(row.school), ConferenceOf(0));
        if (row.school == 0) {
            EXPECT_EQ(row.team, "**School0");
            EXPECT_EQ(row.record, "1-0-1");
        }
        if (row.school == 4) {
            EXPECT_EQ(row.team, "$$School4");
            EXPECT_EQ(row.record, "0-0-1");
        }
        if (row.school == 2) {
            EXPECT_EQ(row.record, "0-1");
        }
    }
}

// Before a game is played every member is level on every criterion: the window lists them in
// school order, the same on every refresh, and a result moves only the schools it separates.
TEST_F(ConferenceWindowTest, LevelSchoolsKeepSchoolOrderOnEveryRefresh) {
    // Clearing every team history, with no games played, leaves nothing to separate the members,
    // which is the condition the order rule above needs.
    for (auto& history : lg().team_histories) history.Clear();
    lg().header[CLeagueHeader::Stage] = RegularSeason;
    lg().header[CLeagueHeader::Week] = 1;
    const auto schools = [&] {
        std::vector<int> order;
        const ConferenceWindowContent c = Build();
        for (const auto& row : c.standings) order.push_back(row.school);
        return order;
    };
    std::vector<int> members;
    for (int s = 0; s < lg().num_schools(); ++s)
        if (ConferenceOf(s) == ConferenceOf(0)) members.push_back(s);
    ASSERT_GE(members.size(), 3u);
    // The Members count is set to the number of schools actually found, so the standings and the
    // expected list have the same length.
    lg().conferences[static_cast<std::size_t>(ConferenceOf(0) - 1)][ConferenceRecord::Members] =
        static_cast<int>(members.size());
    // Five builds in a row must return the same school order, so nothing carried between builds
    // may reorder level schools.
    for (int refresh = 0; refresh < 5; ++refresh) EXPECT_EQ(schools(), members) << "refresh " << refresh;
    // The last member wins a conference game against the first.
    const int first = members.front(), last = members.back();
    Meet(last, first, 1);
    // The game is marked a conference game on both entries. The week then moves to 2, so week 1
    // counts as played.
    lg().schedule_entry(last, 1)[SE::ConferenceGame] = lg().schedule_entry(first, 1)[SE::ConferenceGame] = 1;
    Score(last, first, 1, 28, 3);
    lg().header[CLeagueHeader::Week] = 2;
    // The expected order moves the winner to the top and the loser to the bottom, and the members
    // between keep school order. With members 0, 2 and 4, for example, it would read 4, 2, 0.
    std::vector<int> expected{last};
    expected.insert(expected.end(), members.begin() + 1, members.end() - 1);
    expected.push_back(first);
    for (int refresh = 0; refresh < 3; ++refresh) EXPECT_EQ(schools(), expected) << "refresh " << refresh;
}

// A default League given only a header with 117 schools has empty tables. The window and the line
// builder must return nothing rather than index past them.
TEST_F(ConferenceWindowTest, ALeagueStillBeingBuiltGivesAnEmptyWindow) {
    // A new league sets its count of schools before it fills its tables.
    League building;
    building.header = lg().header;
    building.header[CLeagueHeader::NumSchools] = 117;
    const ConferenceWindowContent c = BuildConferenceWindow(building, names_);
    EXPECT_TRUE(c.standings.empty());
    EXPECT_TRUE(c.results.empty());
    EXPECT_TRUE(c.coming.empty());
    EXPECT_TRUE(ConferenceGameLines(building, names_, 1, 0, 84).empty());
}

// RecordText prints wins-losses and appends ties only when they are non-zero, so "0-0" is the
// empty record.
TEST(ConferenceWindowRecord, TiesOnlyWhenThereAreAny) {
    EXPECT_EQ(RecordText(5, 2, 0), "5-2");
    EXPECT_EQ(RecordText(5, 2, 1), "5-2-1");
    EXPECT_EQ(RecordText(0, 0, 0), "0-0");
}

}  // namespace
}  // namespace elm

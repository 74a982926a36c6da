// The Awards screen: slots of each category and scope, row texts, the season it opens on and
// how the category buttons and the conference combo move it.

#include "season/awards_view.h"

#include <gtest/gtest.h>

#include "season/honours_world.h"

namespace elm {
namespace {

using AE = AwardsEntry;

// Fills one award slot in the given season. Season 0 is the newest one, which Years() lists first.
// PlayerId 1 together with a name and a school makes the slot read as won.
void Award(League& lg, int season, int slot, int last, int first, int school) {
    AwardsEntry& e =
        lg.awards_history[static_cast<std::size_t>(season)].entries[static_cast<std::size_t>(slot)];
    e[AE::PlayerId] = 1;
    e[AE::LastName] = last;
    e[AE::FirstName] = first;
    e[AE::School] = school;
}

// The fixture has three seasons of history in week 12, so the view opens on last season.
class AwardsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        league = test::BuildFixtureLeague();
        league.season_history.assign(3, SeasonHistoryRecord{});
        league.awards_history.assign(3, AwardsSeason{});
        league.header[CLeagueHeader::Week] = 12;
        names = test::NumberedNames(league);
    }
    League league;
    HonoursNames names;
};

// The league block is 5 major slots followed by five teams of 24 slots. Each conference c then has
// a 77-slot block of 5 major slots and three teams of 24. For example, conference 1's major awards
// start at 125 = 101 + 24.
TEST(AwardSlots, FirstSlotsOfTheLeagueAndOfEachConference) {
    const int league_first[] = {0, 5, 29, 53, 77, 101};
    for (int t = 0; t < kAwardCategories; ++t) EXPECT_EQ(AwardFirstSlot(t, 0), league_first[t]) << t;
    for (int c = 1; c <= 13; ++c) {
        EXPECT_EQ(AwardFirstSlot(kMajorAwards, c), 48 + 77 * c) << c;
        EXPECT_EQ(AwardFirstSlot(kFirstTeamAwards, c), 77 * c + 53) << c;
        EXPECT_EQ(AwardFirstSlot(kSecondTeamAwards, c), 77 * c + 77) << c;
        EXPECT_EQ(AwardFirstSlot(kAcademicTeamAwards, c), 77 * c + 101) << c;
    }
    // Conference 13's academic team ends exactly at kEntries. The table holds the league block
    // plus 13 conference blocks.
    EXPECT_EQ(AwardFirstSlot(kAcademicTeamAwards, 13) + 24, AwardsSeason::kEntries);
}

// Through week 20 the view opens on season 1, and from week 21 on season 0. Years() lists the
// seasons newest first.
TEST_F(AwardsViewTest, DuringTheSeasonItOpensOnLastSeasonAndAfterWeekTwentyOnThisOne) {
    EXPECT_EQ(AwardsView(league).season_shown(), 1);
    league.header[CLeagueHeader::Week] = 20;
    EXPECT_EQ(AwardsView(league).season_shown(), 1);
    league.header[CLeagueHeader::Week] = 21;
    EXPECT_EQ(AwardsView(league).season_shown(), 0);
    EXPECT_EQ(AwardsView(league).Years(), (std::vector<int>{2004, 2003, 2002}));
}

// Five rows, one for each major award slot. Names of -1 give kNoAwardGiven with a blank team. A
// winner from school 0 gets a "**" prefix. A slot never written reads kNotYetSelected.
TEST_F(AwardsViewTest, RowsShowTheWinnerOrWhyThereIsNone) {
    Award(league, 1, 0, 40, 12, 3);
    Award(league, 1, 1, -1, -1, -1);
    Award(league, 1, 2, 41, 13, 0);  // the user's school
    AwardsView view(league);
    const auto rows = view.Rows(names);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].label, "League MVP");
    EXPECT_EQ(rows[0].name, "F12 L40");
    EXPECT_EQ(rows[0].team, "School 3");
    EXPECT_EQ(rows[0].icon, 75);
    EXPECT_EQ(rows[1].name, kNoAwardGiven);
    EXPECT_EQ(rows[1].team, "");
    EXPECT_EQ(rows[2].label, "**Top Defensive Player");
    EXPECT_EQ(rows[3].label, "Top Offensive Freshman");
    EXPECT_EQ(rows[3].name, kNotYetSelected);
    // This season's awards are still to come.
    view.OnSelectYear(0);
    for (const AwardLine& r : view.Rows(names)) EXPECT_EQ(r.name, kNotYetSelected);
}

TEST_F(AwardsViewTest, TheFreshmanAndSeniorTeamsAreTheLeaguesAndAConferenceComesBackAfter) {
    AwardsView view(league);
    view.OnSelectConference(2);
    view.OnCategory(kFirstTeamAwards);
    EXPECT_EQ(view.conference_shown(), 2);
    EXPECT_TRUE(view.conference_combo_enabled());
    // The award is written after the view was built, yet Rows() shows it. Rows are read from the
    // league each time they are asked for.
    Award(league, 1, AwardFirstSlot(kFirstTeamAwards, 2), 50, 60, 1);
    EXPECT_EQ(view.Rows(names)[0].label, "Quarterback");
    EXPECT_EQ(view.Rows(names)[0].name, "F60 L50");
    // The freshman and senior teams have only league slots. The view shows conference 0 and
    // disables the combo, but keeps the chosen conference, 2, for the conference categories.
    view.OnCategory(kFreshmanTeamAwards);
    EXPECT_FALSE(view.conference_combo_enabled());
    EXPECT_EQ(view.conference_shown(), 0);
    EXPECT_EQ(view.conference_chosen(), 2);
    view.OnCategory(kSeniorTeamAwards);
    EXPECT_EQ(view.conference_shown(), 0);
    view.OnCategory(kFirstTeamAwards);
    EXPECT_EQ(view.conference_shown(), 2);
    // With a conference shown, the first major row is labelled "Conference MVP" instead of "League
    // MVP".
    view.OnCategory(kMajorAwards);
    EXPECT_EQ(view.Rows(names)[0].label, "Conference MVP");
}

// Conference 14 has no slot block, so every row reads as no award with a blank team.
TEST_F(AwardsViewTest, AConferencePastTheThirteenthHasNoAwards) {
    AwardsView view(league);
    view.OnSelectConference(14);
    for (const AwardLine& r : view.Rows(names)) {
        EXPECT_EQ(r.name, kNoAwardGiven);
        EXPECT_EQ(r.team, "");
    }
}

TEST_F(AwardsViewTest, PrintedReportNamesScopeTableAndYearAndStopsAtAnEmptyTeam) {
    Award(league, 1, 0, 40, 12, 0);
    AwardsView view(league);
    auto lines = view.PrintLines(names);
    // Eight lines: the title line, two header lines and five award rows.
    ASSERT_EQ(lines.size(), 3u + 5u);
    EXPECT_EQ(lines[0], "League-Wide Awards Major Awards for 2003");
    EXPECT_EQ(lines[2], "  Award                  Player                  Team\r\n");
    // The columns are 25, 24 and 25 wide. For example "**League MVP" (12 characters) gets 13
    // blanks and "F12 L40" (7) gets 17.
    EXPECT_EQ(lines[3], "**League MVP" + std::string(13, ' ') + "F12 L40" + std::string(17, ' ') +
                            "School 0" + std::string(17, ' ') + "\r\n");
    // The team field is empty here, so the line stops after the player column's padding.
    EXPECT_EQ(lines[4], "Top Offensive Player     Not Yet Selected        \r\n");
    view.OnSelectConference(3);
    view.OnCategory(kAcademicTeamAwards);
    // Conference index 3 prints as "Conf 2" with this fixture's names.
    EXPECT_EQ(view.PrintLines(names)[0], "Conf 2 Academic Team Awards for 2003");
}

}  // namespace
}  // namespace elm

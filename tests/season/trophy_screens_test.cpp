// The Coach and Player of the Year screens: the season each shows, the lines on its trophy and
// the winners' lists.

#include "season/trophy_screens.h"

#include <gtest/gtest.h>

#include "season/honours_world.h"

namespace elm {
namespace {

using SH = SeasonHistoryRecord;
using AE = AwardsEntry;

// The fixture keeps three history and awards blocks during the regular season. Names come from
// NumberedNames, and last name 7 is replaced by "Lee" so the tests can check a real word.
class TrophyTest : public ::testing::Test {
protected:
    void SetUp() override {
        league = test::BuildFixtureLeague();
        league.season_history.assign(3, SeasonHistoryRecord{});
        league.awards_history.assign(3, AwardsSeason{});
        league.header[CLeagueHeader::Stage] = RegularSeason;
        names = test::NumberedNames(league);
        names.last_name = [](int id) { return id == 7 ? std::string("Lee") : "L" + std::to_string(id); };
    }
    // This writes one history block's Coach of the Year fields together with the user's school in
    // that season, which is what the list shows when the user won.
    void Coach(int season, int last, int first, int school, int user_school = 0) {
        SeasonHistoryRecord& h = league.season_history[static_cast<std::size_t>(season)];
        h[SH::CoachOfYearLastName] = last;
        h[SH::CoachOfYearFirstName] = first;
        h[SH::CoachOfYearSchool] = school;
        h[SH::UserSchool] = user_school;
    }
    // Only entry 0 of an awards season is written, and the Player of the Year screens read it.
    void Player(int season, int last, int first, int school) {
        AwardsEntry& e = league.awards_history[static_cast<std::size_t>(season)].entries[0];
        e[AE::LastName] = last;
        e[AE::FirstName] = first;
        e[AE::School] = school;
    }
    League league;
    HonoursNames names;
};

// The name splits at the first space only, and a single word leaves line two empty.
TEST(CoachName, TheFirstWordGoesOnLineOneAndTheRestOnLineTwo) {
    EXPECT_EQ(SplitCoachName("Pat Lee"), (std::pair<std::string, std::string>{"Pat", "Lee"}));
    EXPECT_EQ(SplitCoachName("Pat Van Lee"), (std::pair<std::string, std::string>{"Pat", "Van Lee"}));
    EXPECT_EQ(SplitCoachName("Cher"), (std::pair<std::string, std::string>{"Cher", ""}));
}

// Block 1 is last season (2003). The glyph count shows that the digit in "F3" adds no glyph, while
// the year's four digits, the "F" and "Lee" each add one.
TEST_F(TrophyTest, TheCoachsTrophyShowsLastSeasonsWinner) {
    Coach(1, 7, 3, 4);
    const Trophy t = CoachOfYearTrophy(league, names);
    EXPECT_EQ(t.year, 2003);
    EXPECT_EQ(t.line1, "F3");
    EXPECT_EQ(t.line2, "Lee");
    ASSERT_EQ(t.glyphs.size(), 4u + 1u + 3u);  // year, "F" (the 3 is a gap), "Lee"
    EXPECT_EQ(t.glyphs[0].x, 157);
    EXPECT_EQ(t.glyphs[4].y, 221);
    EXPECT_EQ(t.glyphs[5].x, 178);  // "LEE" is 50 pixels
    EXPECT_EQ(t.glyphs[5].y, 241);
}

// The row's team comes from the block's own UserSchool (5), not from the header's present school
// (2).
TEST_F(TrophyTest, WhenTheUserWonHisNameIsEngravedAndHisSchoolOfThatSeasonListed) {
    names.coach_name = "Pat Van Lee";
    Coach(1, 0, 0, 999, 5);
    league.header[CLeagueHeader::UserSchool] = 2;  // he coaches elsewhere now
    const Trophy t = CoachOfYearTrophy(league, names);
    EXPECT_EQ(t.line1, "Pat");
    EXPECT_EQ(t.line2, "Van Lee");
    const auto rows = CoachOfYearRows(league, names);
    EXPECT_EQ(rows[0].year, "**2003");
    EXPECT_EQ(rows[0].name, "Pat Van Lee");
    EXPECT_EQ(rows[0].team, "School 5");
}

// A value of -1 in every field leaves both trophy lines empty, so only the four year glyphs
// remain.
TEST_F(TrophyTest, ASeasonWhoseWinningSchoolHadNoHeadCoachShowsDashesAndTheYearAlone) {
    Coach(1, -1, -1, -1);
    const Trophy t = CoachOfYearTrophy(league, names);
    EXPECT_EQ(t.line1, "");
    EXPECT_EQ(t.line2, "");
    EXPECT_EQ(t.glyphs.size(), 4u);
    const auto rows = CoachOfYearRows(league, names);
    EXPECT_EQ(rows[0].name, "---");
    EXPECT_EQ(rows[0].team, "---");
}

// During the regular season the list skips block 0, the season in progress. The printed rows use
// columns of 10 for the year, 25 for the coach and 25 for the team, each line ending in CRLF.
TEST_F(TrophyTest, TheCoachListHasOneRowFewerThanTheSeasonsKept) {
    Coach(1, 7, 3, 4);
    Coach(2, 8, 2, 6);
    const auto rows = CoachOfYearRows(league, names);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].year, "2002");
    EXPECT_EQ(rows[1].name, "F2 L8");
    const auto lines = CoachOfYearPrintLines(rows);
    EXPECT_EQ(lines[0], "Coach of the Year List");
    EXPECT_EQ(lines[2], "Year      Coach                    Team\r\n");
    EXPECT_EQ(lines[3],
              "2003      F3 Lee" + std::string(19, ' ') + "School 4" + std::string(17, ' ') + "\r\n");
}

// The ** marker follows the header's user school (0 here). EndSeason adds block 0 (2004) at the
// top of the list and moves the trophy to it.
TEST_F(TrophyTest, ThePlayerListStartsWithTheSeasonJustPlayedOnlyAtEndSeason) {
    Player(0, 9, 1, 0);
    Player(1, 10, 2, 1);
    Player(2, 11, 3, 0);
    auto rows = PlayerOfYearRows(league, names);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].year, "2003");
    EXPECT_EQ(rows[1].year, "**2002");
    EXPECT_EQ(PlayerOfYearTrophy(league, names).year, 2003);
    EXPECT_EQ(PlayerOfYearTrophy(league, names).line1, "F2");
    league.header[CLeagueHeader::Stage] = EndSeason;
    rows = PlayerOfYearRows(league, names);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].year, "**2004");
    EXPECT_EQ(rows[0].name, "F1 L9");
    EXPECT_EQ(rows[0].team, "School 0");
    const Trophy t = PlayerOfYearTrophy(league, names);
    EXPECT_EQ(t.year, 2004);
    EXPECT_EQ(t.glyphs[0].x, 273);
    EXPECT_EQ(PlayerOfYearPrintLines(rows)[2], "Year      Player                   Team\r\n");
}

// A league with a single block still lists that season once it reaches EndSeason.
TEST_F(TrophyTest, AtEndSeasonOfTheFirstSeasonThePlayerListHasOneRow) {
    league.season_history.resize(1);
    league.awards_history.resize(1);
    league.header[CLeagueHeader::Stage] = EndSeason;
    Player(0, 9, 1, 3);
    EXPECT_EQ(PlayerOfYearRows(league, names).size(), 1u);
    EXPECT_EQ(PlayerOfYearTrophy(league, names).line2, "L9");
}

// The marker compares each winner's school with the user's present school, so changing the header
// moves it.
TEST_F(TrophyTest, ThePlayersMarkerFollowsTheUsersPresentSchool) {
    Player(1, 10, 2, 1);
    league.header[CLeagueHeader::UserSchool] = 1;
    EXPECT_EQ(PlayerOfYearRows(league, names)[0].year, "**2003");
    league.header[CLeagueHeader::UserSchool] = 4;
    EXPECT_EQ(PlayerOfYearRows(league, names)[0].year, "2003");
}

}  // namespace
}  // namespace elm

// The week screen's edges: opening after the season's games, weeks other than the current one,
// the run button's caption and limit, the vote question, the cells the list draws and the rows
// as the command line prints them.

#include "season/week_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "season/week_world.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

class WeekListTest : public ::testing::Test {
protected:
    League& lg() { return w.world.league; }
    // `home` plays `away` at home in `week`, not yet played.
    void Meet(int home, int away, int week) {
        SE& h = lg().schedule_entry(home, week);
        SE& a = lg().schedule_entry(away, week);
        h.Clear();
        a.Clear();
        h[SE::Opponent] = away + 1;
        a[SE::Opponent] = home + 1;
        h[SE::Site] = 1;
        a[SE::Site] = 0;
        h[SE::Weather] = a[SE::Weather] = 1070;
    }
    // The home school wins 21-14; both entries carry the same game score, which marks the game as
    // played.
    void Played(int home, int away, int week) {
        Meet(home, away, week);
        SE& h = lg().schedule_entry(home, week);
        SE& a = lg().schedule_entry(away, week);
        h[SE::PointsFor] = a[SE::PointsAgainst] = 21;
        h[SE::PointsAgainst] = a[SE::PointsFor] = 14;
        h[SE::GameScore] = a[SE::GameScore] = 150;
    }
    // Week `week` is the current week, with the recruiting pass already run.
    void AtWeek(int week, int stage) {
        lg().header[CLeagueHeader::Week] = week;
        lg().header[CLeagueHeader::Stage] = stage;
        lg().header[CLeagueHeader::SchedulingStage] = week;
    }
    // True when any button that runs games is enabled. Recruiting and next-week buttons are left
    // out.
    bool AnySimulateButton(const WeekButtons& b) {
        return b.entire_week || b.entire_year || b.until_playoffs || b.selected_games || b.select_all ||
               b.remove_selections;
    }

    test::WeekWorld w;
};

// Week twenty appears as displayed_week 19, so that index counts from 0. Four schools played but
// the order holds two rows, one per game.
TEST_F(WeekListTest, OpenedAtWeekTwentyOneShowsWeekTwentyPlayedWithEverySimulateButtonOff) {
    Played(0, 1, 20);
    Played(2, 3, 20);
    AtWeek(21, EndSeason);
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    EXPECT_EQ(sim.displayed_week(), 19);
    ASSERT_EQ(sim.order().size(), 2u);
    for (const int r : sim.order()) {
        const WeekGameRow& row = sim.rows()[static_cast<std::size_t>(r)];
        EXPECT_EQ(row.sim_state, WeekGameRow::Done);
        EXPECT_EQ(row.icon, 85) << "the listing school (the visitor) lost 14-21";
    }
    const WeekButtons b = sim.buttons();
    EXPECT_FALSE(AnySimulateButton(b));
    // After the season's last games only recruiting stays open; no next week is offered.
    EXPECT_TRUE(b.recruit);
    EXPECT_FALSE(b.next);
}

// Week 5 is current. One step back shows week 4's played game; two steps forward from there show
// week 6's scheduled game. Both are other weeks, so neither list is empty and every row is state
// 2.
TEST_F(WeekListTest, PastAndFutureWeeksListEveryRowAsNotPlayable) {
    AtWeek(5, RegularSeason);
    Played(0, 1, 4);
    Meet(0, 2, 6);
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    ASSERT_TRUE(AnySimulateButton(sim.buttons()));
    for (const int step : {-1, +2}) {
        if (step < 0) {
            sim.OnPreviousWeek();
        } else {
            sim.OnNextWeek();
            sim.OnNextWeek();
        }
        SCOPED_TRACE(sim.caption());
        ASSERT_FALSE(sim.order().empty());
        for (const int r : sim.order()) EXPECT_EQ(sim.rows()[static_cast<std::size_t>(r)].sim_state, 2);
        EXPECT_FALSE(AnySimulateButton(sim.buttons()));
        // Clicking a row of another week changes nothing.
        const int first = sim.order().front();
        // A click on another week's row must not toggle it for simulation.
        sim.OnClickGame(first);
        EXPECT_EQ(sim.rows()[static_cast<std::size_t>(first)].sim_state, 2);
    }
}

// The caption names playoffs when the post-season option is 1 and bowls when it is 0. The
// run-until button is offered through week 15 and withheld from week 16, while running the whole
// week stays on.
TEST_F(WeekListTest, RunButtonCaptionFollowsThePostSeasonAndStopsAfterTheChampionshipWeek) {
    lg().header.option(GameOptions::PostSeason) = 1;
    EXPECT_STREQ(UntilButtonText(lg()), "Simulate &Until Playoffs");
    lg().header.option(GameOptions::PostSeason) = 0;
    EXPECT_STREQ(UntilButtonText(lg()), "Simulate &Until Bowls");

    struct Case {
        int week;
        bool until;
    };
    for (const Case c : {Case{1, true}, Case{15, true}, Case{16, false}, Case{20, false}}) {
        // Each case schedules a game in its own week so the dialog has a game to run.
        Meet(0, 1, c.week);
        AtWeek(c.week, RegularSeason);
        WeekSimulator& sim = w.Simulator();
        sim.OnInitDialog();
        EXPECT_EQ(sim.buttons().until_playoffs, c.until) << "week " << c.week;
        EXPECT_TRUE(sim.buttons().entire_week) << "week " << c.week;
    }
}

// A fresh world for each week keeps the first run's prompts out of the second's record. The
// opponents are again one above the school index.
TEST_F(WeekListTest, TheVoteIsAskedOnlyInWeekTwenty) {
    for (const int week : {19, 20}) {
        test::WeekWorld world;
        SE& h = world.world.league.schedule_entry(0, week);
        SE& a = world.world.league.schedule_entry(1, week);
        h.Clear();
        a.Clear();
        h[SE::Opponent] = 2;
        a[SE::Opponent] = 1;
        h[SE::Site] = 1;
        a[SE::Site] = 0;
        CLeagueHeader& header = world.world.league.header;
        header[CLeagueHeader::Week] = week;
        header[CLeagueHeader::Stage] = RegularSeason;
        header[CLeagueHeader::SchedulingStage] = week;
        WeekSimulator& sim = world.Simulator();
        sim.OnInitDialog();
        sim.OnSimulateEntireWeek();
        const auto& asked = world.world.prompt.asked();
        const bool vote = std::any_of(asked.begin(), asked.end(), [](const PromptRequest& r) {
            return r.caption == kVoteCaption && r.text == kVoteQuestion;
        });
        EXPECT_EQ(vote, week == 20) << "week " << week;
        // Running the entire week advances the header's week by one, vote or not.
        EXPECT_EQ(header[CLeagueHeader::Week], week + 1);
    }
}

// Levels 1 to 5 map to cells of 105 to 501 as shown; 0, 6 and -1 give 0. In the TV view the third
// column turns 4 into 402; in the weather view the value passes through unchanged.
TEST(WeekListCells, TelevisionCellCarriesThePictureAndTheGamesPlaceOnTheDay) {
    struct Case {
        int level, cell;
    };
    for (const Case c : {Case{0, 0}, Case{1, 105}, Case{3, 303}, Case{5, 501}, Case{6, 0}, Case{-1, 0}})
        EXPECT_EQ(TelevisionCellValue(c.level), c.cell) << c.level;
    WeekGameRow row;
    row.column_value = 4;
    EXPECT_EQ(ThirdColumnCell(row, false), 402);
    row.column_value = 1070;
    EXPECT_EQ(ThirdColumnCell(row, true), 1070);
}

// Only the third column changes with the view. The shares of all columns add up to kWeekListWhole.
TEST(WeekListCells, ColumnsShareTheListByTheView) {
    const auto tv = WeekListColumns(false);
    EXPECT_STREQ(tv[2].heading, "TV");
    EXPECT_STREQ(WeekListColumns(true)[2].heading, "Weather");
    int whole = 0;
    for (const auto& c : tv) whole += c.share;
    EXPECT_EQ(whole, kWeekListWhole);
    EXPECT_EQ(tv[1].share, 270);
}

// Two games in week 1: 0 against 1 televised at level 5, and 3 against 2 at a neutral site. Every
// other school has an open week, so exactly two rows are printed, each ending in a newline.
TEST_F(WeekListTest, CommandLineRowsFollowTheListOrder) {
    Meet(0, 1, 1);
    Meet(3, 2, 1);
    lg().schedule_entry(3, 1)[SE::Site] = lg().schedule_entry(2, 1)[SE::Site] = 9;
    lg().schedule_entry(0, 1)[SE::Level] = lg().schedule_entry(1, 1)[SE::Level] = 5;
    for (int s = 4; s < lg().num_schools(); ++s) {
        lg().schedule_entry(s, 1)[SE::Opponent] = kOpenWeek;
        lg().schedule_entry(s, 1)[SE::Site] = kOpenWeek;
    }
    AtWeek(1, SeasonBegins);
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    const std::string text = WeekListText(lg(), sim);
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // The televised game first (the list is sorted by the third column, highest first).
    const std::string first = text.substr(0, text.find('\n'));
    EXPECT_EQ(first.substr(0, 2), "0\t");
    EXPECT_NE(first.find("\taway\t5\t"), std::string::npos) << first;
    const std::string second = text.substr(text.find('\n') + 1);
    // The neutral game's row shows its level of 0 and joins the two names with " vs ".
    EXPECT_NE(second.find("\tneutral\t0\t"), std::string::npos) << second;
    EXPECT_NE(second.find(" vs "), std::string::npos) << second;
}

}  // namespace
}  // namespace elm

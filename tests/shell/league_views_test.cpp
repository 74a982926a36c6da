/*
 * Checks the tab-separated text that LeagueViewText builds for each named league view, split into
 * rows of cells by TabRows, against a fixture league with eight schools. Views that take a school
 * get its index as a third argument. An unknown view name, or a school outside 0 to 7, gives an
 * empty result.
 */
#include "shell/league_views.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fixture_league.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

TEST(LeagueViews, StandingsAndPowerHaveARowPerSchool) {
    test::FixtureWorld w(test::FixtureOptions{.recruits = 40});
    for (const char* view : {"standings", "power"}) {
        const auto text = LeagueViewText(w.engine, view);
        ASSERT_TRUE(text) << view;
        const auto rows = test::TabRows(*text);
        // A header row, then one row per school of the fixture.
        ASSERT_EQ(rows.size(), 1u + 8u) << view;
        // Every row has as many cells as the header, so no cell is dropped or added on a data row.
        for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size());
        EXPECT_EQ(rows[3][0], "2");
    }
    const auto power = test::TabRows(*LeagueViewText(w.engine, "power"));
    EXPECT_EQ(power[0].back(), "OverallRank");
    // The first data row's rank equals the engine's rank for school 0, so the rows start at school
    // 0.
    EXPECT_EQ(power[1].back(), std::to_string(w.engine.OverallRank(0)));
}

TEST(LeagueViews, RecruitsAndOneSchoolsStaff) {
    test::FixtureWorld w(test::FixtureOptions{.recruits = 40});
    const auto recruits = test::TabRows(*LeagueViewText(w.engine, "recruits"));
    EXPECT_EQ(recruits.size(), 41u);
    EXPECT_EQ(recruits[0][1], "NationalRank");

    const auto staff = test::TabRows(*LeagueViewText(w.engine, "staff", 2));
    ASSERT_EQ(staff.size(), 1u + 12u);
    EXPECT_EQ(staff[1][0], "HeadCoach");
    EXPECT_EQ(staff[2][0], "Scout1");
    EXPECT_EQ(staff[12][0], "SyndicateCoord");
    const int oc = w.league.staff_slots[2][TeamStaffSlots::OffensiveCoord];
    EXPECT_EQ(staff[10][1], std::to_string(oc));
    // Row 10 is the offensive coordinator: the slot name, the id held in staff_slots for school 2,
    // then every field of that coordinator's record.
    EXPECT_EQ(staff[10].size(), 2u + OffensiveCoordRecord::kSize);
}

TEST(LeagueViews, UnknownViewsAndSchoolsGiveNothing) {
    test::FixtureWorld w;
    EXPECT_FALSE(LeagueViewText(w.engine, "nonsense"));
    EXPECT_FALSE(LeagueViewText(w.engine, "staff", -1));
    // The fixture has eight schools, so 8 is one past the last index.
    EXPECT_FALSE(LeagueViewText(w.engine, "staff", 8));
    EXPECT_TRUE(ViewTakesSchool("staff"));
    EXPECT_FALSE(ViewTakesSchool("power"));
}

}  // namespace
}  // namespace elm

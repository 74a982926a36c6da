/*
 * Checks two shell rules. DepthChartWarning gives no text when neither scout option is on and a
 * different message for each other combination. HeadCoachDisplayOrder returns the indices of the
 * positive scores, highest first.
 */
#include "shell/command_rules.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

TEST(DepthChartWarning, OneMessagePerCombinationOfTheTwoOptions) {
    GameOptions o;
    o[GameOptions::ScoutsManageDepthCharts] = 0;
    o[GameOptions::ScoutsSetGamePlan] = 0;
    EXPECT_FALSE(DepthChartWarning(o).has_value());

    o[GameOptions::ScoutsManageDepthCharts] = 1;
    ASSERT_TRUE(DepthChartWarning(o).has_value());
    EXPECT_TRUE(DepthChartWarning(o)->starts_with(
        "You have the game options set to have your scouts manage your depth chart"));

    o[GameOptions::ScoutsSetGamePlan] = 1;
    EXPECT_TRUE(DepthChartWarning(o)->find("both your game plan and your depth chart") !=
                std::string_view::npos);

    o[GameOptions::ScoutsManageDepthCharts] = 0;
    EXPECT_TRUE(DepthChartWarning(o)->starts_with(
        "You have the game options set to have your scouts manage your game plan"));
    EXPECT_TRUE(DepthChartWarning(o)->ends_with("from the Game Options command on the Game Menu."));
}

TEST(HeadCoachDisplayOrder, HighestFirstLowerEntryOnTiesOnlyScoresAboveZero) {
    EXPECT_TRUE(HeadCoachDisplayOrder({0, 0, 0, 0, 0, 0, 0, 0}).empty());
    // The 9 at index 2 leads, the two 5s follow in index order 0 then 3, and the 1 at index 6
    // comes last, while the zeros and the -3 are dropped.
    EXPECT_EQ(HeadCoachDisplayOrder({5, 0, 9, 5, -3, 0, 1, 0}), (std::vector<int>{2, 0, 3, 6}));
    EXPECT_EQ(HeadCoachDisplayOrder({7, 7}), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace elm

/*
 * Chooses the scouts warning shown before the depth-chart and game-plan screens, and orders the
 * head coaches' records for display; both functions depend only on their arguments.
 */
#include "shell/command_rules.h"

#include <algorithm>
#include <numeric>

namespace elm {
namespace {

constexpr std::string_view kDepthChartOnly =
    "You have the game options set to have your scouts manage your depth chart during the season. Any "
    "changes you make to the depth charts will be reset by the scouting staff prior to your next game. In "
    "order to set the depth charts yourself, you need to turn this option off from the Game Options command "
    "on the Game Menu.";
constexpr std::string_view kBoth =
    "You have the game options set to have your scouts manage both your game plan and your depth chart "
    "during the season. Any changes you make using these screens will be reset by the scouting staff prior "
    "to your next game. In order to set the depth charts and game plan yourself, you need to turn off one "
    "or both of these options from the Game Options command on the Game Menu.";
constexpr std::string_view kGamePlanOnly =
    "You have the game options set to have your scouts manage your game plan during the season. "
    "Any changes you make to the game plan will be reset by the scouting staff prior to your next game. "
    "In order to set the game plan yourself, you need to turn this option off from the Game Options command on the Game Menu.";

}  // namespace

std::optional<std::string_view> DepthChartWarning(const GameOptions& options) {
    // Only a word equal to 1 counts as on. The single-option texts also need the other word to be
    // exactly 0, so a pair such as 1 and 2 gives no warning.
    const bool depth = options[GameOptions::ScoutsManageDepthCharts] == 1;
    const bool plan = options[GameOptions::ScoutsSetGamePlan] == 1;
    if (depth && plan) return kBoth;
    if (depth && options[GameOptions::ScoutsSetGamePlan] == 0) return kDepthChartOnly;
    if (plan && options[GameOptions::ScoutsManageDepthCharts] == 0) return kGamePlanOnly;
    return std::nullopt;
}

std::vector<int> HeadCoachDisplayOrder(const std::vector<int32_t>& scores) {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
        if (scores[static_cast<std::size_t>(i)] > 0) order.push_back(i);
    }
    // The stable sort on score, highest first, keeps entry order among ties. Example: scores {5,
    // 0, 9, 5} keep entries 0, 2 and 3 and order them 2, 0, 3.
    std::stable_sort(order.begin(), order.end(), [&scores](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    return order;
}

}  // namespace elm

#pragma once
// Rules of the view's command handlers that come before a screen opens.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "files/game_options.h"

namespace elm {

// New Game while a game is open.
inline constexpr const char* kNewGameConfirmText =
    "Starting a new game will end your current game. Are you sure you want a new beginning?";
inline constexpr const char* kNewGameConfirmCaption = "Start New Game";

inline constexpr std::string_view kScoutsHandlingCaption = "Scouts Handling Depth Chart";

// The warning shown before the depth-chart and game-plan screens when the scouts manage either
// for the player (option words 3 and 17); nothing when neither is on.
std::optional<std::string_view> DepthChartWarning(const GameOptions& options);

// Display order of the head coaches' records: entries with a score above 0, highest first,
// the lower entry first on equal scores. `scores` are the entries' scores in entry order.
std::vector<int> HeadCoachDisplayOrder(const std::vector<int32_t>& scores);

}  // namespace elm

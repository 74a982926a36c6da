#pragma once
// Everything the game reads before its window exists. A fatal data error is shown as a message
// box with an error icon and ends the program with exit code 1 before any window is shown.

#include <functional>
#include <optional>

#include "platform/prompt.h"

namespace elm {

// Runs `load`; returns the exit code when it failed with a fatal data error, nothing otherwise.
std::optional<int> RunStartupLoader(const std::function<void()>& load, Prompt& prompt);

}  // namespace elm

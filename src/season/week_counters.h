#pragma once
// The game-log and box-score counters around one opening of the week screen, the same for the
// window's Simulate Games and the command line's sim: where the week starts numbering its files,
// how it keeps the settings file's counters ahead of them while it plays, and what the settings
// take back when it closes.

#include <cstdint>
#include <functional>

#include "files/settings_file.h"
#include "season/week_simulator.h"

namespace elm {

// Writes the settings given over the settings file; when the system does not replace it, tells the
// player so and returns false.
using SettingsWriter = std::function<bool(const Settings&)>;

// Gives `setup` the settings' counters and the open game's index counts, and a keep_counters
// that writes the counters it is given to the settings file through `write` (the rest of
// `settings` as it is at that moment). `settings` outlives the week.
void SetUpWeekCounters(WeekSetup& setup, const Settings& settings, int32_t game_log_count,
                       int32_t box_score_count, SettingsWriter write);

// Takes the week's counters and index counts back into `setup` when the screen closes. When the
// counters moved, or the week wrote counters ahead of them, `settings` takes them and the result
// is true: the caller writes the settings file, so that every later write of it (the year end's
// too) carries the counters in use.
bool TakeBackWeekCounters(const WeekSimulator& week, WeekSetup& setup, Settings& settings);

}  // namespace elm

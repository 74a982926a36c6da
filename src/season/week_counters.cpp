/*
 * Moves the game-log and box-score counters between the settings and a WeekSetup.
 * SetUpWeekCounters seeds the setup before the week plays and installs a keep_counters callback.
 * TakeBackWeekCounters copies the week's final counters and counts back into the setup when the
 * screen closes.
 */
#include "season/week_counters.h"

#include <utility>

namespace elm {

void SetUpWeekCounters(WeekSetup& setup, const Settings& settings, int32_t game_log_count,
                       int32_t box_score_count, SettingsWriter write) {
    setup.game_log_counter = settings.game_log_counter;
    setup.box_score_counter = settings.box_score_counter;
    setup.game_log_count = game_log_count;
    setup.box_score_count = box_score_count;
    // The callback keeps a pointer rather than a copy, so each write starts from the settings as
    // they are at that moment.
    const Settings* current = &settings;
    setup.keep_counters = [current, write = std::move(write)](int32_t game_log_counter,
                                                              int32_t box_score_counter) {
        Settings kept = *current;
        kept.game_log_counter = game_log_counter;
        kept.box_score_counter = box_score_counter;
        return write(kept);
    };
}

bool TakeBackWeekCounters(const WeekSimulator& week, WeekSetup& setup, Settings& settings) {
    const WeekSetup& after = week.setup();
    setup.game_log_counter = after.game_log_counter;
    setup.box_score_counter = after.box_score_counter;
    setup.game_log_count = after.game_log_count;
    setup.box_score_count = after.box_score_count;
    // There is nothing to write when both counters are unchanged and the week never wrote counters
    // ahead.
    if (setup.game_log_counter == settings.game_log_counter &&
        setup.box_score_counter == settings.box_score_counter && !week.counters_kept())
        return false;
    settings.game_log_counter = setup.game_log_counter;
    settings.box_score_counter = setup.box_score_counter;
    return true;
}

}  // namespace elm

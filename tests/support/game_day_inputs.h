#pragma once
// What the week hands the game-day screen for the test games between fixture schools 0 and 1:
// both files on, numbered 42 (game log) and 7 (box score), written into `folder`.

#include <filesystem>

#include "sim/game_day.h"

namespace elm::test {

inline GameDayInputs GameDayInputsFor(const std::filesystem::path& folder, bool watched) {
    GameDayInputs in;
    in.setup.teams = {0, 1};
    in.setup.week = 3;
    in.setup.names = {"Home College", "Visiting State"};
    in.setup.abbreviations = {"HOME", "VIS"};
    in.setup.watched = watched;
    in.setup.game_log_on = true;
    in.setup.box_score_on = true;
    in.setup.timer_interval = 1500;
    in.setup.attendance[0] = 412;
    in.setup.attendance[1] = 500;
    in.folder = folder;
    in.log_number = 42;
    in.box_number = 7;
    in.site_line = "Home Field";
    in.title_line = "Week 3, 2026";
    return in;
}

}  // namespace elm::test

#pragma once
// What the main view knows about the program's state beside the league itself: whether a
// game is open and saved, whether saved games exist, what the open game's index files hold,
// and which picture and windows are showing.

#include <cstdint>

namespace elm {

struct ViewState {
    bool game_open = false;
    bool saved_games_exist = false;
    bool named = false;           // the open game has been saved or loaded under a key
    int32_t game_log_count = 0;   // entries of the open game's game-log index
    int32_t box_score_count = 0;  // entries of its box-score index
    int background = 0;           // 0 the picture without a game, 1 the one behind an open game
    bool email_window_shown = true;
    bool conference_window_shown = true;

    bool has_game_log_index() const { return game_log_count > 0; }
    bool has_box_score_index() const { return box_score_count > 0; }
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

}  // namespace elm

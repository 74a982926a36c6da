#pragma once
// What every recruiting screen is opened with: the open game and its engine, the program's
// prompt, the colour scheme, the names it shows and where the pictures are. The opener loads
// the name libraries before the first screen opens, so a missing one ends the program before
// any window is up, and the screens opened from it share them.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "platform/prompt.h"
#include "recruiting/recruiting_board.h"

class QWidget;

namespace elm {

struct RecruitingScreenContext {
    League* league = nullptr;
    CLeagueEngine* engine = nullptr;  // the game's own, made with `league`
    Prompt* prompt = nullptr;
    const CColorScheme* scheme = nullptr;
    RecruitingNames names;
    std::filesystem::path install;
    // Staff Member on one scout (scout-table index), from the Scout's Opinion page; unset, the
    // page opens nothing.
    std::function<void(QWidget* parent, int scout)> open_scout;
};

}  // namespace elm

#pragma once
// Recruiting screens: the board, recruit and high-school pages, All-Country, class
// rankings and Top 100.

#include <memory>

#include "screens/recruiting/recruiting_screen_context.h"

namespace elm {

class CMainFrame;

void InstallRecruitingScreenHandlers(CMainFrame& frame);

// Everything a recruiting screen is opened with. The six name libraries are loaded here, before
// any window opens, so a missing one ends the program as the game's data errors do. Null when
// no game is open.
std::unique_ptr<RecruitingScreenContext> MakeRecruitingScreenContext(CMainFrame& frame);

}  // namespace elm

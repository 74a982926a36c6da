#pragma once
// Recruiting screens: the board, recruit and high-school pages, All-Country, class
// rankings and Top 100.

namespace elm {

class CMainFrame;

void InstallRecruitingScreenHandlers(CMainFrame& frame);

}  // namespace elm

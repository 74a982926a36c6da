#pragma once
// Team menu: the Select Screen with the game plans and depth charts.

namespace elm {

class CMainFrame;

void InstallTeamPlanHandlers(CMainFrame& frame);

}  // namespace elm

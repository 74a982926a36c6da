#pragma once
// Team menu: the roster, Player Information, Manage Player and Roster Strength.

namespace elm {

class CMainFrame;

void InstallRosterHandlers(CMainFrame& frame);

}  // namespace elm

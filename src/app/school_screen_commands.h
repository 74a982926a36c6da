#pragma once
// College menu and history: ticket prices, revenue, academics, time management, your
// record, past rankings, team and bowl history.

namespace elm {

class CMainFrame;

void InstallSchoolScreenHandlers(CMainFrame& frame);

}  // namespace elm

#pragma once
// Records menu statistics: Team vs Team (and the season statistics screens as they come).

namespace elm {

class CMainFrame;

void InstallStatisticsHandlers(CMainFrame& frame);

}  // namespace elm

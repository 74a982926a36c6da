#pragma once
// The statistics screens: Team vs Team Records, Team Statistics and Individual Statistics.

namespace elm {

class CMainFrame;

void InstallStatisticsHandlers(CMainFrame& frame);

}  // namespace elm

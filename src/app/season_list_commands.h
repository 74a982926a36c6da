#pragma once
// Season menu lists: the schedule viewer, standings, power ratings and polls.

namespace elm {

class CMainFrame;

void InstallSeasonListHandlers(CMainFrame& frame);

}  // namespace elm

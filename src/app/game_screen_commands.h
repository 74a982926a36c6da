#pragma once
// Season / Box Scores, Season / Game Logs and View / Instant Replay in the main window.

namespace elm {

class CMainFrame;

void InstallGameScreenHandlers(CMainFrame& frame);

}  // namespace elm

#pragma once
// Progress menu: the week dialog, End Season to Pre-Season, the scheduling dialog;
// the conference window's content.

namespace elm {

class CMainFrame;

void InstallProgressHandlers(CMainFrame& frame);

}  // namespace elm

#pragma once
// Records / Record Book (Ctrl+B) in the main window.

namespace elm {

class CMainFrame;

void InstallRecordBookHandler(CMainFrame& frame);

}  // namespace elm

#pragma once
// Records / Tarnwick Champions: the national champion's trophy and the champions list.

namespace elm {

class CMainFrame;

void InstallChampionsHandler(CMainFrame& frame);

}  // namespace elm

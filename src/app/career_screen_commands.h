#pragma once
// Coaching screens: opportunities, grades, staff, coaches and the two halls of fame.

namespace elm {

class CMainFrame;

void InstallCareerScreenHandlers(CMainFrame& frame);

}  // namespace elm

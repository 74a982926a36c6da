#include "app/team_plan_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallTeamPlanHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

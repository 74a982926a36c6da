#include "app/roster_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallRosterHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

#include "app/recruiting_screen_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallRecruitingScreenHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

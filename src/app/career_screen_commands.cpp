#include "app/career_screen_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallCareerScreenHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

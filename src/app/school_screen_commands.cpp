#include "app/school_screen_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallSchoolScreenHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

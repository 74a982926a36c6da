#include "app/progress_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallProgressHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

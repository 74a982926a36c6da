#include "app/honours_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallHonoursHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

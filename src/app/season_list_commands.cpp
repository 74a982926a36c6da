#include "app/season_list_commands.h"

#include "app/main_frame.h"

namespace elm {

void InstallSeasonListHandlers(CMainFrame& frame) { (void)frame; }

}  // namespace elm

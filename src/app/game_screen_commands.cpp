/*
 * Installs the handlers for the box score and game log choosers and for instant replay. The two
 * choosers get the index file named from the open game's base with ".fbo" or ".flo" and the
 * universe folder holding the text files. Instant replay gets only the install folder and the
 * colour scheme. Each dialog runs modally over the frame.
 */
#include "app/game_screen_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game.h"
#include "screens/sim/choose_game_text_dlg.h"
#include "screens/sim/instant_replay_dlg.h"
#include "shell/command_table.h"

namespace elm {

void InstallGameScreenHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    // The index files sit beside the open game; the text files in the universe folder.
    frame.SetHandler(cmd::kBoxScores, [f] {
        CFootball& view = *f->view();
        CChooseBoxScoreDlg dlg(SavedGamePath(view.names().current_base, ".fbo"), view.folders().universe,
                               view.color_scheme(), f->prompt(), f);
        dlg.exec();
    });
    frame.SetHandler(cmd::kGameLogs, [f] {
        CFootball& view = *f->view();
        CChooseLogFileDlg dlg(SavedGamePath(view.names().current_base, ".flo"), view.folders().universe,
                              view.color_scheme(), f->prompt(), f);
        dlg.exec();
    });
    frame.SetHandler(cmd::kInstantReplay, [f] {
        // Takes no game files, so this handler reads neither the league nor the saved-game names.
        CInstantReplayDlg dlg(f->view()->folders().install, f->view()->color_scheme(), f);
        dlg.exec();
    });
}

}  // namespace elm

/*
 * Installs the Champions command, which shows nothing when no league is open. Otherwise it builds
 * the school names with the elite schools named after their cities, loads the letters picture from
 * the install folder, and runs the national champion dialog modally over the frame.
 */
#include "app/champions_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "screens/records/national_champion_dlg.h"
#include "shell/command_table.h"
#include "ui/artwork.h"
#include "ui/artwork_honours.h"

namespace elm {

void InstallChampionsHandler(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kChampions, [f] {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return;
        // A copy, so renaming the elite schools leaves the universe's list untouched.
        TeamNames schools = view.universe().schools;
        NameEliteSchoolsAfterCities(*league, view.universe().cities, schools);
        const QPixmap letters =
            QPixmap::fromImage(art::PictureFile(view.folders().install, "letters.bmp", art::kLetters));
        CNationalChampionDlg dlg(*league, schools.names, &view.color_scheme(), letters, f);
        dlg.exec();
    });
}

}  // namespace elm

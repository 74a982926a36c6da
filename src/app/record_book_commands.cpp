#include "app/record_book_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "screens/records/record_book_pages.h"
#include "shell/command_table.h"
#include "ui/tarn_prop.h"
#include "ui/wait_cursor.h"

namespace elm {

void InstallRecordBookHandler(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kRecordBook, [f] {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return;
        // The five pages take a moment to build and fill: the hourglass until the sheet is up.
        WaitCursor wait;
        // The pages show copies: the names of this game's schools (its elite schools named
        // after their cities) and of the conferences.
        TeamNames schools = view.universe().schools;
        NameEliteSchoolsAfterCities(*league, view.universe().cities, schools);
        RecordBookSources sources;
        sources.book = &league->record_book;
        sources.scheme = &view.color_scheme();
        sources.schools = league->num_schools();
        sources.school_names = schools.names;
        sources.school_abbrevs = schools.abbrevs;
        sources.conference_names = view.universe().conferences.names;
        sources.libraries = view.name_libraries();
        RecordBookSheet sheet(sources, f);
        wait.ReleaseOnShow(sheet.sheet());
        sheet.Run();
        sheet.ThrowIfFailed();
    });
}

}  // namespace elm

#include "app/statistics_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "records/dialogs/team_stats_dlg.h"
#include "records/dialogs/team_vs_team_dlg.h"
#include "shell/command_table.h"

namespace elm {

void InstallStatisticsHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kTeamVsTeam, [f] {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return;
        // The schedule a double-click opens shows the standings and power ratings of now.
        view.engine().ComputeStandings();
        view.engine().ComputePowerRatings();
        TeamNames schools = view.universe().schools;
        NameEliteSchoolsAfterCities(*league, view.universe().cities, schools);
        CTeamVsTeamDlg dlg(*league, schools.names, view.universe().conferences.names, &view.color_scheme(),
                           f);
        dlg.on_open_schedule = [f, &dlg](int school) {
            if (f->links().schedule) f->links().schedule(&dlg, school);
        };
        dlg.exec();
    });
    frame.SetHandler(cmd::kTeamStats, [f] {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return;
        // The schedule a double-click opens shows the standings and power ratings of now.
        view.engine().ComputeStandings();
        view.engine().ComputePowerRatings();
        TeamNames schools = view.universe().schools;
        NameEliteSchoolsAfterCities(*league, view.universe().cities, schools);
        CTeamStatsDlg dlg(*league, schools.names, view.universe().conferences.names, &view.color_scheme(), f);
        dlg.on_open_schedule = [f, &dlg](int school) {
            if (f->links().schedule) f->links().schedule(&dlg, school);
        };
        dlg.exec();
    });
}

}  // namespace elm

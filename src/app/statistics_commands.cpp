#include "app/statistics_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "screens/records/individual_stats_dlg.h"
#include "screens/records/team_stats_dlg.h"
#include "screens/records/team_summary_dlg.h"
#include "screens/records/team_vs_team_dlg.h"
#include "season/power_ratings_view.h"
#include "shell/command_table.h"

namespace elm {

namespace {

// Every statistics screen shows the standings and power ratings as they stand when it opens,
// and names the elite schools after their cities; returns the school names to show.
TeamNames RankLeagueAndNameSchools(CFootball& view) {
    League& league = *view.league();
    CLeagueEngine& engine = view.engine();
    engine.ComputeStandings();
    engine.ComputePowerRatings();
    TeamNames schools = view.universe().schools;
    NameEliteSchoolsAfterCities(league, view.universe().cities, schools);
    return schools;
}

// Individual Statistics over the rankings of now. The name libraries are read while the screen
// builds its display names; one that cannot be loaded is fatal.
void OpenIndividualStats(CMainFrame* f) {
    CFootball& view = *f->view();
    const League* league = view.league();
    if (league == nullptr) return;
    const TeamNames schools = RankLeagueAndNameSchools(view);
    const IndividualStatsNames names{schools.names, schools.abbrevs, view.universe().conferences.names,
                                     view.name_libraries().Reader(NameLibraryKind::FirstNames),
                                     view.name_libraries().Reader(NameLibraryKind::LastNames)};
    CIndividualStatsDlg dlg(*league, names, &view.color_scheme(), f);
    dlg.on_open_player = [f](QWidget* parent, const std::vector<int>& players, int index) {
        return f->links().player_info ? f->links().player_info(parent, players, index) : false;
    };
    dlg.exec();
}

}  // namespace

void InstallStatisticsHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kTeamVsTeam, [f] {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return;
        // The schedule a double-click opens shows the standings and power ratings of now.
        const TeamNames schools = RankLeagueAndNameSchools(view);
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
        const TeamNames schools = RankLeagueAndNameSchools(view);
        CTeamStatsDlg dlg(*league, schools.names, view.universe().conferences.names, &view.color_scheme(), f);
        dlg.on_open_schedule = [f, &dlg](int school) {
            if (f->links().schedule) f->links().schedule(&dlg, school);
        };
        dlg.exec();
    });
    frame.SetHandler(cmd::kTeamSummary, [f] {
        CFootball& view = *f->view();
        League* league = view.league();
        if (league == nullptr) return;
        // The ranks shown are the power ratings as they stand when the screen opens.
        const TeamNames schools = RankLeagueAndNameSchools(view);
        std::vector<int> ranks;
        for (const PowerRatingRow& r : PowerRatingRows(view.engine(), league->num_schools()))
            ranks.push_back(r.coach_place);
        // Loaded before the screen opens, so a missing library ends the program from here.
        CTeamSummaryDlg dlg(*league, schools.names, schools.abbrevs, std::move(ranks),
                            view.name_libraries().Reader(NameLibraryKind::LastNames), view.color_scheme(), f);
        dlg.on_open_player = [f](QWidget* parent, const std::vector<int>& players, int index) {
            return f->links().player_info ? f->links().player_info(parent, players, index) : false;
        };
        dlg.on_open_schedule = [f](QWidget* parent, int school) {
            if (f->links().schedule) f->links().schedule(parent, school);
        };
        dlg.exec();
    });
    frame.SetHandler(cmd::kIndividualStats, [f] { OpenIndividualStats(f); });
}

}  // namespace elm

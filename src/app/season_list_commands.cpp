/*
 * Hooks the Season menu lists into the main frame and publishes the frame's schedule link. Every
 * list first recomputes standings and power ratings through RankLeague, so it shows the rankings
 * of the moment. Every handler returns quietly when no game is open.
 */
#include "app/season_list_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "screens/season/power_ratings_dlg.h"
#include "screens/season/schedule_dlg.h"
#include "screens/season/standings_dlg.h"
#include "shell/command_table.h"
#include "shell/new_league_files.h"

namespace elm {

namespace {

// Every school's name as the week engine names them: the regular schools and the elite
// schools named after their cities.
std::vector<std::string> SchoolNames(CFootball& view, const League& league) {
    const TeamNames& table = view.startup().game_schools;
    // The startup table is used when it has at least one name per school; a shorter one, say 100
    // names for 120 schools, is rebuilt with the elite schools named after their cities.
    if (table.count() >= league.num_schools()) return table.names;
    return SchoolNameTable(league, view.universe().schools, view.universe().cities).names;
}

// The lists show the rankings as they stand when the command is chosen.
std::vector<PowerRatingRow> RankLeague(CFootball& view) {
    CLeagueEngine& engine = view.engine();
    // Standings first, then power ratings; the rows are read only after both are computed.
    engine.ComputeStandings();
    engine.ComputePowerRatings();
    return PowerRatingRows(engine, view.league()->num_schools());
}

std::vector<int> CoachPlaces(const std::vector<PowerRatingRow>& rows) {
    std::vector<int> places;
    places.reserve(rows.size());
    // One place per row, in the rows' own order.
    for (const PowerRatingRow& r : rows) places.push_back(r.coach_place);
    return places;
}

void OpenSchedule(CMainFrame* f, QWidget* parent, int school) {
    CFootball& view = *f->view();
    const League* league = view.league();
    if (league == nullptr) return;
    // Ranks are recomputed on every open, including opens through the link, so a schedule never
    // shows stale places.
    const std::vector<int> places = CoachPlaces(RankLeague(view));
    CScheduleDlg dlg(*league, SchoolNames(view, *league), places, view.color_scheme(), school, parent);
    dlg.exec();
}

}  // namespace

void InstallSeasonListHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kSchedules, [f] {
        const League* league = f->view()->league();
        if (league == nullptr) return;
        // From the menu the viewer opens on the user's school, taken from the league header.
        OpenSchedule(f, f, league->header[CLeagueHeader::UserSchool]);
    });
    frame.SetHandler(cmd::kStandings, [f] {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return;
        const std::vector<PowerRatingRow> rows = RankLeague(view);
        CStandingsDlg dlg(*league, CurrentStandings(view.engine(), league->num_schools()),
                          SchoolNames(view, *league), view.universe().conferences, CoachPlaces(rows),
                          view.color_scheme(), f);
        dlg.exec();
    });
    frame.SetHandler(cmd::kPowerRatings, [f] {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return;
        CPowerRatingsDlg dlg(*league, RankLeague(view), SchoolNames(view, *league),
                             view.universe().conferences.abbrevs, view.color_scheme(), f);
        dlg.exec();
    });
    // Other screens open a school's schedule on a double-click; the ranks are the poll's as it stands.
    frame.links().schedule = [f](QWidget* parent, int school) { OpenSchedule(f, parent, school); };
}

}  // namespace elm

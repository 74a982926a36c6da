/*
 * Hooks the College menu and history commands into the main frame. Each command runs through
 * with_game, so it does nothing while no game is open. Each opener builds one modal dialog from
 * the view's league, color scheme and school names, then runs it. Time Management alone writes
 * back, saving changed values into the program settings. Past Rankings recomputes standings and
 * power ratings first and sends schedule double-clicks through the frame's schedule link.
 */
#include "app/school_screen_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "career/academic_reputations.h"
#include "files/program_settings.h"
#include "screens/career/academic_reputations_dlg.h"
#include "screens/career/revenue_dlgs.h"
#include "screens/career/ticket_prices_dlg.h"
#include "screens/career/time_management_dlg.h"
#include "screens/career/your_record_dlg.h"
#include "screens/records/past_rankings_dlg.h"
#include "screens/records/team_history_dlgs.h"
#include "shell/command_table.h"
#include "shell/new_league_files.h"

namespace elm {

namespace {

// The names the screens show: every school of this game, its elite schools named after their
// home cities, as the week's screens name them.
std::vector<std::string> SchoolNames(CFootball& view) {
    // Dereferences the league, so it is only called from openers that with_game has already
    // checked.
    return SchoolNameTable(*view.league(), view.universe().schools, view.universe().cities).names;
}

void OpenTicketPrices(CMainFrame* f) {
    CFootball& view = *f->view();
    League& league = *view.league();
    // The state names are read before the screen opens: a missing library ends the program
    // there, not inside the screen's event loop.
    const auto states = view.name_libraries().Library(NameLibraryKind::StateNames);
    const std::vector<std::string>& cities = view.universe().cities.names;
    // Captures by reference, so it is valid only while this function's locals live, which the
    // modal exec covers. The home city field is 1-based: a value of 1 names cities[0], and 0 or a
    // school out of range yields an empty city in front of the state.
    auto home_town = [&league, &states, &cities](int school) {
        const int city = school >= 0 && school < league.num_schools()
                             ? league.school(school)[SchoolRecord::HomeCity] - 1
                             : -1;
        const std::string name =
            city >= 0 && city < static_cast<int>(cities.size()) ? cities[static_cast<std::size_t>(city)] : "";
        return name + ", " + states->String(TicketPricing::HomeStateStringId(league, school));
    };
    CTicketPricesDlg dialog(league, view.color_scheme(), SchoolNames(view), home_town, f->prompt(), f);
    dialog.exec();
}

void OpenFinancialReport(CMainFrame* f) {
    CFootball& view = *f->view();
    CRevenueSummaryDlg dialog(*view.league(), view.color_scheme(), SchoolNames(view), f);
    dialog.exec();
}

void OpenAcademicReputations(CMainFrame* f) {
    CFootball& view = *f->view();
    const NameLibraries& libraries = view.name_libraries();
    std::vector<std::string> subjects;
    // Subject k reads library entry kFirstSubjectString + k, so k = 0 reads the first subject
    // string itself.
    for (int k = 0; k < AcademicReputations::kSubjects; ++k)
        subjects.push_back(libraries.MajorName(k + AcademicReputations::kFirstSubjectString));
    CAcademicReputationsDlg dialog(*view.league(), view.color_scheme(), SchoolNames(view),
                                   std::move(subjects), f);
    dialog.exec();
}

void OpenTimeManagement(CMainFrame* f) {
    CFootball& view = *f->view();
    Settings& settings = view.settings();
    CTimeManagementOverviewDlg dialog(*view.league(), view.color_scheme(), settings.time_management,
                                      f->prompt(), f);
    dialog.exec();
    // Cancelling, or leaving the values as they were, changes neither the settings nor the stored
    // file.
    if (!dialog.changed()) return;
    // The values typed become the defaults the screen shows next time.
    settings.time_management = dialog.values();
    // The whole program settings record is written through the view's output, with the frame's
    // prompt passed along.
    view.program_settings().Write(view.output(), f->prompt());
}

void OpenCoachingBreakdown(CMainFrame* f) {
    CFootball& view = *f->view();
    const League& league = *view.league();
    CYourRecordDlg dialog(league, view.color_scheme(), SchoolNames(view), league.coach_name.str(), f);
    dialog.exec();
}

void OpenPastRankings(CMainFrame* f) {
    CFootball& view = *f->view();
    // The schedule a double-click opens shows the standings and power ratings of now.
    view.engine().ComputeStandings();
    view.engine().ComputePowerRatings();
    CPastRankingsDlg dialog(*view.league(), view.color_scheme(), SchoolNames(view), f);
    // The link is looked up on each double-click, not when the dialog opens, so an unset link
    // simply does nothing.
    dialog.on_open_schedule = [f](QWidget* parent, int school) {
        if (f->links().schedule) f->links().schedule(parent, school);
    };
    dialog.exec();
}

void OpenTeamPerformances(CMainFrame* f) {
    CFootball& view = *f->view();
    CTeamHistoryDlg dialog(*view.league(), view.color_scheme(), SchoolNames(view),
                           view.universe().bowls.names, f);
    dialog.exec();
}

}  // namespace

void InstallSchoolScreenHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    // Wraps a plain opener so the open-game check happens each time the command runs, not once at
    // install.
    const auto with_game = [f](void (*open)(CMainFrame*)) {
        return [f, open] {
            if (f->view()->league() != nullptr) open(f);
        };
    };
    frame.SetHandler(cmd::kTicketPrices, with_game(&OpenTicketPrices));
    frame.SetHandler(cmd::kFinancialReport, with_game(&OpenFinancialReport));
    frame.SetHandler(cmd::kAcademicReputations, with_game(&OpenAcademicReputations));
    frame.SetHandler(cmd::kTimeManagement, with_game(&OpenTimeManagement));
    frame.SetHandler(cmd::kCoachingBreakdown, with_game(&OpenCoachingBreakdown));
    frame.SetHandler(cmd::kPastRankings, with_game(&OpenPastRankings));
    frame.SetHandler(cmd::kTeamPerformances, with_game(&OpenTeamPerformances));
}

}  // namespace elm

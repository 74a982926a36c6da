/*
 * Builds the context every recruiting screen opens with, and registers the commands and frame
 * links that open those screens. Each command or link makes a new context from the current view,
 * so a screen sees the league as it is at that moment, and nothing opens when no game is loaded.
 * Only the recruiting board's settings persist from one opening to the next.
 */
#include "app/recruiting_screen_commands.h"

#include <memory>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "screens/recruiting/high_school_dlg.h"
#include "screens/recruiting/recruit_info_dlg.h"
#include "screens/recruiting/recruiting_dlg.h"
#include "screens/recruiting/recruiting_lists_dlg.h"
#include "shell/command_table.h"

namespace elm {

// Null without a league; otherwise the school name and abbreviation lists get one entry per league
// school, in league order.
std::unique_ptr<RecruitingScreenContext> MakeRecruitingScreenContext(CMainFrame& frame) {
    CFootball& view = *frame.view();
    League* league = view.league();
    if (league == nullptr) return nullptr;
    auto context = std::make_unique<RecruitingScreenContext>();
    context->league = league;
    context->engine = &view.engine();
    context->prompt = &frame.prompt();
    context->scheme = &view.color_scheme();
    context->install = view.folders().install;
    context->names = RecruitingLibraryNames(view.name_libraries());
    RecruitingNames& names = context->names;
    // This game's school names: its elite schools are named after their cities.
    TeamNames schools = view.universe().schools;
    NameEliteSchoolsAfterCities(*league, view.universe().cities, schools);
    // A school beyond the universe's table gets empty strings; a name longer than 29 characters
    // keeps only its first 29, so a 35-character name loses its last six.
    for (int s = 0; s < league->num_schools(); ++s) {
        const bool known = s < schools.count();
        std::string name = known ? schools.names[static_cast<std::size_t>(s)] : std::string();
        if (name.size() > 29) name.resize(29);
        names.school_names.push_back(name);
        names.school_abbrevs.push_back(known ? schools.abbrevs[static_cast<std::size_t>(s)] : std::string());
    }
    // The scout's report opens Staff Member on the one scout who wrote it.
    CMainFrame* f = &frame;
    // Does nothing when no Staff Member screen is linked; otherwise it opens that one scout at
    // position 0 of a one-entry list.
    context->open_scout = [f](QWidget* parent, int scout) {
        if (f->links().staff_member) f->links().staff_member(parent, {StaffRef{StaffKind::Scout, scout}}, 0);
    };
    return context;
}

namespace {
std::unique_ptr<RecruitingScreenContext> MakeContext(CMainFrame& frame) {
    return MakeRecruitingScreenContext(frame);
}
}  // namespace

void InstallRecruitingScreenHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kAllCountry, [f] {
        const auto context = MakeContext(*f);
        if (!context) return;
        CAllCountryTeamDlg dlg(*context, f);
        dlg.exec();
    });
    frame.SetHandler(cmd::kElmToday, [f] {
        const auto context = MakeContext(*f);
        if (!context) return;
        CRecruitRankingsDlg dlg(*context, f);
        dlg.exec();
    });
    frame.SetHandler(cmd::kTopHighSchools, [f] {
        const auto context = MakeContext(*f);
        if (!context) return;
        CTopHighSchoolsDlg dlg(*context, f);
        dlg.exec();
    });

    // The board's 14 settings live as long as the program: they start as the view starts
    // them and change only through the board.
    auto settings = std::make_shared<RecruitingBoardSettings>();
    // The shared settings outlive each dialog: the board opens with the last values, and its
    // settings are copied back after it closes.
    frame.links().recruiting_board = [f, settings](QWidget* parent) {
        const auto context = MakeContext(*f);
        if (!context) return;
        CRecruitingDlg dlg(*context, *settings, parent);
        dlg.exec();
        *settings = dlg.settings();
    };
    frame.links().recruit_info = [f](QWidget* parent, int recruit) {
        const auto context = MakeContext(*f);
        // Recruit numbers are 0-based indices into the league's recruits; any value outside them
        // opens nothing.
        if (!context || recruit < 0 || recruit >= static_cast<int>(context->league->recruits.size())) return;
        CRecruitInfoDlg dlg(*context, {recruit}, 0, parent);
        dlg.exec();
    };
    frame.links().high_school = [f](QWidget* parent, int high_school) {
        const auto context = MakeContext(*f);
        // High school numbers here start at 1: valid values run from 1 to the count, and 1 reaches
        // index 0 in the league's list.
        if (!context || high_school < 1 ||
            high_school > static_cast<int>(context->league->high_schools.size()))
            return;
        CHighSchoolDlg dlg(*context, HighSchoolInputsOf(*context->league, high_school - 1, context->names),
                           parent);
        dlg.exec();
    };
}

}  // namespace elm

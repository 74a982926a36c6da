#include "app/team_plan_commands.h"

#include "app/football_view.h"
#include "app/main_frame.h"
#include "screens/team/select_screen_dlg.h"
#include "shell/command_rules.h"
#include "shell/command_table.h"
#include "shell/new_league_files.h"

namespace elm {

void InstallTeamPlanHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kDepthCharts, [f] {
        CFootball& view = *f->view();
        League* league = view.league();
        if (league == nullptr) return;
        const int user = league->header[CLeagueHeader::UserSchool];
        if (user < 0 || static_cast<std::size_t>(user) >= league->team_plans.size()) return;
        // The scouts may undo what the user sets here; he is told so first, and the screen opens anyway.
        if (const auto notice = TeamPlanEditing::Notice(view.settings().options))
            f->prompt().Message(std::string(*notice), std::string(kScoutsHandlingCaption),
                                PromptIcon::Exclamation);

        // The week engine's names: the elite schools are named after their cities.
        const TeamNames names = SchoolNameTable(*league, view.universe().schools, view.universe().cities);
        SelectScreenInputs inputs;
        inputs.scheme = &view.color_scheme();
        inputs.school_name = static_cast<std::size_t>(user) < names.names.size()
                                 ? names.names[static_cast<std::size_t>(user)]
                                 : "";
        inputs.libraries = view.name_libraries();
        CLeagueEngine& engine = view.engine();
        TeamPlanEditing editing(*league, engine);
        CSelectScreenDlg screen(editing, inputs, f->prompt(), f);
        screen.exec();
        screen.ThrowIfFailed();
        view.StateChanged();
    });
}

}  // namespace elm

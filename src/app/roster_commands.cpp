#include "app/roster_commands.h"

#include <QCoreApplication>
#include <QThread>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "platform/fatal_error.h"
#include "screens/team/player_info_dlg.h"
#include "screens/team/roster_dlg.h"
#include "screens/team/roster_strength_dlg.h"
#include "shell/command_table.h"
#include "team/roster_strength.h"
#include "ui/qt_prompt.h"

namespace elm {

namespace {

// The names the team screens show: the seven libraries and this game's school names (its elite
// schools named after their cities). A library that cannot be loaded throws the fatal error.
PlayerNameBook LoadNames(CFootball& view, const League& league) {
    TeamNames schools = view.universe().schools;
    NameEliteSchoolsAfterCities(league, view.universe().cities, schools);
    return LoadPlayerNameBook(view.name_libraries(), schools.names, schools.abbrevs,
                              view.universe().conferences.abbrevs);
}

// Player Information and the screens it opens through the frame's links.
bool OpenPlayerInfo(CMainFrame* f, QWidget* parent, const PlayerNameBook& names,
                    const std::vector<int>& players, int index) {
    CFootball& view = *f->view();
    League* league = view.league();
    if (league == nullptr || players.empty()) return false;
    CLeagueEngine& engine = view.engine();
    PlayerInfoSources sources{league, &engine, &names, &view.color_scheme(), players, index};
    CPlayerInfoDlg dlg(std::move(sources), parent);
    dlg.on_open_high_school = [f](QWidget* p, int high_school) {
        if (f->links().high_school) f->links().high_school(p, high_school);
    };
    dlg.on_open_staff_member = [f](QWidget* p, int scout) {
        if (f->links().staff_member) f->links().staff_member(p, {StaffRef{StaffKind::Scout, scout}}, 0);
    };
    dlg.exec();
    return dlg.changed();
}

}  // namespace

void InstallRosterHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;

    frame.links().player_info = [f](QWidget* parent, const std::vector<int>& players, int index) {
        CFootball& view = *f->view();
        const League* league = view.league();
        if (league == nullptr) return false;
        try {
            const PlayerNameBook names = LoadNames(view, *league);
            return OpenPlayerInfo(f, parent, names, players, index);
        } catch (const FatalError& e) {
            // Opened from inside another screen: the error cannot leave through that screen's
            // event loop, so it is shown here and every loop ends with the fatal exit code.
            QtPrompt(parent).Message(e.shown(), e.caption(), PromptIcon::Error);
            if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(kFatalExitCode);
            return false;
        }
    };

    frame.SetHandler(cmd::kTeamRoster, [f] {
        CFootball& view = *f->view();
        League* league = view.league();
        if (league == nullptr) return;
        const PlayerNameBook names = LoadNames(view, *league);
        CLeagueEngine& engine = view.engine();
        CRosterDlg dlg(*league, engine, names, &view.color_scheme(), f);
        dlg.on_open_player = [f, &names](QWidget* parent, const std::vector<int>& players, int index) {
            return OpenPlayerInfo(f, parent, names, players, index);
        };
        dlg.exec();
    });

    frame.SetHandler(cmd::kRosterStrength, [f] {
        CFootball& view = *f->view();
        League* league = view.league();
        if (league == nullptr) return;
        if (RosterStrength::NoScout(*league, RosterStrength::UserRegion(*league))) {
            QtPrompt(f).Message(RosterStrength::kNoScout, RosterStrength::kNoScoutCaption,
                                PromptIcon::Exclamation);
            return;
        }
        TeamNames schools = view.universe().schools;
        NameEliteSchoolsAfterCities(*league, view.universe().cities, schools);
        CLeagueEngine& engine = view.engine();
        CRosterStrengthDlg dlg(*league, engine, schools.names, &view.color_scheme(), f);
        dlg.exec();
    });
}

}  // namespace elm

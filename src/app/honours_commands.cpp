#include "app/honours_commands.h"

#include <memory>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "screens/season/honours_dlgs.h"
#include "screens/season/trophy_dlgs.h"
#include "screens/season/vote_player_of_year_dlg.h"
#include "shell/command_table.h"

namespace elm {

namespace {

// What every honours screen is handed: the open game, its names (the game's school-name table,
// elite schools included) with the libraries the screen reads, and the scheme and pictures.
HonoursScreenInputs Inputs(CMainFrame& frame, int libraries) {
    CFootball& view = *frame.view();
    HonoursScreenInputs in;
    in.league = view.league();
    in.names = MakeHonoursNames(*view.league(), view.universe(), view.name_libraries(), libraries);
    in.scheme = &view.color_scheme();
    in.install = view.folders().install;
    ScreenLinks* links = &frame.links();
    in.on_open_player = [links](QWidget* parent, const std::vector<int>& players, int index) {
        return links->player_info ? links->player_info(parent, players, index) : false;
    };
    return in;
}

template <typename Dlg>
void Open(CMainFrame& frame, int libraries) {
    if (frame.view()->league() == nullptr) return;
    Dlg dlg(Inputs(frame, libraries), &frame);
    dlg.exec();
}

}  // namespace

void InstallHonoursHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kBowlList, [f] { Open<CBowlListDlg>(*f, kStateNames); });
    frame.SetHandler(cmd::kYearlyAwards, [f] { Open<CAwardsDlg>(*f, kPeopleNames); });
    frame.SetHandler(cmd::kCoachOfYear, [f] { Open<CCoachOfYearDlg>(*f, kPeopleNames); });
    frame.SetHandler(cmd::kPlayerOfYear, [f] { Open<CPlayerOfYearDlg>(*f, kPeopleNames); });
    frame.SetHandler(cmd::kPlayersOfWeek, [f] { Open<CPlayersOfWeekDlg>(*f, kPeopleNames); });
    // The week's Player of the Year vote runs through the ballot screen; its count draws from
    // the view's generator.
    frame.links().player_of_year_ballot = [f](QWidget* parent) -> std::unique_ptr<PlayerOfYearBallot> {
        if (f->view()->league() == nullptr) return nullptr;
        return std::make_unique<QtPlayerOfYearBallot>(Inputs(*f, kPeopleNames | kStateNames),
                                                      f->view()->engine(), parent);
    };
}

}  // namespace elm

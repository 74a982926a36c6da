#include "app/game_screens.h"

#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "shell/command_table.h"
#include "shell/conference_caption.h"
#include "shell/mail_names.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"
#include "ui/game_options_dlg.h"

namespace elm {

GameScreens::GameScreens(CMainFrame& frame)
    : QObject(&frame),
      frame_(frame),
      mail_(new CElectronicMailWindow(frame.view()->color_scheme(), frame.prompt(), frame.view()->rng(),
                                      &frame)),
      conference_(new CConferenceInfoWindow(frame.view()->color_scheme(), &frame)),
      run_options_([](CGameOptionsDlg& d) { d.exec(); }) {
    CFootball* view = frame.view();
    frame.SetHandler(cmd::kOptions, [this] { Options(); });
    frame.SetHandler(cmd::kViewEmail, [this] { ToggleEmail(); });
    frame.SetHandler(cmd::kViewConference, [this] { ToggleConference(); });
    connect(view, &CFootball::stateChanged, this, &GameScreens::FollowGame);
    connect(view, &CFootball::colorSchemeChanged, this, [this] {
        mail_->ApplyColors();
        conference_->ApplyColors();
    });
    // A window closed from its title bar counts as hidden from the View menu.
    connect(mail_, &CElectronicMailWindow::closedByUser, this, [this] {
        frame_.view()->view_state().email_window_shown = false;
        frame_.UpdateCommandUI();
    });
    connect(conference_, &CConferenceInfoWindow::closedByUser, this, [this] {
        frame_.view()->view_state().conference_window_shown = false;
        frame_.UpdateCommandUI();
    });
}

GameScreens::~GameScreens() = default;

void GameScreens::Options() {
    CFootball& view = *frame_.view();
    Settings& settings = view.settings();
    CGameOptionsDlg dialog({settings.options, settings.custom_colors}, view.color_scheme(), &frame_);
    run_options_(dialog);
    if (!dialog.accepted()) return;
    StoreOptions(dialog.values(), settings.options, settings.custom_colors, view.color_scheme(),
                 view.league() ? &view.league()->header : nullptr);
    SavedGameCommands commands(view.folders(), settings, view.view_state(), view.names(), view.fixed(),
                               view.engine(), frame_.prompt(), frame_.progress());
    commands.WriteSettings();
    view.ApplyColorScheme();
}

void GameScreens::ToggleEmail() {
    bool& shown = frame_.view()->view_state().email_window_shown;
    shown = !shown;
    mail_->setVisible(shown);
    if (shown) mail_->RefreshMessages();
}

void GameScreens::ToggleConference() {
    bool& shown = frame_.view()->view_state().conference_window_shown;
    shown = !shown;
    conference_->setVisible(shown);
    if (shown) conference_->Refresh();
}

void GameScreens::PlaceWindows() {
    // The first time they appear, the two windows stand side by side to the right of the frame;
    // afterwards they stay where the player put them.
    if (placed_) return;
    placed_ = true;
    const QRect frame = frame_.frameGeometry();
    mail_->adjustSize();
    mail_->move(frame.right() + 8, frame.top());
    conference_->adjustSize();
    conference_->move(frame.right() + 8, frame.top() + mail_->frameGeometry().height() + 8);
}

void GameScreens::FollowGame() {
    CFootball& view = *frame_.view();
    League* league = view.league();
    const bool new_game = league != shown_game_;
    shown_game_ = league;
    if (league == nullptr) {
        if (!new_game) return;
        mail_->SetGame(nullptr, {});
        conference_->SetGame(nullptr, QString());
        mail_->RefreshMessages();
        return;
    }
    // Re-pointed on every change: a game loaded in place of another may sit at the same address.
    const std::filesystem::path install = view.folders().install;
    const UniverseNames* names = &view.universe();
    mail_->SetGame(league, [install, names](const League& game) -> std::shared_ptr<const MailNameLookup> {
        auto holder = std::make_shared<LibraryMailNames>(install, game, names->schools, names->cities);
        return {holder, &holder->lookup()};
    });
    conference_->SetGame(league,
                         QString::fromStdString(ConferenceWindowCaption(*league, names->conferences)));
    if (new_game) {
        PlaceWindows();
        const ViewState& state = view.view_state();
        mail_->setVisible(state.email_window_shown);
        conference_->setVisible(state.conference_window_shown);
        // The keys stay with the main window when the two windows come up.
        if (frame_.isVisible()) frame_.activateWindow();
    }
    if (mail_->isVisible()) mail_->RefreshMessages();
    if (conference_->isVisible()) conference_->Refresh();
}

}  // namespace elm

#include "app/game_screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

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
    // The switch follows the window as the player sees it: before a game opens neither window
    // is up, whatever its flag says.
    const bool show = mail_->isHidden();
    frame_.view()->view_state().email_window_shown = show;
    if (!show) {
        mail_->hide();
        return;
    }
    mail_->RefreshMessages();
    PlaceWindows();
    mail_->show();
}

void GameScreens::ToggleConference() {
    const bool show = conference_->isHidden();
    frame_.view()->view_state().conference_window_shown = show;
    if (!show) {
        conference_->hide();
        return;
    }
    conference_->Refresh();
    PlaceWindows();
    conference_->show();
}

SideWindowPlaces PlaceSideWindows(const QRect& available, const QRect& main, const QSize& mail,
                                  const QSize& conference, int gap) {
    // One column for both windows, right of the main window when there is room, else against
    // the screen's right edge; the conference window under the e-mail window when both fit one
    // above the other, else left of it; never off the available area.
    const int column_width = std::max(mail.width(), conference.width());
    int x = main.right() + 1 + gap;
    if (x + column_width - 1 > available.right()) x = available.right() + 1 - column_width;
    x = std::max(x, available.left());
    const int stacked = mail.height() + gap + conference.height();
    SideWindowPlaces places;
    if (stacked <= available.height()) {
        const int y = std::clamp(main.top(), available.top(), available.bottom() + 1 - stacked);
        places.mail = QPoint(x, y);
        places.conference = QPoint(x, y + mail.height() + gap);
        return places;
    }
    const auto clamp_y = [&](int y, int height) {
        return std::max(available.top(), std::min(y, available.bottom() + 1 - height));
    };
    places.mail = QPoint(available.right() + 1 - mail.width(), clamp_y(main.top(), mail.height()));
    places.mail.setX(std::max(places.mail.x(), available.left()));
    const int left = places.mail.x() - gap - conference.width();
    places.conference =
        QPoint(std::max(left, available.left()), clamp_y(places.mail.y(), conference.height()));
    return places;
}

void GameScreens::PlaceWindows() {
    // The first time they appear, the two windows stand beside the frame; afterwards they stay
    // where the player put them. Each is placed by its whole outer frame (title bar and borders,
    // taken from the main window's own when a window has not been framed yet), so neither hides
    // the other's buttons.
    if (placed_) return;
    placed_ = true;
    const QRect frame = frame_.frameGeometry();
    const QSize decoration = frame.size() - frame_.geometry().size();
    const auto outer = [&decoration](QWidget* window) {
        if (window->isVisible()) return window->frameGeometry().size();
        window->adjustSize();
        return window->size() + decoration;
    };
    QScreen* screen = frame_.screen() != nullptr ? frame_.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : frame;
    const SideWindowPlaces places = PlaceSideWindows(available, frame, outer(mail_), outer(conference_), 8);
    mail_->move(places.mail);
    conference_->move(places.conference);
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

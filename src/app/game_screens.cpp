#include "app/game_screens.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "shell/command_table.h"
#include "shell/conference_caption.h"
#include "shell/mail_names.h"
#include "ui/conference_info_window.h"
#include "ui/dialog_placement.h"
#include "ui/electronic_mail_window.h"
#include "ui/game_options_dlg.h"

namespace elm {

GameScreens::GameScreens(CMainFrame& frame)
    : QObject(&frame),
      frame_(frame),
      // Windows of their own, not the main window's children: a click on the main window
      // brings it in front of them, as with any two windows of the desktop.
      mail_(new CElectronicMailWindow(frame.view()->color_scheme(), nullptr)),
      conference_(new CConferenceInfoWindow(frame.view()->color_scheme(), nullptr)),
      run_options_([](CGameOptionsDlg& d) { d.exec(); }) {
    CFootball* view = frame.view();
    for (QWidget* window : {static_cast<QWidget*>(mail_), static_cast<QWidget*>(conference_)}) {
        // They go with the main window: neither keeps the program running once it has closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setWindowIcon(frame.windowIcon());
        // Placed here, once, and then where the player puts them: never by the dialog placement.
        LeaveToItsOwner(*window);
        // The menu's keys work from either window as from the main window: each carries the
        // main window's own actions, so a key runs the same command, only when it may run, and
        // no second shortcut on the same key can make a key ambiguous.
        for (const CommandInfo& c : Commands()) {
            QAction* action = frame.Action(c.id);
            if (action != nullptr && !action->shortcut().isEmpty()) window->addAction(action);
        }
    }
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
        mail_at_ = mail_->frameGeometry().topLeft();
        frame_.view()->view_state().email_window_shown = false;
        frame_.UpdateCommandUI();
    });
    connect(conference_, &CConferenceInfoWindow::closedByUser, this, [this] {
        conference_at_ = conference_->frameGeometry().topLeft();
        frame_.view()->view_state().conference_window_shown = false;
        frame_.UpdateCommandUI();
    });
}

GameScreens::~GameScreens() {
    delete mail_;
    delete conference_;
}

void GameScreens::HideWindows() {
    SetShown(*mail_, mail_at_, false);
    SetShown(*conference_, conference_at_, false);
}

void GameScreens::SetShown(QWidget& window, std::optional<QPoint>& at, bool show) {
    if (show == window.isVisible()) return;
    if (!show) {
        at = window.frameGeometry().topLeft();
        window.hide();
        return;
    }
    // Back where it was when it was hidden, wherever the window manager would map it anew.
    if (at) window.move(*at);
    window.show();
}

void GameScreens::Options() {
    CFootball& view = *frame_.view();
    Settings& settings = view.settings();
    CGameOptionsDlg dialog({settings.options, settings.custom_colors}, view.color_scheme(), &frame_);
    run_options_(dialog);
    if (!dialog.accepted()) return;
    StoreOptions(dialog.values(), settings.options, settings.custom_colors, view.color_scheme(),
                 view.league() ? &view.league()->header : nullptr);
    view.program_settings().Write(view.output(), frame_.prompt());
    view.ApplyColorScheme();
}

void GameScreens::ToggleEmail() {
    // The switch follows the window as the player sees it: before a game opens neither window
    // is up, whatever its flag says.
    const bool show = mail_->isHidden();
    frame_.view()->view_state().email_window_shown = show;
    if (show) {
        mail_->RefreshMessages();
        PlaceWindows();
    }
    SetShown(*mail_, mail_at_, show);
}

void GameScreens::ToggleConference() {
    const bool show = conference_->isHidden();
    frame_.view()->view_state().conference_window_shown = show;
    if (show) {
        conference_->Refresh();
        PlaceWindows();
    }
    SetShown(*conference_, conference_at_, show);
    // Shown, it widens to texts that grew while it was hidden.
    if (show) conference_->WidenToTexts();
}

namespace {

// Takes `excess` pixels of height from two windows in proportion to what each can give above
// its least height; what neither can give stays.
void ShareHeightCut(int excess, int& a, int a_min, int& b, int b_min) {
    if (excess <= 0) return;
    const int give_a = std::max(0, a - a_min);
    const int give_b = std::max(0, b - b_min);
    if (give_a + give_b == 0) return;
    const int cut_a =
        std::min(give_a, static_cast<int>(static_cast<long long>(excess) * give_a / (give_a + give_b)));
    const int cut_b = std::min(give_b, excess - cut_a);
    a -= cut_a;
    b -= cut_b;
}

}  // namespace

SideWindowPlaces PlaceSideWindows(const SideWindowRequest& r) {
    const QRect& available = r.available;
    // The conference window is as wide as its texts ask, within the screen's width.
    const int conference_width =
        std::min(std::max(r.conference.width(), r.conference_min.width()), available.width());
    // The main window makes room for the column, as wide as the wider of the two; where it
    // cannot (not below its least width), for the e-mail window and the conference window's
    // least width at least.
    const int column_width = std::max(r.mail.width(), conference_width);
    const int least_column = std::max(r.mail.width(), std::min(conference_width, r.conference_min.width()));
    SideWindowPlaces places;
    QRect main = r.main;
    // Room for the column right of the main window: move the main window left, then narrow it.
    const auto fits_right = [&](int width) { return main.right() + r.gap + width <= available.right(); };
    if (!fits_right(column_width)) {
        main.moveLeft(
            std::max(available.left(), available.right() + 1 - r.gap - column_width - main.width()));
        if (!fits_right(column_width))
            main.setWidth(std::max({r.main_min_width, available.width() - r.gap - column_width, 1}));
        // A screen too small for all three: the main window stays as it was.
        if (!fits_right(least_column)) main = r.main;
    }
    places.main = main;

    int x = main.right() + 1 + r.gap;
    if (x + least_column - 1 > available.right()) x = available.right() + 1 - least_column;
    x = std::max(x, available.left());
    const bool beside = x > main.right();
    // Where the room right of the main window is short of the conference window's texts, it
    // widens to the left, toward the room there is.
    const int conference_x =
        std::max(available.left(), std::min(x, available.right() + 1 - conference_width));
    // Beside the main window the column may use the whole height of the screen; over it only
    // the band between its menu bar and its status bar.
    QRect band = available;
    if (!beside) {
        band.setTop(std::max(available.top(), main.top() + r.main_top_band));
        band.setBottom(std::min(available.bottom(), main.bottom() - r.main_bottom_band));
    }
    int mail_height = r.mail.height();
    int conference_height = r.conference.height();
    ShareHeightCut(mail_height + r.gap + conference_height - band.height(), mail_height, r.mail_min.height(),
                   conference_height, r.conference_min.height());
    const int stacked = mail_height + r.gap + conference_height;
    if (stacked <= band.height()) {
        const int y = std::clamp(main.top(), band.top(), band.bottom() + 1 - stacked);
        places.mail = QRect(x, y, r.mail.width(), mail_height);
        places.conference = QRect(conference_x, y + mail_height + r.gap, conference_width, conference_height);
        return places;
    }
    // Not even their least heights fit one above the other: side by side in the band, each
    // as tall as the band lets it be.
    mail_height = std::max(std::min(r.mail.height(), band.height()), r.mail_min.height());
    conference_height = std::max(std::min(r.conference.height(), band.height()), r.conference_min.height());
    places.mail = QRect(std::max(available.right() + 1 - r.mail.width(), available.left()), band.top(),
                        r.mail.width(), mail_height);
    const int beside_mail = std::max(
        std::min(conference_width, places.mail.left() - r.gap - available.left()), r.conference_min.width());
    places.conference = QRect(std::max(places.mail.left() - r.gap - beside_mail, available.left()),
                              band.top(), beside_mail, conference_height);
    return places;
}

void GameScreens::PlaceWindows() {
    // The first time they appear, the two windows stand beside the frame; afterwards they stay
    // where the player put them. Each is placed by its whole outer frame (title bar and borders,
    // taken from the main window's own when a window has not been framed yet), so neither hides
    // the other's buttons, nor the main window's menu bar (PlaceSideWindows).
    if (placed_) return;
    placed_ = true;
    // Each takes the size its contents give it before it is measured.
    for (QWidget* window : {static_cast<QWidget*>(mail_), static_cast<QWidget*>(conference_)})
        TakeFinalSize(*window);
    const QRect frame = frame_.frameGeometry();
    const QSize decoration = frame.size() - frame_.geometry().size();
    const auto outer = [&decoration](QWidget* window) {
        if (window->isVisible()) return window->frameGeometry().size();
        window->adjustSize();
        return window->size() + decoration;
    };
    QScreen* screen = frame_.screen() != nullptr ? frame_.screen() : QGuiApplication::primaryScreen();
    SideWindowRequest request;
    request.available = screen != nullptr ? screen->availableGeometry() : frame;
    request.main = frame;
    const int inner_top = frame_.geometry().top() - frame.top();
    const QWidget* central = frame_.centralWidget();
    request.main_top_band = inner_top + (central != nullptr ? central->geometry().top() : 0);
    request.main_bottom_band =
        frame.bottom() - (frame_.geometry().top() + frame_.statusBar()->geometry().top()) + 1;
    request.main_min_width =
        std::max(frame_.minimumSizeHint().width(), frame_.menuBar()->sizeHint().width()) + decoration.width();
    request.mail = outer(mail_);
    request.conference = outer(conference_);
    request.mail_min = mail_->minimumSizeHint() + decoration;
    request.conference_min = conference_->minimumSizeHint() + decoration;
    const SideWindowPlaces places = PlaceSideWindows(request);
    if (places.main != frame) {
        frame_.move(places.main.topLeft());
        frame_.resize(places.main.size() - decoration);
    }
    const auto put = [&decoration](QWidget* window, const QRect& outer_rect) {
        window->resize(outer_rect.size() - decoration);
        window->move(outer_rect.topLeft());
    };
    put(mail_, places.mail);
    put(conference_, places.conference);
}

void GameScreens::FollowGame() {
    CFootball& view = *frame_.view();
    GameSession* session = view.session();
    // Every game opened gets a new session number, whatever address its session is given.
    const bool new_game = view.session_number() != shown_session_;
    shown_session_ = view.session_number();
    if (session == nullptr) {
        if (!new_game) return;
        mail_->SetGame(nullptr, {});
        conference_->SetGame(nullptr, QString());
        mail_->RefreshMessages();
        return;
    }
    League* league = &session->league();
    const NameLibraries libraries = view.name_libraries();
    const UniverseNames* names = &view.universe();
    mail_->SetGame(session, [libraries, names](const League& game) -> std::shared_ptr<const MailNameLookup> {
        auto holder = std::make_shared<LibraryMailNames>(libraries, game, names->schools, names->cities);
        return {holder, &holder->lookup()};
    });
    conference_->SetGame(league,
                         QString::fromStdString(ConferenceWindowCaption(*league, names->conferences)));
    if (new_game) {
        // Filled before it is placed: the conference window asks for the width of its texts.
        conference_->Refresh();
        PlaceWindows();
        const ViewState& state = view.view_state();
        SetShown(*mail_, mail_at_, state.email_window_shown);
        SetShown(*conference_, conference_at_, state.conference_window_shown);
        // The keys stay with the main window when the two windows come up.
        if (frame_.isVisible()) frame_.activateWindow();
    }
    if (mail_->isVisible()) mail_->RefreshMessages();
    if (conference_->isVisible()) conference_->Refresh();
}

}  // namespace elm

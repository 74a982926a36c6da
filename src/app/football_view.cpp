/*
 * Implements the main window's central view. It holds the start-up state and settings, and owns
 * the open game as a GameSession that OpenGame replaces whole. StateChanged syncs the view state's
 * flags to whether a game is open, rebuilds the background picture only when the choice changed,
 * and emits stateChanged for the frame and side windows. The background is a copy of the picture
 * scaled to the widget, rebuilt on resize and painted straight from that copy.
 */
#include "app/football_view.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <stdexcept>

#include "files/saved_game_list.h"
#include "files/status_text.h"
#include "ui/artwork.h"

namespace elm {

CFootball::CFootball(RunFolders folders, StartupResult startup, Prompt& prompt, RandomSource& rng,
                     const Clock& clock, QWidget* parent)
    : QWidget(parent),
      folders_(std::move(folders)),
      startup_(std::move(startup)),
      clock_(clock),
      output_(prompt),
      draws_(rng) {
    // The first Save As of this run files the game under the next free number.
    if (startup_.names.next_base.empty()) {
        // Only when start-up gave no base: the path is the universe folder joined with the key
        // formatted from the settings' saved-game counter.
        startup_.names.next_base = folders_.universe / FormatGameKey(settings().saved_game_counter);
    }
    // Every paint fills the whole exposed rectangle, with the picture or with black, so Qt need
    // not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 140);
}

CFootball::~CFootball() = default;

ShellState CFootball::State() const {
    const ViewState& v = startup_.state;
    ShellState s;
    s.game_open = game_open();
    s.saved_games_exist = v.saved_games_exist;
    // Stage, week and season count stay at their defaults while no game is open.
    if (const League* league = this->league()) {
        s.stage = league->header[CLeagueHeader::Stage];
        s.week = league->header[CLeagueHeader::Week];
        s.seasons = static_cast<int>(league->season_history.size());
    }
    s.has_log_index = v.has_game_log_index();
    s.has_box_index = v.has_box_score_index();
    s.email_shown = v.email_window_shown;
    s.conference_shown = v.conference_window_shown;
    return s;
}

QString CFootball::StatusPaneText() const {
    // A null header tells StatusText there is no open game.
    return QString::fromStdString(StatusText(startup_.state, game_open() ? &league()->header : nullptr));
}

GameSession& CFootball::OpenGame(std::unique_ptr<League> league) {
    // Any previous session is destroyed here; the new one draws from the view's single random
    // stream.
    session_ = std::make_unique<GameSession>(std::move(league), draws_.rng());
    // Observers compare this number, not the session's address, to tell a new game from the old
    // one.
    ++session_number_;
    StateChanged();
    return *session_;
}

CLeagueEngine& CFootball::engine() {
    if (session_ == nullptr) throw std::logic_error("no game is open");
    return session_->engine();
}

void CFootball::StateChanged() {
    ViewState& v = startup_.state;
    v.game_open = game_open();
    // 1 picks the open-game picture, 0 the no-game one; shown_background_ starts at -1, so the
    // first call always rebuilds.
    v.background = v.game_open ? 1 : 0;
    if (v.background != shown_background_) {
        RebuildBackground();
        update();
    }
    emit stateChanged();
}

void CFootball::ApplyColorScheme() {
    elm::ApplyColorScheme(settings().options, settings().custom_colors, startup_.color_scheme);
    emit colorSchemeChanged(startup_.color_scheme);
    // Owner-drawn controls read the scheme when they paint, so a repaint recolours them.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) w->update();
        for (QWidget* child : w->findChildren<QWidget*>()) child->update();
    }
}

void CFootball::RebuildBackground() {
    // Returns before recording the choice, so a later resize or state change still builds the
    // picture once the widget has size.
    if (width() == 0 || height() == 0) return;
    shown_background_ = startup_.state.background;
    const QPixmap& picture =
        art::Picture(shown_background_ == 1 ? art::kOpenGameBackground : art::kNoGameBackground);
    // Stretched to the exact widget size, so paintEvent can copy source and target rectangles one
    // to one.
    background_ = picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CFootball::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Null until the first rebuild on a non-empty widget.
    if (background_.isNull()) {
        p.fillRect(event->rect(), Qt::black);
        return;
    }
    p.drawPixmap(event->rect(), background_, event->rect());
}

void CFootball::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RebuildBackground();
}

}  // namespace elm

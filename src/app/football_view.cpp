#include "app/football_view.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>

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
      engine_(nullptr, rng) {
    // The first Save As of this run files the game under the next free number.
    if (startup_.names.next_base.empty()) {
        startup_.names.next_base = folders_.universe / FormatGameKey(startup_.settings.saved_game_counter);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 140);
}

CFootball::~CFootball() = default;

ShellState CFootball::State() const {
    const ViewState& v = startup_.state;
    ShellState s;
    s.game_open = game_open();
    s.saved_games_exist = v.saved_games_exist;
    if (league_ != nullptr) {
        s.stage = league_->header[CLeagueHeader::Stage];
        s.week = league_->header[CLeagueHeader::Week];
        s.seasons = static_cast<int>(league_->season_history.size());
    }
    s.has_log_index = v.has_game_log_index();
    s.has_box_index = v.has_box_score_index();
    s.email_shown = v.email_window_shown;
    s.conference_shown = v.conference_window_shown;
    return s;
}

QString CFootball::StatusPaneText() const {
    return QString::fromStdString(StatusText(startup_.state, league_ ? &league_->header : nullptr));
}

void CFootball::OpenGame(std::unique_ptr<League> league) {
    league_ = std::move(league);
    StateChanged();
}

void CFootball::StateChanged() {
    ViewState& v = startup_.state;
    v.game_open = league_ != nullptr;
    // A league taken over, loaded or closed gets rules of its own, on the same stream of draws.
    if (engine_.league() != league_.get()) engine_ = CLeagueEngine(league_.get(), engine_.rng());
    v.background = v.game_open ? 1 : 0;
    if (v.background != shown_background_) {
        RebuildBackground();
        update();
    }
    emit stateChanged();
}

void CFootball::ApplyColorScheme() {
    elm::ApplyColorScheme(startup_.settings.options, startup_.settings.custom_colors, startup_.color_scheme);
    emit colorSchemeChanged(startup_.color_scheme);
    // Owner-drawn controls read the scheme when they paint, so a repaint recolours them.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) w->update();
        for (QWidget* child : w->findChildren<QWidget*>()) child->update();
    }
}

void CFootball::RebuildBackground() {
    if (width() == 0 || height() == 0) return;
    shown_background_ = startup_.state.background;
    const QPixmap& picture =
        art::Picture(shown_background_ == 1 ? art::kOpenGameBackground : art::kNoGameBackground);
    background_ = picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CFootball::paintEvent(QPaintEvent* event) {
    QPainter p(this);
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

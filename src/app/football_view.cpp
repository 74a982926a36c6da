#include "app/football_view.h"

#include <QPainter>
#include <QResizeEvent>

#include "ui/artwork.h"

namespace elm {
namespace {

// Until the settings are read, the scheme starts in these neutral colours.
constexpr std::array<ColorRef, CColorScheme::kSlots> kStartColors = {
    Rgb(207, 207, 207), Rgb(239, 239, 239), Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(63, 63, 63),
};

}  // namespace

CFootball::CFootball(QWidget* parent) : QWidget(parent) {
    scheme_.colors = kStartColors;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 140);
}

CFootball::~CFootball() = default;

ShellState CFootball::State() const {
    ShellState s;
    s.game_open = game_open();
    s.saved_games_exist = saved_games_exist_;
    if (league_ != nullptr) {
        s.stage = league_->header[CLeagueHeader::Stage];
        s.week = league_->header[CLeagueHeader::Week];
        s.seasons = static_cast<int>(league_->season_history.size());
    }
    s.has_log_index = has_log_index_;
    s.has_box_index = has_box_index_;
    // The e-mail and conference windows are not part of this program yet.
    s.email_shown = false;
    s.conference_shown = false;
    return s;
}

QString CFootball::StatusPaneText() const {
    if (league_ == nullptr) {
        return saved_games_exist_ ? QStringLiteral("Select New Game or Load Game to Begin")
                                  : QStringLiteral("Select New Game to Begin");
    }
    const CLeagueHeader& h = league_->header;
    QString text = QStringLiteral("Year: %1").arg(h[CLeagueHeader::Year]);
    switch (h[CLeagueHeader::Stage]) {
        case SeasonBegins:
            text += QStringLiteral(", Season Begins");
            break;
        case RegularSeason:
            text += QStringLiteral(", Week: %1").arg(h[CLeagueHeader::Week]);
            break;
        case EndSeason:
            text += QStringLiteral(", End Season");
            break;
        case CoachHiring:
            text += QStringLiteral(", Coach Hiring");
            break;
        case StaffHiring:
            text += QStringLiteral(", Staff Hiring");
            break;
        case Scheduling:
            text += QStringLiteral(", Scheduling: %1").arg(h[CLeagueHeader::SchedulingStage]);
            break;
        default:
            break;
    }
    if (h[CLeagueHeader::MailCount] > 0)
        text += QStringLiteral(", Email: %1").arg(h[CLeagueHeader::MailCount]);
    return text;
}

void CFootball::OpenGame(std::unique_ptr<League> league) {
    league_ = std::move(league);
    background_choice_ = league_ != nullptr ? 1 : 0;
    RebuildBackground();
    update();
    emit stateChanged();
}

void CFootball::CloseGame() { OpenGame(nullptr); }

void CFootball::SetSavedGamesExist(bool exist) {
    saved_games_exist_ = exist;
    emit stateChanged();
}

void CFootball::SetIndexFiles(bool has_log_index, bool has_box_index) {
    has_log_index_ = has_log_index;
    has_box_index_ = has_box_index;
    emit stateChanged();
}

void CFootball::RebuildBackground() {
    if (width() == 0 || height() == 0) return;
    const QPixmap& picture =
        art::Picture(background_choice_ == 1 ? art::kOpenGameBackground : art::kNoGameBackground);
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

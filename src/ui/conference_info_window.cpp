#include "ui/conference_info_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/qt_text.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// Shares of the standings list: Team 180, Record 80, Conference 80 of 340.
constexpr int kStandingsWhole = 340;
constexpr int kRecordShare = 80;
// The game lists show their text in a first column of 95 of 100.
constexpr int kGameShare = 95;
constexpr int kGameWhole = 100;

CTarnList* MakeList(QWidget* parent, const char* name, bool header) {
    auto* list = new CTarnList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->SetSmallImages(art::Picture(art::kIconStrip));
    list->suppress_highlight = true;
    list->setFocusPolicy(Qt::NoFocus);
    list->setHeaderHidden(!header);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void FillGames(CTarnList& list, const std::vector<ConferenceGameLine>& lines) {
    list.DeleteAllItems();
    for (const ConferenceGameLine& line : lines)
        list.InsertItem(list.GetItemCount(), Q(line.text), line.icon);
}

}  // namespace

CConferenceInfoWindow::CConferenceInfoWindow(const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), scheme_(scheme) {
    setModal(false);
    setWindowTitle(QStringLiteral("Conference Information Window"));
    // Shown beside the main window as a game opens; the keys stay with the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    standings_ = MakeList(this, "standings_list", true);
    standings_->InsertColumn(0, QStringLiteral("Team"), Qt::AlignLeft);
    standings_->InsertColumn(1, QStringLiteral("Record"), Qt::AlignCenter);
    standings_->InsertColumn(2, QStringLiteral("Conference"), Qt::AlignCenter);
    results_heading_ = new QLabel(QStringLiteral("Week 1"), this);
    results_heading_->setObjectName(QStringLiteral("results_heading_label"));
    results_ = MakeList(this, "results_list", false);
    coming_heading_ = new QLabel(QStringLiteral("Week 2"), this);
    coming_heading_->setObjectName(QStringLiteral("coming_heading_label"));
    coming_ = MakeList(this, "coming_list", false);
    for (CTarnList* list : {results_, coming_}) {
        list->InsertColumn(0, QStringLiteral("1"), Qt::AlignLeft);
        list->InsertColumn(1, QStringLiteral("2"), Qt::AlignLeft, 0);
    }
    for (CTarnList* list : {standings_, results_, coming_})
        for (int c = 0; c < list->list_model().columnCount(); ++c) list->SetHeaderItemOwnerDraw(c);
    // Sized to its three lists: a conference's members and a week of its games show with
    // little scrolling, and the window still fits beside the e-mail window on a small screen.
    standings_->setMinimumSize(300, 150);
    results_->setMinimumSize(300, 70);
    coming_->setMinimumSize(300, 70);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(standings_, 2);
    layout->addWidget(results_heading_);
    layout->addWidget(results_, 1);
    layout->addWidget(coming_heading_);
    layout->addWidget(coming_, 1);
    ApplyColors();
}

CConferenceInfoWindow::~CConferenceInfoWindow() = default;

void CConferenceInfoWindow::SetGame(League* league, const QString& caption) {
    league_ = league;
    setWindowTitle(caption);
}

void CConferenceInfoWindow::Refresh() {
    standings_->DeleteAllItems();
    results_->DeleteAllItems();
    coming_->DeleteAllItems();
    if (league_ != nullptr && source_) {
        const ConferenceWindowContent content = source_(*league_);
        for (const ConferenceStandingRow& r : content.standings) {
            const int row = standings_->InsertItem(standings_->GetItemCount(), Q(r.team), r.icon);
            standings_->SetItemText(row, 1, Q(r.record));
            standings_->SetItemText(row, 2, Q(r.conference));
            standings_->SetItemData(row, r.school);
        }
        results_heading_->setText(Q(content.results_heading));
        FillGames(*results_, content.results);
        coming_heading_->setText(Q(content.coming_heading));
        FillGames(*coming_, content.coming);
    }
    SizeColumns();
    WidenToTexts();
    update();
}

int CConferenceInfoWindow::CaptionWidth() const {
    // Title bars draw the caption in a bold face; beside it the window's icon and its three
    // buttons, each about as wide as the bar is high.
    QFont bold = font();
    bold.setBold(true);
    const int bar = std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), 20);
    return QFontMetrics(bold).horizontalAdvance(windowTitle()) + 4 * bar + 24;
}

QSize CConferenceInfoWindow::sizeHint() const {
    const QSize least = minimumSizeHint();
    const auto outside = [](const CTarnList& list) {
        return list.ScrollBarWidth() + 2 * list.frameWidth() + 2;
    };
    // The record column takes its share of the rows' room where that is wider than its texts,
    // and the team names get what it and the conference column leave: the room must hold the
    // names beside the share as well as beside the record's own texts.
    const int names = standings_->ContentsWidth(0);
    const int record = standings_->ContentsWidth(1);
    const int conference = standings_->ContentsWidth(2);
    const int beside_share = ((names + conference) * kStandingsWhole + kStandingsWhole - kRecordShare - 1) /
                             (kStandingsWhole - kRecordShare);
    const int standings = outside(*standings_) + std::max(names + record + conference, beside_share + 1);
    int games = 0;
    for (const CTarnList* list : {results_, coming_})
        games = std::max(games, list->ContentsWidth(0) + outside(*list));
    const QMargins margins = layout()->contentsMargins();
    const int lists = std::max(standings, games) + margins.left() + margins.right();
    return {std::max({least.width(), lists, CaptionWidth()}), least.height()};
}

void CConferenceInfoWindow::WidenToTexts() {
    if (!isVisible()) return;
    const int wanted = sizeHint().width();
    if (wanted <= width()) return;
    const QScreen* shown_on = screen();
    if (shown_on == nullptr) {
        resize(wanted, height());
        return;
    }
    const QRect available = shown_on->availableGeometry();
    const QRect outer = frameGeometry();
    const int border = outer.width() - width();
    const int widened = std::min(wanted, available.width() - border);
    if (widened <= width()) return;
    // Toward the room there is: to the right as far as the screen goes, then to the left.
    const int room_right = std::max(0, available.right() - outer.right());
    const int to_left = std::max(0, widened - width() - room_right);
    if (to_left > 0) move(std::max(available.left(), outer.left() - to_left), outer.top());
    resize(widened, height());
}

void CConferenceInfoWindow::SizeColumns() {
    // Record and Conference are never narrower than their texts and headings; the team names
    // take the rest, so no column runs past the window's edge. The lists keep these widths as
    // they change size.
    standings_->SetColumnWidth(0, 0);
    standings_->SetColumnShare(1, kRecordShare, kStandingsWhole, true);
    standings_->SetColumnFitsContents(1);
    standings_->SetColumnWidth(2, 0);
    standings_->SetColumnFitsContents(2);
    standings_->SetColumnTakesRest(0);
    for (CTarnList* list : {results_, coming_}) {
        list->SetColumnShare(0, kGameShare, kGameWhole, true);
        list->SetColumnFitsContents(0);
    }
    for (CTarnList* list : {standings_, results_, coming_}) list->UpdateStripeBackground();
}

void CConferenceInfoWindow::ApplyColors() {
    ApplyDialogColors(*this, scheme_);
    for (CTarnList* list : {standings_, results_, coming_}) {
        list->SetColorScheme(&scheme_);
        for (int c = 0; c < list->list_model().columnCount(); ++c) list->SetHeaderItemOwnerDraw(c);
    }
    SizeColumns();
    update();
}

void CConferenceInfoWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns();
}

void CConferenceInfoWindow::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    emit closedByUser();
}

void CConferenceInfoWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace elm

/*
 * Builds the Player Information dialog and keeps it in step with PlayerInfoPages, which supplies
 * every text, row and table it shows, and PlayerInfoWalk, which tracks the current player within
 * the opener's list. The constructor lays out the banner, the biography and view lists, four view
 * buttons, nine category buttons and the navigation row, then shows the starting player if there
 * is one. ShowPlayer refills the banner and the two upper lists. ShowStatistics replaces the
 * statistics list outright, because each category brings its own columns. View and category
 * numbers start at 1 and drive both the button lamps and which page is requested.
 */
#include "screens/team/player_info_dlg.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "screens/team/manage_player_dlg.h"
#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/qt_prompt.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {

namespace {

// The & marks each caption's keyboard accelerator; the button at index v opens view v+1.
constexpr std::array<const char*, 4> kViewCaptions = {"&Scout", "H&onors", "&Academic", "&Time"};
constexpr std::array<const char*, 4> kViewNames = {"view_scout", "view_honors", "view_academic", "view_time"};
// Order matters: button c opens category c+1, and each button's object name is built from its
// caption by SnakeName.
constexpr std::array<const char*, 9> kCategoryCaptions = {"Passin&g",    "&Rushing",  "Rece&iving",
                                                          "R&eturns",    "&Kicking",  "&Defense",
                                                          "Pass &Cover", "&Blocking", "&Misc."};

CTarnBtn* MakeButton(QWidget* parent, const char* caption, const QString& name, const CColorScheme* scheme) {
    return MakeSchemeButton(parent, QString::fromLatin1(caption), scheme, name);
}

// Every list gets the scheme and the shared icon strip, so rows can show icons by index.
CTarnList* MakeList(QWidget* parent, const char* name, const CColorScheme* scheme) {
    auto* list = new CTarnList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->SetColorScheme(scheme);
    list->SetSmallImages(art::Picture(art::kIconStrip));
    return list;
}

// Any value other than Left or Centre maps to right alignment.
Qt::Alignment AlignOf(StatAlign a) {
    switch (a) {
        case StatAlign::Left:
            return Qt::AlignLeft;
        case StatAlign::Centre:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignRight;
    }
}

}  // namespace

// sources_ is declared before pages_ and walk_, so both are built from the moved copy; league,
// engine and names must be non-null because they are dereferenced here.
CPlayerInfoDlg::CPlayerInfoDlg(PlayerInfoSources sources, QWidget* parent)
    : QDialog(parent),
      sources_(std::move(sources)),
      pages_(*sources_.league, *sources_.engine, *sources_.names),
      walk_(sources_.players, sources_.position) {
    setWindowTitle(QStringLiteral("Player Information"));
    setObjectName(QStringLiteral("player_information_dialog"));
    const CColorScheme* scheme = sources_.scheme;

    banner_ = new QLineEdit(this);
    banner_->setObjectName(QStringLiteral("name_edit"));
    banner_->setReadOnly(true);
    banner_->setFocusPolicy(Qt::NoFocus);  // it only displays: no caret
    banner_->setFont(QFont(QStringLiteral("Arial"), 14));
    bio_list_ = MakeList(this, "biography_list", scheme);
    view_list_ = MakeList(this, "view_list", scheme);
    stats_list_ = MakeList(this, "statistics_list", scheme);

    auto* view_group = new QGroupBox(QStringLiteral("Choose View"), this);
    auto* view_layout = new QVBoxLayout(view_group);
    auto* view_row = new QHBoxLayout;
    // v+1 is passed because views are numbered from 1, which is what SetLamps compares against.
    for (int v = 0; v < 4; ++v) {
        view_buttons_[static_cast<std::size_t>(v)] =
            MakeButton(this, kViewCaptions[static_cast<std::size_t>(v)],
                       kViewNames[static_cast<std::size_t>(v)], scheme);
        view_row->addWidget(view_buttons_[static_cast<std::size_t>(v)]);
        connect(view_buttons_[static_cast<std::size_t>(v)], &QPushButton::clicked, this,
                [this, v] { OnView(v + 1); });
    }
    view_layout->addLayout(view_row);
    view_layout->addWidget(view_list_);

    auto* stats_group = new QGroupBox(QStringLiteral("Statistical View"), this);
    stats_box_ = new QVBoxLayout(stats_group);
    auto* cat_row = new QHBoxLayout;
    // b is a reference into category_buttons_, so the new button is stored there directly.
    for (int c = 0; c < 9; ++c) {
        auto*& b = category_buttons_[static_cast<std::size_t>(c)];
        const char* caption = kCategoryCaptions[static_cast<std::size_t>(c)];
        b = MakeButton(this, caption, QStringLiteral("category_") + SnakeName(caption), scheme);
        cat_row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, c] { OnCategory(c + 1); });
    }
    stats_box_->addLayout(cat_row);
    stats_box_->addWidget(stats_list_);

    manage_ = MakeButton(this, "Manage Pla&yer", "manage_player_button", scheme);
    high_school_ = MakeButton(this, "View &High School", "view_high_school_button", scheme);
    prev_ = MakeButton(this, "Pre&v", "prev_button", scheme);
    next_ = MakeButton(this, "&Next", "next_button", scheme);
    auto* exit = MakeButton(this, "E&xit", "exit_button", scheme);
    connect(manage_, &QPushButton::clicked, this, &CPlayerInfoDlg::OnManagePlayer);
    connect(high_school_, &QPushButton::clicked, this, &CPlayerInfoDlg::OnViewHighSchool);
    connect(prev_, &QPushButton::clicked, this, &CPlayerInfoDlg::OnPrev);
    connect(next_, &QPushButton::clicked, this, &CPlayerInfoDlg::OnNext);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(view_list_, &CTarnList::rowActivated, this, [this](int) {
        // The first row of a report names the reporting scout.
        if (view_ != PlayerInfoPages::kScout || view_list_->GetItemCount() == 0) return;
        // Item data of row 0 is taken as the scout number; a negative value opens nothing, and
        // neither does an unset on_open_staff_member.
        const auto scout = static_cast<int>(view_list_->GetItemData(0));
        if (scout >= 0 && on_open_staff_member) on_open_staff_member(this, scout);
    });

    auto* top = new QGridLayout;
    top->addWidget(banner_, 0, 0, 1, 2);
    top->addWidget(bio_list_, 1, 0);
    top->addWidget(view_group, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(manage_), static_cast<QWidget*>(high_school_), static_cast<QWidget*>(prev_),
          static_cast<QWidget*>(next_), static_cast<QWidget*>(exit)})
        buttons->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(stats_group);
    layout->addLayout(buttons);
    resize(860, 640);
    if (scheme != nullptr) ApplyDialogColors(*this, *scheme);

    // The two upper lists always have two columns, so they are made once here; the statistics list
    // gets its columns in ShowStatistics.
    bio_list_->InsertColumn(0, QString(), Qt::AlignLeft);
    bio_list_->InsertColumn(1, QString(), Qt::AlignLeft);
    view_list_->InsertColumn(0, QString(), Qt::AlignLeft);
    view_list_->InsertColumn(1, QString(), Qt::AlignLeft);
    for (CTarnList* list : {bio_list_, view_list_})
        for (int c = 0; c < 2; ++c) list->SetHeaderItemOwnerDraw(c);

    // The navigation buttons take the walk's bounds before anything is shown.
    prev_->setEnabled(walk_.prev_enabled());
    next_->setEnabled(walk_.next_enabled());
    // When the walk has no player (a negative index), nothing is filled and only the lamps are
    // set.
    const int player = walk_.player();
    if (player >= 0) {
        // The category starts at the one suited to the player's position instead of the Passing
        // default.
        category_ = PlayerInfoPages::DefaultCategory(sources_.league->player(player)[PlayerRecord::Position]);
        ShowPlayer();
        ShowStatistics();
    }
    SetLamps();
}

CPlayerInfoDlg::~CPlayerInfoDlg() = default;

void CPlayerInfoDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The lists take their new size when the layout runs, after this event.
    QTimer::singleShot(0, this, [this] { SizeColumns(); });
}

// Upper lists use fixed shares of 100: 35 and 65 for the biography, 45 and 55 for the view;
// statistics columns reuse the share and whole each column of the last table supplied.
void CPlayerInfoDlg::SizeColumns() {
    bio_list_->SetColumnShare(0, 35, 100, false);
    bio_list_->SetColumnShare(1, 65, 100, false);
    view_list_->SetColumnShare(0, 45, 100, false);
    view_list_->SetColumnShare(1, 55, 100, false);
    for (std::size_t c = 0; c < stat_columns_.size(); ++c)
        stats_list_->SetColumnShare(static_cast<int>(c), stat_columns_[c].share, stat_columns_[c].whole,
                                    false);
}

void CPlayerInfoDlg::SetLamps() {
    for (std::size_t v = 0; v < view_buttons_.size(); ++v) {
        // Button v is Pressed when v+1 equals the current view and Lit otherwise.
        view_buttons_[v]->state = static_cast<int>(v) + 1 == view_ ? CTarnBtn::Pressed : CTarnBtn::Lit;
        view_buttons_[v]->update();
    }
    for (std::size_t c = 0; c < category_buttons_.size(); ++c) {
        category_buttons_[c]->state =
            static_cast<int>(c) + 1 == category_ ? CTarnBtn::Pressed : CTarnBtn::Lit;
        category_buttons_[c]->update();
    }
}

// Clears the list, then appends each row in order with its label and icon in column 0 and its
// value in column 1, keeping the row's data for later lookup.
void CPlayerInfoDlg::FillInfoList(CTarnList& list, const std::vector<InfoRow>& rows) {
    list.DeleteAllItems();
    for (const InfoRow& r : rows) {
        const int row = list.InsertItem(list.GetItemCount(), QString::fromStdString(r.label), r.icon);
        // A bar cell reads its number from the cell's text.
        list.SetItemText(row, 1, QString::fromStdString(r.value));
        // This is the data the view list's activation handler reads back from row 0.
        list.SetItemData(row, r.data);
    }
    list.UpdateStripeBackground();
}

void CPlayerInfoDlg::ShowPlayer() {
    const int player = walk_.player();
    // Without a player there is no page to show.
    if (player < 0) return;
    // The reads below take no player, so this call comes first to point pages_ at the current one.
    pages_.ShowPlayer(player);
    banner_->setText(QString::fromStdString(pages_.Banner()));
    FillInfoList(*bio_list_, pages_.Biography());
    const InfoPage page = pages_.ViewPage(view_);
    // Column kind is set before filling, so only pages that ask for bars draw them in column 1.
    view_list_->column_kinds[1] = page.bar_cells ? kBarAfterFirstRow : kPlainText;
    FillInfoList(*view_list_, page.rows);
    // Manage Player is enabled only for players the pages report as manageable.
    manage_->setEnabled(pages_.CanManage());
}

void CPlayerInfoDlg::ShowStatistics() {
    if (walk_.player() < 0) return;
    // Each category has its own columns: the list is made afresh.
    auto* fresh = MakeList(this, "statistics_list", sources_.scheme);
    // Swapping in place keeps the list's slot in the group box; the old list is hidden at once and
    // deleted later, outside any event it may still be handling.
    stats_box_->replaceWidget(stats_list_, fresh);
    stats_list_->hide();
    stats_list_->deleteLater();
    stats_list_ = fresh;
    // The column specs are kept so SizeColumns can reapply their shares after a resize.
    const StatTable table = pages_.Statistics(category_);
    stat_columns_ = table.columns;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const StatColumn& col = table.columns[c];
        stats_list_->InsertColumn(static_cast<int>(c), QString::fromStdString(col.header),
                                  AlignOf(col.align));
        stats_list_->SetHeaderItemOwnerDraw(static_cast<int>(c));
    }
    // Deferred to the next event-loop pass, when the fresh list has been laid out and has its
    // width.
    QTimer::singleShot(0, this, [this] { SizeColumns(); });
    for (const StatRow& r : table.rows) {
        const int row =
            stats_list_->InsertItem(stats_list_->GetItemCount(), QString::fromStdString(r.cells[0]), r.icon);
        for (std::size_t c = 1; c < r.cells.size(); ++c)
            stats_list_->SetItemText(row, static_cast<int>(c), QString::fromStdString(r.cells[c]));
    }
    stats_list_->UpdateStripeBackground();
}

void CPlayerInfoDlg::OnNext() {
    // The guard stops a direct call from stepping past the last player while the button is
    // disabled.
    if (!walk_.next_enabled()) return;
    walk_.Next();
    next_->setEnabled(walk_.next_enabled());
    prev_->setEnabled(walk_.prev_enabled());
    // A new player resets the category to his position's default, while the chosen view carries
    // over.
    category_ =
        PlayerInfoPages::DefaultCategory(sources_.league->player(walk_.player())[PlayerRecord::Position]);
    SetLamps();
    ShowPlayer();
    ShowStatistics();
}

// Mirror of OnNext, stepping backward through the same list.
void CPlayerInfoDlg::OnPrev() {
    if (!walk_.prev_enabled()) return;
    walk_.Prev();
    next_->setEnabled(walk_.next_enabled());
    prev_->setEnabled(walk_.prev_enabled());
    category_ =
        PlayerInfoPages::DefaultCategory(sources_.league->player(walk_.player())[PlayerRecord::Position]);
    SetLamps();
    ShowPlayer();
    ShowStatistics();
}

void CPlayerInfoDlg::OnView(int view) {
    // Lamps are reset even on a repeat click; the page is refilled only when the view actually
    // changes.
    const bool differs = view != view_;
    view_ = view;
    SetLamps();
    if (differs) ShowPlayer();
}

void CPlayerInfoDlg::OnCategory(int category) {
    // Same pattern as OnView; a new category rebuilds the whole statistics list.
    const bool differs = category != category_;
    category_ = category;
    SetLamps();
    if (differs) ShowStatistics();
}

void CPlayerInfoDlg::OnManagePlayer() {
    const int player = walk_.player();
    // Checked again here because the handler is public and can be called while the button is
    // disabled.
    if (player < 0 || !pages_.CanManage()) return;
    CManagePlayerDlg manage(*sources_.league, *sources_.engine, player, pages_.FullName(), sources_.scheme,
                            this);
    // Modal: this blocks until the manage dialog closes.
    manage.exec();
    // Nothing is refreshed unless the manage dialog reports a change.
    if (!manage.changed()) return;
    ShowPlayer();
    manage_->setEnabled(pages_.CanManage());
    // Once set, changed_ stays true for the rest of the visit, even if later visits to Manage
    // Player change nothing.
    changed_ = true;
}

void CPlayerInfoDlg::OnViewHighSchool() {
    // Asks pages_ for the high school of the player last shown.
    if (walk_.player() >= 0 && on_open_high_school) on_open_high_school(this, pages_.HighSchool());
}

}  // namespace elm

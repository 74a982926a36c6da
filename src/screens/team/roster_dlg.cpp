/*
 * Builds the roster dialog: a school chooser, six view buttons, the player list, a legend, a
 * scholarships count, and Induce Transfer, Print and Exit. rules_ supplies each fill, with its
 * title, rows, legend and scholarships left, while RosterView supplies the columns, widths, sort
 * comparison and the Induce Transfer condition. FillList rebuilds the list for the shown school
 * and view and reapplies the last sort. Each list item keeps its index into fill_.rows as item
 * data, which is how selection, sorting, double-click and printing map rows back to players after
 * reordering.
 */
#include "screens/team/roster_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/index.h"
#include "team/induce_transfer.h"
#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// Index v matches view number v, which OnView passes straight through.
constexpr std::array<const char*, RosterView::kViews> kViewCaptions = {
    "&Standard View", "Scout &Overview",  "Academic &View",
    "&Injury Report", "Time &Management", "&Attitude Advisory"};
constexpr std::array<const char*, RosterView::kViews> kViewNames = {
    "view_standard",      "view_scout_overview",  "view_academic",
    "view_injury_report", "view_time_management", "view_attitude_advisory"};

CTarnBtn* MakeButton(QWidget* parent, const char* caption, const char* name, const CColorScheme* scheme) {
    return MakeSchemeButton(parent, QString::fromLatin1(caption), scheme, QString::fromLatin1(name));
}

}  // namespace

CRosterDlg::CRosterDlg(League& league, CLeagueEngine& engine, const PlayerNameBook& names,
                       const CColorScheme* scheme, QWidget* parent)
    : QDialog(parent),
      league_(league),
      engine_(engine),
      names_(names),
      scheme_(scheme),
      rules_(league, engine, names),
      prompt_(this) {
    setObjectName(QStringLiteral("roster_dialog"));
    // Both start at the user's school, but only shown_school_ changes when another school is
    // picked.
    shown_school_ = scouting_school_ = league_.header[CLeagueHeader::UserSchool];

    schools_ = new QComboBox(this);
    schools_->setObjectName(QStringLiteral("schools_combo"));
    schools_->setMaxVisibleItems(20);
    // Combo index equals school number, which OnSelChangeTeam relies on.
    for (int s = 0; s < league_.num_schools(); ++s)
        schools_->addItem(QString::fromStdString(names_.School(s)));
    // Set before the connect, so the starting selection does not trigger a refill.
    schools_->setCurrentIndex(shown_school_);
    connect(schools_, &QComboBox::currentIndexChanged, this, &CRosterDlg::OnSelChangeTeam);

    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("legend_label"));
    legend_->setWordWrap(true);
    scholarships_ = new QLineEdit(this);
    scholarships_->setObjectName(QStringLiteral("scholarships_edit"));
    scholarships_->setReadOnly(true);
    scholarships_->setMaximumWidth(60);

    auto* view_row = new QHBoxLayout;
    for (int v = 0; v < RosterView::kViews; ++v) {
        view_buttons_[At(v)] = MakeButton(this, kViewCaptions[At(v)], kViewNames[At(v)], scheme_);
        view_row->addWidget(view_buttons_[At(v)]);
        connect(view_buttons_[At(v)], &QPushButton::clicked, this, [this, v] { OnView(v); });
    }
    induce_ = MakeButton(this, "Induce &Transfer", "induce_transfer_button", scheme_);
    auto* print = MakeButton(this, "&Print", "print_button", scheme_);
    auto* exit = MakeButton(this, "E&xit", "exit_button", scheme_);
    connect(induce_, &QPushButton::clicked, this, &CRosterDlg::OnInduceTransfer);
    connect(print, &QPushButton::clicked, this, &CRosterDlg::OnPrint);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(schools_, 1);
    top->addWidget(new QLabel(QStringLiteral("Scholarships Remaining (60 maximum)"), this));
    top->addWidget(scholarships_);
    // Empty until FillList adds the first list.
    list_box_ = new QVBoxLayout;
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(induce_);
    bottom->addStretch();
    bottom->addWidget(print);
    bottom->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(view_row);
    layout->addLayout(list_box_, 1);
    layout->addWidget(legend_);
    layout->addLayout(bottom);
    resize(900, 620);
    if (scheme_ != nullptr) ApplyDialogColors(*this, *scheme_);
    // First fill; it also sets the window title, the legend and the scholarships count.
    FillList();
}

// Maps a shown row to a player through its item data, an index into fill_.rows that stays correct
// after sorting; a row or index out of range gives -1.
int CRosterDlg::PlayerAtRow(int row) const {
    if (list_ == nullptr || row < 0 || row >= list_->GetItemCount()) return -1;
    const auto r = static_cast<std::size_t>(list_->GetItemData(row));
    return r < fill_.rows.size() ? fill_.rows[r].player : -1;
}

void CRosterDlg::FillList() {
    // The view's columns differ: the list is made afresh with them.
    auto* fresh = new CTarnList(this);
    fresh->setObjectName(QStringLiteral("players_list"));
    fresh->SetColorScheme(scheme_);
    fresh->SetSmallImages(art::Picture(art::kIconStrip));
    const auto columns = RosterView::Columns(view_);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Column 0 keeps the list's default kind; only the later columns take the view's kind.
        if (c > 0) fresh->column_kinds[c] = columns[c].kind;
        fresh->InsertColumn(static_cast<int>(c), QString::fromStdString(columns[c].header), Qt::AlignLeft);
        fresh->SetHeaderItemOwnerDraw(static_cast<int>(c));
    }
    // The first call adds the list; later calls swap the new one into the same slot and delete the
    // old one once its pending events are done.
    if (list_ != nullptr) {
        list_box_->replaceWidget(list_, fresh);
        list_->hide();
        list_->deleteLater();
    } else {
        list_box_->addWidget(fresh);
    }
    list_ = fresh;
    // Signals are connected on each new list, since the old list goes away together with its
    // connections.
    connect(list_, &CTarnList::columnClicked, this, &CRosterDlg::OnColumnClick);
    connect(list_, &CTarnList::rowActivated, this, [this](int) { OnDblClkPlayer(); });
    connect(list_, &QAbstractItemView::clicked, this, [this] { OnClickList(); });

    fill_ = rules_.FillList(shown_school_, view_, scouting_school_);
    setWindowTitle(QString::fromStdString(fill_.title));
    for (std::size_t r = 0; r < fill_.rows.size(); ++r) {
        const RosterRow& row = fill_.rows[r];
        const int item =
            list_->InsertItem(static_cast<int>(r), QString::fromStdString(row.cells[0]), row.icon);
        for (std::size_t c = 1; c < row.cells.size(); ++c)
            list_->SetItemText(item, static_cast<int>(c), QString::fromStdString(row.cells[c]));
        // The item stores r, the row's place in fill_.rows, not the player number.
        list_->SetItemData(item, static_cast<qint64>(r));
    }
    // An empty roster leaves the previous legend.
    if (!fill_.legend.empty()) legend_->setText(QString::fromStdString(fill_.legend));
    scholarships_->setText(QString::number(fill_.scholarships_left));
    for (int v = 0; v < RosterView::kViews; ++v) {
        view_buttons_[At(v)]->state = v == view_ ? CTarnBtn::Pressed : CTarnBtn::Lit;
        view_buttons_[At(v)]->update();
    }
    // The kept sort column is brought within the new view's columns before it is used.
    sort_column_ = RosterView::ClampSortColumn(sort_column_, view_);
    // A fresh list has no selection, so Induce Transfer starts disabled.
    induce_->setEnabled(false);
    SizeColumns();
    list_->UpdateStripeBackground();
    // Re-sorting by the kept column lets the user's sort survive a change of view or school.
    OnColumnClick(sort_column_);
}

void CRosterDlg::SizeColumns() {
    if (list_ == nullptr) return;
    // The shares follow the list's width once it is laid out; the last column fills the rest.
    const auto columns = RosterView::Columns(view_);
    for (std::size_t c = 0; c < columns.size(); ++c)
        list_->SetColumnShare(static_cast<int>(c), columns[c].width, RosterView::kColumnWhole, true);
}

void CRosterDlg::OnView(int view) {
    view_ = view;
    FillList();
}

void CRosterDlg::OnSelChangeTeam(int school) {
    // Ignores the -1 a combo reports when it has no selection, and any index past the last school.
    if (school < 0 || school >= league_.num_schools()) return;
    shown_school_ = school;
    FillList();
}

void CRosterDlg::OnColumnClick(int column) {
    const int view = view_;
    // The comparator receives item data, which are fill_.rows indexes; view is captured by value.
    list_->SortItems([this, column, view](qint64 a, qint64 b) {
        return RosterView::CompareItems(fill_.rows[static_cast<std::size_t>(a)],
                                        fill_.rows[static_cast<std::size_t>(b)], column, view);
    });
    sort_column_ = column;
}

void CRosterDlg::OnClickList() {
    // Enabled only when RosterView allows it for the shown school with a row selected.
    induce_->setEnabled(
        RosterView::InduceTransferEnabled(league_, list_->GetSelectedRow() >= 0, shown_school_));
}

void CRosterDlg::OnDblClkPlayer() {
    const int selected = list_->GetSelectedRow();
    if (selected < 0 || !on_open_player) return;
    // The whole shown order is collected so the player screen can walk it; selected is the
    // position within that list.
    std::vector<int> players;
    for (int r = 0; r < list_->GetItemCount(); ++r) players.push_back(PlayerAtRow(r));
    const int player = players[static_cast<std::size_t>(selected)];
    // A false return leaves the list untouched; a true one triggers the refill below.
    if (!on_open_player(this, players, selected)) return;
    FillList();
    // After the refill the player may sit on another row, so he is found again by number and
    // reselected.
    for (int r = 0; r < list_->GetItemCount(); ++r)
        if (PlayerAtRow(r) == player) {
            list_->SelectRow(r);
            list_->scrollTo(list_->model()->index(r, 0));
            list_->setFocus();
        }
}

void CRosterDlg::OnInduceTransfer() {
    const int player = PlayerAtRow(list_->GetSelectedRow());
    if (player < 0) return;
    // The transfer routine does its own prompting through prompt_.
    const TransferOutcome out = InduceTransfer::OnInduceTransfer(league_, engine_, player, prompt_);
    if (!out.transferred) return;
    induce_->setEnabled(false);
    // The refill shows the updated roster and scholarships count.
    FillList();
}

void CRosterDlg::OnPrint() {
    PrintGuarded(this, [this] {
        // A copy of the fill with its rows rebuilt in on-screen order, so the printout follows the
        // current sort.
        RosterFill shown = fill_;
        shown.rows.clear();
        for (int r = 0; r < list_->GetItemCount(); ++r)
            shown.rows.push_back(fill_.rows[static_cast<std::size_t>(list_->GetItemData(r))]);
        return ReportLines(rules_.PrintRoster(shown, shown_school_, view_));
    });
}

}  // namespace elm

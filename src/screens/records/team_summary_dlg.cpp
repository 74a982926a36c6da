/*
 * Builds the Team Summary dialog: a team combo and formation label on top, a summary and schedule
 * list on the left, and one list per leader category on the right. All of them are filled from a
 * TeamSummary held as rules_. The columns come from fixed layouts in the anonymous namespace, and
 * their shares are applied again on every Fill and resize through SizeColumns. Choosing a team
 * asks rules_ to switch, and on a change Fill recomputes rules_ and reloads every list.
 * Double-clicks go out through on_open_player and on_open_schedule.
 */
#include "screens/records/team_summary_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/records/list_rows.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

using namespace summary;

namespace {

// share is the column's part of its layout's whole; left picks left alignment, otherwise the
// column is right-aligned.
struct Column {
    const char* heading;
    int share;
    bool left;
};

// name becomes the list's object name; whole is the total the column shares are measured against.
struct ListLayout {
    const char* name;
    int whole;
    std::vector<Column> columns;
};

// Each leader list gets a 120-wide name column, a 50-wide position column and six 50-wide stat
// columns: 120 + 50 + 6 × 50 = 470, the whole used in LeaderLayouts.
std::vector<Column> LeaderColumns(const char* title, std::array<const char*, 6> headings) {
    std::vector<Column> columns = {{title, 120, true}, {"Pos", 50, true}};
    for (const char* h : headings) columns.push_back({h, 50, false});
    return columns;
}

// A function-local static built on the first call. Entry l gives the columns of the list that
// shows rules_.leaders(Leader l), so its order is tied to the Leader values.
const std::array<ListLayout, kLeaders>& LeaderLayouts() {
    static const std::array<ListLayout, kLeaders> layouts = {{
        {"passing_list", 470, LeaderColumns("Passing", {"Att", "Comp", "Yards", "Y/Att", "TD", "Int"})},
        {"rushing_list", 470, LeaderColumns("Rushing", {"Att", "Yards", "Y/Att", "TD", "Stff", "YdLst"})},
        {"receiving_list", 470, LeaderColumns("Receiving", {"Targ", "Catch", "Yards", "Y/Ctc", "YAC", "TD"})},
        {"defense_list", 470, LeaderColumns("Defense", {"Tack", "Asst", "Sack", "TFL", "Ints", "Defn"})},
    }};
    return layouts;
}

// Shares add up to the whole: 110 + 40 + 40 = 190 for the summary, and 50 + 50 + 100 + 50 = 250
// for the schedule.
const ListLayout kSummaryLayout = {
    "summary_list", 190, {{"Category", 110, true}, {"Value", 40, false}, {"Rank", 40, false}}};
const ListLayout kScheduleLayout = {
    "schedule_list",
    250,
    {{"Week", 50, true}, {"Team", 50, false}, {"Versus", 100, false}, {"Oppnt", 50, false}}};

// Only inserts the headed columns; their widths are set later by SizeList.
CTarnList* MakeList(const ListLayout& layout, const CColorScheme& scheme, QWidget* parent) {
    auto* list = new CTarnList(parent);
    list->setObjectName(QString::fromLatin1(layout.name));
    PrepareReportList(*list, &scheme);
    int c = 0;
    for (const Column& col : layout.columns) {
        list->InsertColumn(c, QString::fromLatin1(col.heading), col.left ? Qt::AlignLeft : Qt::AlignRight);
        list->SetHeaderItemOwnerDraw(c);
        ++c;
    }
    return list;
}

// Clears the list first so a refill replaces its rows instead of appending to them.
void ShowRows(CTarnList& list, const std::vector<TeamSummary::Row>& rows) {
    list.DeleteAllItems();
    InsertListRows(list, rows);
}

// Collects each column's share and hands them with the layout's whole to SizeReportColumns.
void SizeList(CTarnList& list, const ListLayout& layout) {
    std::vector<int> parts;
    for (const Column& c : layout.columns) parts.push_back(c.share);
    SizeReportColumns(list, parts, layout.whole);
}

}  // namespace

CTeamSummaryDlg::CTeamSummaryDlg(const League& league, std::vector<std::string> school_names,
                                 std::vector<std::string> school_abbrevs, std::vector<int> ranks,
                                 TeamSummary::NameLookup last_name, const CColorScheme& scheme,
                                 QWidget* parent)
    : QDialog(parent),
      rules_(league, std::move(school_names), std::move(school_abbrevs), std::move(ranks),
             std::move(last_name)),
      team_(new QComboBox(this)),
      formation_(new QLabel(QStringLiteral("Primary Formation: "), this)),
      summary_(MakeList(kSummaryLayout, scheme, this)),
      schedule_(MakeList(kScheduleLayout, scheme, this)) {
    setWindowTitle(QStringLiteral("Team Summary"));
    setObjectName(QStringLiteral("team_summary_dialog"));
    ApplyDialogColors(*this, &scheme);
    resize(1016, 560);
    team_->setObjectName(QStringLiteral("team_combo"));
    formation_->setObjectName(QStringLiteral("formation_label"));
    // The summary is read, not chosen from.
    summary_->suppress_highlight = true;
    summary_->show_selection_always = false;
    summary_->setFocusPolicy(Qt::NoFocus);
    // Its rows name schools as well as categories: the list widens, within a small screen,
    // until the longest school name shows whole.
    summary_->SetWidthFollowsContents(kListWidthLimit / 2);
    // Each leader list's lambda captures its Leader by value, so a double-click reports which list
    // it came from.
    for (int l = 0; l < kLeaders; ++l) {
        leaders_[static_cast<std::size_t>(l)] =
            MakeList(LeaderLayouts()[static_cast<std::size_t>(l)], scheme, this);
        const auto list = static_cast<Leader>(l);
        connect(leaders_[static_cast<std::size_t>(l)], &CTarnList::rowActivated, this,
                [this, list](int row) { OnDblClkLeader(list, row); });
    }
    connect(schedule_, &CTarnList::rowActivated, this, &CTeamSummaryDlg::OnDblClkSchedule);

    auto* print = MakeReportButton("print_button", QStringLiteral("&Print"), &scheme, this);
    auto* exit = MakeReportButton("exit_button", QStringLiteral("E&xit"), &scheme, this);

    auto* top = new QHBoxLayout;
    top->addWidget(team_, 1);
    top->addStretch(1);
    top->addWidget(formation_);
    auto* left = new QVBoxLayout;
    left->addWidget(summary_, 3);
    left->addWidget(schedule_, 2);
    auto* right = new QVBoxLayout;
    for (CTarnList* list : leaders_) right->addWidget(list, 1);
    auto* body = new QHBoxLayout;
    // The left column of summary and schedule takes 2 parts of the width to the leader lists' 5.
    body->addLayout(left, 2);
    body->addLayout(right, 5);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addLayout(RightAlignedRow({print, exit}));

    // Entries follow rules_' school order, so a combo index is a school index; the chosen one is
    // selected only when it is in range.
    for (const std::string& name : rules_.school_names()) team_->addItem(Q(name));
    if (rules_.chosen() < rules_.schools()) team_->setCurrentIndex(rules_.chosen());
    // Connected after the initial selection, so setCurrentIndex above causes no Fill; the single
    // first Fill is at the end.
    connect(team_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rules_.OnSelectTeam(StdStr(text))) Fill();
    });
    // The report is built from rules_ at click time, so it matches the team shown then.
    connect(print, &QPushButton::clicked, this,
            [this] { PrintGuarded(printer, this, rules_.PrintReport()); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    Fill();
}

// rules_ is recomputed before any list reads from it; columns are sized once rows are in, and
// stripes are repainted last.
void CTeamSummaryDlg::Fill() {
    rules_.Fill();
    formation_->setText(Q(rules_.FormationText()));
    for (int l = 0; l < kLeaders; ++l)
        ShowRows(*leaders_[static_cast<std::size_t>(l)], rules_.leaders(static_cast<Leader>(l)));
    ShowRows(*summary_, rules_.summary());
    ShowRows(*schedule_, rules_.schedule());
    SizeColumns();
    for (CTarnList* list : leaders_) list->UpdateStripeBackground();
    summary_->UpdateStripeBackground();
    schedule_->UpdateStripeBackground();
}

void CTeamSummaryDlg::SizeColumns() {
    for (int l = 0; l < kLeaders; ++l)
        SizeList(*leaders_[static_cast<std::size_t>(l)], LeaderLayouts()[static_cast<std::size_t>(l)]);
    SizeList(*summary_, kSummaryLayout);
    SizeList(*schedule_, kScheduleLayout);
}

// Out-of-range rows and the team row are ignored. After Player Information, the page is refilled
// only when on_open_player reports a change.
void CTeamSummaryDlg::OnDblClkLeader(Leader list, int row) {
    const std::vector<TeamSummary::Row>& rows = rules_.leaders(list);
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    if (rows[static_cast<std::size_t>(row)].data < 0 || !on_open_player) return;  // the "Team" row
    // Player rows come first, so a player's row is his place in the list.
    if (on_open_player(this, TeamSummary::PlayersOf(rows), row)) Fill();
}

void CTeamSummaryDlg::OnDblClkSchedule(int row) {
    const std::vector<TeamSummary::Row>& rows = rules_.schedule();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const int school = rules_.ScheduleSchool(rows[static_cast<std::size_t>(row)]);
    // A negative school means the row names no opponent; the callback is optional.
    if (school >= 0 && on_open_schedule) on_open_schedule(this, school);
}

// Column shares are applied again at every resize, as each list's width changes with the dialog.
void CTeamSummaryDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns();
}

}  // namespace elm

/*
 * Two report dialogs over the league's history. CTeamHistoryDlg lists one row per school and
 * re-sorts the rows when a column heading is clicked. A double-click there opens CBowlHistoryDlg
 * for that row's school through run_bowl_history. CBowlHistoryDlg shows one school's bowl games
 * with its overall and post-season records. Its combo picks another school by name, and the rules
 * object decides whether that choice calls for a refill. Both dialogs size their columns from the
 * parts in their column lists on every fill and resize, and print the rows last shown.
 */
#include "screens/records/team_history_dlgs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/league.h"
#include "shell/list_rules.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// Pulls out each column's width share in column order, the form SizeReportColumns takes.
std::vector<int> Parts(const std::vector<HistoryColumn>& columns) {
    std::vector<int> parts;
    for (const HistoryColumn& c : columns) parts.push_back(c.part);
    return parts;
}

// Column c gets the heading of columns[c] and an owner-drawn header cell.
void SetColumns(CTarnList& list, const std::vector<HistoryColumn>& columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        list.InsertColumn(static_cast<int>(c), Q(columns[c].heading));
        list.SetHeaderItemOwnerDraw(static_cast<int>(c));
    }
}

// Adds the Print and Exit row at the bottom of `layout`, so it must be called after the list has
// been added. Print runs `print`, and Exit accepts the dialog.
void PrintAndExit(QDialog& dialog, const CColorScheme& scheme, QVBoxLayout& layout,
                  std::function<void()> print) {
    auto* p = MakeReportButton("print_button", QStringLiteral("&Print"), &scheme, &dialog);
    auto* exit = MakeReportButton("exit_button", QStringLiteral("E&xit"), &scheme, &dialog);
    QObject::connect(p, &QPushButton::clicked, &dialog, std::move(print));
    QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout.addLayout(RightAlignedRow({p, exit}));
}

}  // namespace

// school_names is not moved into rules_ because the constructor body still reads it to fill the
// combo.
CBowlHistoryDlg::CBowlHistoryDlg(const League& league, const CColorScheme& scheme,
                                 std::vector<std::string> school_names, std::vector<std::string> bowl_names,
                                 int school, QWidget* parent)
    : QDialog(parent), rules_(league, school_names, std::move(bowl_names), school) {
    setWindowTitle(Q(rules_.Caption()));
    ApplyDialogColors(*this, &scheme);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("school_combo"));
    overall_ = new QLabel(this);
    overall_->setObjectName(QStringLiteral("overall_record_label"));
    post_season_ = new QLabel(this);
    post_season_->setObjectName(QStringLiteral("post_season_record_label"));
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("bowl_games_list"));
    PrepareReportList(*list_, &scheme);
    SetColumns(*list_, rules_.Columns());
    // The rows of this list are never shown as selected.
    list_->suppress_highlight = true;
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* top = new QHBoxLayout;
    top->addWidget(combo_, 1);
    top->addWidget(overall_);
    top->addWidget(post_season_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    // The lines are taken at click time, so they follow the school chosen last.
    PrintAndExit(*this, scheme, *layout, [this] { PrintGuarded(printer, this, PrintLines()); });
    resize(560, 420);

    // Only the first min(num_schools, names) names are offered. They are sorted
    // case-insensitively, so a combo index is not a school index, and a school is matched by its
    // text.
    QStringList sorted;
    for (int s = 0; s < league.num_schools() && s < static_cast<int>(school_names.size()); ++s)
        sorted << Q(school_names[static_cast<std::size_t>(s)]);
    sorted.sort(Qt::CaseInsensitive);
    combo_->addItems(sorted);
    // Chosen before the signal is connected, so this preselection does not start a fill of its
    // own.
    if (school >= 0 && school < static_cast<int>(school_names.size()))
        combo_->setCurrentText(Q(school_names[static_cast<std::size_t>(school)]));
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A refill happens only when ChooseSchool reports true for the chosen name.
        if (index >= 0 && rules_.ChooseSchool(StdStr(combo_->itemText(index)))) Fill();
    });
    // The one fill at construction, for the school passed in.
    Fill();
}

void CBowlHistoryDlg::Fill() {
    ++fills_;
    overall_->setText(Q(rules_.OverallText()));
    post_season_->setText(Q(rules_.PostSeasonText()));
    list_->DeleteAllItems();
    // rows_ is kept so that PrintLines prints exactly what was listed.
    rows_ = rules_.Rows();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int row = list_->InsertItem(static_cast<int>(r), Q(rows_[r].year), BowlHistory::kRowIcon);
        list_->SetItemText(row, 1, Q(rows_[r].game));
        list_->SetItemText(row, 2, Q(rows_[r].opponent));
        list_->SetItemText(row, 3, Q(rows_[r].result));
        // The item data is the row's position.
        list_->SetItemData(row, static_cast<qint64>(r));
    }
    SizeReportColumns(*list_, Parts(rules_.Columns()), BowlHistory::kWhole);
    list_->UpdateStripeBackground();
}

std::vector<std::string> CBowlHistoryDlg::PrintLines() const { return rules_.PrintLines(rows_); }

void CBowlHistoryDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeReportColumns(*list_, Parts(rules_.Columns()), BowlHistory::kWhole);
}

CTeamHistoryDlg::CTeamHistoryDlg(const League& league, const CColorScheme& scheme,
                                 std::vector<std::string> school_names, std::vector<std::string> bowl_names,
                                 QWidget* parent)
    : QDialog(parent),
      league_(league),
      scheme_(scheme),
      names_(std::move(school_names)),
      bowls_(std::move(bowl_names)) {
    setWindowTitle(QStringLiteral("Team History"));
    ApplyDialogColors(*this, &scheme);
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("seasons_list"));
    PrepareReportList(*list_, &scheme);
    SetColumns(*list_, TeamHistory::Columns(league_));
    // Prestige is drawn as the list's rating swatch.
    list_->column_kinds[TeamHistory::kPrestigeColumn] = kRatingSwatch;
    // The window widens, within a 1024-pixel screen, until the shares show their texts whole.
    SizeReportColumns(*list_, Parts(TeamHistory::Columns(league_)), TeamHistory::kWhole);
    list_->SetWidthFollowsContents(kListWidthLimit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(new QLabel(
        QStringLiteral("Double-click an entry in this list to view a team's post-season history."), this));
    auto* legend = new QLabel(
        QStringLiteral(
            "Champ = Tarnwick Championships, PStrk = Consecutive post-season appearances, LWSt = Longest "
            "Winning Streak, LLSt = Longest Losing Streak, LPSt = Longest Post-Season Appearance Streak."),
        this);
    legend->setWordWrap(true);
    layout->addWidget(legend);
    PrintAndExit(*this, scheme, *layout, [this] { PrintGuarded(printer, this, PrintLines()); });
    // A heading click re-sorts by that column; a row activation opens that school's bowl history.
    connect(list_, &CTarnList::columnClicked, this, &CTeamHistoryDlg::SortBy);
    connect(list_, &CTarnList::rowActivated, this, &CTeamHistoryDlg::OpenRow);
    resize(760, 440);
    // The first rows come in the order of the starting sort_column_.
    rows_ = TeamHistory::Rows(league_, names_, sort_column_);
    ShowRows();
}

void CTeamHistoryDlg::SortBy(int column) {
    // Clicks on columns past the prestige column are ignored, so prestige is the last sortable
    // column.
    if (column < 0 || column > TeamHistory::kPrestigeColumn) return;
    sort_column_ = column;
    // rows_ is sorted in place and the list is redrawn from it, so printing follows the current
    // order.
    TeamHistory::Sort(rows_, names_, column);
    ShowRows();
}

void CTeamHistoryDlg::ShowRows() {
    list_->DeleteAllItems();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int row = list_->InsertItem(static_cast<int>(r), Q(rows_[r].cells[0]), TeamHistory::kRowIcon);
        for (std::size_t c = 1; c < rows_[r].cells.size(); ++c)
            list_->SetItemText(row, static_cast<int>(c), Q(rows_[r].cells[c]));
        // The item data is the school index, which does not change when the rows are re-sorted.
        list_->SetItemData(row, rows_[r].school);
    }
    SizeReportColumns(*list_, Parts(TeamHistory::Columns(league_)), TeamHistory::kWhole);
    list_->UpdateStripeBackground();
}

void CTeamHistoryDlg::OpenRow(int row) {
    if (row < 0 || row >= list_->GetItemCount()) return;
    const auto school = static_cast<int>(list_->GetItemData(row));
    if (school < 0 || school >= league_.num_schools()) return;
    // The bowl dialog lives on the stack and reuses this dialog's names and bowl names.
    // run_bowl_history decides how it is run, and the dialog is destroyed when that call returns.
    CBowlHistoryDlg dialog(league_, scheme_, names_, bowls_, school, this);
    run_bowl_history(dialog);
}

std::vector<std::string> CTeamHistoryDlg::PrintLines() const {
    // Prints the rows in their current sort order.
    return TeamHistory::PrintLines(league_, rows_);
}

void CTeamHistoryDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Re-applies the shares when the window changes size.
    SizeReportColumns(*list_, Parts(TeamHistory::Columns(league_)), TeamHistory::kWhole);
}

}  // namespace elm

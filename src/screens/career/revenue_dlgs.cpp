/*
 * Builds two revenue screens from RevenueReport. The summary builds one row per school once and
 * re-sorts it on column clicks. A double-click opens the school screen through the run_school
 * hook. The school screen rebuilds its category rows each time its combo picks another school.
 * Both screens share the helpers below for columns, rows and the Print/Exit row, and both print
 * through their public `printer`.
 */
#include "screens/career/revenue_dlgs.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/league.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// Set on every summary row and on the total row of a school report. Other rows get -1 instead.
constexpr int kRowIcon = 73;

// Collects the width shares in column order, for SizeReportColumns.
std::vector<int> Parts(const std::vector<RevenueColumn>& columns) {
    std::vector<int> parts;
    for (const RevenueColumn& c : columns) parts.push_back(c.part);
    return parts;
}

void SetColumns(CTarnList& list, const std::vector<RevenueColumn>& columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        list.InsertColumn(static_cast<int>(c), Q(columns[c].heading),
                          columns[c].right ? Qt::AlignRight : Qt::AlignLeft);
        list.SetHeaderItemOwnerDraw(static_cast<int>(c));
    }
}

// by_school is true for the summary, whose rows are schools, and false for one school's
// categories. In the school case the last row is the total. For example, with 5 rows, only row 4
// gets the icon. Summary items store the school number, and school-report items store the row
// position.
void ShowRows(CTarnList& list, const std::vector<RevenueRow>& rows, bool by_school) {
    list.DeleteAllItems();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool total = !by_school && r + 1 == rows.size();
        const int row =
            list.InsertItem(static_cast<int>(r), Q(rows[r].cells[0]), by_school || total ? kRowIcon : -1);
        for (std::size_t c = 1; c < rows[r].cells.size(); ++c)
            list.SetItemText(row, static_cast<int>(c), Q(rows[r].cells[c]));
        list.SetItemData(row, by_school ? rows[r].school : static_cast<qint64>(r));
    }
    list.UpdateStripeBackground();
}

// Exit accepts, unlike the Hall of Fame screens. Print is returned through the reference so that
// each caller connects it to its own PrintLines.
QHBoxLayout* Buttons(QDialog& dialog, const CColorScheme& scheme, CTarnBtn*& print) {
    print = MakeReportButton("print_button", QStringLiteral("&Print"), &scheme, &dialog);
    auto* exit = MakeReportButton("exit_button", QStringLiteral("E&xit"), &scheme, &dialog);
    QObject::connect(exit, &QPushButton::clicked, &dialog, &QDialog::accept);
    return RightAlignedRow({print, exit});
}

}  // namespace

CSchoolRevenueDlg::CSchoolRevenueDlg(const League& league, const CColorScheme& scheme,
                                     std::vector<std::string> school_names, int school, QWidget* parent)
    : QDialog(parent), league_(league), names_(std::move(school_names)), school_(school) {
    setWindowTitle(QStringLiteral("School Revenue"));
    ApplyDialogColors(*this, &scheme);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("school_combo"));
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("revenue_list"));
    PrepareReportList(*list_, &scheme);
    SetColumns(*list_, RevenueReport::SchoolColumns(league_));
    CTarnBtn* print = nullptr;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(combo_);
    layout->addWidget(list_, 1);
    layout->addLayout(Buttons(*this, scheme, print));
    // The lambda reads `printer` at click time, so replacing it after construction still takes
    // effect.
    connect(print, &QPushButton::clicked, this, [this] { PrintGuarded(printer, this, PrintLines()); });
    resize(600, 260);
    // The combo lists the schools sorted, as the game's sorted drop-down did.
    QStringList sorted;
    // Only schools that have both a league slot and a name are listed. The count is the smaller of
    // the two sizes.
    for (int s = 0; s < league_.num_schools() && s < static_cast<int>(names_.size()); ++s)
        sorted << Q(names_[static_cast<std::size_t>(s)]);
    sorted.sort(Qt::CaseInsensitive);
    combo_->addItems(sorted);
    // The start school is chosen by its name before the change handler is connected, so it does
    // not trigger a refill. Fill() then shows school_.
    if (school_ >= 0 && school_ < static_cast<int>(names_.size()))
        combo_->setCurrentText(Q(names_[static_cast<std::size_t>(school_)]));
    connect(combo_, &QComboBox::currentIndexChanged, this, &CSchoolRevenueDlg::OnSelChangeSchool);
    Fill();
}

void CSchoolRevenueDlg::Fill() {
    rows_ = RevenueReport::SchoolRows(league_, school_);
    ShowRows(*list_, rows_, false);
    SizeReportColumns(*list_, Parts(RevenueReport::SchoolColumns(league_)), RevenueReport::kSchoolWhole);
}

// The combo is sorted, so its index is not a school number, and the school is found by name. With
// names {"B","A"}, index 0 is "A", which is school 1. If two schools share a name, the loop keeps
// the last one.
void CSchoolRevenueDlg::OnSelChangeSchool(int index) {
    if (index < 0) return;
    const std::string text = StdStr(combo_->itemText(index));
    int found = -1;
    for (int s = 0; s < static_cast<int>(names_.size()) && s < league_.num_schools(); ++s)
        if (names_[static_cast<std::size_t>(s)] == text) found = s;
    if (found < 0) return;
    school_ = found;
    Fill();
}

// The name is empty when school_ is outside the names list.
std::vector<std::string> CSchoolRevenueDlg::PrintLines() const {
    const std::string name = school_ >= 0 && school_ < static_cast<int>(names_.size())
                                 ? names_[static_cast<std::size_t>(school_)]
                                 : "";
    return RevenueReport::SchoolLines(league_, name, rows_);
}

void CSchoolRevenueDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeReportColumns(*list_, Parts(RevenueReport::SchoolColumns(league_)), RevenueReport::kSchoolWhole);
}

CRevenueSummaryDlg::CRevenueSummaryDlg(const League& league, const CColorScheme& scheme,
                                       std::vector<std::string> school_names, QWidget* parent)
    : QDialog(parent), league_(league), scheme_(scheme), names_(std::move(school_names)) {
    setWindowTitle(QStringLiteral("Revenue Summary"));
    ApplyDialogColors(*this, &scheme);
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("summary_list"));
    PrepareReportList(*list_, &scheme);
    SetColumns(*list_, RevenueReport::SummaryColumns(league_));
    auto* hint = new QLabel(
        QStringLiteral("Double-click on an entry to view a team's individual revenue summary."), this);
    CTarnBtn* print = nullptr;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(hint);
    layout->addLayout(Buttons(*this, scheme, print));
    connect(print, &QPushButton::clicked, this, [this] { PrintGuarded(printer, this, PrintLines()); });
    connect(list_, &CTarnList::columnClicked, this, &CRevenueSummaryDlg::SortBy);
    connect(list_, &CTarnList::rowActivated, this, &CRevenueSummaryDlg::OpenRow);
    resize(580, 440);
    // Rows are built once. Later sorts reorder them but never read the league again.
    rows_ = RevenueReport::SummaryRows(league_, names_);
    Refill();
}

// Only columns 0 to 2 sort, and clicks on other columns are ignored. Sorting starts on column 2.
void CRevenueSummaryDlg::SortBy(int column) {
    if (column < 0 || column > 2) return;
    sort_column_ = column;
    Refill();
}

void CRevenueSummaryDlg::Refill() {
    RevenueReport::SortSummary(rows_, sort_column_);
    ShowRows(*list_, rows_, true);
    SizeReportColumns(*list_, Parts(RevenueReport::SummaryColumns(league_)), RevenueReport::kSummaryWhole);
}

// SchoolOfRow maps the list row to a school. The school screen shares scheme_ by reference and
// gets its own copy of the names.
void CRevenueSummaryDlg::OpenRow(int row) {
    const int school = RevenueReport::SchoolOfRow(league_, rows_, row);
    if (school < 0) return;
    CSchoolRevenueDlg dialog(league_, scheme_, names_, school, this);
    run_school(dialog);
}

std::vector<std::string> CRevenueSummaryDlg::PrintLines() const {
    return RevenueReport::SummaryLines(league_, rows_);
}

void CRevenueSummaryDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeReportColumns(*list_, Parts(RevenueReport::SummaryColumns(league_)), RevenueReport::kSummaryWhole);
}

}  // namespace elm

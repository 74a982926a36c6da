/*
 * Shows the user's head-coaching record as a read-only list. CoachingBreakdown supplies the
 * columns, the rows (built once from the league and school names), the title, the legend and the
 * printed lines; the dialog only lays these out. Column widths are shares of
 * CoachingBreakdown::kWhole and are reapplied on every resize. Print sends lines built from the
 * same stored rows to the public printer member.
 */
#include "screens/career/your_record_dlg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "career/coaching_breakdown.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// The width share of each column, in Columns() order, as SizeReportColumns expects.
std::vector<int> Parts() {
    std::vector<int> parts;
    for (const CoachingColumn& c : CoachingBreakdown::Columns()) parts.push_back(c.part);
    return parts;
}

}  // namespace

CYourRecordDlg::CYourRecordDlg(const League& league, const CColorScheme& scheme,
                               const std::vector<std::string>& school_names, std::string coach_name,
                               QWidget* parent)
    : QDialog(parent), coach_(std::move(coach_name)), rows_(CoachingBreakdown::Rows(league, school_names)) {
    setWindowTitle(Q(CoachingBreakdown::Title(coach_)));
    ApplyDialogColors(*this, &scheme);
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("record_list"));
    // Headers do not respond to clicks, so the rows stay in the order Rows() produced.
    list_->header()->setSectionsClickable(false);
    PrepareReportList(*list_, &scheme);
    const auto& columns = CoachingBreakdown::Columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        list_->InsertColumn(static_cast<int>(c), QString::fromLatin1(columns[c].heading),
                            columns[c].right ? Qt::AlignRight : Qt::AlignLeft);
        list_->SetHeaderItemOwnerDraw(static_cast<int>(c));
    }
    // Cell 0 of each stored row becomes the item text with the row icon, and the remaining cells
    // fill columns 1 onward. The item data keeps the index into rows_.
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int row = list_->InsertItem(static_cast<int>(r), Q(rows_[r][0]), CoachingBreakdown::kRowIcon);
        for (std::size_t c = 1; c < rows_[r].size(); ++c)
            list_->SetItemText(row, static_cast<int>(c), Q(rows_[r][c]));
        list_->SetItemData(row, static_cast<qint64>(r));
    }
    list_->UpdateStripeBackground();
    // The window widens, within a 1024-pixel screen, until the shares show their texts whole.
    SizeReportColumns(*list_, Parts(), CoachingBreakdown::kWhole);
    list_->SetWidthFollowsContents(kListWidthLimit);
    auto* legend = new QLabel(QString::fromLatin1(CoachingBreakdown::kLegend), this);
    legend->setWordWrap(true);
    auto* print = MakeReportButton("print_button", QStringLiteral("&Print"), &scheme, this);
    auto* exit = MakeReportButton("exit_button", QStringLiteral("E&xit"), &scheme, this);
    // The print lines are built when the button is clicked, through whatever printer is assigned
    // at that moment.
    connect(print, &QPushButton::clicked, this, [this] { PrintGuarded(printer, this, PrintLines()); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(legend);
    layout->addLayout(RightAlignedRow({print, exit}));
    resize(760, 360);
}

std::vector<std::string> CYourRecordDlg::PrintLines() const {
    return CoachingBreakdown::PrintLines(coach_, rows_);
}

// Shares are reapplied after each resize so the columns keep their proportions.
void CYourRecordDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeReportColumns(*list_, Parts(), CoachingBreakdown::kWhole);
}

}  // namespace elm

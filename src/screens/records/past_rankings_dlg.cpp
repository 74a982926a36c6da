/*
 * Shows the Past Rankings dialog. Two combos pick a measure and a season. Each change stores the
 * new index and refills the list from PastRankings::Rows. Each list row keeps its school index as
 * item data. OpenRow checks that index before handing it to on_open_schedule. The Team and value
 * columns are split 60:40 after every fill and every resize. Print works from the rows of the last
 * fill.
 */
#include "screens/records/past_rankings_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "engine/league.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {
// Shares of the Team and value columns, out of a whole of 100.
constexpr int kTeamPart = 60, kValuePart = 40, kWhole = 100;
}

CPastRankingsDlg::CPastRankingsDlg(const League& league, const CColorScheme& scheme,
                                   std::vector<std::string> school_names, QWidget* parent)
    : QDialog(parent), league_(league), names_(std::move(school_names)) {
    setWindowTitle(QStringLiteral("Past Team Rankings"));
    ApplyDialogColors(*this, &scheme);
    measures_ = new QComboBox(this);
    measures_->setObjectName(QStringLiteral("measure_combo"));
    seasons_ = new QComboBox(this);
    seasons_->setObjectName(QStringLiteral("season_combo"));
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("rankings_list"));
    PrepareReportList(*list_, &scheme);
    list_->InsertColumn(0, QStringLiteral("Team"));
    list_->InsertColumn(1, QStringLiteral("Rank"));
    list_->SetHeaderItemOwnerDraw(0);
    list_->SetHeaderItemOwnerDraw(1);
    auto* print = MakeReportButton("print_button", QStringLiteral("&Print"), &scheme, this);
    auto* exit = MakeReportButton("exit_button", QStringLiteral("E&xit"), &scheme, this);
    auto* top = new QHBoxLayout;
    top->addWidget(measures_, 2);
    top->addWidget(new QLabel(QStringLiteral("Year"), this));
    top->addWidget(seasons_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(RightAlignedRow({print, exit}));
    resize(400, 420);

    // Both combos are filled and the season is set before any signal is connected. So these
    // additions and setCurrentIndex start no fill; the one Fill at the end of the constructor
    // draws the list.
    for (int m = 0; m < PastRankings::kMeasures; ++m)
        measures_->addItem(QString::fromLatin1(PastRankings::MeasureName(m)));
    for (const std::string& e : PastRankings::SeasonEntries(league_)) seasons_->addItem(Q(e));
    // measure_ keeps its initial 0, which matches the measure combo's first item.
    season_ = PastRankings::OpeningSeason(league_);
    seasons_->setCurrentIndex(season_);
    connect(measures_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1, as when a combo is emptied, is ignored.
        if (i < 0) return;
        measure_ = i;
        Fill();
    });
    connect(seasons_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        season_ = i;
        Fill();
    });
    connect(list_, &CTarnList::rowActivated, this, &CPastRankingsDlg::OpenRow);
    connect(print, &QPushButton::clicked, this, [this] { PrintGuarded(printer, this, PrintLines()); });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    Fill();
}

void CPastRankingsDlg::Fill() {
    list_->DeleteAllItems();
    // The value column's heading changes with the measure, so it is set again on every fill.
    list_->list_model().SetColumnHeading(1, QString::fromLatin1(PastRankings::ColumnHeading(measure_)));
    rows_ = PastRankings::Rows(league_, names_, measure_, season_);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int row = list_->InsertItem(static_cast<int>(r), Q(rows_[r].name), PastRankings::kRowIcon);
        list_->SetItemText(row, 1, Q(rows_[r].value));
        // The item data is the school index, which OpenRow reads back.
        list_->SetItemData(row, rows_[r].school);
    }
    // The columns are sized after the rows are in place.
    SizeReportColumns(*list_, {kTeamPart, kValuePart}, kWhole);
    list_->UpdateStripeBackground();
}

void CPastRankingsDlg::OpenRow(int row) {
    // Stale row numbers and out-of-range school indices are dropped. Nothing happens if no
    // callback is set.
    if (row < 0 || row >= list_->GetItemCount()) return;
    const auto school = static_cast<int>(list_->GetItemData(row));
    if (school < 0 || school >= league_.num_schools()) return;
    if (on_open_schedule) on_open_schedule(this, school);
}

std::vector<std::string> CPastRankingsDlg::PrintLines() const {
    // The print works from rows_ as last filled, so it matches what is on screen.
    return PastRankings::PrintLines(league_, measure_, season_, rows_);
}

void CPastRankingsDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Keeps the 60:40 split when the window changes size.
    SizeReportColumns(*list_, {kTeamPart, kValuePart}, kWhole);
}

}  // namespace elm

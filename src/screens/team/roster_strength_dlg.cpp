/*
 * Shows every school's starters and reserves ratings at one chosen position in a three-column
 * list, and prints it. The constructor builds the position combo, the list and the buttons, then
 * fills the list once; a change in the combo sets position_ and refills. FillList stores its rows
 * in rows_, and both the sort comparator and OnPrint reach rows_ through values held by the list,
 * so rows_ must stay in step with the list's items.
 */
#include "screens/team/roster_strength_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

constexpr int kSchoolIcon = 84;

CTarnBtn* MakeButton(QWidget* parent, const char* caption, const char* name, const CColorScheme* scheme) {
    return MakeSchemeButton(parent, QString::fromLatin1(caption), scheme, QString::fromLatin1(name));
}

}  // namespace

CRosterStrengthDlg::CRosterStrengthDlg(const League& league, CLeagueEngine& engine,
                                       std::vector<std::string> school_names, const CColorScheme* scheme,
                                       QWidget* parent)
    : QDialog(parent), league_(league), engine_(engine), names_(std::move(school_names)) {
    setWindowTitle(QStringLiteral("Roster Strength"));
    setObjectName(QStringLiteral("roster_strength_dialog"));
    auto* group = new QGroupBox(QStringLiteral("Choose Position"), this);
    positions_ = new QComboBox(group);
    positions_->setObjectName(QStringLiteral("position_combo"));
    // Combo entry i holds position i + 1, which the currentIndexChanged handler relies on when it
    // sets position_; position_ starts at 1 to match the first entry.
    for (int p = 1; p <= kPositionCount; ++p)
        positions_->addItem(QString::fromLatin1(RosterStrength::GroupName(p)));
    auto* gl = new QHBoxLayout(group);
    gl->addWidget(positions_);

    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("schools_list"));
    list_->SetColorScheme(scheme);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    list_->suppress_highlight = true;
    // The Starters and Reserves columns are drawn as rating swatches.
    list_->column_kinds[1] = kRatingSwatch;
    list_->column_kinds[2] = kRatingSwatch;
    const std::pair<const char*, int> columns[] = {{"Team", 140}, {"Starters", 110}, {"Reserves", 110}};
    for (int c = 0; c < 3; ++c) {
        list_->InsertColumn(c, QString::fromLatin1(columns[c].first), Qt::AlignLeft);
        list_->SetHeaderItemOwnerDraw(c);
        // The shares 140, 110 and 110 add up to 360, so the Team column gets 140/360 of the width;
        // resizeEvent reapplies the same shares.
        list_->SetColumnShare(c, columns[c].second, 360, true);
    }
    auto* print = MakeButton(this, "&Print", "print_button", scheme);
    auto* exit = MakeButton(this, "E&xit", "exit_button", scheme);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(560, 600);
    if (scheme != nullptr) ApplyDialogColors(*this, *scheme);

    connect(list_, &CTarnList::columnClicked, this, &CRosterStrengthDlg::OnColumnClick);
    connect(print, &QPushButton::clicked, this, &CRosterStrengthDlg::OnPrint);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(positions_, &QComboBox::currentIndexChanged, this, [this](int i) {
        position_ = i + 1;
        FillList();
    });
    FillList();
}

void CRosterStrengthDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The list takes its new size when the layout runs, after this event.
    QTimer::singleShot(0, this, [this] {
        const int shares[] = {140, 110, 110};
        for (int c = 0; c < 3; ++c) list_->SetColumnShare(c, shares[c], 360, true);
    });
}

void CRosterStrengthDlg::FillList() {
    // rows_ is rebuilt for position_ before the list is cleared, so the items inserted below
    // describe the new rows.
    rows_ = RosterStrength::FillList(league_, engine_, names_, position_);
    list_->DeleteAllItems();
    for (const StrengthRow& r : rows_) {
        const int item =
            list_->InsertItem(list_->GetItemCount(), QString::fromStdString(r.name), kSchoolIcon);
        list_->SetItemText(item, 1, QString::number(r.starters));
        list_->SetItemText(item, 2, QString::number(r.reserves));
        // The school number stored here is what OnPrint uses to index rows_.
        list_->SetItemData(item, r.school);
    }
    list_->UpdateStripeBackground();
    // Every refill, including a position change, sorts by the Starters column again, so an earlier
    // column choice is not kept.
    OnColumnClick(1);
}

void CRosterStrengthDlg::OnColumnClick(int column) {
    // The comparator's two arguments are used as indexes into rows_, and
    // RosterStrength::CompareItems decides the order for the clicked column.
    list_->SortItems([this, column](qint64 a, qint64 b) {
        return RosterStrength::CompareItems(rows_[static_cast<std::size_t>(a)],
                                            rows_[static_cast<std::size_t>(b)], column);
    });
}

void CRosterStrengthDlg::OnPrint() {
    PrintGuarded(this, [this] {
        // Rows are collected in the list's current display order, so the printout follows whatever
        // sort the user last chose.
        std::vector<StrengthRow> shown;
        for (int r = 0; r < list_->GetItemCount(); ++r)
            shown.push_back(rows_[static_cast<std::size_t>(list_->GetItemData(r))]);
        return ReportLines(RosterStrength::PrintReport(shown, position_));
    });
}

}  // namespace elm

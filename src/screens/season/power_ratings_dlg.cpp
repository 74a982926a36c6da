/*
 * Dialog for the power ratings: PowerRatingsView owns the ratings and decides each mode's columns,
 * rows, legend and sort order, and the dialog only mirrors it into the list. Choosing a mode goes
 * through SetMode, which updates the view and the lamps and then FillList, which rebuilds the
 * columns and calls ShowRows. A column click only re-sorts and refills the rows. A double-click
 * reads the school index stored in the row's item data and opens that school's CScheduleDlg
 * modally.
 */
#include "screens/season/power_ratings_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "screens/season/schedule_dlg.h"
#include "screens/season/season_list_dlg_common.h"
#include "ui/dialog_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// Maps the view's alignment to Qt's; any value outside the three cases falls back to left.
Qt::Alignment AlignmentOf(PowerColumn::Align align) {
    switch (align) {
        case PowerColumn::Left:
            return Qt::AlignLeft;
        case PowerColumn::Centre:
            return Qt::AlignHCenter;
        case PowerColumn::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace

CPowerRatingsDlg::CPowerRatingsDlg(const League& league, std::vector<PowerRatingRow> rows,
                                   std::vector<std::string> names,
                                   std::vector<std::string> conference_abbrevs, const CColorScheme& scheme,
                                   QWidget* parent)
    : QDialog(parent),
      league_(league),
      scheme_(scheme),
      names_(std::move(names)),
      abbrevs_(std::move(conference_abbrevs)),
      view_(league, std::move(rows), names_, abbrevs_) {
    setWindowTitle(QStringLiteral("Power Ratings"));
    ApplyDialogColors(*this, scheme);
    list_ = MakeListScreenList(scheme, true, this);
    list_->setObjectName(QStringLiteral("ratings_list"));
    legend_ = new QLabel(this);
    legend_->setWordWrap(true);
    // Keeps at least three lines of height for the legend, however short the text.
    legend_->setMinimumHeight(3 * legend_->fontMetrics().height());
    // The button order must follow PowerMode's values: the loop below casts index m to PowerMode,
    // and mode_button indexes modes_ by mode.
    modes_ = {MakeListScreenButton(QStringLiteral("&Overall Rankings"), scheme, this),
              MakeListScreenButton(QStringLiteral("&Computer Ratings"), scheme, this),
              MakeListScreenButton(QStringLiteral("&Voter Polls"), scheme, this)};
    print_ = MakeListScreenButton(QStringLiteral("&Print"), scheme, this);
    exit_ = MakeListScreenButton(QStringLiteral("E&xit"), scheme, this);

    auto* buttons = new QHBoxLayout;
    for (CTarnBtn* b : modes_) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(legend_);
    layout->addLayout(buttons);
    resize(780, 560);

    for (int m = 0; m < 3; ++m)
        connect(modes_[static_cast<std::size_t>(m)], &QPushButton::clicked, this,
                [this, m] { SetMode(static_cast<PowerMode>(m)); });
    connect(list_, &CTarnList::columnClicked, this, [this](int column) { OnColumnClick(column); });
    connect(list_, &CTarnList::doubleClicked, this, [this] { OnDblClkTeam(); });
    // Prints whatever view_ holds at that moment, which is the mode and sort currently on screen.
    connect(print_, &QPushButton::clicked, this, [this] { PrintListReport(this, view_.PrintLines()); });
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    // Runs after the connections are made, so the first fill goes through the same path as a
    // button press.
    SetMode(PowerMode::Overall);
}

void CPowerRatingsDlg::SetMode(PowerMode mode) {
    view_.SetMode(mode);
    // Lights only the lamp whose index matches the chosen mode.
    for (int m = 0; m < 3; ++m) SetLamp(*modes_[static_cast<std::size_t>(m)], m == static_cast<int>(mode));
    update();
    FillList();
}

void CPowerRatingsDlg::FillList() {
    list_->DeleteAllItems();
    // Each mode has its own columns: the old ones go, last first.
    for (int c = list_->list_model().columnCount() - 1; c >= 0; --c) list_->DeleteColumn(c);
    const std::vector<PowerColumn> columns = view_.Columns();
    const int last = static_cast<int>(columns.size()) - 1;
    for (int c = 0; c <= last; ++c) {
        const PowerColumn& column = columns[static_cast<std::size_t>(c)];
        list_->InsertColumn(c, QString::fromLatin1(column.heading), AlignmentOf(column.align));
        list_->SetHeaderItemOwnerDraw(c);
        // Every column but the last takes a share of PowerRatingsView::kShareWhole.
        if (c < last) list_->SetColumnShare(c, column.share, PowerRatingsView::kShareWhole, true);
    }
    // The last column is as wide as its heading and texts, and takes the room the others leave.
    list_->SetColumnWidth(last, 0);
    list_->SetColumnFitsContents(last);
    legend_->setText(QString::fromStdString(view_.Legend()));
    ShowRows();
}

void CPowerRatingsDlg::ShowRows() {
    list_->DeleteAllItems();
    for (const PowerListRow& row : view_.Rows()) {
        // Reads row.cells[0] without checking, so each row from the view needs at least one cell.
        const int r = list_->InsertItem(list_->GetItemCount(), QString::fromStdString(row.cells[0]),
                                        PowerRatingsView::kIcon);
        // The school index stored here is what OnDblClkTeam reads back.
        list_->SetItemData(r, row.school);
        for (int c = 1; c < static_cast<int>(row.cells.size()); ++c)
            list_->SetItemText(r, c, QString::fromStdString(row.cells[static_cast<std::size_t>(c)]));
    }
    list_->UpdateStripeBackground();
}

void CPowerRatingsDlg::OnColumnClick(int column) {
    // The columns stay the same when sorting, so only the rows are reloaded, not FillList.
    view_.SortBy(column);
    ShowRows();
}

void CPowerRatingsDlg::OnDblClkTeam() {
    const int row = list_->GetSelectedRow();
    // A double-click with no row selected does nothing.
    if (row < 0) return;
    const int school = static_cast<int>(list_->GetItemData(row));
    // Data outside 0 to num_schools() - 1 opens nothing.
    if (school < 0 || school >= league_.num_schools()) return;
    std::vector<int> coach_places;
    // Each rating's coach_place, in ratings() order, becomes the schedule dialog's poll ranks.
    for (const PowerRatingRow& r : view_.ratings()) coach_places.push_back(r.coach_place);
    // The stored colour scheme reference is passed on; the schedule dialog lives on the stack
    // until exec returns.
    CScheduleDlg schedule(league_, names_, coach_places, scheme_, school, this);
    schedule.exec();
}

}  // namespace elm

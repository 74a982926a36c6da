/*
 * Builds the two coaching dialogs from rows that the CoachList rules compute. The Coach List sorts
 * its rows and fills the list from them. On a double-click it hands the coach numbers in their
 * shown order, with the clicked row, to a modal Coaching Record. That dialog's record browser
 * calls ShowCoach at each Prev or Next, which clears and refills the name, the trait list and the
 * season list for the coach at the browser's position. Both dialogs recompute column widths from
 * fixed shares whenever they are filled or resized.
 */
#include "screens/career/coach_list_dlgs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/career/career_dialog_parts.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// The shares add up to 145 + 135 + 70 + 50 + 45 + 45 + 50 = 540, the whole they are measured
// against; Record is centred and the number columns are right aligned.
const std::vector<ColumnSpec> kListColumns = {
    {"Coach", 145},     {"Team", 135},        {"Record", 70, false, true}, {"Pct.", 50, true},
    {"Post", 45, true}, {"Titles", 45, true}, {"Since", 50, true}};
constexpr int kListWhole = 540;
// Label and value, 50 each of a whole of 100, both with empty headings.
const std::vector<ColumnSpec> kTraitColumns = {{"", 50}, {"", 50}};
// Measured against a whole of 440; the last column, Score, is widened to fill the list.
const std::vector<ColumnSpec> kSeasonColumns = {{"Year", 60},  {"Team", 120}, {"Record", 60},
                                                {"Post.", 50}, {"Rank", 50},  {"Score", 50}};
constexpr int kSeasonWhole = 440;

}  // namespace

CCoachingRecordDlg::CCoachingRecordDlg(const League& league, const CoachNames& names,
                                       std::vector<int> coaches, int index, const CColorScheme* scheme,
                                       QWidget* parent)
    : QDialog(parent),
      league_(league),
      names_(names),
      name_(MakeNameField("name_edit", this)),
      traits_(MakeCareerList("traits_list", scheme, this)),
      seasons_(MakeCareerList("seasons_list", scheme, this)),
      browser_(std::move(coaches), index, scheme, this),
      exit_(MakeCareerButton(tr("E&xit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("Coaching Record"));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(traits_, 150);
    lists->addWidget(seasons_, 250);
    layout->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    for (CTarnBtn* b : {browser_.prev(), browser_.next(), exit_}) buttons->addWidget(b);
    layout->addLayout(buttons);
    resize(DialogUnitsX(422), DialogUnitsY(216));

    AddColumns(*traits_, kTraitColumns);
    // Both headings are empty, so the header would show nothing.
    traits_->header()->hide();
    // Column 1 is drawn as a ten-step rating, which is why ShowCoach sets it with SetItemCell and
    // a value rather than text.
    traits_->column_kinds[1] = kTenStepRating;
    AddColumns(*seasons_, kSeasonColumns);
    // The window widens, within a 1024-pixel screen, until the shares show their texts whole.
    traits_->SetWidthFollowsContents(kListWidthLimit / 2);
    // Each list gets half the limit, as the two lists sit side by side in one row.
    seasons_->SetWidthFollowsContents(kListWidthLimit / 2);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    // Started last, once both lists have their columns, because Start shows the first coach at
    // once.
    browser_.Start([this] { ShowCoach(); });
}

void CCoachingRecordDlg::Size() {
    SizeColumns(*traits_, kTraitColumns, 100, false);
    SizeColumns(*seasons_, kSeasonColumns, kSeasonWhole, true);
}

void CCoachingRecordDlg::ShowCoach() {
    traits_->DeleteAllItems();
    seasons_->DeleteAllItems();
    name_->clear();
    // Everything is cleared first, so a browser with no coaches leaves the screen blank instead of
    // keeping a previous coach.
    if (browser_.empty()) return;
    const int coach = browser_.record();
    name_->setText(Q(CoachList::FullName(league_, coach, names_)));
    int r = 0;
    for (const CoachTraitRow& row : CoachList::TraitRows(league_, coach, names_)) {
        traits_->InsertItem(r, Q(row.label));
        traits_->SetItemCell(r, 1, row.value);
        // Trait rows carry their own row index as data.
        traits_->SetItemData(r, r);
        ++r;
    }
    r = 0;
    for (const CoachSeasonRow& row : CoachList::SeasonRows(league_, coach, names_)) {
        // Each season row carries the row's entry as data, beside the shared season icon.
        InsertTextRow(*seasons_, r++, CoachSeasonRow::kIcon,
                      {row.year, row.team, row.record, row.post, row.rank, row.score}, row.entry);
    }
    // Sized after filling, the same as on a resize, then the striped background is updated for the
    // rows just inserted.
    Size();
    traits_->UpdateStripeBackground();
    seasons_->UpdateStripeBackground();
}

void CCoachingRecordDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Size();
}

CCoachListDlg::CCoachListDlg(const League& league, const CoachNames& names, const CColorScheme* scheme,
                             QWidget* parent)
    : QDialog(parent),
      league_(league),
      names_(names),
      scheme_(scheme),
      list_(MakeCareerList("coaches_list", scheme, this)),
      exit_(MakeCareerButton(tr("Exit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("Coach List"));
    ApplyDialogColors(*this, scheme);
    auto* note = new QLabel(
        tr("Double-click entry to view a coach's individual record. "
           "Post = Post-Season Appearances, Titles = Tarnwick National Championships, Since = Coached team since specified year."),
        this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(exit_);
    layout->addLayout(bottom);
    // 348 x 226 units give 522 x 367 pixels.
    resize(DialogUnitsX(348), DialogUnitsY(226));

    AddColumns(*list_, kListColumns);
    // The window widens, within a 1024-pixel screen, until the shares show their texts whole.
    list_->SetWidthFollowsContents(kListWidthLimit);
    connect(list_, &CTarnList::columnClicked, this, &CCoachListDlg::OnColumnClick);
    connect(list_, &CTarnList::rowActivated, this, &CCoachListDlg::OnDoubleClick);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    // Rows are built once; sorting reorders this copy, and Fill rebuilds the list from it.
    rows_ = CoachList::Rows(league_, names_);
    CoachList::Sort(rows_, CoachList::kInitialSort);
    Fill();
}

void CCoachListDlg::Fill() {
    list_->DeleteAllItems();
    int r = 0;
    for (const CoachListRow& row : rows_) {
        // The coach number rides along as item data, which ShownCoaches reads back.
        InsertTextRow(*list_, r++, CoachListRow::kIcon,
                      {row.name, row.team, row.record, row.pct, row.post, row.titles, row.since}, row.coach);
    }
    SizeColumns(*list_, kListColumns, kListWhole, true);
    list_->UpdateStripeBackground();
}

std::vector<int> CCoachListDlg::ShownCoaches() const {
    std::vector<int> coaches;
    // Read from the list rather than rows_, so the order is exactly the one on screen; after Fill
    // the two agree.
    for (int r = 0; r < list_->GetItemCount(); ++r)
        coaches.push_back(static_cast<int>(list_->GetItemData(r)));
    return coaches;
}

void CCoachListDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns(*list_, kListColumns, kListWhole, true);
}

void CCoachListDlg::OnColumnClick(int column) {
    // The clicked column's index goes straight to CoachList::Sort, so the list's columns and the
    // sort keys must share numbering.
    CoachList::Sort(rows_, column);
    Fill();
}

void CCoachListDlg::OnDoubleClick(int row) {
    // Rows outside the list are ignored.
    if (row < 0 || row >= list_->GetItemCount()) return;
    // The row index doubles as the browser's starting position because ShownCoaches lists coaches
    // in row order. The record dialog runs modally, so the list cannot be re-sorted while it is
    // open.
    CCoachingRecordDlg record(league_, names_, ShownCoaches(), row, scheme_, this);
    record.exec();
}

}  // namespace elm

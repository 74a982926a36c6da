/*
 * Builds the Staff List screen and the Staff Member page. The list fills its rows from
 * StaffHiring::ListRows using filter_, which selects either one school or one job. A double-click
 * opens the member page over the people in the order shown, starting at the clicked row. The
 * member page steps through them and can offer a job. A hire emits jobTaken, so the list refills
 * while the page is still open. Both screens hold the League by non-const reference because
 * OfferJob goes through it.
 */
#include "screens/career/staff_dlgs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/league.h"
#include "screens/career/career_dialog_parts.h"
#include "ui/dialog_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// A label/value list summing to 100. Column 1 is drawn as a rating (see kRatingColumn).
const std::vector<ColumnSpec> kMemberColumns = {{"", 50}, {"", 50}};
// These widths sum to kListWhole: 150+100+120+60 = 430.
const std::vector<ColumnSpec> kListColumns = {
    {"Name", 150}, {"Position", 100}, {"School", 120}, {"Amenable", 60}};
constexpr int kListWhole = 430;
constexpr int kRatingColumn = 1;

// Returns an empty name for a school number outside the names list.
QString SchoolName(const StaffNames& names, int school) {
    return school >= 0 && school < static_cast<int>(names.school_names.size())
               ? Q(names.school_names[static_cast<std::size_t>(school)])
               : QString();
}

}  // namespace

// The start index is clamped to the list. For example, 7 with 5 people becomes 4. An empty list
// keeps position 0 and shows an empty page.
CStaffMemberDlg::CStaffMemberDlg(League& league, const StaffNames& names, std::vector<StaffRef> people,
                                 int index, const CColorScheme* scheme, Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      league_(league),
      names_(names),
      people_(std::move(people)),
      prompt_(prompt),
      name_(MakeNameField("name_edit", this)),
      list_(MakeCareerList("facts_list", scheme, this)),
      offer_(MakeCareerButton(tr("&Offer Job"), "offer_job_button", scheme, this)),
      prev_(MakeCareerButton(tr("&Prev"), "prev_button", scheme, this)),
      next_(MakeCareerButton(tr("&Next"), "next_button", scheme, this)),
      exit_(MakeCareerButton(tr("E&xit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("Staff Member"));
    ApplyDialogColors(*this, scheme);
    // The opener's position is trusted only as far as its list reaches.
    position_ = people_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(people_.size()) - 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    for (CTarnBtn* b : {offer_, prev_, next_, exit_}) buttons->addWidget(b);
    layout->addLayout(buttons);
    resize(DialogUnitsX(234), DialogUnitsY(216));

    AddColumns(*list_, kMemberColumns);
    list_->header()->hide();
    // Column 1 of the facts list is drawn as a ten-step rating, which is why ShowPerson passes the
    // value through SetItemCell rather than as text.
    list_->column_kinds[kRatingColumn] = kTenStepRating;
    connect(offer_, &QPushButton::clicked, this, &CStaffMemberDlg::OnOfferJob);
    connect(prev_, &QPushButton::clicked, this, &CStaffMemberDlg::OnPrev);
    connect(next_, &QPushButton::clicked, this, &CStaffMemberDlg::OnNext);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    // Buttons are set before the first page, so with one person both Prev and Next start disabled.
    UpdateButtons();
    ShowPerson();
}

// For example, with 3 people at position 2, Prev is enabled and Next is disabled.
void CStaffMemberDlg::UpdateButtons() {
    const int count = static_cast<int>(people_.size());
    prev_->setEnabled(position_ > 0);
    next_->setEnabled(position_ + 1 < count);
}

// Offer Job is switched off first, so it stays off for an empty list. It comes back on only when
// the person's answer is Amenability::Yes.
void CStaffMemberDlg::ShowPerson() {
    list_->DeleteAllItems();
    name_->clear();
    offer_->setEnabled(false);
    if (people_.empty()) return;
    const StaffRef person = people_[static_cast<std::size_t>(position_)];
    name_->setText(Q(StaffHiring::FullName(league_, person, names_)));
    int r = 0;
    for (const StaffMemberRow& row : StaffHiring::MemberRows(league_, person, names_)) {
        list_->InsertItem(r, Q(row.label));
        list_->SetItemCell(r, 1, row.value);
        list_->SetItemData(r, r);
        ++r;
    }
    SizeColumns(*list_, kMemberColumns, 100, false);
    list_->UpdateStripeBackground();
    offer_->setEnabled(StaffHiring::Amenable(league_, person) == Amenability::Yes);
}

void CStaffMemberDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns(*list_, kMemberColumns, 100, false);
}

// The page is redrawn after every offer, whatever the result. hired_ stays set once any hire
// succeeds, and jobTaken is emitted only on a hire.
void CStaffMemberDlg::OnOfferJob() {
    if (people_.empty()) return;
    const OfferJobResult result =
        StaffHiring::OfferJob(league_, people_[static_cast<std::size_t>(position_)], prompt_);
    ShowPerson();
    if (result.hired) {
        hired_ = true;
        emit jobTaken();
    }
}

// Past the last person this does nothing, so a direct call cannot move beyond the list.
void CStaffMemberDlg::OnNext() {
    if (position_ + 1 >= static_cast<int>(people_.size())) return;
    ++position_;
    UpdateButtons();
    ShowPerson();
}

// At the first person this does nothing.
void CStaffMemberDlg::OnPrev() {
    if (position_ <= 0) return;
    --position_;
    UpdateButtons();
    ShowPerson();
}

CStaffListDlg::CStaffListDlg(League& league, const StaffNames& names, const CColorScheme* scheme,
                             Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      league_(league),
      names_(names),
      scheme_(scheme),
      prompt_(prompt),
      job_combo_(new QComboBox(this)),
      school_combo_(new QComboBox(this)),
      by_job_(MakeCareerButton(tr("By &Job"), "by_job_button", scheme, this)),
      by_school_(MakeCareerButton(tr("By &School"), "by_school_button", scheme, this)),
      list_(MakeCareerList("staff_list", scheme, this)),
      exit_(MakeCareerButton(tr("E&xit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("Staff List"));
    // A null scheme leaves the default colours.
    if (scheme != nullptr) ApplyDialogColors(*this, *scheme);
    job_combo_->setObjectName(QStringLiteral("job_combo"));
    school_combo_->setObjectName(QStringLiteral("school_combo"));
    job_combo_->setMaxVisibleItems(12);
    school_combo_->setMaxVisibleItems(20);
    auto* note = new QLabel(
        tr("Double-click entry to view details about a person, and, during the staff hiring period of the "
           "season, to offer a job."),
        this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(job_combo_, 1);
    top->addWidget(by_job_);
    top->addWidget(by_school_);
    top->addWidget(school_combo_, 1);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addWidget(exit_);
    layout->addLayout(bottom);
    resize(DialogUnitsX(402), DialogUnitsY(238));

    // The school combo lists names in school-number order, so the user's school number from the
    // league header is also its combo index.
    filling_ = true;
    for (const std::string& job : JobFilterNames()) job_combo_->addItem(Q(job));
    job_combo_->setCurrentIndex(0);
    for (int s = 0; s < league_.num_schools(); ++s) school_combo_->addItem(SchoolName(names_, s));
    filter_.school = league_.header[CLeagueHeader::UserSchool];
    school_combo_->setCurrentIndex(filter_.school);
    filling_ = false;
    // The screen starts by school, so the job combo stays off until By Job is clicked.
    job_combo_->setEnabled(false);
    SetLamp(*by_school_, true);
    SetLamp(*by_job_, false);
    AddColumns(*list_, kListColumns);
    // The window widens, within a small screen, until every school's name shows whole.
    list_->SetWidthFollowsContents(kListWidthLimit);

    connect(job_combo_, &QComboBox::currentIndexChanged, this, &CStaffListDlg::OnJobChanged);
    connect(school_combo_, &QComboBox::currentIndexChanged, this, &CStaffListDlg::OnSchoolChanged);
    connect(by_job_, &QPushButton::clicked, this, &CStaffListDlg::OnByJob);
    connect(by_school_, &QPushButton::clicked, this, &CStaffListDlg::OnBySchool);
    connect(list_, &CTarnList::columnClicked, this, &CStaffListDlg::OnColumnClick);
    connect(list_, &CTarnList::rowActivated, this, &CStaffListDlg::OnDoubleClick);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    FillRows();
}

// The scroll position is read before clearing and restored after refilling, so a refill after a
// sort or a hire keeps the view. Item data is the row's position in the sorted rows_.
void CStaffListDlg::FillRows() {
    rows_ = StaffHiring::ListRows(league_, filter_, names_);
    StaffHiring::SortRows(rows_, sort_column_);
    const int scrolled = list_->verticalScrollBar()->value();
    list_->DeleteAllItems();
    int r = 0;
    for (const StaffListRow& row : rows_) {
        list_->InsertItem(r, Q(row.name), row.icon);
        list_->SetItemText(r, 1, Q(row.position));
        list_->SetItemText(r, 2, Q(row.school));
        list_->SetItemText(r, 3, QString::fromLatin1(AmenabilityText(row.amenable)));
        list_->SetItemData(r, r);
        ++r;
    }
    SizeColumns(*list_, kListColumns, kListWhole, true);
    list_->UpdateStripeBackground();
    list_->verticalScrollBar()->setValue(scrolled);
}

// Maps each list item through its data into rows_ and skips any item whose data falls outside
// rows_. The result is in display order.
std::vector<StaffRef> CStaffListDlg::ShownPeople() const {
    std::vector<StaffRef> people;
    for (int r = 0; r < list_->GetItemCount(); ++r) {
        const auto i = static_cast<std::size_t>(list_->GetItemData(r));
        if (i < rows_.size()) people.push_back(rows_[i].ref);
    }
    return people;
}

void CStaffListDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns(*list_, kListColumns, kListWhole, true);
}

// By job, the rows sort on column 2 (School). By school, they sort on column 0 (Name).
void CStaffListDlg::OnByJob() {
    filter_.by_job = true;
    school_combo_->setEnabled(false);
    job_combo_->setEnabled(true);
    SetLamp(*by_job_, true);
    SetLamp(*by_school_, false);
    sort_column_ = 2;
    FillRows();
}

void CStaffListDlg::OnBySchool() {
    filter_.by_job = false;
    job_combo_->setEnabled(false);
    school_combo_->setEnabled(true);
    SetLamp(*by_school_, true);
    SetLamp(*by_job_, false);
    sort_column_ = 0;
    FillRows();
}

// The combo index is used directly as the job filter. Choosing the job already shown does not
// refill.
void CStaffListDlg::OnJobChanged(int index) {
    if (filling_ || index < 0 || index == filter_.job) return;
    filter_.job = index;
    FillRows();
}

// The first school with a matching name wins.
void CStaffListDlg::OnSchoolChanged(int index) {
    if (filling_ || index < 0) return;
    // Found by its name, as the combo shows names.
    const std::string name = StdStr(school_combo_->itemText(index));
    int school = -1;
    for (std::size_t s = 0; s < names_.school_names.size(); ++s)
        if (names_.school_names[s] == name) {
            school = static_cast<int>(s);
            break;
        }
    if (school < 0 || school == filter_.school) return;
    filter_.school = school;
    FillRows();
}

// Any clicked column is stored, and FillRows rebuilds the rows from the league before sorting
// them.
void CStaffListDlg::OnColumnClick(int column) {
    sort_column_ = column;
    FillRows();
}

// ShownPeople follows list order, so the clicked row is also the starting position on the member
// page.
void CStaffListDlg::OnDoubleClick(int row) {
    if (row < 0 || row >= list_->GetItemCount()) return;
    CStaffMemberDlg member(league_, names_, ShownPeople(), row, scheme_, prompt_, this);
    // The list behind shows a hire as soon as it is made, not only once this screen closes.
    connect(&member, &CStaffMemberDlg::jobTaken, this, &CStaffListDlg::FillRows);
    member.exec();
}

}  // namespace elm

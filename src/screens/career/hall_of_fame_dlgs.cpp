/*
 * Builds three read-only Hall of Fame screens. The head-coach screen fills two fixed lists from
 * the settings once and only reports an erase request through a flag that its opener reads. The
 * Hall of Fame screen builds rows from the league for the hall picked in the combo, sorts them by
 * the clicked column and fills the list from them. A double-click opens the player page over the
 * record numbers in the order shown, and that page steps through them with a CRecordBrowser and
 * redraws for each one. Column widths are recomputed after each fill and on each resize.
 */
#include "screens/career/hall_of_fame_dlgs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/league.h"
#include "platform/prompt.h"
#include "screens/career/career_dialog_parts.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// The season list and the career list share every column except the first two headings, which the
// flag picks. The widths add up to kCoachHallWhole: 120+100+40+50+80+180 = 570.
std::vector<ColumnSpec> CoachHallColumns(bool career) {
    return {{career ? "Career" : "Single Season", 120},
            {career ? "Last Team" : "Team", 100},
            {"Rating", 40},
            {"Season", 50},
            {"Record", 80},
            {"Date", 180}};
}
// Equals the sum of the coach column widths above. SizeColumns receives it as the whole that those
// widths are shares of.
constexpr int kCoachHallWhole = 570;

// These widths sum to kHallWhole: 120+40+100+50+50 = 360.
const std::vector<ColumnSpec> kHallColumns = {
    {"Name", 120}, {"Pos", 40}, {"Team", 100}, {"Year", 50}, {"Vote", 50}};
constexpr int kHallWhole = 360;
// Label/value lists whose headers are hidden. Each spec sums to 100, the whole that Size() passes
// for both.
const std::vector<ColumnSpec> kProfileColumns = {{"", 50}, {"", 50}};
const std::vector<ColumnSpec> kStatisticsColumns = {{"", 65}, {"", 35}};

// Item data is the row's position, 0, 1, 2 and so on. The list is not cleared here, so this is
// meant for the constructor's empty lists.
void FillCoachHall(CTarnList& list, const std::vector<CoachHallRow>& rows, int icon) {
    int r = 0;
    for (const CoachHallRow& row : rows) {
        InsertTextRow(list, r, icon, {row.name, row.team, row.rating, row.season, row.record, row.date}, r);
        ++r;
    }
    list.UpdateStripeBackground();
}

// Clears first because the player page refills the same lists for every record it steps to. The
// label goes in column 0 with the icon and the value in column 1.
void FillLines(CTarnList& list, const std::vector<HallOfFameLine>& lines, int icon) {
    list.DeleteAllItems();
    int r = 0;
    for (const HallOfFameLine& line : lines) {
        list.InsertItem(r, Q(line.label), icon);
        list.SetItemText(r, 1, Q(line.value));
        list.SetItemData(r, r);
        ++r;
    }
    list.UpdateStripeBackground();
}

}  // namespace

// Exit and Escape both reject. Only a confirmed erase accepts, so the result of exec() also tells
// the opener whether an erase was asked for.
CCoachHallOfFameDlg::CCoachHallOfFameDlg(const Settings& settings, const CColorScheme* scheme, Prompt& prompt,
                                         QWidget* parent)
    : QDialog(parent),
      prompt_(prompt),
      seasons_(MakeCareerList("seasons_list", scheme, this)),
      careers_(MakeCareerList("careers_list", scheme, this)),
      erase_button_(MakeCareerButton(tr("&Erase All Records"), "erase_all_records_button", scheme, this)),
      exit_(MakeCareerButton(tr("Exit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("Elmsworth Head Coach Hall of Fame"));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    // Both lists get stretch 1, so they share the height equally.
    layout->addWidget(seasons_, 1);
    layout->addWidget(careers_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(erase_button_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(DialogUnitsX(422), DialogUnitsY(238));

    AddColumns(*seasons_, CoachHallColumns(false));
    AddColumns(*careers_, CoachHallColumns(true));
    // Two short fixed lists: nothing to sort, open or print.
    for (CTarnList* list : {seasons_, careers_}) list->header()->setSectionsClickable(false);
    // The window widens, within a 1024-pixel screen, until the shares show their texts whole.
    SizeColumns(*seasons_, CoachHallColumns(false), kCoachHallWhole, false);
    SizeColumns(*careers_, CoachHallColumns(true), kCoachHallWhole, false);
    for (CTarnList* list : {seasons_, careers_}) list->SetWidthFollowsContents(kListWidthLimit);
    // The rows come from the settings, not from the league, so they do not depend on the game that
    // is open.
    FillCoachHall(*seasons_, HeadCoachHallOfFame::SeasonRows(settings), CoachHallRow::kSeasonIcon);
    FillCoachHall(*careers_, HeadCoachHallOfFame::CareerRows(settings), CoachHallRow::kCareerIcon);
    connect(erase_button_, &QPushButton::clicked, this, &CCoachHallOfFameDlg::OnEraseRecords);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
}

// The base handler runs first, and then both lists' column widths are recomputed for the new
// width.
void CCoachHallOfFameDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns(*seasons_, CoachHallColumns(false), kCoachHallWhole, false);
    SizeColumns(*careers_, CoachHallColumns(true), kCoachHallWhole, false);
}

// Answering No leaves the dialog open with the flag unset. Answering Yes sets the flag and then
// closes the dialog. Nothing is erased here.
void CCoachHallOfFameDlg::OnEraseRecords() {
    if (!prompt_.YesNo(kEraseGMRecordsText, kEraseGMRecordsCaption, PromptIcon::Exclamation)) return;
    erase_ = true;
    accept();
}

// `records` holds hall-of-fame entry numbers and `index` is the starting position in that vector.
// The browser calls ShowPlayer whenever the shown record changes.
CHallOfFamePlayerDlg::CHallOfFamePlayerDlg(const League& league, const HallOfFameNames& names,
                                           std::vector<int> records, int index, const CColorScheme* scheme,
                                           QWidget* parent)
    : QDialog(parent),
      league_(league),
      names_(names),
      name_(MakeNameField("name_edit", this)),
      profile_(MakeCareerList("profile_list", scheme, this)),
      statistics_(MakeCareerList("statistics_list", scheme, this)),
      browser_(std::move(records), index, scheme, this),
      exit_(MakeCareerButton(tr("E&xit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("Hall of Fame Player"));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_);
    auto* lists = new QHBoxLayout;
    lists->addWidget(profile_);
    lists->addWidget(statistics_);
    layout->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exit_);
    buttons->addStretch();
    buttons->addWidget(browser_.prev());
    buttons->addWidget(browser_.next());
    layout->addLayout(buttons);
    resize(DialogUnitsX(370), DialogUnitsY(176));

    AddColumns(*profile_, kProfileColumns);
    AddColumns(*statistics_, kStatisticsColumns);
    profile_->header()->hide();
    statistics_->header()->hide();
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    // The callback is registered only after both lists have their columns, so any redraw it starts
    // finds them set up.
    browser_.Start([this] { ShowPlayer(); });
}

void CHallOfFamePlayerDlg::Size() {
    SizeColumns(*profile_, kProfileColumns, 100, false);
    SizeColumns(*statistics_, kStatisticsColumns, 100, true);
}

// Every field is cleared before the bounds check, so a record outside the league's hall of fame
// leaves a blank page. For example, with 3 entries, record 3 or record -1 shows nothing.
void CHallOfFamePlayerDlg::ShowPlayer() {
    name_->clear();
    profile_->DeleteAllItems();
    statistics_->DeleteAllItems();
    const int i = browser_.record();
    if (i < 0 || i >= static_cast<int>(league_.hall_of_fame.size())) return;
    const HallOfFameRecord& r = league_.hall_of_fame_entry(i);
    name_->setText(Q(HallOfFame::FullName(r, names_)));
    FillLines(*profile_, HallOfFame::ProfileRows(league_, r, names_), HallOfFame::kProfileIcon);
    FillLines(*statistics_, HallOfFame::StatisticsRows(r), HallOfFame::kStatisticsIcon);
    // Widths are sized after the fill, so they fit the new record's rows.
    Size();
}

void CHallOfFamePlayerDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Size();
}

// The combo is filled and set to its first choice before any handler is connected. The list is
// filled last, for the starting hall_.
CHallOfFameDlg::CHallOfFameDlg(const League& league, const HallOfFameNames& names, const CColorScheme* scheme,
                               PrintFn print, QWidget* parent)
    : QDialog(parent),
      league_(league),
      names_(names),
      scheme_(scheme),
      print_(std::move(print)),
      combo_(new QComboBox(this)),
      list_(MakeCareerList("members_list", scheme, this)),
      print_button_(MakeCareerButton(tr("&Print"), "print_button", scheme, this)),
      exit_(MakeCareerButton(tr("E&xit"), "exit_button", scheme, this)) {
    setWindowTitle(QStringLiteral("Hall of Fame"));
    ApplyDialogColors(*this, scheme);
    combo_->setObjectName(QStringLiteral("hall_combo"));
    combo_->setMaxVisibleItems(20);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(combo_, 0, Qt::AlignHCenter);
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_button_);
    buttons->addStretch();
    buttons->addWidget(exit_);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(DialogUnitsX(330), DialogUnitsY(238));

    AddColumns(*list_, kHallColumns);
    // OnHallChanged returns early while filling_ is set, so filling the combo cannot start a
    // rebuild.
    filling_ = true;
    for (const std::string& choice : HallOfFame::HallChoices(names_.school_names)) combo_->addItem(Q(choice));
    combo_->setCurrentIndex(0);
    filling_ = false;
    connect(combo_, &QComboBox::currentIndexChanged, this, &CHallOfFameDlg::OnHallChanged);
    connect(list_, &CTarnList::columnClicked, this, &CHallOfFameDlg::OnColumnClick);
    connect(list_, &CTarnList::rowActivated, this, &CHallOfFameDlg::OnDoubleClick);
    connect(print_button_, &QPushButton::clicked, this, &CHallOfFameDlg::PrintReport);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    FillList();
}

// Rows are rebuilt from the league for hall_ and then sorted by the current column. A hall change
// goes through this function, but a column click only re-sorts.
void CHallOfFameDlg::FillList() {
    rows_ = HallOfFame::Rows(league_, hall_, names_);
    HallOfFame::Sort(rows_, sort_column_);
    ShowRows();
}

// Item data is the row's hall-of-fame record number, unlike the other lists, which store the row
// position. The list is filled in rows_ order, so list row r matches rows_[r].
void CHallOfFameDlg::ShowRows() {
    list_->DeleteAllItems();
    int r = 0;
    for (const HallOfFameRow& row : rows_) {
        InsertTextRow(*list_, r++, HallOfFameRow::kIcon, {row.name, row.pos, row.team, row.year, row.vote},
                      row.record);
    }
    SizeColumns(*list_, kHallColumns, kHallWhole, true);
    list_->UpdateStripeBackground();
}

// Returns record numbers in display order. That is why OnDoubleClick can pass the clicked row
// straight through as the player page's starting position.
std::vector<int> CHallOfFameDlg::ShownRecords() const {
    std::vector<int> records;
    for (const HallOfFameRow& row : rows_) records.push_back(row.record);
    return records;
}

// Printing follows the current hall and the current sort order.
std::vector<std::string> CHallOfFameDlg::PrintedLines() const {
    return HallOfFame::PrintedLines(rows_, hall_, names_.school_names);
}

void CHallOfFameDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SizeColumns(*list_, kHallColumns, kHallWhole, true);
}

// A negative index means the combo has no current item. The hall is found from the item's text,
// and choosing the hall already shown does not rebuild.
void CHallOfFameDlg::OnHallChanged(int index) {
    if (filling_ || index < 0) return;
    const int hall = HallOfFame::HallOf(StdStr(combo_->itemText(index)), names_.school_names);
    if (hall == hall_) return;
    hall_ = hall;
    FillList();
}

// Re-sorts the rows already built, without reading the league again.
void CHallOfFameDlg::OnColumnClick(int column) {
    sort_column_ = column;
    HallOfFame::Sort(rows_, sort_column_);
    ShowRows();
}

// The player page is modal and lives on the stack. It gets every shown record, so Prev and Next
// walk the list in its current order.
void CHallOfFameDlg::OnDoubleClick(int row) {
    if (row < 0 || row >= list_->GetItemCount()) return;
    CHallOfFamePlayerDlg player(league_, names_, ShownRecords(), row, scheme_, this);
    player.exec();
}

// With no print function set, the Print button does nothing.
void CHallOfFameDlg::PrintReport() {
    if (!print_) return;
    RunGuardedPrint(this, [this] { print_(PrintedLines()); });
}

}  // namespace elm

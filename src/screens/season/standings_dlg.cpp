/*
 * Builds the standings dialog around a StandingsView, which holds the conference and year chosen
 * and produces the title, rows and print lines; the dialog only copies them into its list. The
 * combos pass the chosen conference label or year index to the view, and each choice the view
 * accepts refills the list through FillList. A double-click reads the school number stored on the
 * row and opens a modal schedule viewer on it. Print hands the view's print lines to the shared
 * printing helper.
 */
#include "screens/season/standings_dlg.h"

#include <QComboBox>
#include <QGroupBox>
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

// One column of the table: its heading and its width as a share of kShareWhole.
struct StandingsColumn {
    const char* heading;
    int share;  // of 534
};
constexpr StandingsColumn kColumns[StandingsView::kColumns] = {
    {"Team", 120}, {"W", 25}, {"L", 25}, {"T", 22},   {"Pct", 41}, {"PF", 32}, {"PA", 32},
    {"W", 25},     {"L", 25}, {"T", 22}, {"Pct", 41}, {"PF", 32},  {"PA", 32}, {"Streak", 60},
};
// The fourteen shares add up to 534: 120+25+25+22+41+32+32 = 297 for the overall record, 177 for
// the conference record, and 60 for the streak.
constexpr int kShareWhole = 534;
// The last entry of kColumns, "Streak", which is sized to its contents instead of by share.
constexpr int kStreakColumn = 13;

}  // namespace

// Members start in declaration order, so names_ already holds the moved names when view_ is built
// from it; were view_ declared before names_, it would be given an empty vector.
CStandingsDlg::CStandingsDlg(const League& league, std::vector<StandingsInts> current,
                             std::vector<std::string> names, const ConferenceNames& conference_names,
                             std::vector<int> poll_rank, const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent),
      league_(league),
      scheme_(scheme),
      names_(std::move(names)),
      poll_rank_(std::move(poll_rank)),
      view_(league, std::move(current), names_, conference_names) {
    setWindowTitle(QStringLiteral("Standings"));
    ApplyDialogColors(*this, scheme);
    conference_combo_ = new QComboBox(this);
    conference_combo_->setObjectName(QStringLiteral("conference_combo"));
    year_combo_ = new QComboBox(this);
    year_combo_->setObjectName(QStringLiteral("year_combo"));
    list_ = MakeListScreenList(scheme, true, this);
    list_->setObjectName(QStringLiteral("standings_list"));
    print_ = MakeListScreenButton(QStringLiteral("&Print"), scheme, this);
    exit_ = MakeListScreenButton(QStringLiteral("E&xit"), scheme, this);

    auto* conference_group = new QGroupBox(QStringLiteral("Choose Conference"), this);
    (new QVBoxLayout(conference_group))->addWidget(conference_combo_);
    auto* year_group = new QGroupBox(QStringLiteral("Choose Year"), this);
    (new QVBoxLayout(year_group))->addWidget(year_combo_);
    auto* choosers = new QHBoxLayout;
    choosers->addWidget(conference_group, 2);
    choosers->addWidget(year_group, 1);
    auto* record_heads = new QHBoxLayout;
    record_heads->addSpacing(160);
    record_heads->addWidget(new QLabel(QStringLiteral("Overall Record"), this), 1);
    record_heads->addWidget(new QLabel(QStringLiteral("Conference Record"), this), 1);
    auto* note = new QLabel(
        QStringLiteral("Blue Highlight = team on probation, ineligible for post-season play."), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note);
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choosers);
    layout->addLayout(record_heads);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(760, 460);

    for (int c = 0; c < StandingsView::kColumns; ++c) {
        list_->InsertColumn(c, QString::fromLatin1(kColumns[c].heading),
                            c == 0 ? Qt::AlignLeft : Qt::AlignRight);
        list_->SetHeaderItemOwnerDraw(c);
        // Thirteen columns take 474 of the 534 parts, which leaves the streak column the remaining
        // 60.
        if (c != kStreakColumn) list_->SetColumnShare(c, kColumns[c].share, kShareWhole, false);
    }
    // The streak column is as wide as its heading and texts, and takes the room the others leave.
    list_->SetColumnWidth(kStreakColumn, 0);
    list_->SetColumnFitsContents(kStreakColumn);
    // The window grows until the longest school name shows whole.
    list_->SetWidthFollowsContents(kListWidthLimit);
    // The combos are filled before the connects below, so adding items and setting the current
    // index call no handler; FillList runs once at the end instead.
    for (const std::string& year : view_.YearLabels()) year_combo_->addItem(QString::fromStdString(year));
    year_combo_->setCurrentIndex(0);
    for (const std::string& label : view_.ConferenceLabels())
        conference_combo_->addItem(QString::fromStdString(label));
    // The conference combo starts on whichever conference the view chose; the year combo starts on
    // its first label.
    conference_combo_->setCurrentIndex(view_.conference());

    connect(conference_combo_, &QComboBox::currentIndexChanged, this, [this] { OnSelectConference(); });
    connect(year_combo_, &QComboBox::currentIndexChanged, this, [this] { OnSelectYear(); });
    connect(list_, &CTarnList::doubleClicked, this, [this] { OnDblClkTeam(); });
    connect(print_, &QPushButton::clicked, this, [this] { PrintListReport(this, view_.PrintLines()); });
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    FillList();
}

void CStandingsDlg::FillList() {
    // The title comes from the view, so it follows each change of conference or year.
    setWindowTitle(QString::fromStdString(view_.Title()));
    list_->DeleteAllItems();
    for (const StandingsListRow& row : view_.Rows()) {
        const int r =
            list_->InsertItem(list_->GetItemCount(), QString::fromStdString(row.cells[0]), row.icon);
        // The school number goes on the row as item data, so a double-click finds the school
        // whatever the row's position.
        list_->SetItemData(r, row.school);
        for (int c = 1; c < StandingsView::kColumns; ++c)
            list_->SetItemText(r, c, QString::fromStdString(row.cells[static_cast<std::size_t>(c)]));
    }
    list_->UpdateStripeBackground();
}

void CStandingsDlg::OnSelectConference() {
    // The conference is matched by its label text, not its index; when the view refuses the label
    // the list is left as it was.
    if (view_.SelectConferenceByLabel(conference_combo_->currentText().toStdString())) FillList();
}

void CStandingsDlg::OnSelectYear() {
    // The year goes by combo index, which lines up with the order of YearLabels used to fill the
    // combo.
    if (view_.SelectYear(year_combo_->currentIndex())) FillList();
}

void CStandingsDlg::OnDblClkTeam() {
    const int row = list_->GetSelectedRow();
    if (row < 0) return;
    const int school = static_cast<int>(list_->GetItemData(row));
    // Item data outside 0 to num_schools() - 1 opens nothing.
    if (school < 0 || school >= league_.num_schools()) return;
    // The viewer gets the names and poll places this dialog was built with, and runs modally over
    // it.
    CScheduleDlg schedule(league_, names_, poll_rank_, scheme_, school, this);
    schedule.exec();
}

}  // namespace elm

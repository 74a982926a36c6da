/*
 * Dialog for one school's season schedule, with the rules and text kept in ScheduleView. The
 * constructor lays out the fact labels, the team chooser and the list, builds the columns from
 * kColumns and fills the chooser with the school names in sorted order. FillList copies the view's
 * facts into the title and labels and its rows into the list. Picking a name routes through
 * SelectTeamByName and then FillList again; Print sends the view's lines to the report printer.
 */
#include "screens/season/schedule_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/season/season_list_dlg_common.h"
#include "season/list_text.h"
#include "ui/dialog_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {

namespace {

// One column: its heading, its width share of kShareWhole, its alignment, and the kind the list
// uses to draw its cells.
struct ScheduleColumn {
    const char* heading;
    int share;  // of 450
    Qt::Alignment align;
    int kind;
};
// The shares add up to 450 (33 + 155 + 63 + 63 + 83 + 53), although the TV column's 53 is never
// applied.
constexpr ScheduleColumn kColumns[] = {
    {"Week", 33, Qt::AlignHCenter, kPlainText}, {"Opponent", 155, Qt::AlignLeft, kRankedText},
    {"Result", 63, Qt::AlignLeft, kPlainText},  {"Attendance", 63, Qt::AlignLeft, kPlainText},
    {"Weather", 83, Qt::AlignLeft, kWeather},   {"TV", 53, Qt::AlignLeft, kTvPicture},
};
constexpr int kShareWhole = 450;
// Must stay the index of the "TV" entry in kColumns.
constexpr int kTvColumn = 5;

// The list draws a television cell from the set's picture (the level) and the channel shown
// beside it, 6 less the level; an untelevised game shows nothing.
QString TvCell(int level) {
    // For example, level 2 gives "204" and level 5 gives "501"; a level of zero or below gives
    // "0".
    return level > 0 ? QString::number(level * 100 + (6 - level)) : QStringLiteral("0");
}

}  // namespace

CScheduleDlg::CScheduleDlg(const League& league, std::vector<std::string> names, std::vector<int> poll_rank,
                           const CColorScheme& scheme, int initial_team, QWidget* parent)
    : QDialog(parent),
      names_(std::move(names)),
      poll_rank_(std::move(poll_rank)),
      view_(league, names_, poll_rank_) {
    setWindowTitle(QStringLiteral("Schedule"));
    ApplyDialogColors(*this, scheme);
    rival_ = new QLabel(this);
    rank_ = new QLabel(this);
    tickets_ = new QLabel(this);
    capacity_ = new QLabel(this);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("school_combo"));
    list_ = MakeListScreenList(scheme, false, this);
    list_->setObjectName(QStringLiteral("schedule_list"));
    print_ = MakeListScreenButton(QStringLiteral("&Print"), scheme, this);
    exit_ = MakeListScreenButton(QStringLiteral("E&xit"), scheme, this);

    auto* group = new QGroupBox(QStringLiteral("Select Team"), this);
    auto* group_layout = new QVBoxLayout(group);
    group_layout->addWidget(combo_);
    auto* facts = new QVBoxLayout;
    for (QLabel* label : {rank_, rival_, capacity_, tickets_}) facts->addWidget(label);
    auto* top = new QHBoxLayout;
    top->addLayout(facts, 1);
    top->addWidget(group);
    auto* caps = new QLabel(QStringLiteral("Home Games in ALL CAPS"), this);
    auto* note = new QLabel(
        QStringLiteral("Conference games highlighted in blue, league championships in green, post-season "
                       "games in red. Ranking shown here and on the simulation screen is based on the "
                       "Coaches' Reputation Poll."),
        this);
    note->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(caps);
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(720, 520);

    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        list_->InsertColumn(c, QString::fromLatin1(kColumns[c].heading), kColumns[c].align);
        // Gives each column its drawing kind, for example weather or the TV picture, instead of
        // plain text.
        list_->column_kinds[static_cast<std::size_t>(c)] = kColumns[c].kind;
        list_->SetHeaderItemOwnerDraw(c);
        // The TV column gets no share; its width is set just below.
        if (c != kTvColumn) list_->SetColumnShare(c, kColumns[c].share, kShareWhole, false);
    }
    // The TV column takes what its set and channel need, more for a wider text, and the room the
    // others leave.
    list_->SetColumnWidth(kTvColumn, 22 + list_->fontMetrics().horizontalAdvance("TV 5") + 6);
    list_->SetColumnFitsContents(kTvColumn);

    // The team is set before the chooser is filled, so view_.team() decides which name starts
    // selected.
    view_.SetTeam(initial_team);
    // The chooser lists the schools in alphabetical order, as a sorted drop-down list keeps them.
    std::vector<std::string> sorted;
    for (int s = 0; s < view_.schools(); ++s) sorted.push_back(SchoolNameOf(names_, s));
    // Sorted by std::string byte order, so chooser positions no longer match school indexes;
    // OnSelectTeam goes by name for that reason.
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& name : sorted) combo_->addItem(QString::fromStdString(name));
    combo_->setCurrentText(QString::fromStdString(SchoolNameOf(names_, view_.team())));
    // Connected only after the items and the starting text are set, so filling the chooser never
    // triggers OnSelectTeam.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this] { OnSelectTeam(); });
    connect(print_, &QPushButton::clicked, this, [this] { OnPrint(); });
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    FillList();
}

void CScheduleDlg::FillList() {
    const ScheduleFacts facts = view_.Facts();
    // Each fill replaces the window title with the view's title for the chosen school.
    setWindowTitle(QString::fromStdString(facts.title));
    capacity_->setText(QString::fromStdString(facts.capacity));
    tickets_->setText(QString::fromStdString(facts.season_tickets));
    rank_->setText(QString::fromStdString(facts.team_rank));
    rival_->setText(QString::fromStdString(facts.rival));
    list_->DeleteAllItems();
    for (const ScheduleRow& row : view_.Rows()) {
        const int r =
            list_->InsertItem(list_->GetItemCount(), QString::fromStdString(row.week_text), row.icon);
        // The item data holds the opponent's badge rank, not the school index.
        list_->SetItemData(r, row.badge_rank);
        list_->SetItemText(r, 1, QString::fromStdString(row.opponent_text));
        list_->SetItemText(r, 2, QString::fromStdString(row.result));
        list_->SetItemText(r, 3, QString::fromStdString(row.attendance));
        list_->SetItemText(r, 4, QString::fromStdString(row.weather));
        // Written as the encoded level-and-channel text from TvCell.
        list_->SetItemText(r, kTvColumn, TvCell(row.tv_level));
    }
    list_->UpdateStripeBackground();
}

void CScheduleDlg::OnSelectTeam() {
    // A text that names no school leaves the school shown and fills it again.
    view_.SelectTeamByName(combo_->currentText().toStdString());
    FillList();
}

// Prints the view's lines for the school currently chosen.
void CScheduleDlg::OnPrint() { PrintListReport(this, view_.PrintLines()); }

}  // namespace elm

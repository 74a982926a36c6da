/*
 * Builds the Team vs Team Records dialog from a team combo and a conference combo in group boxes,
 * a five-column list and Print/Exit buttons, driven by a TeamVsTeam object held as rules_. A combo
 * change or column click goes to rules_. FillList then takes fresh rows from rules_ into rows_ and
 * the list. rows_ is kept to build the printed report and to map a double-clicked row to the
 * school passed to on_open_schedule.
 */
#include "screens/records/team_vs_team_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "screens/records/list_rows.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

struct Column {
    const char* heading;
    int share;
    Qt::Alignment align;
};
// Shares total 160 + 50 + 50 + 50 + 70 = 380, the whole FillList sizes the columns against.
constexpr Column kColumns[] = {{"Team", 160, Qt::AlignLeft},
                               {"Wins", 50, Qt::AlignRight},
                               {"Losses", 50, Qt::AlignRight},
                               {"Ties", 50, Qt::AlignRight},
                               {"Pct.", 70, Qt::AlignRight}};

// Adding inner to the box's layout moves it into the group box.
QGroupBox* Boxed(const char* title, QWidget* inner, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(inner);
    return box;
}

}  // namespace

CTeamVsTeamDlg::CTeamVsTeamDlg(const League& league, std::vector<std::string> school_names,
                               std::vector<std::string> conference_names, const CColorScheme* scheme,
                               QWidget* parent)
    : QDialog(parent),
      rules_(league, school_names, conference_names),
      team_(new QComboBox(this)),
      conference_(new QComboBox(this)),
      list_(new CTarnList(this)) {
    setWindowTitle(QStringLiteral("Team vs Team Records"));
    setObjectName(QStringLiteral("team_vs_team_dialog"));
    ApplyDialogColors(*this, scheme);
    resize(600, 520);
    team_->setObjectName(QStringLiteral("team_combo"));
    conference_->setObjectName(QStringLiteral("conference_combo"));
    list_->setObjectName(QStringLiteral("records_list"));
    if (scheme != nullptr) list_->SetColorScheme(scheme);
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    int c = 0;
    for (const Column& col : kColumns) {
        list_->InsertColumn(c, QString::fromLatin1(col.heading), col.align);
        list_->SetHeaderItemOwnerDraw(c);
        ++c;
    }

    conference_->addItem(QStringLiteral("All Conferences"));
    for (int k = 0; k < 13 && k < static_cast<int>(conference_names.size()); ++k)
        conference_->addItem(Q(conference_names[static_cast<std::size_t>(k)]));
    // Only the first num_schools names are offered, clamped to 0 and to the list's size. With 120
    // names and num_schools 100 the combo gets 100 entries, and a negative count gives none. They
    // are sorted case-insensitively.
    std::vector<std::string> sorted(
        school_names.begin(),
        school_names.begin() + std::min<std::size_t>(school_names.size(), static_cast<std::size_t>(std::max(
                                                                              0, league.num_schools()))));
    std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return QString::compare(Q(a), Q(b), Qt::CaseInsensitive) < 0;
    });
    for (const std::string& name : sorted) team_->addItem(Q(name));
    // rules_.chosen() indexes the unsorted school_names, and the combo is sorted, so the entry is
    // selected by its text rather than by index.
    if (rules_.chosen() < static_cast<int>(school_names.size()))
        team_->setCurrentText(Q(school_names[static_cast<std::size_t>(rules_.chosen())]));

    CTarnBtn* print =
        MakeSchemeButton(this, QStringLiteral("&Print"), scheme, QStringLiteral("print_button"));
    CTarnBtn* exit = MakeSchemeButton(this, QStringLiteral("E&xit"), scheme, QStringLiteral("exit_button"));

    auto* choices = new QHBoxLayout;
    choices->addWidget(Boxed("Choose Team", team_, this));
    choices->addWidget(Boxed("Choose Conference", conference_, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(exit);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // Connected after the initial selection, so setCurrentText above causes no fill; the first
    // fill is the explicit call at the end.
    connect(team_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rules_.OnSelectTeam(StdStr(text))) FillList();
    });
    connect(conference_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (rules_.OnSelectConference(StdStr(text))) FillList();
    });
    // A column click always refills, whatever rules_ does with it.
    connect(list_, &CTarnList::columnClicked, this, [this](int column) {
        rules_.OnColumnClick(column);
        FillList();
    });
    connect(list_, &CTarnList::rowActivated, this, &CTeamVsTeamDlg::OnDblClkTeam);
    connect(print, &QPushButton::clicked, this, [this] {
        // The lines are built only when PrintGuarded asks for them, from the rows then shown.
        PrintGuarded(this, [this] {
            QStringList lines;
            for (const std::string& l : rules_.PrintReport(rows_)) lines << Q(l);
            return lines;
        });
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    FillList();
}

void CTeamVsTeamDlg::FillList() {
    rows_ = rules_.FillList();
    list_->DeleteAllItems();
    InsertListRows(*list_, rows_);
    // The heading of the column the rows are sorted by is marked, as on the other statistics.
    list_->SetSortedColumn(rules_.sort_column());
    // All five columns are given their shares over 380 on every fill.
    for (int c = 0; c < 5; ++c) list_->SetColumnShare(c, kColumns[c].share, 380, true);
    list_->UpdateStripeBackground();
}

void CTeamVsTeamDlg::OnDblClkTeam(int row) {
    // Rejects out-of-range rows; a negative school below means the row names none.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const int school = rules_.ScheduleSchool(rows_[static_cast<std::size_t>(row)]);
    if (school >= 0 && on_open_schedule) on_open_schedule(school);
}

}  // namespace elm

/*
 * Builds the Time Management Overview: one line edit per time-management value. The edits sit in a
 * grid of position groups by shares, plus a column of six adjustment fields. Field k below
 * PracticeFieldTime belongs to group k / kTimeShares and share k % kTimeShares; fields from
 * PracticeFieldTime on are the adjustments in order. On open the edits are filled from
 * rules_.FieldTexts(). Set Time Allocation hands every text back to rules_.OnSetTimeAllocation,
 * and only a true result closes the dialog. Exit rejects without calling it.
 */
#include "screens/career/time_management_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/dialog_look.h"
#include "ui/report_screen.h"
#include "ui/tarn_btn.h"
#include "ui/widget_names.h"

namespace elm {

namespace {

// The four shares of each position group, as its fields are named.
constexpr std::array<const char*, kTimeShares> kShareNames = {"study_hall", "weight_training",
                                                              "football_study", "relaxation"};
// The adjustment fields' names, from practice field time on.
constexpr std::array<const char*, 6> kAdjustmentNames = {
    "practice_field_time_edit",  "relaxation_bonus_edit",       "study_hall_bonus_edit",
    "aspiration_threshold_edit", "intelligence_threshold_edit", "grade_point_threshold_edit"};
// These are row captions in the grid and also the source of each share field's object-name prefix
// in FieldName.
constexpr std::array<const char*, kTimeShareGroups> kRowLabels = {
    "Quarterbacks",         "Running Backs/Receivers", "Fullbacks/Tight Ends",
    "Offensive Linemen",    "Defensive Linemen",       "Linebackers",
    "Cornerbacks/Safeties", "Punters/Kickers"};
// These are adjustment captions in the order of the fields from PracticeFieldTime on. The embedded
// newlines put the explanation on a second line.
constexpr std::array<const char*, 6> kAdjustmentLabels = {
    "Practice Field Time\n(always the same for all players)",
    "Relaxation Time Bonus\n(added for all players with girlfriends)",
    "Study Hall Time Bonus\n(added for all players meeting the criteria below)",
    "Aspiration Rating less than:",
    "Intelligence Rating less than:",
    "Grade Point Average less than:\n(does not apply to first-year students)"};

// A word-wrapping label for the long explanatory texts and the key.
QLabel* Wrapped(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}

// A field's name: "<group>_<share>_edit" for a group's share, the adjustment's name after them.
QString FieldName(int field) {
    // Example: with kTimeShares of 4, field 5 is group 5 / 4 = 1 (Running Backs/Receivers) and
    // share 5 % 4 = 1 (weight_training). Fields from PracticeFieldTime on skip the grid naming and
    // take their name from kAdjustmentNames.
    if (field >= PracticeFieldTime)
        return QString::fromLatin1(kAdjustmentNames[static_cast<std::size_t>(field - PracticeFieldTime)]);
    return SnakeName(kRowLabels[static_cast<std::size_t>(field / kTimeShares)]) + QLatin1Char('_') +
           QString::fromLatin1(kShareNames[static_cast<std::size_t>(field % kTimeShares)]) +
           QStringLiteral("_edit");
}

}  // namespace

CTimeManagementOverviewDlg::CTimeManagementOverviewDlg(League& league, const CColorScheme& scheme,
                                                       const TimeManagementValues& values, Prompt& prompt,
                                                       QWidget* parent)
    : QDialog(parent), league_(league), prompt_(prompt), rules_(values) {
    setWindowTitle(QStringLiteral("Time Management Overview"));
    ApplyDialogColors(*this, &scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Wrapped(
        "Use this screen for a quick and easy method of setting up time management for your athletes. "
        "This will save you a lot of time when managing your team, but it will also offer you less control over each of your players.",
        this));
    layout->addWidget(
        Wrapped("IMPORTANT: Using this screen will override all of the time management settings for your "
                "team. To control "
                "time management for each individual player, use that player's own time management screen, "
                "which can be "
                "accessed from that player's main screen.",
                this));
    layout->addWidget(
        Wrapped("With the exception of practice field time, which is absolute, all fields will be "
                "adjusted when you exit this screen so that the total for each player adds to 100.",
                this));
    // Every edit is created first, in index order, so both group boxes below can place them by
    // index.
    for (int k = 0; k < kTimeManagementValues; ++k) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(FieldName(k));
        // The grade point threshold field accepts one more character than the others.
        edit->setMaxLength(k == GradePointThreshold ? 4 : 3);
        edit->setMinimumWidth(48);
        edit->setMaximumWidth(56);
        fields_[static_cast<std::size_t>(k)] = edit;
    }
    auto* groups = new QGroupBox(QStringLiteral("Position Group"), this);
    auto* grid = new QGridLayout(groups);
    const char* columns[] = {"StHall", "WtTrn", "FtbSt", "Relax"};
    for (int c = 0; c < kTimeShares; ++c)
        grid->addWidget(new QLabel(QString::fromLatin1(columns[c]), groups), 0, c + 1);
    // Row 0 holds the share headings, so group r sits on grid row r + 1, with its shares in
    // columns 1 onward.
    for (int r = 0; r < kTimeShareGroups; ++r) {
        grid->addWidget(new QLabel(QString::fromLatin1(kRowLabels[static_cast<std::size_t>(r)]), groups),
                        r + 1, 0);
        for (int c = 0; c < kTimeShares; ++c)
            grid->addWidget(fields_[static_cast<std::size_t>(r * kTimeShares + c)], r + 1, c + 1);
    }
    // The key sits on the row after the last group and spans the caption column plus the four
    // share columns.
    grid->addWidget(
        Wrapped("Key: StHall = Study Hall Time, WtTrn - Weight Training, FtbSt = Football Study, Relax "
                "= Relaxation Time",
                groups),
        kTimeShareGroups + 1, 0, 1, 5);
    auto* adjust = new QGroupBox(QStringLiteral("Adjustments"), this);
    auto* adjust_grid = new QGridLayout(adjust);
    // Adjustment a is field PracticeFieldTime + a, captioned by kAdjustmentLabels[a].
    for (int a = 0; a < 6; ++a) {
        adjust_grid->addWidget(
            new QLabel(QString::fromLatin1(kAdjustmentLabels[static_cast<std::size_t>(a)]), adjust), a, 0);
        adjust_grid->addWidget(fields_[static_cast<std::size_t>(PracticeFieldTime + a)], a, 1);
    }
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(groups);
    boxes->addWidget(adjust);
    layout->addLayout(boxes);
    set_ =
        MakeReportButton("set_time_allocation_button", QStringLiteral("&Set Time Allocation"), &scheme, this);
    exit_ = MakeReportButton("exit_button", QStringLiteral("E&xit"), &scheme, this);
    connect(set_, &QPushButton::clicked, this, &CTimeManagementOverviewDlg::OnOK);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(RightAlignedRow({set_, exit_}));
    resize(780, 540);

    // The texts are filled only after every field exists and is placed.
    const TimeManagementTexts texts = rules_.FieldTexts();
    for (int k = 0; k < kTimeManagementValues; ++k)
        fields_[static_cast<std::size_t>(k)]->setText(Q(texts[static_cast<std::size_t>(k)]));
}

// Every field's text is gathered in index order. OnSetTimeAllocation receives the prompt, and when
// it returns false the dialog stays open with the typed texts kept.
void CTimeManagementOverviewDlg::OnOK() {
    TimeManagementTexts texts;
    for (int k = 0; k < kTimeManagementValues; ++k)
        texts[static_cast<std::size_t>(k)] = StdStr(fields_[static_cast<std::size_t>(k)]->text());
    if (rules_.OnSetTimeAllocation(league_, texts, prompt_)) accept();
}

}  // namespace elm

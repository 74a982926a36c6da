/*
 * Builds the Begin New Game dialog around a BeginNewGameModel held by value. Each button press or
 * list change hands the choice to the model, then reads back from it which lamps to light, which
 * legend to show and which teams to list. The constructor lays out the name row, the difficulty
 * and option buttons, the team lists and the OK/Cancel row. It fills the state list before
 * connecting that list's signal, so the initial fill never reaches the model. Accept copies the
 * names out before closing, so Choices can still use them after the dialog has gone.
 */
#include "ui/begin_new_game_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

#include "ui/dialog_colors.h"
#include "ui/qt_text.h"
#include "ui/tarn_btn.h"
#include "ui/widget_names.h"

namespace elm {
namespace {

// The saved game keeps a coach's name in kCoachNameField bytes, so the field counts bytes as
// the name is stored (an accented letter takes two): a key that would pass the limit is refused.
class StoredNameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Only Acceptable or Invalid is returned, never Intermediate, so an edit that would cross the
    // limit is rejected whole, a paste included.
    State validate(QString& input, int&) const override {
        return input.toUtf8().size() <= kCoachNameField ? Acceptable : Invalid;
    }
};

// Indexed by difficulty level 0 to 4. The index is what SetDifficulty receives and what SetLamps
// compares with model_.difficulty(), so the order matters.
constexpr const char* kDifficultyNames[] = {"Walk-On", "Scout Team", "Second String", "Starting Lineup",
                                            "All-Star"};

}  // namespace

CBeginNewGameDlg::CBeginNewGameDlg(BeginNewGameModel model, const std::vector<std::string>& state_names,
                                   const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), model_(std::move(model)), scheme_(scheme) {
    setWindowTitle(QString::fromLatin1(kBeginNewGameCaption));
    ApplyDialogColors(*this, scheme_);
    auto* layout = new QVBoxLayout(this);

    auto* names = new QGridLayout;
    first_edit_ = new QLineEdit(this);
    first_edit_->setObjectName(QStringLiteral("first_name_edit"));
    last_edit_ = new QLineEdit(this);
    last_edit_->setObjectName(QStringLiteral("last_name_edit"));
    // setMaxLength caps characters, while the validator caps the UTF-8 bytes the save file keeps;
    // once accented letters appear, the byte cap is the tighter rule. textEdited fires only for
    // the user's own edits.
    for (QLineEdit* edit : {first_edit_, last_edit_}) {
        edit->setMaxLength(kCoachNameField);
        edit->setValidator(new StoredNameValidator(edit));
        connect(edit, &QLineEdit::textEdited, this, &CBeginNewGameDlg::OnNamesEdited);
    }
    names->addWidget(new QLabel(QStringLiteral("First Name"), this), 0, 0);
    names->addWidget(first_edit_, 0, 1);
    names->addWidget(new QLabel(QStringLiteral("Last Name"), this), 0, 2);
    names->addWidget(last_edit_, 0, 3);
    names->addWidget(new QLabel(QString::fromLatin1(kCoachNameLimitNote), this), 0, 4);
    layout->addLayout(names);

    auto* middle = new QHBoxLayout;
    middle->addWidget(BuildOptions());
    middle->addWidget(BuildTeam());
    layout->addLayout(middle);

    auto* info = new QGroupBox(QStringLiteral("Information about Game Options"), this);
    auto* info_layout = new QVBoxLayout(info);
    legend_ = new QLabel(info);
    legend_->setObjectName(QStringLiteral("legend_label"));
    legend_->setWordWrap(true);
    legend_->setMinimumHeight(60);
    info_layout->addWidget(legend_);
    layout->addWidget(info);

    auto* row = new QHBoxLayout;
    row->addStretch();
    ok_ = AddButton(QStringLiteral("OK"));
    CTarnBtn* cancel = AddButton(QStringLiteral("Cancel"));
    // Enter in the name fields presses OK once it is enabled (and does nothing before).
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CBeginNewGameDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CBeginNewGameDlg::reject);
    row->addWidget(ok_);
    row->addWidget(cancel);
    layout->addLayout(row);

    for (const std::string& name : state_names) state_list_->addItem(Q(name));
    // The combo index is passed straight to SetHomeState, so state_names must be in the model's
    // state order.
    state_list_->setCurrentIndex(model_.home_state());
    connect(state_list_, &QComboBox::currentIndexChanged, this, &CBeginNewGameDlg::OnStateChanged);
    connect(team_list_, &QComboBox::currentIndexChanged, this, &CBeginNewGameDlg::OnTeamChanged);

    SetLamps();
    // The team signal is already connected here; the filling_ guard inside FillTeamList keeps the
    // refill from being read as the user choosing a team.
    FillTeamList();
    // OK stays disabled until OnNamesEdited enables it after a name is typed.
    ok_->setEnabled(false);
    legend_->setText(QString::fromLatin1(kBeginNewGameLegend));
}

// With autoDefault off, a focused scheme button does not become the default, so Enter reaches only
// OK. Every button is also recorded in buttons_ for Button().
CTarnBtn* CBeginNewGameDlg::AddButton(const QString& text) {
    CTarnBtn* b = MakeSchemeButton(this, text, &scheme_);
    b->setAutoDefault(false);
    buttons_.push_back(b);
    return b;
}

// Returns the first button whose caption matches, in creation order. Captions repeat across
// switches, so Button("Yes") gives the Hire/Fire Coaches Yes, because BuildOptions runs before
// BuildTeam.
CTarnBtn* CBeginNewGameDlg::Button(const QString& text) const {
    for (CTarnBtn* b : buttons_)
        if (b->text() == text) return b;
    return nullptr;
}

QWidget* CBeginNewGameDlg::BuildOptions() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    auto* level = new QGroupBox(QStringLiteral("Choose Difficulty Level"), column);
    auto* level_row = new QHBoxLayout(level);
    // Each lambda captures its own i, so a press sets that level, shows its legend and relights
    // all lamps so that only the pressed level is lit.
    for (int i = 0; i < 5; ++i) {
        CTarnBtn* b = AddButton(QString::fromLatin1(kDifficultyNames[i]));
        b->setObjectName(QStringLiteral("difficulty_") + SnakeName(kDifficultyNames[i]));
        connect(b, &QPushButton::clicked, this, [this, i] {
            model_.SetDifficulty(i);
            legend_->setText(Q(DifficultyLegend(i)));
            SetLamps();
        });
        difficulty_.push_back(b);
        level_row->addWidget(b);
    }
    layout->addWidget(level);

    auto* options = new QGroupBox(QStringLiteral("Choose Game Options"), column);
    auto* grid = new QGridLayout(options);
    AddSwitch(grid, 0, QStringLiteral("Hire/Fire Coaches"), NewGameSwitch::Firing);
    AddSwitch(grid, 1, QStringLiteral("Include Suspensions"), NewGameSwitch::Suspensions);
    AddSwitch(grid, 2, QStringLiteral("Use Bowl System"), NewGameSwitch::PostSeason);
    AddSwitch(grid, 3, QStringLiteral("Random Team Reputations"), NewGameSwitch::TeamReputations);
    AddSwitch(grid, 4, QStringLiteral("Random Conference Reputations"), NewGameSwitch::ConferenceReputations);
    AddSwitch(grid, 5, QStringLiteral("Random Academic Reputations"), NewGameSwitch::Academics);
    layout->addWidget(options);
    return column;
}

// Each answer gets its own handler: it stores the answer in the model, shows its legend and
// relights every lamp. Only BeginInside changes which teams are offered, so only that switch
// refills the team list. switches_ keeps Yes first and No second, which SetLamps relies on.
void CBeginNewGameDlg::AddSwitch(QGridLayout* grid, int row, const QString& caption, NewGameSwitch which) {
    auto* label = new QLabel(caption, grid->parentWidget());
    CTarnBtn* yes = AddButton(QStringLiteral("Yes"));
    CTarnBtn* no = AddButton(QStringLiteral("No"));
    yes->setObjectName(SnakeName(caption) + QStringLiteral("_yes"));
    no->setObjectName(SnakeName(caption) + QStringLiteral("_no"));
    for (const bool answer : {true, false}) {
        connect(answer ? yes : no, &QPushButton::clicked, this, [this, which, answer] {
            model_.SetSwitch(which, answer);
            legend_->setText(Q(SwitchLegend(which, answer)));
            SetLamps();
            if (which == NewGameSwitch::BeginInside) FillTeamList();
        });
    }
    switches_[which] = {yes, no};
    grid->addWidget(label, row, 0);
    grid->addWidget(yes, row, 1);
    grid->addWidget(no, row, 2);
}

// The two combos are created here; their signals are connected in the constructor once the state
// list has been filled.
QWidget* CBeginNewGameDlg::BuildTeam() {
    auto* group = new QGroupBox(QStringLiteral("Choose Your Team"), this);
    auto* grid = new QGridLayout(group);
    AddSwitch(grid, 0, QStringLiteral("Begin in Tarnwick Eight"), NewGameSwitch::BeginInside);
    state_list_ = new QComboBox(group);
    state_list_->setObjectName(QStringLiteral("state_combo"));
    team_list_ = new QComboBox(group);
    team_list_->setObjectName(QStringLiteral("team_combo"));
    grid->addWidget(new QLabel(QStringLiteral("State containing Tarnwick Eight"), group), 1, 0, 1, 3);
    grid->addWidget(state_list_, 2, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Your Team"), group), 3, 0, 1, 3);
    grid->addWidget(team_list_, 4, 0, 1, 3);
    return group;
}

// Every lamp is set from the model, not from the pressed button, so the lit buttons always match
// what the model holds; for each switch exactly one of Yes and No is lit.
void CBeginNewGameDlg::SetLamps() {
    for (int i = 0; i < static_cast<int>(difficulty_.size()); ++i)
        SetLamp(*difficulty_[static_cast<std::size_t>(i)], i == model_.difficulty());
    for (const auto& [which, pair] : switches_) {
        SetLamp(*pair.first, model_.SwitchIsYes(which));
        SetLamp(*pair.second, !model_.SwitchIsYes(which));
    }
}

// clear(), addItem and setCurrentIndex can all emit currentIndexChanged. filling_ makes
// OnTeamChanged ignore them, so clear's -1 or the first team added never overwrites the model's
// choice; HighlightedTeam then picks the row to show.
void CBeginNewGameDlg::FillTeamList() {
    filling_ = true;
    team_list_->clear();
    for (const std::string& name : model_.TeamList()) team_list_->addItem(Q(name));
    team_list_->setCurrentIndex(model_.HighlightedTeam());
    filling_ = false;
}

// Runs on an edit to either field and passes both current names, so OK follows the pair rather
// than only the field being edited.
void CBeginNewGameDlg::OnNamesEdited() {
    ok_->setEnabled(
        BeginNewGameModel::OkEnabled(first_edit_->text().toStdString(), last_edit_->text().toStdString()));
}

void CBeginNewGameDlg::OnStateChanged(int index) {
    model_.SetHomeState(index);
    // The state is always stored, but the offered teams are rebuilt only while coaching_inside()
    // is true.
    if (model_.coaching_inside()) FillTeamList();
}

void CBeginNewGameDlg::OnTeamChanged(int index) {
    // An index of -1 comes from an emptied list. The team is passed by its shown name, so the
    // model must recognise it by that text.
    if (filling_ || index < 0) return;
    model_.ChooseTeam(team_list_->itemText(index).toStdString());
}

void CBeginNewGameDlg::accept() {
    // left() caps characters; the validator has already kept the bytes within the field. The names
    // are stored before QDialog::accept, so first_name(), last_name() and Choices hold them once
    // the dialog has returned.
    first_ = first_edit_->text().left(kCoachNameField).toStdString();
    last_ = last_edit_->text().left(kCoachNameField).toStdString();
    accepted_ = true;
    QDialog::accept();
}

}  // namespace elm

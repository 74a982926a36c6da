/*
 * Builds the Manage Player dialog for one player and routes every action through the
 * PlayerManagement object manage_. The constructor builds five groups (uniform number, primary
 * position, roster status, time split, coaching-staff time blocks), lays them out, wires the
 * buttons, and then fills the combos and refreshes every control from manage_. Each handler
 * follows the same path: call one manage_ method, then re-read manage_. RefreshControls sets
 * enabled states, captions, the block counts and the title, and ends by calling RefreshSliders,
 * which rewrites each share's slider, figure and lock from manage_'s shares and locks. OK closes
 * only when manage_.OnOK allows it.
 */
#include "screens/team/manage_player_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/index.h"
#include "team/player_names.h"
#include "ui/dialog_colors.h"
#include "ui/mouse_slider.h"
#include "ui/tarn_btn.h"

namespace elm {

namespace {

// Row captions for the time grid, indexed by share k alongside kShareNames. The loops run k up to
// PlayerManagement::kShares, so both arrays need at least that many entries.
constexpr std::array<const char*, 5> kShareLabels = {">>> Practice Field (affects all players) >>>",
                                                     ">>> Study Hall >>>", ">>> Weight Training >>>",
                                                     ">>> Football Study >>>", ">>> Relaxation >>>"};
// Each share's slider, value and lock are named "<share>_slider", "<share>_value_label" and
// "<share>_lock_check".
constexpr std::array<const char*, 5> kShareNames = {"practice_field", "study_hall", "weight_training",
                                                    "football_study", "relaxation"};

// Converts the Latin-1 caption and object name to QString for MakeSchemeButton. An '&' in a
// caption marks the following letter as the button's keyboard mnemonic.
CTarnBtn* MakeButton(QWidget* parent, const char* caption, const char* name, const CColorScheme* scheme) {
    return MakeSchemeButton(parent, QString::fromLatin1(caption), scheme, QString::fromLatin1(name));
}

// Used for the title and the two block counts, which are only ever written from manage_ and never
// read back.
QLineEdit* MakeDisplay(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);  // display only: no caret
    return e;
}

// The explanations wrap to the width of their group instead of widening the dialog.
QLabel* Wrapped(QLabel* label) {
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The member initialisers run in declaration order (league_, manage_, name_, prompt_), so manage_
// exists before any widget is built. prompt_ gets the dialog as its parent.
CManagePlayerDlg::CManagePlayerDlg(League& league, CLeagueEngine& engine, int player,
                                   std::string display_name, const CColorScheme* scheme, QWidget* parent)
    : QDialog(parent),
      league_(league),
      manage_(league, engine, player),
      name_(std::move(display_name)),
      prompt_(this) {
    setWindowTitle(QStringLiteral("Manage Player"));
    setObjectName(QStringLiteral("manage_player_dialog"));
    title_ = MakeDisplay(this, "name_edit");
    title_->setFont(QFont(QStringLiteral("Arial"), 14));

    // Braced initialisation runs the builders left to right. Each builder stores its widgets in
    // members, and LayOut, ConnectButtons and the refreshes all depend on those members being set.
    const Groups groups{BuildNumberGroup(scheme), BuildPositionGroup(scheme), BuildStatusGroup(scheme),
                        BuildTimeGroup(), BuildBlockGroup(scheme)};
    ok_ = MakeButton(this, "&OK", "ok_button", scheme);
    cancel_ = MakeButton(this, "Cancel (&Time Management Only)", "cancel_button", scheme);
    LayOut(groups);
    // With no scheme, the dialog keeps the default palette.
    if (scheme != nullptr) ApplyDialogColors(*this, *scheme);
    ConnectButtons();

    // Filling and refreshing come last because RefreshControls and RefreshSliders touch every
    // widget pointer. The combos must be filled before a Change button can read currentData.
    FillNumbers();
    FillPositions();
    RefreshSliders();
    RefreshControls();
}

void CManagePlayerDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window's least height leaves out what its wrapped lines need at its width: asked here,
    // once the width is known, so the last line of every note shows whole.
    QLayout* grid = layout();
    if (grid == nullptr || !grid->hasHeightForWidth()) return;
    // Forces the layout to recompute before it is asked for a height, so the answer reflects the
    // widgets as they are now.
    grid->activate();
    const int needed = grid->totalHeightForWidth(width());
    // A non-positive answer means the layout gave no usable height, so the size is left alone.
    if (needed <= 0) return;
    setMinimumHeight(needed);
    // The dialog only grows here; a window already taller than needed keeps its height.
    if (needed > height()) resize(width(), needed);
}

// The Change button sends the combo's current item data, the number itself, to manage_.
QGroupBox* CManagePlayerDlg::BuildNumberGroup(const CColorScheme* scheme) {
    auto* number_group = new QGroupBox(QStringLiteral("Uniform Number"), this);
    numbers_ = new QComboBox(number_group);
    numbers_->setObjectName(QStringLiteral("uniform_number_combo"));
    change_number_ = MakeButton(number_group, "&Change", "change_number_button", scheme);
    auto* nl = new QHBoxLayout(number_group);
    nl->addWidget(numbers_);
    nl->addWidget(change_number_);
    return number_group;
}

// The combo's item data is the position code that the Change handler passes to manage_.
QGroupBox* CManagePlayerDlg::BuildPositionGroup(const CColorScheme* scheme) {
    auto* position_group = new QGroupBox(QStringLiteral("Primary Position"), this);
    positions_ = new QComboBox(position_group);
    positions_->setObjectName(QStringLiteral("position_combo"));
    change_position_ = MakeButton(position_group, "C&hange", "change_position_button", scheme);
    auto* pl = new QHBoxLayout(position_group);
    pl->addWidget(positions_);
    pl->addWidget(change_position_);
    return position_group;
}

// The redshirt caption is replaced on each refresh by manage_'s redshirt_caption.
QGroupBox* CManagePlayerDlg::BuildStatusGroup(const CColorScheme* scheme) {
    auto* status_group = new QGroupBox(QStringLiteral("Roster Status"), this);
    redshirt_ = MakeButton(status_group, "&Redshirt Player", "redshirt_button", scheme);
    release_ = MakeButton(status_group, "Release &Player", "release_button", scheme);
    scholarship_ = MakeButton(status_group, "&Give Scholarship", "give_scholarship_button", scheme);
    auto* sl = new QVBoxLayout(status_group);
    sl->addWidget(redshirt_);
    sl->addWidget(release_);
    sl->addWidget(scholarship_);
    sl->addWidget(
        Wrapped(new QLabel(QStringLiteral("You can remove a red-shirt marker at any time. Releasing a player "
                                          "and giving a player a scholarship are permanent actions."),
                           status_group)));
    return status_group;
}

QGroupBox* CManagePlayerDlg::BuildTimeGroup() {
    auto* time_group = new QGroupBox(QStringLiteral("Manage Time"), this);
    auto* tl = new QGridLayout(time_group);
    // Row k holds share k: the caption in column 0, the slider in column 1, the figure in column 2
    // and the lock in column 3.
    for (int k = 0; k < PlayerManagement::kShares; ++k) {
        auto* slider = new CMouseSlider(Qt::Horizontal, time_group);
        slider->setObjectName(QString::fromLatin1(kShareNames[At(k)]) + QStringLiteral("_slider"));
        // Tick marks fall every 10 units across 0..kSliderMax.
        slider->setRange(0, PlayerManagement::kSliderMax);
        slider->setTickInterval(10);
        slider->setTickPosition(QSlider::TicksBelow);
        auto* value = new QLabel(time_group);
        value->setObjectName(QString::fromLatin1(kShareNames[At(k)]) + QStringLiteral("_value_label"));
        auto* lock = new QCheckBox(QStringLiteral("Lock"), time_group);
        lock->setObjectName(QString::fromLatin1(kShareNames[At(k)]) + QStringLiteral("_lock_check"));
        tl->addWidget(new QLabel(QString::fromLatin1(kShareLabels[At(k)]), time_group), k, 0);
        tl->addWidget(slider, k, 1);
        tl->addWidget(value, k, 2);
        tl->addWidget(lock, k, 3);
        sliders_[At(k)] = slider;
        values_[At(k)] = value;
        locks_[At(k)] = lock;
        // A slider is read only when the mouse lets it go; the wheel and the keys move nothing.
        connect(slider, &CMouseSlider::letGo, this, [this, k](int value) {
            // manage_ receives the share index and the released value and decides the whole split.
            // RefreshSliders then writes back what manage_ kept, so the slider can jump away from
            // where it was dropped.
            manage_.RebalanceTime(k, value);
            RefreshSliders();
        });
        // QCheckBox::clicked fires on user clicks but not on setChecked, so RefreshSliders setting
        // the box does not toggle the lock again.
        connect(lock, &QCheckBox::clicked, this, [this, k] {
            manage_.ToggleLock(k);
            RefreshSliders();
        });
    }
    return time_group;
}

// blocks_ shows manage_.TimeBlocks() and pool_ shows manage_.BlocksAvailable(); both are rewritten
// by RefreshControls after each grant.
QGroupBox* CManagePlayerDlg::BuildBlockGroup(const CColorScheme* scheme) {
    auto* block_group = new QGroupBox(QStringLiteral("Extra Time from Coaching Staff"), this);
    blocks_ = MakeDisplay(block_group, "time_blocks_edit");
    pool_ = MakeDisplay(block_group, "blocks_available_edit");
    time_block_ = MakeButton(block_group, "&Give Time &Block to Player", "give_time_block_button", scheme);
    auto* bl = new QGridLayout(block_group);
    bl->addWidget(new QLabel(QStringLiteral("Current Time Blocks"), block_group), 0, 0);
    bl->addWidget(blocks_, 0, 1);
    bl->addWidget(new QLabel(QStringLiteral("Blocks Available from Coaching Staff"), block_group), 1, 0);
    bl->addWidget(pool_, 1, 1);
    bl->addWidget(time_block_, 2, 0, 1, 2);
    bl->addWidget(Wrapped(new QLabel(QStringLiteral("Extra time from your coaching staff helps keep a player "
                                                    "out of trouble and focused on his studies."),
                                     block_group)),
                  3, 0, 1, 2);
    bl->addWidget(Wrapped(new QLabel(QStringLiteral("Each coaching staff has a limited number of time blocks "
                                                    "available for all players. Spend them wisely."),
                                     block_group)),
                  4, 0, 1, 2);
    return block_group;
}

// Row 0 holds the title. Rows 1–2 pair number with position and status with blocks, row 3 spans
// the time group across both columns, and row 4 holds the buttons, pushed right by a stretch.
void CManagePlayerDlg::LayOut(const Groups& groups) {
    auto* layout = new QGridLayout(this);
    layout->addWidget(title_, 0, 0, 1, 2);
    layout->addWidget(groups.number, 1, 0);
    layout->addWidget(groups.position, 1, 1);
    layout->addWidget(groups.status, 2, 0);
    layout->addWidget(groups.block, 2, 1);
    layout->addWidget(groups.time, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons, 4, 0, 1, 2);
}

void CManagePlayerDlg::ConnectButtons() {
    connect(ok_, &QPushButton::clicked, this, &CManagePlayerDlg::OnOK);
    // Closes without writing the time split; every other action is already written.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::accept);
    connect(release_, &QPushButton::clicked, this, &CManagePlayerDlg::OnReleasePlayer);
    connect(redshirt_, &QPushButton::clicked, this, [this] {
        manage_.OnRedshirt(prompt_);
        RefreshControls();
    });
    connect(scholarship_, &QPushButton::clicked, this, [this] {
        manage_.OnGiveScholarship(prompt_);
        RefreshControls();
    });
    connect(time_block_, &QPushButton::clicked, this, [this] {
        manage_.OnGiveTimeBlock();
        RefreshControls();
    });
    // The combo is refilled after a change because manage_'s number list can differ afterwards.
    // Refilling resets the selection to the first item.
    connect(change_number_, &QPushButton::clicked, this, [this] {
        manage_.OnChangeNumber(numbers_->currentData().toInt());
        FillNumbers();
        RefreshControls();
    });
    // As with numbers, the position list is rebuilt and its selection reset after the change.
    connect(change_position_, &QPushButton::clicked, this, [this] {
        manage_.OnChangePosition(positions_->currentData().toInt(), prompt_);
        FillPositions();
        RefreshControls();
    });
}

// Every slider, figure, lock state and enabled flag is taken from manage_ and one Controls()
// snapshot.
void CManagePlayerDlg::RefreshSliders() {
    const ManageControls c = manage_.Controls();
    for (int k = 0; k < PlayerManagement::kShares; ++k) {
        // Blocks the slider's signals while its value is set from manage_, so a refresh does not
        // look like user input.
        const QSignalBlocker block(sliders_[At(k)]);
        sliders_[At(k)]->setValue(manage_.shares()[At(k)]);
        values_[At(k)]->setText(QString::number(manage_.shares()[At(k)]));
        locks_[At(k)]->setChecked(manage_.locks()[At(k)]);
        sliders_[At(k)]->setEnabled(c.sliders[At(k)]);
        locks_[At(k)]->setEnabled(c.locks[At(k)]);
    }
}

// The number combo shares one enabled flag with its Change button, and the position combo shares
// one with its Change button.
void CManagePlayerDlg::RefreshControls() {
    const ManageControls c = manage_.Controls();
    numbers_->setEnabled(c.number);
    change_number_->setEnabled(c.number);
    positions_->setEnabled(c.position);
    change_position_->setEnabled(c.position);
    redshirt_->setEnabled(c.redshirt);
    redshirt_->setText(QString::fromStdString(c.redshirt_caption));
    release_->setEnabled(c.release);
    scholarship_->setEnabled(c.scholarship);
    time_block_->setEnabled(c.time_block);
    blocks_->setText(QString::number(manage_.TimeBlocks()));
    pool_->setText(QString::number(manage_.BlocksAvailable()));
    title_->setText(QString::fromStdString(manage_.Title(name_)));
    // The sliders are refreshed here too, since a roster action can change which shares and locks
    // are enabled.
    RefreshSliders();
}

void CManagePlayerDlg::FillNumbers() {
    numbers_->clear();
    // Each item's text and data are both the number; the Change handler reads the data.
    for (const int n : manage_.NumberList()) numbers_->addItem(QString::number(n), n);
    numbers_->setCurrentIndex(0);
}

void CManagePlayerDlg::FillPositions() {
    positions_->clear();
    // The item text is PositionLabel(p), built from its data pointer and length; the item data is
    // the code p itself.
    for (const int p : manage_.PositionList())
        positions_->addItem(
            QString::fromLatin1(PositionLabel(p).data(), static_cast<int>(PositionLabel(p).size())), p);
    positions_->setCurrentIndex(0);
}

// Public so it can be triggered without the button; it refreshes afterwards like the other roster
// actions.
void CManagePlayerDlg::OnReleasePlayer() {
    manage_.OnReleasePlayer(prompt_);
    RefreshControls();
}

void CManagePlayerDlg::OnOK() {
    // When manage_.OnOK returns false, the dialog stays open with its state unchanged.
    if (manage_.OnOK(prompt_)) accept();
}

}  // namespace elm

/*
 * Builds one unit's depth-chart dialog from its DepthUnitSpec and keeps the controls in step with
 * editor_, which holds the choices being made. Slot combos, check boxes, radios and arrow buttons
 * write to the editor as they change; playing-time combos and typed numbers are read only on OK.
 * Slots, playing-time rows and settings are kept in vectors in spec order, so a control's index is
 * its slot, row or setting number, and ApplyOrientation and ReadControls rely on that. OK
 * validates through the editor and copies its record into working_ only when no message comes
 * back.
 */
#include "screens/team/depth_chart_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "shell/list_rules.h"
#include "ui/artwork.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {

CDepthChartDlg::CDepthChartDlg(const DepthUnitSpec& unit, TeamPlanEditing& editing, TeamPlanRecord& working,
                               const PlayerNames& names, const CColorScheme* scheme, Prompt& prompt,
                               QWidget* parent)
    : QDialog(parent), editor_(unit, editing, working, names), working_(working), prompt_(prompt) {
    setObjectName(SnakeName(unit.caption) + QStringLiteral("_dialog"));
    ApplyDialogColors(*this, scheme);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* chart = new QGridLayout;
    // The chart takes three parts of the width and the side column two.
    top->addLayout(chart, 3);
    BuildSlots(unit, *chart);
    auto* side = new QVBoxLayout;
    top->addLayout(side, 2);
    BuildPlayingTime(unit, *side);
    // The build order matters: BuildSlots and BuildPlayingTime fill slot_groups_ and
    // playing_time_labels_, which ApplyOrientation indexes into below.
    BuildSettings(unit, scheme, *side);
    BuildReport(scheme, *side);
    BuildButtons(unit, scheme, *side);

    setWindowTitle(QString::fromLatin1(unit.caption));
    if (unit.note != nullptr) {
        // Across the foot of the screen, on one line.
        auto* note = new QLabel(QString::fromLatin1(unit.note), this);
        note->setObjectName(QStringLiteral("depth_chart_note_label"));
        outer->addWidget(note);
    }
    // Titles the group boxes and playing-time labels from the editor's current orientation
    // captions.
    ApplyOrientation();
    // A thin roster is named before the editor is used; it opens all the same.
    if (editor_.roster_warning())
        prompt_.Message(*editor_.roster_warning(), kDepthEditorErrorCaption, PromptIcon::None);
}

void CDepthChartDlg::BuildSlots(const DepthUnitSpec& unit, QGridLayout& chart) {
    // One group per run of slots that share a caption, laid out in three columns.
    QGroupBox* box = nullptr;
    // groups counts the boxes made so far and fixes each new box's grid cell.
    int groups = 0;
    std::map<QString, int> in_group;  // the slots named so far under each caption
    for (std::size_t k = 0; k < unit.depth_slots.size(); ++k) {
        const DepthSlotSpec& s = unit.depth_slots[k];
        // A new box starts only when the caption differs from the one stored on the previous
        // slot's box, so a caption that comes back after a different one gets a second box.
        if (box == nullptr || box->property("caption").toString() != QString::fromLatin1(s.group)) {
            box = new QGroupBox(QString::fromLatin1(s.group), this);
            box->setProperty("caption", QString::fromLatin1(s.group));
            box->setLayout(new QVBoxLayout);
            // Three boxes to a row: the fourth box (groups 3) goes to row 1, column 0.
            chart.addWidget(box, groups / 3, groups % 3);
            ++groups;
        }
        auto* combo = new QComboBox(box);
        const QString group = SnakeName(s.group);
        // in_group counts per snake-cased caption across all boxes, so numbering continues in a
        // second box with the same caption; two slots under one caption are named ..._1_combo and
        // ..._2_combo.
        combo->setObjectName(group + QStringLiteral("_%1_combo").arg(++in_group[group]));
        box->layout()->addWidget(combo);
        // slots_ and slot_groups_ stay parallel: entry k belongs to slot k.
        slots_.push_back(combo);
        slot_groups_.push_back(box);
        const int slot = static_cast<int>(k);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, slot](int item) {
            // FillSlotCombo sets filling_ while it clears and refills the combo, so those index
            // changes are not sent to the editor as selections.
            if (filling_) return;
            editor_.SelectItem(slot, item);
            ShowHeader();
        });
        // Going to a combo shows its player, as a change of selection does.
        combo->installEventFilter(this);
        // Called after the push above, since FillSlotCombo looks up the combo in slots_ by slot
        // number.
        FillSlotCombo(slot);
    }
}

void CDepthChartDlg::BuildPlayingTime(const DepthUnitSpec& unit, QVBoxLayout& side) {
    auto* time_box = new QGroupBox(tr("Starters' Playing Time"), this);
    auto* time_grid = new QGridLayout(time_box);
    for (std::size_t k = 0; k < unit.playing_time.size(); ++k) {
        const PlayingTimeSpec& pt = unit.playing_time[k];
        auto* label = new QLabel(QString::fromLatin1(pt.label), time_box);
        auto* combo = new QComboBox(time_box);
        combo->setObjectName(SnakeName(pt.label) + QStringLiteral("_playing_time_combo"));
        for (const char* item : PlayingTimeItems()) combo->addItem(QString::fromLatin1(item));
        // These combos have no handler; their indexes reach the editor only through ReadControls
        // on OK.
        combo->setCurrentIndex(editor_.playing_time_item(static_cast<int>(k)));
        // Two pairs to a row: entry 3 goes to row 1, with the label in column 2 and the combo in
        // column 3.
        const int row = static_cast<int>(k) / 2, col = 2 * (static_cast<int>(k) % 2);
        time_grid->addWidget(label, row, col);
        time_grid->addWidget(combo, row, col + 1);
        playing_time_.push_back(combo);
        playing_time_labels_.push_back(label);
    }
    side.addWidget(time_box);
}

void CDepthChartDlg::BuildSettings(const DepthUnitSpec& unit, const CColorScheme* scheme, QVBoxLayout& side) {
    // One validator, owned by the dialog, is shared by every number edit: zero to two digits, so
    // an empty field is accepted while typing.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this);
    // The two-digit settings stand together in their box when the unit gives one.
    QVBoxLayout* numbers = &side;
    // Without a number box, the number settings go straight into the side column.
    if (unit.number_box != nullptr) {
        auto* box = new QGroupBox(QString::fromLatin1(unit.number_box), this);
        box->setObjectName(SnakeName(unit.number_box) + QStringLiteral("_box"));
        numbers = new QVBoxLayout(box);
        if (unit.number_box_note != nullptr) {
            auto* note = new QLabel(QString::fromLatin1(unit.number_box_note), box);
            note->setObjectName(QStringLiteral("number_box_note_label"));
            numbers->addWidget(note);
        }
        side.addWidget(box);
    }
    for (std::size_t k = 0; k < unit.settings.size(); ++k) {
        const DepthSettingSpec& s = unit.settings[k];
        const int index = static_cast<int>(k);
        // Each of the three Add functions pushes exactly one entry onto settings_ and one onto
        // setting_edits_, which keeps both indexed by setting number. Check boxes and radios
        // always go in the side column, outside any number box.
        if (s.kind == DepthSettingKind::Number)
            AddNumberSetting(s, index, validator, scheme, *numbers);
        else if (s.kind == DepthSettingKind::Check)
            AddCheckSetting(s, index, side);
        else
            AddSideRadios(index, side);
    }
}

void CDepthChartDlg::AddNumberSetting(const DepthSettingSpec& s, int index, QValidator* validator,
                                      const CColorScheme* scheme, QVBoxLayout& side) {
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(Q(editor_.setting_text(index)), this);
    edit->setObjectName(SnakeName(s.label) + QStringLiteral("_edit"));
    edit->setValidator(validator);
    edit->setFixedWidth(36);
    QToolButton* up = MakeArrowButton(this, Qt::UpArrow, scheme, SnakeName(s.label) + QStringLiteral("_up"));
    QToolButton* down =
        MakeArrowButton(this, Qt::DownArrow, scheme, SnakeName(s.label) + QStringLiteral("_down"));
    for (const auto& [button, upward] : {std::pair{up, true}, std::pair{down, false}}) {
        const bool dir = upward;  // a lambda captures a variable, not a structured binding
        // The typed text is stored first so the spin starts from what is shown; the edit then
        // shows the editor's text after the step.
        connect(button, &QToolButton::clicked, this, [this, index, edit, dir] {
            editor_.SetSettingText(index, StdStr(edit->text()));
            editor_.SpinSetting(index, dir);
            edit->setText(Q(editor_.setting_text(index)));
        });
    }
    row->addWidget(new QLabel(QString::fromLatin1(s.label), this), 1);
    row->addWidget(edit);
    row->addWidget(up);
    row->addWidget(down);
    side.addLayout(row);
    // Only number settings have a non-null entry in setting_edits_.
    settings_.push_back(edit);
    setting_edits_.push_back(edit);
}

void CDepthChartDlg::AddCheckSetting(const DepthSettingSpec& s, int index, QVBoxLayout& side) {
    auto* check = new QCheckBox(QString::fromLatin1(s.label), this);
    check->setObjectName(SnakeName(s.label) + QStringLiteral("_check"));
    check->setChecked(editor_.setting_value(index) == 1);
    // The value goes to the editor at once, and then the captions are refreshed from it.
    connect(check, &QCheckBox::toggled, this, [this, index](bool on) {
        editor_.SetSettingValue(index, on ? 1 : 0);
        ApplyOrientation();
    });
    side.addWidget(check);
    settings_.push_back(check);
    // nullptr tells ReadControls there is no text to read back for this setting.
    setting_edits_.push_back(nullptr);
}

void CDepthChartDlg::AddSideRadios(int index, QVBoxLayout& side) {
    // Each radio button stands in a group of its own, so neither is checked for a value
    // other than 0 and 1.
    left_right_ = new QRadioButton(QString::fromLatin1(kCornerbacksLeftRightText), this);
    auto* top_wr = new QRadioButton(QString::fromLatin1(kCornerbacksTopWrText), this);
    left_right_->setObjectName(QStringLiteral("cornerbacks_left_right_radio"));
    top_wr->setObjectName(QStringLiteral("cornerbacks_top_wr_radio"));
    // With auto-exclusion off, each handler sets both buttons itself; without that, clicking the
    // checked button would uncheck it.
    left_right_->setAutoExclusive(false);
    top_wr->setAutoExclusive(false);
    left_right_->setChecked(editor_.setting_value(index) == 0);
    top_wr->setChecked(editor_.setting_value(index) == 1);
    connect(left_right_, &QRadioButton::clicked, this, [this, index, top_wr] {
        left_right_->setChecked(true);
        top_wr->setChecked(false);
        editor_.SetSettingValue(index, 0);
        ApplyOrientation();
    });
    connect(top_wr, &QRadioButton::clicked, this, [this, index, top_wr] {
        top_wr->setChecked(true);
        left_right_->setChecked(false);
        editor_.SetSettingValue(index, 1);
        ApplyOrientation();
    });
    side.addWidget(left_right_);
    side.addWidget(top_wr);
    // Only top_wr goes into settings_; left_right_ is kept in its own member.
    settings_.push_back(top_wr);
    setting_edits_.push_back(nullptr);
}

void CDepthChartDlg::BuildReport(const CColorScheme* scheme, QVBoxLayout& side) {
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("player_header_label"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(16);
    header_->setFont(font);
    side.addWidget(header_);
    report_ = new CTarnList(this);
    report_->setObjectName(QStringLiteral("scouting_report_list"));
    report_->SetColorScheme(scheme);
    report_->SetSmallImages(art::Picture(art::kIconStrip));
    report_->suppress_highlight = true;
    report_->InsertColumn(0, tr("Attribute"));
    report_->InsertColumn(1, tr("Rating"));
    report_->column_kinds[1] = kTwoPartBar;
    report_->setMinimumSize(240, 170);
    report_->SetHeaderItemOwnerDraw(0);
    report_->SetHeaderItemOwnerDraw(1);
    side.addWidget(report_, 1);
}

void CDepthChartDlg::BuildButtons(const DepthUnitSpec& unit, const CColorScheme* scheme, QVBoxLayout& side) {
    recommend_ = MakeSchemeButton(this, QString::fromLatin1(unit.recommend_button), scheme,
                                  QStringLiteral("scout_recommendations_button"));
    ok_ = MakeSchemeButton(this, tr("OK"), scheme, QStringLiteral("ok_button"));
    cancel_ = MakeSchemeButton(this, tr("Cancel"), scheme, QStringLiteral("cancel_button"));
    connect(recommend_, &QPushButton::clicked, this, &CDepthChartDlg::OnScoutRecommendations);
    connect(ok_, &QPushButton::clicked, this, &CDepthChartDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    side.addLayout(RightAlignedRow({recommend_, ok_, cancel_}));
}

void CDepthChartDlg::FillSlotCombo(int slot) {
    // filling_ brackets the refill, so the currentIndexChanged handler ignores clear(), addItem()
    // and setCurrentIndex().
    filling_ = true;
    QComboBox* combo = slots_[static_cast<std::size_t>(slot)];
    combo->clear();
    for (const std::string& text : editor_.SlotItemTexts(slot)) combo->addItem(Q(text));
    // The editor decides which item is shown as selected.
    combo->setCurrentIndex(editor_.selected_item(slot));
    filling_ = false;
}

void CDepthChartDlg::ShowHeader() {
    header_->setText(Q(editor_.header()));
    // The report is rebuilt from scratch on every call, one row per entry of editor_.report(),
    // each with its own icon.
    report_->DeleteAllItems();
    int row = 0;
    for (const ScoutingRow& r : editor_.report()) {
        report_->InsertItem(row, QString::fromLatin1(r.label), r.icon);
        report_->SetItemText(row, 1, QString::number(r.value));
        ++row;
    }
    report_->UpdateStripeBackground();
}

void CDepthChartDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The shares are of the list's width, known only once it is laid out.
    report_->SetColumnShare(0, 110, 235, false);
    // 110 and 125 of 235 split the whole width, about 47 and 53 percent.
    report_->SetColumnShare(1, 125, 235, false);
}

// Focus-in on any slot combo tells the editor which slot is current and refreshes the player
// header. The filter does not stop the event itself; the result is left to QDialog::eventFilter.
bool CDepthChartDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (std::size_t k = 0; k < slots_.size(); ++k)
            if (slots_[k] == watched) {
                editor_.FocusSlot(static_cast<int>(k));
                ShowHeader();
            }
    return QDialog::eventFilter(watched, event);
}

void CDepthChartDlg::ApplyOrientation() {
    const auto captions = editor_.OrientationCaptions();
    const auto& table = editor_.unit().orientation_captions;
    // The table has one entry per caption; a negative slot or playing_time means that caption
    // retitles nothing there.
    for (std::size_t k = 0; k < captions.size(); ++k) {
        const QString text = QString::fromLatin1(captions[k]);
        // Retitling a slot's group box changes the title over every slot in that box.
        if (table[k].slot >= 0) slot_groups_[static_cast<std::size_t>(table[k].slot)]->setTitle(text);
        if (table[k].playing_time >= 0)
            playing_time_labels_[static_cast<std::size_t>(table[k].playing_time)]->setText(text);
    }
}

void CDepthChartDlg::OnScoutRecommendations() {
    editor_.ScoutRecommendations();
    // Every combo is refilled with filling_ set, so the refill does not feed selections back to
    // the editor.
    for (int k = 0; k < static_cast<int>(slots_.size()); ++k) FillSlotCombo(k);
    for (std::size_t k = 0; k < playing_time_.size(); ++k)
        playing_time_[k]->setCurrentIndex(editor_.playing_time_item(static_cast<int>(k)));
}

void CDepthChartDlg::ReadControls() {
    // Only playing-time combos and number texts are read here; checks and radios already wrote
    // their values when they changed.
    for (std::size_t k = 0; k < playing_time_.size(); ++k)
        editor_.SetPlayingTimeItem(static_cast<int>(k), playing_time_[k]->currentIndex());
    for (std::size_t k = 0; k < setting_edits_.size(); ++k)
        if (setting_edits_[k] != nullptr)
            editor_.SetSettingText(static_cast<int>(k), StdStr(setting_edits_[k]->text()));
}

void CDepthChartDlg::OnOK() {
    ReadControls();
    // ReadControls runs first so the check sees what is on screen; a message keeps the dialog open
    // and leaves working_ as it was.
    if (const auto m = editor_.Ok()) {
        prompt_.Message(m->text, m->caption, PromptIcon::Exclamation);
        return;
    }
    // working_ is assigned only here; Cancel calls reject() and never reaches this line.
    working_ = editor_.working();
    accept();
}

}  // namespace elm

/*
 * Edits a copy of the game options and custom colours. Each option group gets a row of lamp
 * buttons, and there is a scheme combo with six colour buttons, a legend line and OK/Cancel. A
 * setting click writes its value into values_, shows that value's legend and relights every lamp.
 * Changing the combo stores the scheme choice and enables or disables the colour buttons. A colour
 * button runs picker_ and writes the result into its RGB triple. accept() records acceptance so
 * the opener knows whether to keep values().
 */
#include "ui/game_options_dlg.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialog_colors.h"
#include "ui/qt_text.h"
#include "ui/tarn_btn.h"
#include "ui/widget_names.h"

namespace elm {
namespace {

// Index k names colour button k and matches the triple at custom_colors[3k..3k+2].
constexpr const char* kColorButtonNames[] = {"List Color One",    "List Color Two", "Screen Background",
                                             "Button Background", "Screen Text",    "Inactive Text"};

QColor SystemColorDialog(QColor start, QWidget* parent) {
    QColorDialog dialog(start, parent);
    // Cancel keeps the starting colour.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : start;
}

}  // namespace

CGameOptionsDlg::CGameOptionsDlg(const OptionsDialogValues& values, const CColorScheme& scheme,
                                 QWidget* parent)
    : QDialog(parent), values_(values), scheme_(scheme), picker_(SystemColorDialog) {
    setWindowTitle(QString::fromLatin1(kOptionsCaption));
    ApplyDialogColors(*this, scheme_);
    auto* layout = new QVBoxLayout(this);

    auto* settings = new QGroupBox(this);
    auto* grid = new QGridLayout(settings);
    int grid_row = 0;
    // One grid row per option group, each with its caption in column 0 and its buttons after it.
    for (const OptionButton group : kOptionButtons) {
        std::vector<std::pair<QString, int>> buttons;
        for (const int value : OptionButtonValues(group))
            buttons.emplace_back(Q(OptionValueLabel(group, value)), value);
        AddGroup(grid, grid_row++, Q(OptionTitle(group)), group, buttons);
    }
    layout->addWidget(settings);

    auto* colors = new QGroupBox(QString::fromLatin1(kColorSchemeTitle), this);
    auto* colors_layout = new QGridLayout(colors);
    scheme_list_ = new QComboBox(colors);
    scheme_list_->setObjectName(QStringLiteral("scheme_combo"));
    // Items run from 0 to kCustomColorScheme inclusive, so a combo index equals a scheme number.
    for (int i = 0; i <= kCustomColorScheme; ++i) scheme_list_->addItem(Q(ColorSchemeName(i)));
    colors_layout->addWidget(scheme_list_, 0, 0, 1, 3);
    for (int k = 0; k < 6; ++k) {
        CTarnBtn* b = AddButton(QString::fromLatin1(kColorButtonNames[k]));
        connect(b, &QPushButton::clicked, this, [this, k] { PickColor(k); });
        color_buttons_.push_back(b);
        // Three buttons per row from grid row 1: k = 4 lands at row 2, column 1.
        colors_layout->addWidget(b, 1 + k / 3, k % 3);
    }
    layout->addWidget(colors);

    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("legend_label"));
    legend_->setWordWrap(true);
    legend_->setMinimumHeight(50);
    layout->addWidget(legend_);

    auto* row = new QHBoxLayout;
    row->addStretch();
    CTarnBtn* ok = AddButton(QStringLiteral("OK"));
    CTarnBtn* cancel = AddButton(QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &CGameOptionsDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CGameOptionsDlg::reject);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);

    const int scheme_choice = values_.options[GameOptions::ColorSchemeChoice];
    // An out-of-range stored choice shows item 0, while the colour buttons are enabled from the
    // stored choice itself.
    scheme_list_->setCurrentIndex(scheme_choice >= 0 && scheme_choice <= kCustomColorScheme ? scheme_choice
                                                                                            : 0);
    for (CTarnBtn* b : color_buttons_) b->setEnabled(ColorButtonsEnabled(scheme_choice));
    // Connected after the first setCurrentIndex, so showing the stored choice does not write it
    // back into values_.
    connect(scheme_list_, &QComboBox::currentIndexChanged, this, &CGameOptionsDlg::OnSchemeChanged);
    SetLamps();
    legend_->setText(QString::fromLatin1(kOptionsLegend));
}

CTarnBtn* CGameOptionsDlg::AddButton(const QString& text) {
    CTarnBtn* b = MakeSchemeButton(this, text, &scheme_);
    // autoDefault is off so Enter does not press an option or colour button.
    b->setAutoDefault(false);
    return b;
}

void CGameOptionsDlg::AddGroup(QGridLayout* grid, int row, const QString& caption, OptionButton group,
                               const std::vector<std::pair<QString, int>>& buttons) {
    // The label belongs to the group box that owns the grid.
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    int column = 1;
    for (const auto& entry : buttons) {
        const QString& text = entry.first;
        const int value = entry.second;
        CTarnBtn* b = AddButton(text);
        // The object name joins the group caption and the value label, each in snake form.
        b->setObjectName(SnakeName(caption) + QLatin1Char('_') + SnakeName(text));
        connect(b, &QPushButton::clicked, this, [this, group, value] {
            // After the write, SetLamps lights the buttons whose value the group now holds and
            // darkens the rest.
            SetOptionValue(values_.options, group, value);
            legend_->setText(Q(OptionLegend(group, value)));
            SetLamps();
        });
        // Buttons are keyed by (group, value). A repeated value in one group would replace the
        // earlier entry.
        setting_buttons_[{group, value}] = b;
        grid->addWidget(b, row, column++);
    }
}

CTarnBtn* CGameOptionsDlg::Button(OptionButton group, int value) const {
    const auto it = setting_buttons_.find({group, value});
    // Returns nullptr for a pair that has no button.
    return it == setting_buttons_.end() ? nullptr : it->second;
}

void CGameOptionsDlg::SetLamps() {
    for (const auto& [key, button] : setting_buttons_)
        SetLamp(*button, OptionValue(values_.options, key.first) == key.second);
}

void CGameOptionsDlg::OnSchemeChanged(int index) {
    // The combo index is stored as the scheme number, since the two match.
    values_.options[GameOptions::ColorSchemeChoice] = index;
    for (CTarnBtn* b : color_buttons_) b->setEnabled(ColorButtonsEnabled(index));
}

void CGameOptionsDlg::PickColor(int k) {
    legend_->setText(Q(ColorButtonLegend(k)));
    CustomColors& c = values_.custom_colors;
    // custom_colors is flat, three values per button: k = 2 reads c[6], c[7] and c[8].
    const QColor start(c[3 * k], c[3 * k + 1], c[3 * k + 2]);
    // The default picker returns start on Cancel, so the triple is written back unchanged.
    const QColor picked = picker_(start, this);
    c[3 * k] = picked.red();
    c[3 * k + 1] = picked.green();
    c[3 * k + 2] = picked.blue();
}

void CGameOptionsDlg::accept() {
    // The flag is set before the base accept(), so accepted() is true once exec() returns.
    accepted_ = true;
    QDialog::accept();
}

}  // namespace elm

/*
 * Shows a list of cities beside one line edit per city field and passes every user action to a
 * CityEditor, which holds the working copy of the tables and decides what Change and OK may do.
 * Picking a row loads that city's texts into the edits through ChooseCity, each keystroke goes to
 * EditField, and Change hands all field texts to the editor at once. A refused change is reported
 * through the Prompt, and the field it names gets back the text the editor returns. After these
 * steps UpdateButtons copies the editor's enabled flags onto Change and OK.
 */
#include "ui/edit_city_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/prompt.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"
#include "ui/widget_names.h"

namespace elm {

CEditCityDlg::CEditCityDlg(const CityNames& names, const std::vector<CityRecord>& cities,
                           const std::vector<StateRecord>& states, const NameLibraries& libraries,
                           const CColorScheme* scheme, Prompt& prompt, QWidget* parent)
    : QDialog(parent), editor_(names, cities, states, libraries), prompt_(prompt) {
    setWindowTitle(QString::fromLatin1(kEditCityCaption));
    ApplyDialogColors(*this, scheme);

    list_ = new QListWidget(this);
    // The list is at least about 30 average characters of the dialog font wide.
    list_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    // Rows follow the editor's ListOrder, so a row number need not equal a city index;
    // OnSelectCity reads the index back from the row's Qt::UserRole data.
    for (const int city : editor_.ListOrder())
        AddValueRow(*list_, editor_.list_texts()[static_cast<std::size_t>(city)], city);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Choose City"), this));
    left->addWidget(list_);

    auto* form = new QFormLayout;
    for (int f = 0; f < kCityFields; ++f) {
        const auto& spec = kCityFieldSpecs[static_cast<std::size_t>(f)];
        auto* edit = new QLineEdit(this);
        // The edit's object name is the caption in snake form plus "_edit", so each edit can be
        // found by name.
        edit->setObjectName(SnakeName(spec.caption) + QStringLiteral("_edit"));
        edit->setMaxLength(spec.limit);
        // Widths are measured in average characters: a limit of 20 gives 24, and a limit of 2 is
        // raised to 6 and gives 10.
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * (std::max(spec.limit, 6) + 4));
        fields_[static_cast<std::size_t>(f)] = edit;
        form->addRow(new QLabel(QString::fromLatin1(spec.caption), this), edit);
        // f is captured by value, so each edit reports its own field. textEdited fires only for
        // user edits, not for setText, so ShowCity filling the edits does not feed back into the
        // editor.
        connect(edit, &QLineEdit::textEdited, this, [this, f](const QString& text) {
            editor_.EditField(static_cast<CityField>(f), StdStr(text));
            UpdateButtons();
        });
    }

    MakeChangeOkCancel(*this, scheme, change_, ok_, cancel_);
    connect(change_, &QPushButton::clicked, this, &CEditCityDlg::OnChange);
    connect(ok_, &QPushButton::clicked, this, &CEditCityDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &CEditCityDlg::OnSelectCity);

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addLayout(RightAlignedRow({change_}));
    auto* buttons = RightAlignedRow({ok_, cancel_});
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // With signals blocked, setCurrentRow(0) does not run OnSelectCity. The edits are filled from
    // editor_.current() directly instead, and that value is not read from row 0.
    if (list_->count() > 0) {
        const QSignalBlocker block(list_);
        list_->setCurrentRow(0);
        ShowCity(editor_.current());
    }
    UpdateButtons();
}

void CEditCityDlg::SelectCity(int city) { SelectValueRow(*list_, city); }

void CEditCityDlg::ShowCity(int city) {
    const auto texts = editor_.ChooseCity(city);
    // The texts come in CityField order, one per edit.
    for (std::size_t f = 0; f < texts.size(); ++f) fields_[f]->setText(Q(texts[f]));
    // The abbreviation can be typed only where the editor allows it for this city.
    field(CityField::Abbrev)->setEnabled(editor_.abbrev_editable(city));
}

void CEditCityDlg::OnSelectCity() {
    const QListWidgetItem* item = list_->currentItem();
    // There is no current item when the list is empty.
    if (item == nullptr) return;
    ShowCity(item->data(Qt::UserRole).toInt());
    UpdateButtons();
}

void CEditCityDlg::OnChange() {
    // The editor's flag is checked again, so Change runs only when the editor allows it, whatever
    // called the slot.
    if (!editor_.change_enabled()) return;
    CityFieldTexts texts;
    for (std::size_t f = 0; f < texts.size(); ++f) texts[f] = StdStr(fields_[f]->text());
    const auto result = editor_.Change(texts);
    // Only a refusal that carries a message is shown. The named field then gets result.restore,
    // and the other edits keep what was typed.
    if (!result.stored && !result.message.empty()) {
        prompt_.Message(result.message, result.caption, PromptIcon::Exclamation);
        field(result.field)->setText(Q(result.restore));
    }
    UpdateButtons();
}

void CEditCityDlg::OnOK() {
    if (!editor_.ok_enabled()) return;
    // accepted_ is set before accept(), so was_accepted() is already true when exec() returns.
    accepted_ = 1;
    accept();
}

void CEditCityDlg::UpdateButtons() {
    change_->setEnabled(editor_.change_enabled());
    ok_->setEnabled(editor_.ok_enabled());
}

}  // namespace elm

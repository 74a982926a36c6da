/*
 * Lists the teams and edits one team's name and abbreviation through a TeamNamesEditor working on
 * a copy of the names. Selecting a row calls ChooseTeam and fills both edits from the editor.
 * Typing is forwarded through EditName or EditAbbrev, Change passes both texts to the editor, and
 * after each step the Change and OK buttons take their enabled state from the editor. OK records
 * acceptance before closing, so the caller can read the edited copy through editor().
 */
#include "ui/edit_team_names_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {

CEditTeamNamesDlg::CEditTeamNamesDlg(const TeamNames& names, const CColorScheme* scheme, QWidget* parent)
    : QDialog(parent), editor_(names) {
    setWindowTitle(QString::fromLatin1(kEditTeamNamesCaption));
    ApplyDialogColors(*this, scheme);

    list_ = new QListWidget(this);
    // The list is at least 16 text lines of the dialog font tall.
    list_->setMinimumHeight(fontMetrics().height() * 16);
    // Each row carries its team index, and OnSelectTeam reads that value back instead of the row
    // number, because ListOrder can differ from table order.
    for (const int team : editor_.ListOrder())
        AddValueRow(*list_, editor_.list_texts()[static_cast<std::size_t>(team)], team);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name_edit"));
    // The edits cut typing at the name and abbreviation limits.
    name_->setMaxLength(kTeamNameLimit);
    abbrev_ = new QLineEdit(this);
    abbrev_->setObjectName(QStringLiteral("abbreviation_edit"));
    abbrev_->setMaxLength(kAbbrevLength);

    MakeChangeOkCancel(*this, scheme, change_, ok_, cancel_);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Choose Team"), this));
    left->addWidget(list_);
    auto* group = new QGroupBox(tr("Enter New Name and/or Abbreviation"), this);
    auto* form = new QFormLayout(group);
    form->addRow(tr("Name"), name_);
    form->addRow(tr("Abbreviation"), abbrev_);
    // The Change button sits in the form under the two edits, with an empty label.
    form->addRow(QString(), change_);
    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addStretch();
    auto* buttons = RightAlignedRow({ok_, cancel_});
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(list_, &QListWidget::currentRowChanged, this, &CEditTeamNamesDlg::OnSelectTeam);
    // textEdited reports only what the user types, so setText in ShowTeam does not count as an
    // edit.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.EditName(StdStr(text));
        UpdateButtons();
    });
    connect(abbrev_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.EditAbbrev(StdStr(text));
        UpdateButtons();
    });
    connect(change_, &QPushButton::clicked, this, &CEditTeamNamesDlg::OnChange);
    connect(ok_, &QPushButton::clicked, this, &CEditTeamNamesDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Signals are blocked so row 0 is highlighted without running OnSelectTeam. The edits are
    // filled from editor_.current().
    if (list_->count() > 0) {
        const QSignalBlocker block(list_);
        list_->setCurrentRow(0);
        ShowTeam(editor_.current());
    }
    UpdateButtons();
}

void CEditTeamNamesDlg::SelectTeam(int team) { SelectValueRow(*list_, team); }

void CEditTeamNamesDlg::ShowTeam(int team) {
    // ChooseTeam runs before the texts are read, so the editor's current team is the one shown.
    editor_.ChooseTeam(team);
    name_->setText(Q(editor_.name(team)));
    abbrev_->setText(Q(editor_.abbrev(team)));
}

void CEditTeamNamesDlg::OnSelectTeam() {
    const QListWidgetItem* item = list_->currentItem();
    // There is no current item when the list is empty.
    if (item == nullptr) return;
    ShowTeam(item->data(Qt::UserRole).toInt());
    UpdateButtons();
}

void CEditTeamNamesDlg::OnChange() {
    if (!editor_.change_enabled()) return;
    // Both edits are sent together. The result of Change is not checked here, and only the buttons
    // are refreshed.
    editor_.Change(StdStr(name_->text()), StdStr(abbrev_->text()));
    UpdateButtons();
}

void CEditTeamNamesDlg::OnOK() {
    if (!editor_.ok_enabled()) return;
    // The flag is set before accept(), so was_accepted() holds once exec() returns.
    accepted_ = 1;
    accept();
}

void CEditTeamNamesDlg::UpdateButtons() {
    change_->setEnabled(editor_.change_enabled());
    ok_->setEnabled(editor_.ok_enabled());
}

}  // namespace elm

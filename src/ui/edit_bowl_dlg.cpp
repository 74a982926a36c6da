/*
 * Builds the bowl editor dialog: a bowl list on the left, and on the right a name field and city
 * list with Change, OK and Cancel buttons. BowlEditor holds all state. Picking a bowl tells the
 * editor and refills the name field and city selection from it. Picking a city asks the editor to
 * take it and restores the editor's choice if it refuses. Typing goes to EditName, and Change
 * commits the field's text. After each of these, UpdateButtons enables Change and OK from the
 * editor's answers.
 */
#include "ui/edit_bowl_dlg.h"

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

CEditBowlDlg::CEditBowlDlg(const std::vector<std::string>& bowl_names, const std::vector<BowlRecord>& bowls,
                           const CityNames& city_names, const std::vector<CityRecord>& cities,
                           const NameLibraries& libraries, const CColorScheme* scheme, QWidget* parent)
    : QDialog(parent), editor_(bowl_names, bowls, city_names, cities, libraries) {
    setWindowTitle(QString::fromLatin1(kEditBowlCaption));
    ApplyDialogColors(*this, scheme);

    bowls_ = new QListWidget(this);
    for (const auto& name : editor_.names()) bowls_->addItem(Q(name));
    cities_ = new QListWidget(this);
    // Cities appear in the editor's CityListOrder, each row carrying its city index, so a row
    // number is not a city number; lookups go through Qt::UserRole.
    for (const int city : editor_.CityListOrder())
        AddValueRow(*cities_, editor_.city_texts()[static_cast<std::size_t>(city)], city);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("name_edit"));
    name_->setMaxLength(kBowlNameLimit);

    MakeChangeOkCancel(*this, scheme, change_, ok_, cancel_);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Choose Bowl"), this));
    left->addWidget(bowls_);
    auto* group = new QGroupBox(tr("Edit Name and Location"), this);
    auto* group_layout = new QVBoxLayout(group);
    group_layout->addWidget(name_);
    group_layout->addWidget(cities_);
    group_layout->addWidget(change_, 0, Qt::AlignRight);
    auto* note = new QLabel(QString::fromLatin1(kBowlNamesNote), this);
    note->setWordWrap(true);
    auto* right = new QVBoxLayout;
    right->addWidget(group);
    right->addWidget(note);
    auto* buttons = RightAlignedRow({ok_, cancel_});
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(bowls_, &QListWidget::currentRowChanged, this, &CEditBowlDlg::OnSelectBowl);
    connect(cities_, &QListWidget::currentRowChanged, this, &CEditBowlDlg::OnSelectCity);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.EditName(StdStr(text));
        UpdateButtons();
    });
    connect(change_, &QPushButton::clicked, this, &CEditBowlDlg::OnChange);
    connect(ok_, &QPushButton::clicked, this, &CEditBowlDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // The first bowl is shown with the list's signals blocked and ShowBowl called directly, so
    // OnSelectBowl does not run it a second time; with no bowls nothing is chosen.
    if (editor_.count() > 0) {
        const QSignalBlocker block(bowls_);
        bowls_->setCurrentRow(0);
        ShowBowl(0);
    }
    UpdateButtons();
}

int CEditBowlDlg::shown_city() const {
    const QListWidgetItem* item = cities_->currentItem();
    // Returns -1 when there is no current item or when the current item is not selected, the state
    // that ShowSelectedCity leaves when there is no city to show.
    return item == nullptr || !item->isSelected() ? -1 : item->data(Qt::UserRole).toInt();
}

void CEditBowlDlg::SelectCity(int city) { SelectValueRow(*cities_, city); }

void CEditBowlDlg::ShowBowl(int bowl) {
    editor_.ChooseBowl(bowl);
    // setText does not emit textEdited, so filling the field does not count as an edit in the
    // editor.
    name_->setText(Q(editor_.names()[static_cast<std::size_t>(bowl)]));
    ShowSelectedCity();
}

void CEditBowlDlg::ShowSelectedCity() {
    // Showing the editor's city is no choice of the person's.
    const QSignalBlocker block(cities_);
    // Clearing first means a bowl whose selected_city() is negative shows no city at all; the loop
    // below is then skipped.
    cities_->clearSelection();
    cities_->setCurrentRow(-1);
    const int city = editor_.selected_city();
    for (int row = 0; row < cities_->count() && city >= 0; ++row) {
        if (cities_->item(row)->data(Qt::UserRole).toInt() == city) {
            // The matching row becomes current and is scrolled into view.
            cities_->setCurrentRow(row);
            cities_->scrollToItem(cities_->item(row));
        }
    }
}

void CEditBowlDlg::OnSelectBowl(int row) {
    // A row of -1, sent when the list has no current row, is ignored.
    if (row < 0) return;
    ShowBowl(row);
    UpdateButtons();
}

void CEditBowlDlg::OnSelectCity() {
    const QListWidgetItem* item = cities_->currentItem();
    if (item == nullptr) return;
    const int city = item->data(Qt::UserRole).toInt();
    // When the editor keeps its previous city, for example because the name is empty, the list is
    // reset to show that city instead of the clicked one.
    editor_.ChooseCity(city);
    // A city the editor did not take (the name is empty) is not left looking chosen.
    if (editor_.selected_city() != city) ShowSelectedCity();
    UpdateButtons();
}

void CEditBowlDlg::OnChange() {
    if (!editor_.change_enabled()) return;
    // Commits whatever the name field holds now, not only text that came through textEdited.
    editor_.Change(StdStr(name_->text()));
    UpdateButtons();
}

void CEditBowlDlg::OnOK() {
    if (!editor_.ok_enabled()) return;
    // was_accepted() reads this flag; the view copies the bowls back only when it is set.
    accepted_ = 1;
    accept();
}

void CEditBowlDlg::UpdateButtons() {
    change_->setEnabled(editor_.change_enabled());
    ok_->setEnabled(editor_.ok_enabled());
}

}  // namespace elm

/*
 * Builds the four saved-game dialogs from shared helpers. MakeList makes a two-column list of
 * description and key, which FillSavedGameList fills with each entry's index as item data;
 * MakeButton makes scheme-coloured buttons, and ButtonRow sets a pair to the right. Load and
 * Delete enable their button only while a row is selected, and Save only while the description is
 * not empty. Each accept() reads the widgets into members the caller reads after exec(). The
 * Delete dialog stays open: after each delete it rereads the list file.
 */
#include "ui/saved_game_dlgs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/qt_text.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

// Picture indices into the shared icon strip; each row of a list shows its dialog's picture.
constexpr int kLoadIcon = 27;
constexpr int kDeleteIcon = 29;
constexpr int kListWidth = 420;

CTarnBtn* MakeButton(QWidget* parent, const QString& text, const CColorScheme& scheme) {
    CTarnBtn* b = MakeSchemeButton(parent, text, &scheme);
    // Not an auto-default, so taking focus does not make the button the dialog's default. Enter on
    // a focused button still clicks it through CTarnBtn::keyPressEvent.
    b->setAutoDefault(false);
    return b;
}

CTarnList* MakeList(QWidget* parent, const CColorScheme& scheme) {
    auto* list = new CTarnList(parent);
    list->setObjectName(QStringLiteral("saved_games_list"));
    list->SetColorScheme(&scheme);
    list->SetSmallImages(art::Picture(art::kIconStrip));
    list->setMinimumSize(kListWidth, 200);
    // The description takes 95 parts of 100 of the width; the key gets at least the room of its
    // text, and the description then takes what is left.
    list->InsertColumn(0, QStringLiteral("Description"), Qt::AlignLeft, 0);
    list->InsertColumn(1, QStringLiteral("Key"), Qt::AlignLeft);
    // The key's share keeps room for a vertical scroll bar, so the columns do not overflow once
    // one shows.
    list->SetColumnShare(1, 5, 100, true);
    list->SetColumnFitsContents(1);
    // Column 0 was inserted with a fixed width of 0. Its width comes only from being the rest
    // column: whatever the key leaves of the viewport.
    list->SetColumnTakesRest(0);
    return list;
}

QHBoxLayout* ButtonRow(CTarnBtn* ok, CTarnBtn* cancel) {
    auto* row = new QHBoxLayout;
    // The stretch goes first, pushing both buttons to the right edge, with the accept button left
    // of the other.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace

void FillSavedGameList(CTarnList& list, const std::vector<SavedGameEntry>& entries, int icon) {
    // Every row is cleared first, so a refill after a delete leaves no stale rows. Columns and
    // their width rules are kept.
    list.DeleteAllItems();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // InsertItem clamps the row, and rows are added in order, so the returned row equals i.
        // The key goes into column 1 and the entry's index into the item data.
        const int row = list.InsertItem(static_cast<int>(i), Q(entries[i].description), icon);
        list.SetItemText(row, 1, Q(entries[i].key));
        list.SetItemData(row, static_cast<qint64>(i));
    }
}

// ---- Load Saved Game ---------------------------------------------------------------------

CLoadGameDlg::CLoadGameDlg(const std::vector<SavedGameEntry>& entries, const CColorScheme& scheme,
                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(kLoadGameCaption));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    list_ = MakeList(this, scheme);
    layout->addWidget(list_);
    layout->addWidget(new QLabel(QStringLiteral("Highlight a saved game and click the Load button"), this));
    ok_ = MakeButton(this, QStringLiteral("&Load Game"), scheme);
    CTarnBtn* exit = MakeButton(this, QStringLiteral("E&xit"), scheme);
    layout->addLayout(ButtonRow(ok_, exit));
    // The Load button and a row's activation (double-click or Enter on the list) both reach
    // accept(), which ignores the call while no row is selected.
    connect(ok_, &QPushButton::clicked, this, &CLoadGameDlg::accept);
    connect(exit, &QPushButton::clicked, this, &CLoadGameDlg::reject);
    FillSavedGameList(*list_, entries, kLoadIcon);
    // Starts disabled because a freshly filled list has no selection; the handler below enables
    // the button once a row is chosen.
    ok_->setEnabled(false);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ok_->setEnabled(list_->GetSelectedRow() >= 0); });
    connect(list_, &CTarnList::rowActivated, this, [this](int) { accept(); });
}

void CLoadGameDlg::accept() {
    const int row = list_->GetSelectedRow();
    if (row < 0) return;
    // The key is read back from the row's text, not from the entries, and only its first 10
    // characters are kept.
    key_ = list_->GetItemText(row, 1).left(10).toStdString();
    // chosen() becomes true only here. Exit, closing the window, or an accept with no selection
    // leave it false and key() empty.
    chosen_ = true;
    QDialog::accept();
}

// ---- Save Game As ------------------------------------------------------------------------

CSaveGameDlg::CSaveGameDlg(const std::string& default_description, const CColorScheme& scheme,
                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(kSaveGameAsCaption));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Description"), this));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("description_edit"));
    // The limit holds for typing and pasting. setText below is cut to it too: with a limit of 40,
    // a 60-character default opens as its first 40.
    edit_->setMaxLength(kDescriptionLength);
    edit_->setMinimumWidth(320);
    edit_->setText(Q(default_description).left(kDescriptionLength));
    layout->addWidget(edit_);
    ok_ = MakeButton(this, QStringLiteral("Save Game"), scheme);
    CTarnBtn* cancel = MakeButton(this, QStringLiteral("Cancel"), scheme);
    // Enter in the description saves, as a click on Save Game does.
    ok_->setDefault(true);
    layout->addLayout(ButtonRow(ok_, cancel));
    connect(ok_, &QPushButton::clicked, this, &CSaveGameDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CSaveGameDlg::reject);
    // Checked now for the default text and again on each edit. accept() repeats the check, so a
    // direct call with an empty field does nothing.
    ok_->setEnabled(!edit_->text().isEmpty());
    connect(edit_, &QLineEdit::textChanged, this,
            [this](const QString& t) { ok_->setEnabled(!t.isEmpty()); });
}

void CSaveGameDlg::accept() {
    if (edit_->text().isEmpty()) return;
    // Cut to the limit once more. Whitespace is not trimmed, so a description made only of spaces
    // is accepted.
    description_ = edit_->text().left(kDescriptionLength).toStdString();
    accepted_ = true;
    QDialog::accept();
}

// ---- Delete Saved Game -------------------------------------------------------------------

CDeleteGameDlg::CDeleteGameDlg(const std::vector<SavedGameEntry>& entries, std::filesystem::path list_path,
                               DeleteAction action, Prompt& prompt, const CColorScheme& scheme,
                               QWidget* parent)
    : QDialog(parent), list_path_(std::move(list_path)), action_(std::move(action)), prompt_(prompt) {
    // The prompt is held by reference and must outlive the dialog. The action is moved in and
    // called once for each confirmed delete.
    setWindowTitle(QString::fromLatin1(kDeleteGameCaption));
    ApplyDialogColors(*this, scheme);
    auto* layout = new QVBoxLayout(this);
    list_ = MakeList(this, scheme);
    layout->addWidget(list_);
    layout->addWidget(new QLabel(QStringLiteral("Highlight a saved game and click the Delete button"), this));
    // Unchecked at every opening. Its state is read at each delete, so two deletes in one session
    // can differ.
    with_logs_ = new QCheckBox(QStringLiteral("Delete associated box scores and game logs"), this);
    with_logs_->setChecked(false);
    layout->addWidget(with_logs_);
    ok_ = MakeButton(this, QStringLiteral("&Delete Game"), scheme);
    CTarnBtn* exit = MakeButton(this, QStringLiteral("E&xit"), scheme);
    layout->addLayout(ButtonRow(ok_, exit));
    connect(ok_, &QPushButton::clicked, this, &CDeleteGameDlg::accept);
    connect(exit, &QPushButton::clicked, this, &CDeleteGameDlg::reject);
    FillSavedGameList(*list_, entries, kDeleteIcon);
    ok_->setEnabled(false);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { ok_->setEnabled(list_->GetSelectedRow() >= 0); });
}

void CDeleteGameDlg::accept() {
    // The screen stays open after a delete so that more games can go; Exit closes it.
    const int row = list_->GetSelectedRow();
    if (row < 0) return;
    const bool with_logs = with_logs_->isChecked();
    // Asks before every delete, with a message that depends on the checkbox. Answering No leaves
    // the list and the flags untouched.
    if (!prompt_.YesNo(DeleteConfirmation(with_logs), kDeleteConfirmCaption, PromptIcon::Exclamation)) return;
    // The full key text is passed here, unlike Load, which keeps only the first 10 characters.
    const std::string key = list_->GetItemText(row, 1).toStdString();
    const DeleteResult result = action_(key, with_logs);
    // The flags change only when a game was deleted. deleted_open_game_ only ever turns on, so
    // once any delete in this session removed the open game it stays true; list_now_empty_ follows
    // the latest delete.
    if (result.game_deleted) {
        deleted_open_game_ = deleted_open_game_ || result.deleted_open_game;
        list_now_empty_ = result.list_now_empty;
    }
    // A failed delete closes the dialog through reject, keeping whatever the flags above recorded
    // from the result.
    if (!result.ok) {
        reject();
        return;
    }
    // Disabled before Reload, which refills the list with no selection and enables the button only
    // if a row is selected.
    ok_->setEnabled(false);
    Reload();
}

void CDeleteGameDlg::Reload() {
    // Rereads the file instead of removing the row, so the list shows what the file holds after
    // the core's delete.
    const SavedGameListRead read = ReadSavedGameList(list_path_);
    // A list that cannot be read again is said and closes the screen: it is no list of no games.
    if (read.status == ListStatus::Corrupted) {
        prompt_.Message(kSavedGameListCorrupted, kDeleteGameErrorCaption);
        reject();
        return;
    }
    // A readable list that is now empty, as after deleting the last game, fills with no rows. The
    // dialog stays open with Delete disabled.
    FillSavedGameList(*list_, read.entries, kDeleteIcon);
    ok_->setEnabled(list_->GetSelectedRow() >= 0);
}

// ---- Exit Program ------------------------------------------------------------------------

CExitProgramDlg::CExitProgramDlg(const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), colors_(scheme) {
    setWindowTitle(QString::fromLatin1(kExitProgramCaption));
    // The dialog is coloured from colors_, its own copy of the scheme, so it does not depend on
    // the caller's scheme outliving it.
    ApplyDialogColors(*this, colors_);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Thank you for playing"), this);
    auto* group_layout = new QVBoxLayout(group);
    // The order matters: option i stands for the ExitChoice whose value is i, which both Option
    // and accept rely on.
    const QString texts[3] = {QStringLiteral("&Save game before exiting"),
                              QStringLiteral("&Exit without saving game"), QStringLiteral("&Return to game")};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(texts[i], group);
        // The circles are drawn in the edit-field colours, which on a dark scheme are dark as
        // well: give them white circles and a black dot so the three choices read as choices.
        QPalette pal = options_[i]->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        options_[i]->setPalette(pal);
        group_layout->addWidget(options_[i]);
    }
    // The screen opens with the first choice taken, so OK always does what the circles show.
    options_[0]->setChecked(true);
    // With focus on the first option, Enter reaches the default OK button, and the arrow keys move
    // between the three radio buttons.
    options_[0]->setFocus();
    layout->addWidget(group);
    CTarnBtn* ok = MakeButton(this, QStringLiteral("OK"), colors_);
    CTarnBtn* cancel = MakeButton(this, QStringLiteral("Cancel"), colors_);
    layout->addLayout(ButtonRow(ok, cancel));
    // Enter presses OK, as on every other screen; on a button the keys were moved to, that
    // button.
    ok->setAutoDefault(true);
    cancel->setAutoDefault(true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CExitProgramDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CExitProgramDlg::reject);
}

QRadioButton* CExitProgramDlg::Option(ExitChoice choice) const {
    const int i = static_cast<int>(choice);
    // Any choice outside 0..2 gives null.
    return i >= 0 && i < 3 ? options_[i] : nullptr;
}

void CExitProgramDlg::accept() {
    // Starts from None, then takes the checked option. The radio buttons in one group are
    // exclusive, so at most one matches.
    choice_ = ExitChoice::None;
    for (int i = 0; i < 3; ++i)
        if (options_[i]->isChecked()) choice_ = static_cast<ExitChoice>(i);
    QDialog::accept();
}

void CExitProgramDlg::reject() {
    // Cancel, Escape and closing the window all reach reject, so each of them counts as Return to
    // game.
    choice_ = ExitChoice::ReturnToGame;
    QDialog::reject();
}

}  // namespace elm

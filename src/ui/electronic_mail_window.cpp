/*
 * A modeless inbox whose list, message text and five buttons are all drawn from a MailWindowView
 * that BuildMailWindowView computes from the open game's league and engine. Each button, row click
 * and Up/Down key calls a Mail* function that changes the league's mail state, and RefreshMessages
 * then rebuilds everything from a fresh view. The filling_ flag marks a rebuild, so the selection
 * signals it causes do not loop back into MailSelect. Until SetGame supplies a game and a name
 * source, BuildView yields an empty view.
 */
#include "ui/electronic_mail_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "shell/mail_window.h"
#include "ui/artwork.h"
#include "ui/dialog_colors.h"
#include "ui/qt_text.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
CElectronicMailWindow::CElectronicMailWindow(const CColorScheme& scheme, QWidget* parent)
    : QDialog(parent), scheme_(scheme) {
    setWindowTitle(QStringLiteral("Electronic Mail Window"));
    setModal(false);
    // Shown beside the main window as a game opens; the keys stay with the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    list_ = new CTarnList(this);
    list_->setObjectName(QStringLiteral("mail_list"));
    list_->SetColorScheme(&scheme_);
    // Each row's icon comes from this strip by the index in view.rows[i].icon.
    list_->SetSmallImages(art::Picture(art::kIconStrip));
    list_->InsertColumn(0, QStringLiteral("Subject"), Qt::AlignLeft, 0);
    // A second, captionless column with width 10.
    list_->InsertColumn(1, QString(), Qt::AlignLeft, 10);
    // The subject takes the list's width: whole where the window has room, cut with "..." where
    // it has not, and the rows never scroll sideways.
    list_->SetColumnTakesRest(0);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMinimumSize(340, 140);
    // The filter sees the list's key presses before the list does, so Up and Down can be taken
    // over.
    list_->installEventFilter(this);
    layout->addWidget(list_);
    body_ = new QPlainTextEdit(this);
    body_->setObjectName(QStringLiteral("mail_text"));
    body_->setReadOnly(true);
    body_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body_->setMinimumHeight(120);
    layout->addWidget(body_);
    auto* row = new QHBoxLayout;
    // Buttons are created left to right in call order. autoDefault is off so Enter does not press
    // one.
    const auto make = [this, row](const QString& text) {
        auto* b = new CTarnBtn(text, this);
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    previous_ = make(QStringLiteral("&Previous"));
    next_ = make(QStringLiteral("&Next"));
    delete_ = make(QStringLiteral("&Delete"));
    yes_ = make(QStringLiteral("&Yes"));
    no_ = make(QStringLiteral("&No"));
    layout->addLayout(row);
    connect(previous_, &QPushButton::clicked, this, &CElectronicMailWindow::OnPrevious);
    connect(next_, &QPushButton::clicked, this, &CElectronicMailWindow::OnNext);
    connect(delete_, &QPushButton::clicked, this, &CElectronicMailWindow::OnDelete);
    // Yes and No share OnAnswer and differ only in the flag.
    connect(yes_, &QPushButton::clicked, this, [this] { OnAnswer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { OnAnswer(false); });
    // clicked fires even on the row that is already current, which currentRowChanged would not
    // report.
    connect(list_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { OnRowClicked(index.row()); });
    // Whatever moves the highlight (a click, Home, End, the page keys, a typed letter) shows
    // that message: the list's rows stay, the body and the buttons follow.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { OnCurrentRowChanged(current.row()); });
    ApplyColors();
    // With no game yet, this clears the list and body and shows an empty view.
    RefreshMessages();
}

void CElectronicMailWindow::SetGame(GameSession* game, NameSource names) {
    // The window is not redrawn here; RefreshMessages must follow to show the new game.
    game_ = game;
    names_ = std::move(names);
}

void CElectronicMailWindow::ApplyColors() {
    ApplyDialogColors(*this, scheme_);
    for (CTarnBtn* b : {previous_, next_, delete_, yes_, no_}) ApplyButtonColors(*b, scheme_);
    list_->SetColorScheme(&scheme_);
    update();
}

MailWindowView CElectronicMailWindow::BuildView() const {
    // Without a game or a name source the default view is returned, so nothing is listed.
    if (game_ == nullptr || !names_) return {};
    // The shared pointer keeps the lookup alive while the formatter uses *names in this call.
    const auto names = names_(game_->league());
    const MailTextFormatter formatter(game_->league(), *names);
    return BuildMailWindowView(game_->league(), game_->engine(), formatter, true);
}

void CElectronicMailWindow::ShowMessage(const MailWindowView& view) {
    body_->setPlainText(Q(view.body));
    previous_->setEnabled(view.previous);
    next_->setEnabled(view.next);
    delete_->setEnabled(view.remove);
    yes_->setEnabled(view.yes);
    no_->setEnabled(view.no);
}

void CElectronicMailWindow::RefreshMessages() {
    // DeleteAllItems, InsertItem and SelectRow can move the current row. filling_ makes
    // OnRowClicked and OnCurrentRowChanged ignore those moves.
    filling_ = true;
    list_->DeleteAllItems();
    body_->clear();
    const MailWindowView view = BuildView();
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const int row = list_->InsertItem(static_cast<int>(i), Q(view.rows[i].subject), view.rows[i].icon);
        // Each row stores its ring slot, which SelectedSlot and the row handlers read back.
        list_->SetItemData(row, view.rows[i].slot);
    }
    ShowMessage(view);
    // A negative cursor_row leaves no row selected.
    if (view.cursor_row >= 0) {
        list_->SelectRow(view.cursor_row);
        list_->scrollTo(list_->model()->index(view.cursor_row, 0));
    }
    filling_ = false;
}

int CElectronicMailWindow::SelectedSlot() const {
    const int row = list_->GetSelectedRow();
    // -1 when no row is selected, otherwise the slot stored on that row.
    return row < 0 ? -1 : static_cast<int>(list_->GetItemData(row));
}

void CElectronicMailWindow::OnPrevious() {
    if (game_ == nullptr) return;
    MailShowPrevious(game_->league(), game_->engine());
    RefreshMessages();
}

void CElectronicMailWindow::OnNext() {
    if (game_ == nullptr) return;
    MailShowNext(game_->league(), game_->engine());
    RefreshMessages();
}

void CElectronicMailWindow::OnDelete() {
    if (game_ == nullptr) return;
    MailDelete(game_->league(), game_->engine(), SelectedSlot());
    RefreshMessages();
}

void CElectronicMailWindow::OnAnswer(bool yes) {
    if (game_ == nullptr) return;
    const int slot = SelectedSlot();
    // Without a selected message there is nothing to answer.
    if (slot < 0) return;
    MailAnswerSelected(game_->league(), game_->engine(), slot, yes ? MailAnswer::Yes : MailAnswer::No);
    RefreshMessages();
}

void CElectronicMailWindow::OnRowClicked(int row) {
    if (game_ == nullptr || filling_ || row < 0) return;
    // Selects the clicked row's slot in the league, then rebuilds the whole window.
    MailSelect(game_->league(), static_cast<int>(list_->GetItemData(row)));
    RefreshMessages();
}

void CElectronicMailWindow::OnCurrentRowChanged(int row) {
    // Rows outside the list are ignored as well as moves made during a rebuild.
    if (game_ == nullptr || filling_ || row < 0 || row >= list_->GetItemCount()) return;
    const int slot = static_cast<int>(list_->GetItemData(row));
    // If the highlight lands on the message the league already points at, nothing is redone.
    if (slot == game_->league().header[CLeagueHeader::MailCursor]) return;
    MailSelect(game_->league(), slot);
    // Only the body and buttons are redrawn, and the list is left as it is.
    ShowMessage(BuildView());
}

bool CElectronicMailWindow::eventFilter(QObject* watched, QEvent* event) {
    // Arrow keys walk the list but never around the end of the ring.
    if (watched == list_ && event->type() == QEvent::KeyPress && game_ != nullptr) {
        // The cast is valid because the event type was checked to be KeyPress.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (key == Qt::Key_Up)
                MailKeyUp(game_->league(), game_->engine());
            else
                MailKeyDown(game_->league(), game_->engine());
            RefreshMessages();
            // Returning true consumes the key, so the list does not also move its own highlight.
            // RefreshMessages places it at the league's new cursor instead.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CElectronicMailWindow::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // Emitted after the base close handling, so the owner learns that the person closed the
    // window.
    emit closedByUser();
}

void CElectronicMailWindow::keyPressEvent(QKeyEvent* event) {
    // A modeless window: Escape hides it rather than ending anything.
    if (event->key() == Qt::Key_Escape) {
        // Skipping QDialog::keyPressEvent keeps Escape from calling reject(), and ignore() passes
        // the key on to the parent.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace elm

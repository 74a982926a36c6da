#pragma once
// The in-game inbox: a modeless window beside the main view listing the e-mail ring, the
// current message's text and the Previous, Next, Delete, Yes and No buttons. What it shows and
// what the buttons do are the core's (mail_window.h); this draws it and passes the clicks on.

#include <QDialog>
#include <functional>
#include <memory>

#include "engine/game_session.h"
#include "engine/league.h"
#include "files/game_options.h"
#include "platform/prompt.h"
#include "shell/mail_text.h"
#include "shell/mail_window.h"

class QPlainTextEdit;

namespace elm {

class CTarnBtn;
class CTarnList;

class CElectronicMailWindow : public QDialog {
    Q_OBJECT
public:
    // Names for the texts of the open game; the lookup lives as long as the returned pointer.
    using NameSource = std::function<std::shared_ptr<const MailNameLookup>(const League&)>;

    explicit CElectronicMailWindow(const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    explicit CElectronicMailWindow(const CColorScheme&& scheme, QWidget* parent = nullptr) = delete;

    // Shows the mail of the running game (nullptr: none, and the window shows nothing), which
    // it answers with that game's engine.
    void SetGame(GameSession* game, NameSource names);
    // Rebuilds the list, the body and the buttons; every change to the ring calls it.
    void RefreshMessages();
    // Recolours from the scheme after the options change.
    void ApplyColors();

    CTarnList* list() const { return list_; }
    QPlainTextEdit* body() const { return body_; }
    CTarnBtn* previous_button() const { return previous_; }
    CTarnBtn* next_button() const { return next_; }
    CTarnBtn* delete_button() const { return delete_; }
    CTarnBtn* yes_button() const { return yes_; }
    CTarnBtn* no_button() const { return no_; }

signals:
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int SelectedSlot() const;
    MailWindowView BuildView() const;
    // The body and the five buttons of the view's current message.
    void ShowMessage(const MailWindowView& view);
    void OnCurrentRowChanged(int row);
    void OnPrevious();
    void OnNext();
    void OnDelete();
    void OnAnswer(bool yes);
    void OnRowClicked(int row);

    const CColorScheme& scheme_;
    GameSession* game_ = nullptr;
    NameSource names_;
    CTarnList* list_;
    QPlainTextEdit* body_;
    CTarnBtn* previous_;
    CTarnBtn* next_;
    CTarnBtn* delete_;
    CTarnBtn* yes_;
    CTarnBtn* no_;
    bool filling_ = false;
};

}  // namespace elm

#pragma once
// The hourglass while a screen is being built: from the guard's start until the window handed
// to ReleaseOnShow is shown, or until the guard ends, whichever comes first.
//
//   WaitCursor wait;
//   CSomeDlg dlg(...);          // the slow part
//   wait.ReleaseOnShow(dlg);
//   dlg.exec();                 // the arrow is back once the screen is up

#include <QObject>
#include <QPointer>

#include "files/game_lock.h"

class QWidget;

namespace elm {

class WaitCursor final : public QObject {
public:
    WaitCursor();
    ~WaitCursor() override;
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void ReleaseOnShow(QWidget& window);
    void Release();
    bool active() const { return active_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool active_ = true;
    QPointer<QWidget> window_;
};

// The window's observer of the waits for a lock another program holds (SetLockWaitObserver): the
// wait cursor from a wait's beginning to its end, and the window painted meanwhile (the screen
// closed before the wait is painted over); no input reaches it.
void ShowLockWait(LockWaitStep step);

}  // namespace elm

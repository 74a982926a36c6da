/*
 * Sets the application's override cursor to the wait cursor on construction and pops it in
 * Release, which the destructor also calls. ReleaseOnShow either releases at once for a visible
 * window or installs an event filter that releases on the window's Show event. ShowLockWait pushes
 * and pops the same override stack for each lock-wait step.
 */
#include "ui/wait_cursor.h"

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

namespace elm {

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { Release(); }

void WaitCursor::ReleaseOnShow(QWidget& window) {
    if (!active_) return;
    if (window.isVisible()) {
        Release();
        return;
    }
    window_ = &window;
    window.installEventFilter(this);
}

void WaitCursor::Release() {
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
    // The active_ check stops a second Release, such as the destructor's after an earlier one,
    // from popping a cursor this guard never set.
    if (!active_) return;
    active_ = false;
    QApplication::restoreOverrideCursor();
}

bool WaitCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) Release();
    return false;
}

void ShowLockWait(LockWaitStep step) {
    // Only the window's own thread draws and has a cursor to show.
    if (QCoreApplication::instance() == nullptr || QThread::currentThread() != qApp->thread()) return;
    switch (step) {
        case LockWaitStep::Begins:
            QApplication::setOverrideCursor(Qt::WaitCursor);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            break;
        case LockWaitStep::GoesOn:
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            break;
        case LockWaitStep::Ends:
            QApplication::restoreOverrideCursor();
            break;
    }
}

}  // namespace elm

#pragma once
// What a person does to a dialog in the GUI tests: typing into a field, answering a modal
// dialog once it is up. Qt only: for the GUI tests. No wait here is open-ended: a dialog that
// should have been answered and is still up after a few seconds is closed with a test failure,
// so a fault shows as a failing test instead of a run that hangs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace elm::test {

// How long a test lets a dialog stay up that it has answered, or a dialog it did not expect.
inline constexpr int kDialogTimeoutMs = 3000;

// Replaces the field's text as typing would.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Ends a modal dialog from outside: rejected when it is a QDialog, else closed.
inline void CloseModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// Runs `act` on the modal dialog of type Dlg once it is open (it may take a while to come:
// the command before it may build a whole league). A different dialog that stays up, or the
// expected one still up `timeout_ms` after `act` ran, is closed with a test failure. The watch
// ends with the test that started it.
template <typename Dlg>
void WhenOpen(const std::function<void(Dlg&)>& act, int timeout_ms = kDialogTimeoutMs) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto answered = std::make_shared<QPointer<QWidget>>();
    auto acted = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, [=] {
        const auto stop = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        if (::testing::UnitTest::GetInstance()->current_test_info() != test) return stop();
        QWidget* modal = QApplication::activeModalWidget();
        if (!*acted) {
            if (auto* dlg = qobject_cast<Dlg*>(modal)) {
                *acted = true;
                *answered = dlg;
                clock->restart();
                act(*dlg);
                return;
            }
            if (modal == nullptr) {
                clock->restart();  // nothing blocks the test while no dialog is up
                return;
            }
            if (clock->elapsed() > timeout_ms) {
                ADD_FAILURE() << "a different dialog opened: " << modal->metaObject()->className();
                CloseModal(modal);
                clock->restart();
            }
            return;
        }
        if (answered->isNull() || !(*answered)->isVisible()) return stop();
        if (clock->elapsed() > timeout_ms) {
            ADD_FAILURE() << "the dialog is still open " << timeout_ms << " ms after it was answered";
            CloseModal(answered->data());
            stop();
        }
    });
    timer->start();
}

// Closes, with a test failure, any modal dialog that stays up longer than `timeout_ms`: a
// dialog no test answers ends the test that opened it instead of hanging the run.
inline void InstallModalWatchdog(int timeout_ms = 4 * kDialogTimeoutMs) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(50);
    auto watched = std::make_shared<QPointer<QWidget>>();
    auto clock = std::make_shared<QElapsedTimer>();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            watched->clear();
            return;
        }
        if (watched->data() != modal) {
            *watched = modal;
            clock->start();
            return;
        }
        if (clock->elapsed() > timeout_ms) {
            ADD_FAILURE() << "a " << modal->metaObject()->className() << " was left open for " << timeout_ms
                          << " ms and is closed";
            CloseModal(modal);
            watched->clear();
        }
    });
    timer->start();
}

}  // namespace elm::test

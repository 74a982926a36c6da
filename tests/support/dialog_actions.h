#pragma once
// What a person does to a dialog in the GUI tests: typing into a field, answering a modal
// dialog once it is up. Qt only: for the GUI tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace elm::test {

// Replaces the field's text as typing would.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Runs `act` on the modal dialog of type Dlg once it is open; a test failure (and the other
// dialog closed) when a different one opens instead.
template <typename Dlg>
void WhenOpen(const std::function<void(Dlg&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<Dlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            ADD_FAILURE() << "the expected dialog is not open";
            if (QWidget* other = QApplication::activeModalWidget()) other->close();
            return;
        }
        act(*dlg);
    });
}

}  // namespace elm::test

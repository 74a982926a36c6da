// The desktop program. Loading runs before any window exists; a fatal data error shows its
// message box and ends the program with exit code 1.

#include <QApplication>
#include <QMessageBox>

#include "app/main_frame.h"
#include "platform/fatal_error.h"
#include "platform/paths.h"
#include "ui/qt_prompt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Elmsworth"));
    elm::QtPrompt prompt;
    elm::SetDefaultPrompt(&prompt);
    try {
        elm::ResolveRunFolders();
    } catch (const elm::FatalError& e) {
        QMessageBox::critical(nullptr, QString::fromStdString(e.caption()),
                              QString::fromStdString(e.message()));
        return elm::kFatalExitCode;
    }
    elm::CMainFrame frame;
    prompt.SetParent(&frame);
    frame.show();
    return QApplication::exec();
}

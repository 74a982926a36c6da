// The desktop program. Everything the game reads at start is read before any window exists; a
// fatal data error shows its message box and ends the program with exit code 1.

#include <QApplication>

#include "app/main_frame.h"
#include "app/startup.h"
#include "platform/paths.h"
#include "ui/qt_prompt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Elmsworth"));
    elm::QtPrompt prompt;
    elm::SetDefaultPrompt(&prompt);
    elm::RunFolders folders;
    if (const auto failed = elm::RunStartupLoader([&] { folders = elm::ResolveRunFolders(); }, prompt)) {
        return *failed;
    }
    elm::CMainFrame frame(nullptr, &prompt);
    prompt.SetParent(&frame);
    frame.show();
    const int code = QApplication::exec();
    elm::SetDefaultPrompt(nullptr);
    return code;
}

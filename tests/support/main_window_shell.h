#pragma once
// A main window over a copy of the shipped files and a fresh universe folder, as after a first
// start. Qt only: for the GUI tests.
//
//   test::Shell shell;
//   CMainFrame& frame = *shell.frame;   // shell.folders.install may be changed freely

#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/prompt.h"

namespace elm::test {

struct Shell {
    Shell() {
        folders.install = (dir.path() + QStringLiteral("/install")).toStdString();
        folders.universe = (dir.path() + QStringLiteral("/universe")).toStdString();
        std::filesystem::create_directories(folders.universe);
        // Start-up reads the shipped files; a copy lets a test change them freely.
        std::filesystem::copy(InstallFolder(), folders.install);
        frame = std::make_unique<CMainFrame>(folders, StartupLoader(folders).Load(), prompt);
    }
    CFootball& view() { return *frame->view(); }

    QTemporaryDir dir;
    RunFolders folders;
    ScriptedPrompt prompt;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace elm::test

#pragma once
// A main window over a copy of the shipped files and a fresh universe folder, as after a first
// start. Qt only: for the GUI tests. The window draws from its own seeded generator and reads a
// fixed clock, so a test is repeatable.
//
//   test::Shell shell;
//   CMainFrame& frame = *shell.frame;   // shell.folders.install may be changed freely
//   shell.clock.Set(...);               // the date the Save As screen offers

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/startup_loader.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "support/shipped_files.h"

namespace elm::test {

struct Shell {
    explicit Shell(uint32_t seed = 1) : rng(seed) {
        folders.install = (dir.path() + QStringLiteral("/install")).toStdString();
        folders.universe = (dir.path() + QStringLiteral("/universe")).toStdString();
        std::filesystem::create_directories(folders.universe);
        // Start-up reads the shipped files; a copy lets a test change them freely.
        CopyShippedFiles(folders.install, InstallFolder());
        frame = std::make_unique<CMainFrame>(folders, StartupLoader(folders).Load(), prompt, rng, clock);
    }
    // A window over folders another run made (a test's child process opening its parent's game).
    Shell(RunFolders given, uint32_t seed) : folders(std::move(given)), rng(seed) {
        frame = std::make_unique<CMainFrame>(folders, StartupLoader(folders).Load(), prompt, rng, clock);
    }
    CFootball& view() { return *frame->view(); }

    QTemporaryDir dir;
    RunFolders folders;
    ScriptedPrompt prompt;
    LcgRandom rng;
    FixedClock clock{0};
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace elm::test

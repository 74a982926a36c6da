// An error no rule expected, thrown while the player uses a screen, never reaches Qt: the game's
// message box says what went wrong and the program ends with the fatal exit code, the game on
// disk as last saved. The fault is planted in the weekly update (platform/test_fault.h) and met
// by playing a week through the real week screen, in a child run of this program, since the
// program ends there.

#include "ui/unexpected_error.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/main_frame.h"
#include "files/settings_file.h"
#include "platform/fatal_error.h"
#include "platform/test_fault.h"
#include "season/dialogs/week_dlg.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "support/new_game_window.h"
#include "ui/qt_prompt.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInstallVariable = "ELMSWORTH_FAULT_INSTALL";
constexpr const char* kUniverseVariable = "ELMSWORTH_FAULT_UNIVERSE";
// What the child prints of the message box it answered.
constexpr const char* kShownMark = "message box shown: ";

std::map<std::string, std::string> FilesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// The child: opens the parent's saved game, plants the fault and plays the week with a click on
// Simulate Entire Week. It ends inside the click; reaching the end of the test is a failure.
TEST(UnexpectedErrorInTheWindow, DISABLED_ChildPlaysIntoThePlantedFault) {
    const QByteArray install = qgetenv(kInstallVariable);
    const QByteArray universe = qgetenv(kUniverseVariable);
    ASSERT_FALSE(install.isEmpty() || universe.isEmpty()) << "run by PlantedFaultInTheWeek only";
    RunFolders folders;
    folders.install = install.toStdString();
    folders.universe = universe.toStdString();
    test::Shell shell(folders, 1);
    CMainFrame& frame = *shell.frame;
    frame.game_files().SetChooser(std::make_unique<test::NewGameChooser>());
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);  // the week's recruiting goes ahead
    frame.show();
    frame.Action(cmd::kLoadGame)->trigger();
    ASSERT_TRUE(shell.view().game_open());

    // The program's own message box shows the error.
    QtPrompt message_box(&frame);
    static_cast<CGuardedApplication*>(QCoreApplication::instance())->SetPrompt(&message_box);
    ArmTestFault("weekly-update");
    test::WhenOpen<CWeekDlg>(
        [](CWeekDlg& week) {
            test::WhenOpen<QMessageBox>([](QMessageBox& box) {
                std::printf("%s%s | %s\n", kShownMark, box.windowTitle().toStdString().c_str(),
                            box.text().toStdString().c_str());
                std::fflush(stdout);
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(week.button(CWeekDlg::kSimulateWeek), Qt::LeftButton);
        },
        60000);
    frame.Action(cmd::kSimulateGames)->trigger();
    ADD_FAILURE() << "the program went on after the planted fault";
}

TEST(UnexpectedErrorInTheWindow, PlantedFaultInTheWeekShowsItsMessageAndEndsWithTheSaveUntouched) {
    test::Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.game_files().SetChooser(std::make_unique<test::NewGameChooser>());
    frame.show();
    frame.Action(cmd::kNewGame)->trigger();
    ASSERT_TRUE(shell.view().game_open());
    frame.Action(cmd::kSaveGame)->trigger();
    ASSERT_TRUE(shell.view().view_state().named);
    // A game is open in one program at a time: this one lets the child have it.
    frame.game_files().ReleaseGame();
    const std::map<std::string, std::string> saved = FilesOf(shell.folders.universe);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInstallVariable),
                       QString::fromStdString(shell.folders.install.string()));
    environment.insert(QString::fromLatin1(kUniverseVariable),
                       QString::fromStdString(shell.folders.universe.string()));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=UnexpectedErrorInTheWindow.DISABLED_ChildPlaysIntoThePlantedFault"),
         QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(100000));
    const std::string output = child.readAll().toStdString();

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), kFatalExitCode) << output;
    EXPECT_NE(output.find(std::string(kShownMark) + fatal::kUnexpectedCaption + " | " +
                          fatal::UnexpectedErrorText("planted fault in weekly-update")),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("the program went on"), std::string::npos) << output;

    // Nothing of the game as saved has changed. The week's games wrote what they always write as
    // they are played: their logs, their entries in the game's index files (a load drops those
    // past the save) and the settings file's counters kept ahead of the logs' numbers.
    const std::string key = shell.view().names().current_base.filename().string();
    const std::set<std::string> written_by_the_week = {kSettingsFileName, key + ".flo", key + ".fbo"};
    const std::map<std::string, std::string> after = FilesOf(shell.folders.universe);
    for (const auto& [name, bytes] : saved) {
        if (written_by_the_week.count(name) != 0) continue;
        const auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name << " is gone";
        EXPECT_TRUE(found->second == bytes) << name << " has changed";
    }
    EXPECT_TRUE(saved.count(key + ".fga") != 0) << "the game was saved under " << key;
}

}  // namespace
}  // namespace elm

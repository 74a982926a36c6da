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
#include "screens/season/week_dlg.h"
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

// What a child prints of the message box, and answers it.
void AnswerTheMessageBox() {
    test::WhenOpen<QMessageBox>([](QMessageBox& box) {
        std::printf("%s%s | %s\n", kShownMark, box.windowTitle().toStdString().c_str(),
                    box.text().toStdString().c_str());
        std::fflush(stdout);
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// A child's window over its parent's folders with the parent's saved game open, its own message
// box showing the errors, and the fault planted at `place`.
struct ChildWindow {
    explicit ChildWindow(const char* place) : shell(Folders(), 1), message_box(shell.frame.get()) {
        CMainFrame& frame = *shell.frame;
        frame.game_files().SetChooser(std::make_unique<test::NewGameChooser>());
        shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);  // the week's recruiting goes ahead
        frame.show();
        frame.Action(cmd::kLoadGame)->trigger();
        static_cast<CGuardedApplication*>(QCoreApplication::instance())->SetPrompt(&message_box);
        ArmTestFault(place);
    }
    static RunFolders Folders() {
        RunFolders folders;
        folders.install = qgetenv(kInstallVariable).toStdString();
        folders.universe = qgetenv(kUniverseVariable).toStdString();
        return folders;
    }
    test::Shell shell;
    QtPrompt message_box;
};

// The child: opens the parent's saved game, plants the fault and plays the week with a click on
// Simulate Entire Week. It ends inside the click; reaching the end of the test is a failure.
TEST(UnexpectedErrorInTheWindow, DISABLED_ChildPlaysIntoThePlantedFault) {
    ASSERT_FALSE(qgetenv(kInstallVariable).isEmpty()) << "run by PlantedFaultInTheWeek only";
    ChildWindow child("weekly-update");
    CMainFrame& frame = *child.shell.frame;
    ASSERT_TRUE(child.shell.view().game_open());
    test::WhenOpen<CWeekDlg>(
        [](CWeekDlg& week) {
            AnswerTheMessageBox();
            QTest::mouseClick(week.button(CWeekDlg::kSimulateWeek), Qt::LeftButton);
        },
        60000);
    frame.Action(cmd::kSimulateGames)->trigger();
    ADD_FAILURE() << "the program went on after the planted fault";
}

// The child: opens the parent's saved game, plants the fault in the save and saves it with Game /
// Save Game. It ends inside the save.
TEST(UnexpectedErrorInTheWindow, DISABLED_ChildSavesIntoThePlantedFault) {
    ASSERT_FALSE(qgetenv(kInstallVariable).isEmpty()) << "run by PlantedFaultInTheSave only";
    ChildWindow child("save-game");
    ASSERT_TRUE(child.shell.view().game_open());
    AnswerTheMessageBox();
    child.shell.frame->Action(cmd::kSaveGame)->trigger();
    ADD_FAILURE() << "the program went on after the planted fault";
}

// A window with a new game saved, and a child run of this program over its folders.
class UnexpectedErrorTest : public ::testing::Test {
protected:
    UnexpectedErrorTest() {
        CMainFrame& frame = *shell_.frame;
        frame.game_files().SetChooser(std::make_unique<test::NewGameChooser>());
        frame.show();
        frame.Action(cmd::kNewGame)->trigger();
        frame.Action(cmd::kSaveGame)->trigger();
        // A game is open in one program at a time: this one lets the child have it.
        frame.game_files().ReleaseGame();
        saved_ = FilesOf(shell_.folders.universe);
    }
    bool Saved() { return shell_.view().view_state().named; }
    std::string Key() { return shell_.view().names().current_base.filename().string(); }

    // Runs the child test `name`; its exit code, and what it printed.
    std::pair<int, std::string> RunChild(const char* name) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kInstallVariable),
                           QString::fromStdString(shell_.folders.install.string()));
        environment.insert(QString::fromLatin1(kUniverseVariable),
                           QString::fromStdString(shell_.folders.universe.string()));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=UnexpectedErrorInTheWindow.") + QString::fromLatin1(name),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
        if (!child.waitForFinished(100000)) return {-1, "the child did not end"};
        const std::string output = child.readAll().toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(output.find("the program went on"), std::string::npos) << output;
        return {child.exitCode(), output};
    }
    // Every file of the game as saved that is not written in play, as it was.
    void ExpectTheSaveAsItWas(const std::set<std::string>& written_in_play) {
        const std::map<std::string, std::string> after = FilesOf(shell_.folders.universe);
        for (const auto& [name, bytes] : saved_) {
            if (written_in_play.count(name) != 0) continue;
            const auto found = after.find(name);
            ASSERT_NE(found, after.end()) << name << " is gone";
            EXPECT_TRUE(found->second == bytes) << name << " has changed";
        }
        EXPECT_TRUE(saved_.count(Key() + ".fga") != 0) << "the game was saved under " << Key();
    }

    test::Shell shell_;
    std::map<std::string, std::string> saved_;
};

// The message box says what went wrong and, since nothing was being saved, that the last save
// is untouched.
TEST_F(UnexpectedErrorTest, PlantedFaultInTheWeekShowsItsMessageAndEndsWithTheSaveUntouched) {
    ASSERT_TRUE(Saved());
    const auto [code, output] = RunChild("DISABLED_ChildPlaysIntoThePlantedFault");
    EXPECT_EQ(code, kFatalExitCode) << output;
    EXPECT_NE(output.find(std::string(kShownMark) + fatal::kUnexpectedCaption + " | " +
                          fatal::UnexpectedErrorText("planted fault in weekly-update") + " " +
                          kLastSaveUntouched + "\n"),
              std::string::npos)
        << output;
    // Nothing of the game as saved has changed. The week's games wrote what they always write as
    // they are played: their logs, their entries in the game's index files (a load drops those
    // past the save) and the settings file's counters kept ahead of the logs' numbers.
    ExpectTheSaveAsItWas({kSettingsFileName, Key() + ".flo", Key() + ".fbo"});
}

// An error in the middle of a save cannot promise the save is as it was: the message says only
// what went wrong.
TEST_F(UnexpectedErrorTest, PlantedFaultInASaveDoesNotSayTheSaveIsUntouched) {
    ASSERT_TRUE(Saved());
    const auto [code, output] = RunChild("DISABLED_ChildSavesIntoThePlantedFault");
    EXPECT_EQ(code, kFatalExitCode) << output;
    EXPECT_NE(output.find(std::string(kShownMark) + fatal::kUnexpectedCaption + " | " +
                          fatal::UnexpectedErrorText("planted fault in save-game") + "\n"),
              std::string::npos)
        << output;
}

}  // namespace
}  // namespace elm

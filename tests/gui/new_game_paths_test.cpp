// The window's Game / New Game and elmsworth-cli new go through one core path: with the same
// seed and the same choices they leave the same saved game, byte for byte.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "shell/command_table.h"
#include "support/cli_run.h"
#include "support/main_window_shell.h"
#include "ui/begin_new_game_dlg.h"
#include "ui/saved_game_dlgs.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Answers the modal screen of type T once it is up; gives up after a few seconds so that a
// screen that never opens fails the test instead of hanging it.
template <typename T>
void WhenModal(std::function<void(T&)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, waited] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr && ++*waited < 1000) return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (dialog == nullptr) {
            ADD_FAILURE() << "the expected screen did not open";
            return;
        }
        answer(*dialog);
    });
    timer->start();
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct NewGameCase {
    const char* name;
    const char* cli_choices;  // after "new --first Pat --last Whitfield"
    // The same choices on the screen, given the regular schools' names.
    std::function<void(CBeginNewGameDlg&, const TeamNames&)> choose;
};

TEST(NewGamePaths, WindowAndCommandLineMakeTheSameSavedGame) {
    const std::vector<NewGameCase> cases = {
        {"elite eight, the offered place", "", [](CBeginNewGameDlg&, const TeamNames&) {}},
        // The elite place is drawn on every opening, so choosing a regular school still takes it.
        {"regular school, all-star", "--team 5 --difficulty 4",
         [](CBeginNewGameDlg& d, const TeamNames& teams) {
             QTest::mouseClick(d.findChild<CTarnBtn*>(QStringLiteral("begin_in_tarnwick_eight_no")),
                               Qt::LeftButton);
             // The screen lists the schools by name, so the school is picked by its name.
             d.team_list()->setCurrentIndex(d.team_list()->findText(QString::fromStdString(teams.names[5])));
             QTest::mouseClick(d.Button(QStringLiteral("All-Star")), Qt::LeftButton);
         }},
    };
    constexpr uint32_t kSeed = 4242;
    for (const NewGameCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Shell shell(kSeed);
        CMainFrame& frame = *shell.frame;
        const TeamNames& teams = shell.view().universe().schools;
        WhenModal<CBeginNewGameDlg>([&c, &teams](CBeginNewGameDlg& d) {
            QTest::keyClicks(d.first_name_edit(), QStringLiteral("Pat"));
            QTest::keyClicks(d.last_name_edit(), QStringLiteral("Whitfield"));
            c.choose(d, teams);
            QTest::mouseClick(d.ok_button(), Qt::LeftButton);
        });
        frame.Action(cmd::kNewGame)->trigger();
        ASSERT_TRUE(shell.view().game_open());
        WhenModal<CSaveGameDlg>([](CSaveGameDlg& d) { QTest::mouseClick(d.ok_button(), Qt::LeftButton); });
        frame.Action(cmd::kSaveAs)->trigger();
        ASSERT_TRUE(shell.view().view_state().named);

        const fs::path home = fs::path(shell.dir.path().toStdString()) / "cli";
        const test::CliRun run = test::RunCli("--home " + home.string() + " --seed " + std::to_string(kSeed) +
                                                  " new --first Pat --last Whitfield " + c.cli_choices,
                                              fs::path(shell.dir.path().toStdString()) / "stderr.txt");
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.out, "00000001\n");

        const fs::path window = shell.folders.universe;
        const fs::path cli = home / "universe";
        // The list's description carries the day the game was saved, so only the files of the
        // game and the settings are compared.
        for (const char* file : {"00000001.fga", "00000001.frc", kSettingsFileName}) {
            const std::string made_by_window = Bytes(window / file);
            EXPECT_FALSE(made_by_window.empty()) << file;
            EXPECT_TRUE(made_by_window == Bytes(cli / file)) << file << " differs";
        }
        EXPECT_EQ(ReadSavedGameList(window / kSavedGameListFileName).entries[0].key,
                  ReadSavedGameList(cli / kSavedGameListFileName).entries[0].key);
    }
}

}  // namespace
}  // namespace elm

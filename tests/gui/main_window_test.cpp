#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "app/about_dlg.h"
#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/help_viewer.h"
#include "app/main_frame.h"
#include "app/startup.h"
#include "app/status_progress.h"
#include "platform/fatal_error.h"
#include "platform/paths.h"
#include "shell/command_table.h"
#include "support/main_window_shell.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using test::Shell;

std::unique_ptr<League> LeagueAt(int year, int stage, int week, int mail) {
    auto league = std::make_unique<League>();
    league->header[CLeagueHeader::Year] = year;
    league->header[CLeagueHeader::Stage] = stage;
    league->header[CLeagueHeader::Week] = week;
    league->header[CLeagueHeader::MailCount] = mail;
    league->season_history.resize(1);
    return league;
}

// Opens a game that carries the universe's fixed tables, as a built or loaded league does (the
// saved game stores one economy value per city of them).
void OpenAt(CMainFrame& frame, int year, int stage, int week, int mail) {
    auto league = LeagueAt(year, stage, week, mail);
    league->fixed = frame.view()->fixed();
    frame.view()->OpenGame(std::move(league));
}

TEST(MainFrame, TitleMenusAndToolbarOrder) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Brackwater Football: Elmsworth"));

    QStringList menus;
    for (QAction* a : frame.menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"&Game", "&View", "&Records", "&College", "R&oster", "&Season", "&Progress",
                                  "&Help"}));

    QList<int> toolbar;
    for (QAction* a : frame.toolbar()->actions()) toolbar << (a->isSeparator() ? 0 : a->data().toInt());
    const QList<int> expected = {
        cmd::kNewGame,         cmd::kLoadGame,      cmd::kSaveGame,     cmd::kSeparator,
        cmd::kTeamRoster,      cmd::kDepthCharts,   cmd::kSeparator,    cmd::kRecordBook,
        cmd::kTeamSummary,     cmd::kSeparator,     cmd::kPowerRatings, cmd::kStandings,
        cmd::kIndividualStats, cmd::kSimulateGames, cmd::kSeparator,    cmd::kAbout};
    EXPECT_EQ(toolbar, expected);
    EXPECT_EQ(frame.Action(cmd::kSimulateGames)->toolTip(), QStringLiteral("Simulate Games"));
    EXPECT_EQ(frame.Action(cmd::kSimulateGames)->statusTip(),
              QStringLiteral("Have the computer simulate games"));
    EXPECT_EQ(frame.Action(cmd::kTeamRoster)->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(frame.Action(cmd::kDeadKey)->shortcut(), QKeySequence(Qt::Key_F7));
}

TEST(MainFrame, StageTextFollowsTheGame) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Select New Game to Begin"));
    frame.view()->view_state().saved_games_exist = true;
    frame.view()->StateChanged();
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Select New Game or Load Game to Begin"));
    EXPECT_EQ(frame.view()->background_choice(), 0);

    OpenAt(frame, 2006, RegularSeason, 5, 3);
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Year: 2006, Week: 5, Email: 3"));
    EXPECT_EQ(frame.view()->background_choice(), 1);
    OpenAt(frame, 2004, SeasonBegins, 0, 0);
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Year: 2004, Season Begins"));
    OpenAt(frame, 2007, Scheduling, 24, 0);
    frame.view()->league()->header[CLeagueHeader::SchedulingStage] = 3;
    frame.UpdateCommandUI();
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Year: 2007, Scheduling: 3"));
}

TEST(MainFrame, CommandsFollowTheTableAndNeedTheirScreen) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    // Shell commands of this program are enabled; screens of later parts of the game are not.
    EXPECT_TRUE(frame.Action(cmd::kAbout)->isEnabled());
    EXPECT_TRUE(frame.Action(cmd::kHelpTopics)->isEnabled());
    EXPECT_TRUE(frame.Action(cmd::kExit)->isEnabled());
    EXPECT_TRUE(frame.Action(cmd::kViewToolbar)->isEnabled());
    EXPECT_FALSE(frame.Action(cmd::kTeamRoster)->isEnabled());
    EXPECT_FALSE(frame.Action(cmd::kDeadKey)->isEnabled());

    bool ran = false;
    frame.SetHandler(cmd::kTeamRoster, [&] { ran = true; });
    EXPECT_FALSE(frame.Action(cmd::kTeamRoster)->isEnabled());  // no game open
    OpenAt(frame, 2004, RegularSeason, 1, 0);
    EXPECT_TRUE(frame.Action(cmd::kTeamRoster)->isEnabled());
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(ran);

    frame.SetHandler(cmd::kDeadKey, [&] { ran = false; });
    EXPECT_FALSE(frame.Action(cmd::kDeadKey)->isEnabled());
    QTest::keyClick(&frame, Qt::Key_F7);
    EXPECT_TRUE(ran);
}

TEST(MainFrame, ViewTogglesAreCheckedWhileShown) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    frame.UpdateCommandUI();
    EXPECT_TRUE(frame.Action(cmd::kViewToolbar)->isChecked());
    frame.RunCommand(cmd::kViewToolbar);
    EXPECT_FALSE(frame.toolbar()->isVisible());
    EXPECT_FALSE(frame.Action(cmd::kViewToolbar)->isChecked());
    frame.RunCommand(cmd::kViewStatusBar);
    EXPECT_FALSE(frame.statusBar()->isVisible());
    EXPECT_FALSE(frame.Action(cmd::kViewStatusBar)->isChecked());
}

TEST(MainFrame, MenuPromptsGoToTheMessagePane) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    EXPECT_EQ(frame.message_pane()->text(), QStringLiteral("For Help, press F1 on any screen"));
    frame.Action(cmd::kOptions)->showStatusText(&frame);
    EXPECT_EQ(frame.message_pane()->text(), QStringLiteral("Set global game options"));
    QStatusTipEvent clear{QString()};
    QApplication::sendEvent(&frame, &clear);
    EXPECT_EQ(frame.message_pane()->text(), QStringLiteral("For Help, press F1 on any screen"));
}

TEST(MainFrame, LongOperationsShowTheirNameAndProgress) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    StatusProgress& progress = frame.progress();
    progress.Begin("Beginning New Game");
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Beginning New Game"));
    ASSERT_NE(progress.bar(), nullptr);
    EXPECT_EQ(progress.bar()->maximum(), 1000);
    EXPECT_EQ(progress.bar()->geometry(), frame.message_pane()->geometry());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    progress.Set(500);
    EXPECT_EQ(progress.bar()->value(), 500);
    frame.UpdateCommandUI();  // the name stays while the operation runs
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Beginning New Game"));
    progress.End();
    EXPECT_EQ(frame.findChild<QProgressBar*>(QStringLiteral("progress")), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    frame.UpdateCommandUI();
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Select New Game to Begin"));
}

// Leaves every saved-game question to the prompt, as the exit question's fallback does.
class PromptOnlyChooser final : public GameFileChooser {
public:
    std::optional<NewGameChoices> NewGame(QWidget*, const NewGameChoices&) override { return std::nullopt; }
    std::optional<std::string> Description(QWidget*) override { return std::nullopt; }
    std::optional<std::string> PickGame(QWidget*, const QString&,
                                        const std::vector<SavedGameEntry>&) override {
        return std::nullopt;
    }
};

TEST(MainFrame, ExitAsksOnlyWhenAGameIsOpen) {
    Shell shell;
    ScriptedPrompt& prompt = shell.prompt;
    CMainFrame& frame = *shell.frame;
    frame.game_files().SetChooser(std::make_unique<PromptOnlyChooser>());
    frame.show();
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(prompt.asked().empty());
    frame.show();
    OpenAt(frame, 2004, RegularSeason, 1, 0);
    prompt.Queue(PromptAnswer::Cancel);
    EXPECT_FALSE(frame.close());
    prompt.Queue(PromptAnswer::No);
    EXPECT_TRUE(frame.close());
}

// Answers the saved-game questions for the player.
class ScriptedChooser final : public GameFileChooser {
public:
    std::optional<NewGameChoices> NewGame(QWidget*, const NewGameChoices& offered) override {
        if (!coach) return std::nullopt;
        NewGameChoices c = offered;
        c.first_name = "Dale";
        c.last_name = *coach;
        return c;
    }
    std::optional<std::string> Description(QWidget*) override { return description; }
    std::optional<std::string> PickGame(QWidget*, const QString&,
                                        const std::vector<SavedGameEntry>& entries) override {
        offered = entries;
        return pick;
    }
    std::optional<std::string> coach;
    std::optional<std::string> description;
    std::optional<std::string> pick;
    std::vector<SavedGameEntry> offered;
};

TEST(MainFrame, SaveLoadAndDeleteFromTheMenu) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    ScriptedChooser& answers = *chooser;
    frame.game_files().SetChooser(std::move(chooser));
    EXPECT_FALSE(frame.Action(cmd::kSaveGame)->isEnabled());
    EXPECT_FALSE(frame.Action(cmd::kLoadGame)->isEnabled());

    // Loading reads the high schools' places from a shipped file; this league has none.
    std::filesystem::create_directories(shell.folders.install);
    {
        std::ofstream shipped(shell.folders.install / "muchdata.fdt", std::ios::binary);
        shipped.write("TovrelDataFile11\0\0", 18);
    }
    OpenAt(frame, 2006, RegularSeason, 5, 3);
    ASSERT_TRUE(frame.Action(cmd::kSaveGame)->isEnabled());
    answers.description = "Tarnwick, year one";
    frame.Action(cmd::kSaveGame)->trigger();  // not saved before: asks for a description
    EXPECT_TRUE(frame.view()->view_state().named);
    EXPECT_TRUE(frame.Action(cmd::kLoadGame)->isEnabled());
    EXPECT_TRUE(frame.Action(cmd::kDeleteGame)->isEnabled());

    frame.view()->league()->header[CLeagueHeader::Week] = 9;  // changed after saving
    answers.pick = answers.offered.empty() ? std::string("00000001") : answers.offered[0].key;
    shell.prompt.Queue(PromptAnswer::Yes);  // give up the open game
    frame.Action(cmd::kLoadGame)->trigger();
    ASSERT_EQ(answers.offered.size(), 1u);
    EXPECT_EQ(answers.offered[0].description, "Tarnwick, year one");
    ASSERT_TRUE(frame.view()->game_open());
    EXPECT_EQ(frame.view()->league()->header[CLeagueHeader::Week], 5);
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Year: 2006, Week: 5, Email: 3"));

    answers.pick = answers.offered[0].key;
    shell.prompt.Queue(PromptAnswer::Yes);  // confirm the deletion
    frame.Action(cmd::kDeleteGame)->trigger();
    EXPECT_FALSE(frame.Action(cmd::kLoadGame)->isEnabled());
    EXPECT_FALSE(frame.view()->view_state().named);
}

TEST(MainFrame, NewGameBuildsALeagueThatCanBeSaved) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    ScriptedChooser& answers = *chooser;
    frame.game_files().SetChooser(std::move(chooser));
    frame.show();
    ASSERT_TRUE(frame.Action(cmd::kNewGame)->isEnabled());
    frame.Action(cmd::kNewGame)->trigger();  // cancelled in the dialog
    EXPECT_FALSE(frame.view()->game_open());

    answers.coach = "Hemming";
    frame.Action(cmd::kNewGame)->trigger();
    ASSERT_TRUE(frame.view()->game_open());
    EXPECT_EQ(frame.view()->background_choice(), 1);
    EXPECT_EQ(frame.view()->league()->header[CLeagueHeader::Year], 2004);
    EXPECT_TRUE(frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2004, Season Begins")));
    EXPECT_FALSE(frame.view()->view_state().named);
    EXPECT_FALSE(frame.progress().active());
    EXPECT_TRUE(frame.Action(cmd::kSaveGame)->isEnabled());

    answers.description = "Hemming's first year";
    frame.Action(cmd::kSaveGame)->trigger();
    EXPECT_TRUE(frame.view()->view_state().named);
    EXPECT_TRUE(frame.Action(cmd::kLoadGame)->isEnabled());

    // A second new game asks before the open one is given up.
    shell.prompt.Clear();
    shell.prompt.Queue(PromptAnswer::No);
    const League* before = frame.view()->league();
    frame.Action(cmd::kNewGame)->trigger();
    ASSERT_EQ(shell.prompt.asked().size(), 1u);
    EXPECT_EQ(shell.prompt.asked()[0].caption, "Start New Game");
    EXPECT_EQ(frame.view()->league(), before);
}

// Collects what Qt would print on standard error, except the offscreen test platform's notes
// about window-system features it lacks.
QStringList* g_qt_messages = nullptr;
void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (g_qt_messages != nullptr) *g_qt_messages << text;
}

TEST(MainFrame, NewGameSaveAndQuitByKeysWithoutWarnings) {
    QStringList messages;
    g_qt_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
    {
        Shell shell;
        CMainFrame& frame = *shell.frame;
        auto chooser = std::make_unique<ScriptedChooser>();
        chooser->coach = "Parr";
        chooser->description = "Parr at the helm";
        frame.game_files().SetChooser(std::move(chooser));
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(frame.view()->game_open());
        QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(frame.view()->view_state().named);
        shell.prompt.Queue(PromptAnswer::No);  // the game was just saved
        frame.Action(cmd::kExit)->trigger();
        EXPECT_FALSE(frame.isVisible());
    }
    qInstallMessageHandler(previous);
    g_qt_messages = nullptr;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST(MainFrame, AShippedFileMissingDuringPlayEndsTheProgram) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    ScriptedChooser& answers = *chooser;
    frame.game_files().SetChooser(std::move(chooser));
    OpenAt(frame, 2006, RegularSeason, 5, 3);
    answers.description = "one";
    frame.Action(cmd::kSaveAs)->trigger();
    answers.pick = std::string("00000001");
    shell.prompt.Queue(PromptAnswer::Yes);
    shell.prompt.Clear();
    std::filesystem::remove(shell.folders.install / "muchdata.fdt");
    frame.Action(cmd::kLoadGame)->trigger();  // muchdata.fdt is not there
    EXPECT_EQ(frame.fatal_exit_code(), 1);
    ASSERT_FALSE(shell.prompt.asked().empty());
    EXPECT_EQ(shell.prompt.asked().back().caption, "Please Reinstall Game");
    EXPECT_EQ(shell.prompt.asked().back().icon, PromptIcon::Error);
}

TEST(MainFrame, ExitCanSaveFirst) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    ScriptedChooser& answers = *chooser;
    frame.game_files().SetChooser(std::move(chooser));
    frame.show();
    OpenAt(frame, 2004, RegularSeason, 1, 0);
    shell.prompt.Queue(PromptAnswer::Yes);  // save before exiting, then cancel the description
    EXPECT_FALSE(frame.close());
    answers.description = "before exit";
    shell.prompt.Queue(PromptAnswer::Yes);
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(frame.view()->view_state().named);
}

TEST(MainFrame, ChangingTheSchemeRecoloursOpenLists) {
    Shell shell;
    CFootball& view = *shell.frame->view();
    CTarnList list;
    list.SetColorScheme(&view.color_scheme());
    list.InsertColumn(0, QStringLiteral("Name"));
    list.InsertItem(0, QStringLiteral("row"));
    list.resize(200, 100);
    list.show();
    QApplication::processEvents();
    const QPoint inside = list.visualRect(list.list_model().index(0, 0)).center() + QPoint(40, 0);
    const QColor before = list.viewport()->grab().toImage().pixelColor(inside);
    EXPECT_EQ(before, QColor(255, 255, 223));  // preset 0, list colour two

    int signalled = 0;
    QObject::connect(&view, &CFootball::colorSchemeChanged, [&](const CColorScheme&) { ++signalled; });
    view.settings().options[GameOptions::ColorSchemeChoice] = 13;  // "Ocean Blue - Dark"
    view.ApplyColorScheme();
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(view.color_scheme()[CColorScheme::ScreenBackground], Rgb(0, 0, 223));
    QApplication::processEvents();
    EXPECT_EQ(list.viewport()->grab().toImage().pixelColor(inside), QColor(255, 255, 255));
}

TEST(MainFrame, BackgroundFillsTheWindow) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.resize(640, 480);
    frame.show();
    QApplication::processEvents();
    const QImage img = frame.view()->grab().toImage();
    EXPECT_EQ(img.size(), frame.view()->size());
    EXPECT_NE(img.pixelColor(img.width() / 2, img.height() / 2), QColor(Qt::black));
}

TEST(Startup, AMissingShippedFileEndsTheProgramBeforeAnyWindow) {
    QTemporaryDir dir;
    const RunFolders folders{(dir.path() + "/install").toStdString(),
                             (dir.path() + "/universe").toStdString()};
    std::filesystem::create_directories(folders.universe);
    std::filesystem::copy(InstallFolder(), folders.install);
    std::filesystem::remove(folders.install / "states.fdt");
    ScriptedPrompt prompt;
    LcgRandom rng(1);
    const FixedClock clock(0);
    std::unique_ptr<CMainFrame> frame;
    const auto code = RunStartupLoader(
        [&] {
            frame = std::make_unique<CMainFrame>(folders, StartupLoader(folders).Load(), prompt, rng, clock);
        },
        prompt);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 1);
    EXPECT_EQ(frame, nullptr);  // no window was made
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Please Reinstall Game");
    EXPECT_EQ(prompt.asked()[0].text, "A data file shipped with the game is missing");
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Error);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();

    EXPECT_FALSE(RunStartupLoader([] {}, prompt).has_value());
}

TEST(Startup, ADamagedSettingsFileIsFatalToo) {
    QTemporaryDir dir;
    const RunFolders folders{(dir.path() + "/install").toStdString(),
                             (dir.path() + "/universe").toStdString()};
    std::filesystem::create_directories(folders.universe);
    std::ofstream(folders.universe / "zebrun.fgr", std::ios::binary) << "NotTheRightTag!!and more";
    ScriptedPrompt prompt;
    const auto code = RunStartupLoader([&] { StartupLoader(folders).Load(); }, prompt);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 1);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Please Reinstall Game");
    EXPECT_EQ(prompt.asked()[0].text, "The General Manager Records database has been corrupted");
}

// Starts a virtual X display for the real program; stops it when the object goes.
class VirtualDisplay {
public:
    VirtualDisplay() {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        if (!server_.waitForStarted(5000)) return;
        for (int i = 0; i < 50 && display_.isEmpty(); ++i) {
            server_.waitForReadyRead(200);
            display_ = QString::fromLatin1(server_.readAllStandardOutput()).trimmed();
        }
    }
    ~VirtualDisplay() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    QString name() const { return display_.isEmpty() ? QString() : QStringLiteral(":") + display_; }

private:
    QProcess server_;
    QString display_;
};

// The real program on an X display: it starts into its window, and a quit request from outside
// ends it through the window's own close, without a word on standard error.
TEST(Program, StartsAndQuitsCleanly) {
    const QString exe = QString::fromStdString((InstallFolder() / "elmsworth").string());
    if (!QFileInfo::exists(exe)) GTEST_SKIP() << "no elmsworth beside the tests' data folder";
    VirtualDisplay display;
    if (display.name().isEmpty()) GTEST_SKIP() << "no Xvfb";
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("ELMSWORTH_HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    program.setProcessEnvironment(env);
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    QTest::qWait(2000);  // the window is up and idle
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("universe"))).isDir());
}

TEST(AboutBox, TitleButtonAndVersion) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Elmsworth"));
    const auto labels = about.findChildren<QLabel*>();
    QStringList texts;
    for (QLabel* l : labels) texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Version 1.3 - CD")));
    EXPECT_TRUE(texts.contains(QStringLiteral("For technical support, please visit the following link:")));
    EXPECT_EQ(about.support_button()->face_color(), QColor(255, 248, 208));
    EXPECT_EQ(about.support_button()->text_color(), QColor(24, 16, 48));
    auto* title = about.findChild<QLineEdit*>(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Brackwater Football: Elmsworth"));
    EXPECT_TRUE(title->isReadOnly());
    EXPECT_EQ(title->font().pointSize(), 14);
}

TEST(HelpViewer, ShowsThePlayGuideSection) {
    const QString readme = QStringLiteral("# Elmsworth\nintro\n## Play guide\nStart a game.\n## Layout\nsrc");
    EXPECT_EQ(PlayGuideOf(readme), QStringLiteral("## Play guide\nStart a game."));
    EXPECT_EQ(PlayGuideOf(QStringLiteral("# Only\ntext")), QStringLiteral("# Only\ntext"));
}

}  // namespace
}  // namespace elm

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

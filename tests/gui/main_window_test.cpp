#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/about_dlg.h"
#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/game_screens.h"
#include "app/help_viewer.h"
#include "app/main_frame.h"
#include "app/quit_signal.h"
#include "app/startup.h"
#include "app/status_progress.h"
#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/game_lock.h"
#include "files/name_library.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/settings_store.h"
#include "platform/fatal_error.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "platform/test_fault.h"
#include "shell/command_table.h"
#include "shell/new_league_files.h"
#include "shell/saved_game_screens.h"
#include "support/cli_run.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "support/quit_signals_kept.h"
#include "support/settings_held_elsewhere.h"
#include "support/shipped_files.h"
#include "support/virtual_keyboard.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"
#include "ui/game_options_dlg.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/unexpected_error.h"

namespace elm {
namespace {

using test::SettingsHeldElsewhere;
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

// The letter after "&" in a menu text, lower-cased; 0 when it has none.
QChar Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// Alt and a letter reaches every menu and, inside a menu, every item: no letter is used twice.
TEST(MainFrame, MenuMnemonicsAreUniqueInEveryMenu) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    std::map<QChar, QString> titles;
    for (QAction* menu_action : frame.menuBar()->actions()) {
        const QChar title_key = Mnemonic(menu_action->text());
        ASSERT_FALSE(title_key.isNull()) << menu_action->text().toStdString();
        EXPECT_TRUE(titles.emplace(title_key, menu_action->text()).second)
            << menu_action->text().toStdString() << " and " << titles[title_key].toStdString();
        std::map<QChar, QString> items;
        for (QAction* item : menu_action->menu()->actions()) {
            if (item->isSeparator()) continue;
            const QChar key = Mnemonic(item->text());
            ASSERT_FALSE(key.isNull()) << item->text().toStdString();
            EXPECT_TRUE(items.emplace(key, item->text()).second)
                << menu_action->text().toStdString() << ": " << item->text().toStdString() << " and "
                << items[key].toStdString();
        }
    }
    EXPECT_EQ(frame.Action(cmd::kNewGame)->text(), QStringLiteral("&New Game..."));
    EXPECT_EQ(frame.Action(cmd::kEditConferences)->text(), QStringLiteral("Edit Con&ference Names..."));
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

// The View menu ticks what is on the screen: before a game opens neither side window is up and
// neither is ticked; a game brings both up, ticked; the menu then hides and shows each.
TEST(MainFrame, SideWindowTicksFollowWhatIsShown) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    frame.UpdateCommandUI();
    CElectronicMailWindow* mail = frame.screens().mail_window();
    CConferenceInfoWindow* conference = frame.screens().conference_window();
    EXPECT_FALSE(mail->isVisible());
    EXPECT_FALSE(conference->isVisible());
    EXPECT_FALSE(frame.Action(cmd::kViewEmail)->isChecked());
    EXPECT_FALSE(frame.Action(cmd::kViewConference)->isChecked());

    OpenAt(frame, 2004, RegularSeason, 1, 0);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_TRUE(conference->isVisible());
    EXPECT_TRUE(frame.Action(cmd::kViewEmail)->isChecked());
    EXPECT_TRUE(frame.Action(cmd::kViewConference)->isChecked());

    frame.RunCommand(cmd::kViewEmail);
    EXPECT_FALSE(mail->isVisible());
    EXPECT_FALSE(frame.Action(cmd::kViewEmail)->isChecked());
    EXPECT_TRUE(frame.Action(cmd::kViewConference)->isChecked());
    frame.RunCommand(cmd::kViewEmail);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_TRUE(frame.Action(cmd::kViewEmail)->isChecked());
    frame.RunCommand(cmd::kViewConference);
    EXPECT_FALSE(conference->isVisible());
    EXPECT_FALSE(frame.Action(cmd::kViewConference)->isChecked());
    EXPECT_FALSE(frame.view()->view_state().conference_window_shown);
}

// Where the two side windows first appear, for screens and window sizes a player may have:
// both whole on the available area, never one over the other, never over the main window's
// menu bar (with the title and toolbar above it) or status bar. Where the screen leaves room,
// beside the main window, which moves left or narrows (never below its least width) to make it.
TEST(SideWindows, PlacedApartAndOnTheScreen) {
    struct Case {
        const char* name;
        QRect available, main;
        QSize mail, conference;
        bool beside_main;
    };
    const Case cases[] = {
        {"wide screen", {0, 0, 1920, 1040}, {0, 0, 800, 600}, {380, 420}, {300, 260}, true},
        {"1024x768", {0, 0, 1024, 740}, {0, 0, 800, 600}, {380, 420}, {300, 260}, true},
        {"1024x768, main window centred",
         {0, 28, 1024, 740},
         {112, 84, 800, 600},
         {380, 420},
         {300, 260},
         true},
        {"large fonts at 1024x768", {0, 0, 1024, 740}, {0, 0, 800, 600}, {500, 560}, {400, 330}, false},
        {"1280x1024", {0, 0, 1280, 1000}, {240, 212, 800, 600}, {380, 420}, {300, 260}, true},
        {"main window low on the screen",
         {0, 0, 1920, 1040},
         {100, 600, 800, 600},
         {380, 420},
         {300, 260},
         true},
        {"second screen", {1920, 24, 1280, 1000}, {1930, 30, 640, 480}, {380, 420}, {300, 260}, true},
        {"800x600", {0, 0, 800, 600}, {0, 0, 800, 600}, {380, 420}, {300, 260}, false},
    };
    for (const Case& c : cases) {
        SideWindowRequest request;
        request.available = c.available;
        request.main = c.main;
        request.main_min_width = 560;
        request.main_top_band = 80;
        request.main_bottom_band = 24;
        request.mail = c.mail;
        request.conference = c.conference;
        request.mail_min = {c.mail.width(), 300};
        request.conference_min = {c.conference.width(), 200};
        request.gap = 8;
        const SideWindowPlaces places = PlaceSideWindows(request);
        const QRect& main = places.main;
        const QRect bars[] = {QRect(main.left(), main.top(), main.width(), 80),
                              QRect(main.left(), main.bottom() - 23, main.width(), 24)};
        for (const QRect& side : {places.mail, places.conference}) {
            EXPECT_TRUE(c.available.contains(side)) << c.name;
            for (const QRect& bar : bars) EXPECT_FALSE(side.intersects(bar)) << c.name;
            if (c.beside_main) {
                EXPECT_FALSE(side.intersects(main)) << c.name;
            }
            EXPECT_GE(side.height(), side == places.mail ? 300 : 200) << c.name;
        }
        EXPECT_FALSE(places.mail.intersects(places.conference)) << c.name;
        EXPECT_GE(main.width(), std::min(c.main.width(), 560)) << c.name;
        if (c.available.contains(c.main)) {
            EXPECT_TRUE(c.available.contains(main)) << c.name;
        }
        // The main window keeps its place and size wherever the column fits beside it.
        if (c.available.right() - c.main.right() >= 8 + std::max(c.mail.width(), c.conference.width())) {
            EXPECT_EQ(main, c.main) << c.name;
        }
    }
}

// The conference window asks for the width of its texts and gets it, within the screen's
// width and never less than its least width: the main window narrows for it (never below its
// least width), and where the room right of the main window is still short, the conference
// window widens to the left, over the main window but clear of its menu bar and of the e-mail
// window.
TEST(SideWindows, TheConferenceWindowTakesTheWidthItsTextsAsk) {
    struct Case {
        const char* name;
        QRect available, main;
        int asked, width;
        bool beside_main;
    };
    const Case cases[] = {
        {"1024x768, room beside", {0, 0, 1024, 740}, {0, 0, 620, 600}, 440, 440, true},
        {"1024x768, names longer than the room", {0, 0, 1024, 740}, {0, 0, 620, 600}, 700, 700, false},
        {"1024x768, main window centred", {0, 28, 1024, 740}, {112, 84, 800, 600}, 700, 700, false},
        {"wide screen", {0, 0, 1920, 1040}, {0, 0, 800, 600}, 450, 450, true},
        {"asks less than its least width", {0, 0, 1920, 1040}, {0, 0, 800, 600}, 200, 312, true},
        {"asks more than the screen", {0, 0, 1024, 740}, {0, 0, 620, 600}, 1500, 1024, false},
    };
    for (const Case& c : cases) {
        SideWindowRequest request;
        request.available = c.available;
        request.main = c.main;
        request.main_min_width = 560;
        request.main_top_band = 80;
        request.main_bottom_band = 24;
        request.mail = {380, 420};
        request.mail_min = {380, 300};
        request.conference_min = {312, 200};
        request.gap = 8;
        request.conference = {c.asked, 260};
        const SideWindowPlaces places = PlaceSideWindows(request);
        EXPECT_EQ(places.conference.width(), c.width) << c.name;
        EXPECT_TRUE(c.available.contains(places.conference)) << c.name;
        EXPECT_TRUE(c.available.contains(places.mail)) << c.name;
        EXPECT_FALSE(places.conference.intersects(places.mail)) << c.name;
        EXPECT_FALSE(places.mail.intersects(places.main)) << c.name;
        EXPECT_FALSE(places.conference.intersects(
            QRect(places.main.left(), places.main.top(), places.main.width(), 80)))
            << c.name << ": over the menu bar";
        EXPECT_EQ(!places.conference.intersects(places.main), c.beside_main) << c.name;
        EXPECT_GE(places.main.width(), std::min(c.main.width(), 560)) << c.name;
    }
}

// Against the screen's right edge, the conference window still widens to texts that grew:
// toward the room there is, to the left, staying whole on the screen.
TEST(SideWindows, TheConferenceWindowWidensTowardTheRoomThereIs) {
    const CColorScheme scheme = StartColorScheme();
    CConferenceInfoWindow window(scheme);
    League league;
    bool long_lines = false;
    window.SetContentSource([&long_lines](League&) {
        ConferenceWindowContent c;
        c.standings = {{0, 0, "University of Farrowbrook", "1-0", "0-0"}};
        c.results_heading = "Week 1, 2004";
        c.coming_heading = "Week 2, 2004";
        if (long_lines) {
            c.results = {{"University of Farrowbrook 24, University of Corrancrest 17", 0}};
            c.coming = {{"University of Corrancrest at University of Farrowbrook, TV5", 0}};
        }
        return c;
    });
    window.SetGame(&league, QStringLiteral("Tarnwick Eight"));
    window.Refresh();
    const QRect available = window.screen()->availableGeometry();
    window.resize(window.minimumSizeHint().width(), 320);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.move(available.right() + 1 - window.frameGeometry().width(), available.top());
    QApplication::processEvents();
    ASSERT_EQ(window.frameGeometry().right(), available.right());
    const int before = window.width();
    long_lines = true;
    window.Refresh();
    QApplication::processEvents();
    ASSERT_GT(window.sizeHint().width(), before) << "the longer lines ask for no more room";
    EXPECT_GE(window.width(), window.sizeHint().width()) << "the lines are cut";
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(window.frameGeometry().right(), available.right());
}

// The real windows of a game opened in the main window: apart, and on the screen.
TEST(SideWindows, AGameOpensThemApartOnTheScreen) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    OpenAt(frame, 2004, RegularSeason, 1, 0);
    CElectronicMailWindow* mail = frame.screens().mail_window();
    CConferenceInfoWindow* conference = frame.screens().conference_window();
    ASSERT_TRUE(mail->isVisible());
    ASSERT_TRUE(conference->isVisible());
    QApplication::processEvents();
    const QRect available = frame.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(mail->frameGeometry()));
    EXPECT_TRUE(available.contains(conference->frameGeometry()));
    EXPECT_FALSE(mail->frameGeometry().intersects(conference->frameGeometry()));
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
    EXPECT_EQ(frame.findChild<QProgressBar*>(QStringLiteral("progress_bar")), nullptr);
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

// The window holds the game it has open: another program (elmsworth-cli) is refused it, and it is
// free again once the window lets go of it (here, as the program ends).
TEST(MainFrame, TheOpenGameIsHeldAgainstOtherPrograms) {
    auto shell = std::make_unique<Shell>();
    CMainFrame& frame = *shell->frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    chooser->description = "Held";
    frame.game_files().SetChooser(std::move(chooser));
    OpenAt(frame, 2006, RegularSeason, 5, 3);
    ASSERT_TRUE(frame.game_files().SaveAs());
    const std::string key = frame.view()->names().current_base.filename().string();
    const RunFolders folders = shell->folders;
    SetGameLockWait(std::chrono::milliseconds(0));
    EXPECT_FALSE(GameLock::Take(folders.universe, key));

    setenv("ELMSWORTH_GAME_LOCK_WAIT_MS", "0", 1);
    const test::CliRun refused =
        test::RunCli("--home " + folders.universe.parent_path().string() + " --data " +
                         folders.install.string() + " show " + key + " header",
                     folders.universe.parent_path() / "stderr.txt", 120);
    unsetenv("ELMSWORTH_GAME_LOCK_WAIT_MS");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find(GameOpenElsewhereText(key)), std::string::npos) << refused.err;

    shell->frame.reset();  // the program ends
    EXPECT_TRUE(GameLock::Take(folders.universe, key));
    SetGameLockWait(std::chrono::milliseconds(2000));
}

// What the test saw of the window's wait for the saved-game list: the cursor over the window at the
// wait's beginning, at a timer that ran inside the wait and after its end (-1: none set), and
// whether the window was painted while it waited.
struct ListWaitSeen {
    int at_beginning = -1, inside = -1, after_end = -2;
    int pauses = 0;
    bool painted = false;
    bool waiting = false;
};
ListWaitSeen g_wait_seen;
LockWaitObserver g_window_observer = nullptr;
int g_list_holder = -1;  // the other program's hold on the list's lock file
QWidget* g_painted_widget = nullptr;

int OverrideShape() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor == nullptr ? -1 : cursor->shape();
}

// Hears the wait after the window has; inside the wait a timer samples the cursor and the other
// program lets go of the list.
void WatchListWait(LockWaitStep step) {
    if (step == LockWaitStep::Begins) {
        g_wait_seen.waiting = true;
        g_painted_widget->update();  // painted again while the window waits
    }
    if (g_window_observer != nullptr) g_window_observer(step);
    if (step == LockWaitStep::Begins) {
        g_wait_seen.at_beginning = OverrideShape();
        QTimer::singleShot(0, [] {
            g_wait_seen.inside = OverrideShape();
            close(g_list_holder);
            g_list_holder = -1;
        });
    } else if (step == LockWaitStep::GoesOn && ++g_wait_seen.pauses == 100 && g_list_holder >= 0) {
        // A window that lets no timer run would wait its whole wait: the other program lets go here.
        close(g_list_holder);
        g_list_holder = -1;
    } else if (step == LockWaitStep::Ends) {
        g_wait_seen.waiting = false;
        g_wait_seen.after_end = OverrideShape();
    }
}

class PaintSeen final : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && g_wait_seen.waiting) g_wait_seen.painted = true;
        return false;
    }
};

// While Save As waits for the list another program holds, the window shows the wait cursor and
// stays painted; the arrow is back once the other program lets go and the game is saved.
TEST(MainFrame, AWaitForTheListShowsTheWaitCursor) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    chooser->description = "After the wait";
    frame.game_files().SetChooser(std::move(chooser));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    OpenAt(frame, 2004, RegularSeason, 1, 0);
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);

    const std::filesystem::path lock_file = shell.folders.universe / kSavedGameListLockFileName;
    g_list_holder = open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(g_list_holder, 0);
    ASSERT_EQ(flock(g_list_holder, LOCK_EX | LOCK_NB), 0);
    // Long enough that only the other program's letting go ends the wait.
    SetGameLockWait(std::chrono::minutes(10));
    g_wait_seen = {};
    g_painted_widget = frame.view();
    PaintSeen paints;
    frame.view()->installEventFilter(&paints);
    g_window_observer = SetLockWaitObserver(&WatchListWait);

    frame.Action(cmd::kSaveAs)->trigger();

    SetLockWaitObserver(g_window_observer);
    frame.view()->removeEventFilter(&paints);
    SetGameLockWait(std::chrono::milliseconds(2000));
    if (g_list_holder >= 0) close(g_list_holder);
    EXPECT_EQ(g_wait_seen.at_beginning, Qt::WaitCursor);
    EXPECT_EQ(g_wait_seen.inside, Qt::WaitCursor) << "no timer ran inside the wait";
    EXPECT_EQ(g_wait_seen.after_end, -1);
    EXPECT_TRUE(g_wait_seen.painted);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(shell.prompt.asked().empty());
    EXPECT_TRUE(frame.view()->view_state().named);
    EXPECT_EQ(ReadSavedGameList(shell.folders.universe / kSavedGameListFileName).entries.size(), 1u);
}

// A game whose lock file cannot be used (something else stands at its name) is not loaded by the
// window, which can save it: the player is told which file it is, and the open game stays open.
TEST(MainFrame, LoadingAGameWhoseLockFileCannotBeUsedIsRefused) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    ScriptedChooser& answers = *chooser;
    frame.game_files().SetChooser(std::move(chooser));
    OpenAt(frame, 2006, RegularSeason, 5, 3);
    answers.description = "one";
    ASSERT_TRUE(frame.game_files().SaveAs());
    const std::string first = frame.view()->names().current_base.filename().string();
    answers.description = "two";
    ASSERT_TRUE(frame.game_files().SaveAs());  // lets go of the first
    const auto open_base = frame.view()->names().current_base;
    const std::filesystem::path lock = GameLockPath(shell.folders.universe, first);
    std::filesystem::create_directory(lock);

    answers.pick = first;
    shell.prompt.Queue(PromptAnswer::Yes);  // give up the open game
    shell.prompt.Clear();
    frame.Action(cmd::kLoadGame)->trigger();
    ASSERT_FALSE(shell.prompt.asked().empty());
    EXPECT_EQ(shell.prompt.asked().back().text, GameLockUnusableText(first, lock));
    EXPECT_EQ(shell.prompt.asked().back().caption, kGameLoadErrorCaption);
    EXPECT_TRUE(frame.view()->game_open());
    EXPECT_EQ(frame.view()->names().current_base, open_base);
    EXPECT_TRUE(std::filesystem::is_directory(lock));
}

// After a job change, Game / Save Game renames a listing that names the school (the list shows
// the school the player coaches); a description of the player's own stays as he wrote it.
TEST(MainFrame, SaveGameAfterAJobChangeListsTheNewSchool) {
    for (const bool own_words : {false, true}) {
        Shell shell;
        CMainFrame& frame = *shell.frame;
        OpenAt(frame, 2006, RegularSeason, 5, 3);
        CFootball& view = *frame.view();
        const TeamNames schools =
            SchoolNameTable(*view.league(), view.universe().schools, view.universe().cities);
        const std::string old_school = schools.names[3], new_school = schools.names[7];
        auto chooser = std::make_unique<ScriptedChooser>();
        chooser->description = own_words ? "My run" : old_school + " on Tue Sep 14, 2004";
        frame.game_files().SetChooser(std::move(chooser));
        ASSERT_TRUE(frame.game_files().SaveAs());
        const std::string key = view.names().current_base.filename().string();

        view.league()->header[CLeagueHeader::UserSchool] = 7;  // the coach took another post
        frame.Action(cmd::kSaveGame)->trigger();

        const auto list = ReadSavedGameList(shell.folders.universe / kSavedGameListFileName);
        const auto index = FindSavedGame(list.entries, key);
        ASSERT_TRUE(index.has_value());
        EXPECT_EQ(list.entries[static_cast<std::size_t>(*index)].description,
                  own_words ? "My run" : new_school + " on Tue Sep 14, 2004");
    }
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

// The saved game's bytes as they are on disk.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The menu's keys work while the e-mail or the conference window has the keys, as from the main
// window: Ctrl+S saves the game from any control of either window, and F1 opens the play guide.
TEST(SideWindows, TheMenuKeysWorkWhileEitherWindowHasTheKeys) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    chooser->description = "Keys from the side";
    frame.game_files().SetChooser(std::move(chooser));
    frame.show();
    OpenAt(frame, 2006, RegularSeason, 5, 3);
    ASSERT_TRUE(frame.game_files().SaveAs());
    const std::filesystem::path saved =
        shell.folders.universe / (frame.view()->names().current_base.filename().string() + ".fga");
    ASSERT_TRUE(std::filesystem::exists(saved));
    CElectronicMailWindow& mail = *frame.screens().mail_window();
    CConferenceInfoWindow& conference = *frame.screens().conference_window();
    ASSERT_TRUE(mail.isVisible());
    ASSERT_TRUE(conference.isVisible());

    const struct {
        const char* what;
        QWidget* focus;
    } cases[] = {{"the e-mail list", mail.list()},
                 {"the e-mail text", mail.body()},
                 {"an e-mail button", mail.next_button()},
                 {"the standings", conference.standings()},
                 {"the coming games", conference.coming()}};
    int week = 6;
    for (const auto& c : cases) {
        QWidget* window = c.focus->window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << c.what;
        c.focus->setFocus();
        frame.view()->league()->header[CLeagueHeader::Week] = week++;  // changed since the last save
        const std::string before = FileBytes(saved);
        QTest::keyClick(c.focus, Qt::Key_S, Qt::ControlModifier);
        EXPECT_NE(FileBytes(saved), before) << c.what << ": Ctrl+S saved nothing";
        EXPECT_TRUE(window->isActiveWindow()) << c.what;

        bool guide = false;
        test::WhenOpen<HelpViewer>([&guide](HelpViewer& help) {
            guide = true;
            help.reject();
        });
        QTest::keyClick(c.focus, Qt::Key_F1);
        EXPECT_TRUE(guide) << c.what << ": F1 opened nothing";
    }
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
    EXPECT_EQ(shell.prompt.asked().back().text, "A data file shipped with the game is missing (" +
                                                    (shell.folders.install / "muchdata.fdt").string() + ")");
    EXPECT_EQ(shell.prompt.asked().back().icon, PromptIcon::Error);
}

// A quit request from outside with a game open ends the program without a question and
// without saving: the game on disk stays as it was.
TEST(MainFrame, QuitFromOutsideNeitherAsksNorSaves) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto chooser = std::make_unique<ScriptedChooser>();
    chooser->description = "Before the quit";
    frame.game_files().SetChooser(std::move(chooser));
    frame.show();
    OpenAt(frame, 2004, RegularSeason, 1, 0);
    frame.RunCommand(cmd::kSaveAs);
    ASSERT_TRUE(frame.view()->view_state().named);
    const auto saved = frame.view()->names().current_base;
    const auto stamp = [&] {
        std::vector<std::filesystem::file_time_type> times;
        for (const auto& entry : std::filesystem::directory_iterator(shell.folders.universe))
            times.push_back(std::filesystem::last_write_time(entry.path()));
        return times;
    };
    const auto before = stamp();
    frame.view()->league()->header[CLeagueHeader::Week] = 5;  // played on since the save
    frame.QuitWithoutAsking();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(shell.prompt.asked().empty());
    EXPECT_EQ(stamp(), before);
    EXPECT_EQ(frame.view()->names().current_base, saved);
}

// What is written to standard error while it lives, at the descriptor itself.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // Puts standard error back and returns what was written meanwhile.
    std::string Text() {
        Restore();
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::fgetc(file_)) != EOF;) text.push_back(static_cast<char>(c));
        return text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

// Ended from outside (SIGTERM, as a logout or a kill sends) with settings a refused write kept:
// the window writes them once more, under the settings lock and over what another program wrote
// meanwhile, and shows no box, as nobody may be there to answer one. Refused again, standard error
// says why and that they are lost. Nothing else changes: the open game is not saved.
TEST(MainFrame, QuitFromOutsideWritesTheKeptSettingsOrSaysWhyNot) {
    const struct {
        const char* what;
        bool game_open;
        bool held_at_quit;
    } cases[] = {{"no game", false, false},
                 {"a game open", true, false},
                 {"the file still held elsewhere", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::QuitSignalsKept signals_kept;
        Shell shell;
        CMainFrame& frame = *shell.frame;
        frame.game_files().SetChooser(std::make_unique<ScriptedChooser>());
        frame.show();
        if (c.game_open) OpenAt(frame, 2004, RegularSeason, 1, 0);
        const auto settings_file = shell.folders.universe / kSettingsFileName;
        const int scheme_before =
            ReadSettingsFile(settings_file).settings.options[GameOptions::ColorSchemeChoice];
        ASSERT_NE(scheme_before, 13);
        frame.screens().SetOptionsRunner([](CGameOptionsDlg& d) {
            d.scheme_list()->setCurrentIndex(13);
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
        });
        std::optional<SettingsHeldElsewhere> other(std::in_place, settings_file);
        frame.Action(cmd::kOptions)->trigger();
        ASSERT_EQ(shell.prompt.asked().size(), 1u);
        ASSERT_EQ(shell.prompt.asked()[0].caption, kSettingsNotWrittenCaption);
        // The other program changes the file meanwhile, under the lock it holds.
        SettingsRead theirs = ReadSettingsFile(settings_file);
        theirs.settings.options[GameOptions::SaveGameLogs] = 2;
        ScriptedPrompt their_prompt;
        CheckedOutput their_output(their_prompt);
        ASSERT_TRUE(WriteSettingsFile(theirs.settings, settings_file, their_output));
        if (!c.held_at_quit) other.reset();
        shell.prompt.Clear();

        OnQuitSignals(&frame, [&frame] { frame.QuitWithoutAsking(); });
        StderrCapture err;
        raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&frame] { return !frame.isVisible(); }, 10000));
        const std::string said = err.Text();
        other.reset();
        EXPECT_TRUE(shell.prompt.asked().empty());
        const Settings on_disk = ReadSettingsFile(settings_file).settings;
        EXPECT_EQ(on_disk.options[GameOptions::SaveGameLogs], 2);
        const std::string refusal = std::string(kSettingsNotWrittenCaption) + ": " +
                                    SettingsInUseText(settings_file) + " " + kQuitSettingsLostText + "\n";
        if (c.held_at_quit) {
            EXPECT_EQ(on_disk.options[GameOptions::ColorSchemeChoice], scheme_before);
            EXPECT_NE(said.find(refusal), std::string::npos) << said;
        } else {
            EXPECT_EQ(on_disk.options[GameOptions::ColorSchemeChoice], 13);
            EXPECT_EQ(said.find(kSettingsNotWrittenCaption), std::string::npos) << said;
        }
        for (const auto& entry : std::filesystem::directory_iterator(shell.folders.universe))
            EXPECT_NE(entry.path().extension(), ".fga") << "the game was saved on the way out";
    }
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
    // Cancelled knowingly: back to the game without a word after the question.
    EXPECT_EQ(shell.prompt.asked().size(), 1u);
    answers.description = "before exit";
    shell.prompt.Queue(PromptAnswer::Yes);
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(frame.view()->view_state().named);
}

// Options > OK while another program holds the settings file keeps the scheme waiting; Exit
// writes it, with or without a game and whether the game is saved or not. Refused again there,
// the player is asked whether to exit without it: No keeps the window open.
TEST(MainFrame, ExitWritesSettingsARefusedWriteKept) {
    const struct {
        const char* what;
        bool game_open;
        bool held_at_exit;
    } cases[] = {{"no game", false, false},
                 {"a game exited without saving", true, false},
                 {"refused again at Exit", false, true},
                 {"refused again at Exit with a game", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shell shell;
        CMainFrame& frame = *shell.frame;
        frame.game_files().SetChooser(std::make_unique<ScriptedChooser>());  // asks through the prompt
        frame.show();
        if (c.game_open) OpenAt(frame, 2004, RegularSeason, 1, 0);
        const auto settings_file = shell.folders.universe / kSettingsFileName;
        const int scheme_before =
            ReadSettingsFile(settings_file).settings.options[GameOptions::ColorSchemeChoice];
        ASSERT_NE(scheme_before, 13);
        frame.screens().SetOptionsRunner([](CGameOptionsDlg& d) {
            d.scheme_list()->setCurrentIndex(13);
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
        });
        SettingsHeldElsewhere other(settings_file);
        frame.Action(cmd::kOptions)->trigger();
        ASSERT_EQ(shell.prompt.asked().size(), 1u);
        EXPECT_EQ(shell.prompt.asked()[0].caption, kSettingsNotWrittenCaption);
        EXPECT_EQ(ReadSettingsFile(settings_file).settings.options[GameOptions::ColorSchemeChoice],
                  scheme_before);
        if (!c.held_at_exit) other.Release();
        shell.prompt.Clear();

        if (c.game_open) shell.prompt.Queue(PromptAnswer::No);     // exit without saving game
        if (c.held_at_exit) shell.prompt.Queue(PromptAnswer::No);  // stay
        frame.Action(cmd::kExit)->trigger();
        if (c.held_at_exit) {
            EXPECT_TRUE(frame.isVisible());
            const PromptRequest& asked = shell.prompt.asked().back();
            EXPECT_EQ(asked.text, SettingsInUseText(settings_file) + " " + kExitSettingsNotWrittenText);
            EXPECT_EQ(asked.caption, kExitProgramCaption);
            EXPECT_EQ(asked.buttons, PromptButtons::YesNo);
            EXPECT_EQ(ReadSettingsFile(settings_file).settings.options[GameOptions::ColorSchemeChoice],
                      scheme_before);
            // Put right, the next Exit writes them.
            other.Release();
            shell.prompt.Clear();
            if (c.game_open) shell.prompt.Queue(PromptAnswer::No);
            frame.Action(cmd::kExit)->trigger();
        }
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(shell.prompt.asked().size(), c.game_open ? 1u : 0u);  // only the exit question
        EXPECT_EQ(ReadSettingsFile(settings_file).settings.options[GameOptions::ColorSchemeChoice], 13);
    }
}

// Said no, the settings refused again at Exit stay; said yes, the window closes without them.
TEST(MainFrame, ExitWithoutSettingsRefusedAgainWhenThePlayerSaysSo) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    const auto settings_file = shell.folders.universe / kSettingsFileName;
    const std::string before = FileBytes(settings_file);
    frame.screens().SetOptionsRunner([](CGameOptionsDlg& d) {
        d.scheme_list()->setCurrentIndex(13);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
    });
    ArmTestFault("settings-file");
    frame.Action(cmd::kOptions)->trigger();
    ArmTestFault("settings-read");
    shell.prompt.Clear();
    shell.prompt.Queue(PromptAnswer::Yes);  // exit anyway
    frame.Action(cmd::kExit)->trigger();
    ArmTestFault("");
    EXPECT_FALSE(frame.isVisible());
    ASSERT_EQ(shell.prompt.asked().size(), 1u);
    EXPECT_EQ(shell.prompt.asked()[0].text,
              SettingsUnreadableText(settings_file) + " " + kExitSettingsNotWrittenText);
    EXPECT_EQ(FileBytes(settings_file), before);
}

// Save and Exit with settings a write refused and another program still holding the file: the
// save's settings write is Exit's, and the player hears of the refusal once, in the Exit
// question; No keeps the window open with the game saved. A save that fails keeps the window
// open without the question: the refusal is told after the failure, then that the game is open.
TEST(MainFrame, SaveAndExitAsksAboutStillRefusedSettingsOnce) {
    const struct {
        const char* what;
        bool saved_before;
        bool save_fails;
    } cases[] = {{"a saved game", true, false},
                 {"a game never saved (Save As)", false, false},
                 {"a save that fails", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shell shell;
        CMainFrame& frame = *shell.frame;
        auto chooser = std::make_unique<ScriptedChooser>();
        chooser->description = "Before the exit";
        frame.game_files().SetChooser(std::move(chooser));
        frame.show();
        OpenAt(frame, 2004, RegularSeason, 1, 0);
        if (c.saved_before) {
            ASSERT_TRUE(frame.game_files().SaveAs());
        }
        const auto settings_file = shell.folders.universe / kSettingsFileName;
        frame.screens().SetOptionsRunner([](CGameOptionsDlg& d) {
            d.scheme_list()->setCurrentIndex(13);
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
        });
        SettingsHeldElsewhere other(settings_file);
        frame.Action(cmd::kOptions)->trigger();
        ASSERT_EQ(shell.prompt.asked().size(), 1u);
        shell.prompt.Clear();
        frame.view()->league()->header[CLeagueHeader::Week] = 5;  // played on since

        if (c.save_fails)
            SetCommitStepHook([](CommitStep step, int) { return step != CommitStep::SyncFile; });
        shell.prompt.Queue(PromptAnswer::Yes);  // save game before exiting
        shell.prompt.Queue(PromptAnswer::No);   // stay, when asked about the settings
        frame.Action(cmd::kExit)->trigger();
        SetCommitStepHook(nullptr);
        EXPECT_TRUE(frame.isVisible());
        std::vector<std::string> texts;
        for (const PromptRequest& asked : shell.prompt.asked()) texts.push_back(asked.text);
        const std::string refusal = SettingsInUseText(settings_file);
        const std::vector<std::string> expected =
            c.save_fails ? std::vector<std::string>{"Save game before exiting?", kCannotSaveGame,
                                                    refusal + " " + kSettingsKeptText, kExitNotSavedText}
                         : std::vector<std::string>{"Save game before exiting?",
                                                    refusal + " " + kExitSettingsNotWrittenText};
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(ReadSavedGameList(shell.folders.universe / kSavedGameListFileName).entries.size(), 1u);
        if (!c.save_fails) {
            NullProgress progress;
            const auto saved = ReadSavedGame(frame.view()->names().current_base, shell.folders.install,
                                             frame.view()->fixed(), progress);
            ASSERT_NE(saved.league, nullptr) << saved.message;
            EXPECT_EQ(saved.league->header[CLeagueHeader::Week], 5);
        }

        // Put right, the next Save and Exit writes them and closes after the one question.
        other.Release();
        shell.prompt.Clear();
        shell.prompt.Queue(PromptAnswer::Yes);
        frame.Action(cmd::kExit)->trigger();
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(shell.prompt.asked().size(), 1u);
        EXPECT_EQ(ReadSettingsFile(settings_file).settings.options[GameOptions::ColorSchemeChoice], 13);
    }
}

// Save and exit with a save the disk refuses (the sync of the new game file fails, as on a full
// disk): after the failure itself the player is told that the game was not saved and the program
// stays open, and the game saved before is whole. Once the save goes through, Exit closes the
// program without that word. The same for a game never saved, whose save needs a name.
TEST(MainFrame, ExitSaysAFailedSaveAndStaysOpen) {
    const struct {
        const char* what;
        bool saved_before;
    } cases[] = {{"a saved game", true}, {"a game never saved", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shell shell;
        CMainFrame& frame = *shell.frame;
        auto chooser = std::make_unique<ScriptedChooser>();
        chooser->description = "Before the full disk";
        frame.game_files().SetChooser(std::move(chooser));
        frame.show();
        OpenAt(frame, 2004, RegularSeason, 1, 0);
        if (c.saved_before) {
            ASSERT_TRUE(frame.game_files().SaveAs());
        }
        const std::filesystem::path base = frame.view()->names().current_base;
        const std::string game = FileBytes(SavedGamePath(base, ".fga"));
        const std::string book = FileBytes(SavedGamePath(base, ".frc"));
        frame.view()->league()->header[CLeagueHeader::Week] = 5;  // played on since
        shell.prompt.Clear();

        SetCommitStepHook([](CommitStep step, int) { return step != CommitStep::SyncFile; });
        shell.prompt.Queue(PromptAnswer::Yes);  // save game before exiting
        frame.Action(cmd::kExit)->trigger();
        SetCommitStepHook(nullptr);
        EXPECT_TRUE(frame.isVisible());
        const auto& asked = shell.prompt.asked();
        ASSERT_EQ(asked.size(), 3u);
        EXPECT_EQ(asked[0].text, "Save game before exiting?");
        EXPECT_EQ(asked[1].text, kCannotSaveGame);  // the failure itself
        EXPECT_EQ(asked[2].text, kExitNotSavedText);
        EXPECT_EQ(asked[2].caption, kExitProgramCaption);
        EXPECT_EQ(asked[2].buttons, PromptButtons::Ok);
        EXPECT_EQ(asked[2].icon, PromptIcon::Exclamation);
        EXPECT_EQ(FileBytes(SavedGamePath(base, ".fga")), game);
        EXPECT_EQ(FileBytes(SavedGamePath(base, ".frc")), book);
        EXPECT_EQ(frame.view()->view_state().named, c.saved_before);
        EXPECT_EQ(ReadSavedGameList(shell.folders.universe / kSavedGameListFileName).entries.size(),
                  c.saved_before ? 1u : 0u);

        shell.prompt.Clear();
        shell.prompt.Queue(PromptAnswer::Yes);
        frame.Action(cmd::kExit)->trigger();
        EXPECT_FALSE(frame.isVisible());
        ASSERT_EQ(shell.prompt.asked().size(), 1u);  // only the question
        NullProgress progress;
        const auto saved = ReadSavedGame(frame.view()->names().current_base, shell.folders.install,
                                         frame.view()->fixed(), progress);
        ASSERT_NE(saved.league, nullptr) << saved.message;
        EXPECT_EQ(saved.league->header[CLeagueHeader::Week], 5);
    }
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
    test::CopyShippedFiles(folders.install, InstallFolder());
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
    // The game's sentence, and the file to put back.
    EXPECT_EQ(prompt.asked()[0].text, "A data file shipped with the game is missing (" +
                                          (folders.install / "states.fdt").string() + ")");
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Error);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();

    EXPECT_FALSE(RunStartupLoader([] {}, prompt).has_value());
}

// A missing name library keeps the game's sentence and names the file to put back.
TEST(Startup, AMissingNameLibraryIsNamed) {
    QTemporaryDir dir;
    const RunFolders folders{(dir.path() + "/install").toStdString(),
                             (dir.path() + "/universe").toStdString()};
    std::filesystem::create_directories(folders.universe);
    test::CopyShippedFiles(folders.install, InstallFolder());
    std::filesystem::remove(folders.install / kFirstNamesLibrary);
    ScriptedPrompt prompt;
    const auto code = RunStartupLoader([&] { StartupLoader(folders).Load(); }, prompt);
    ASSERT_TRUE(code.has_value());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, fatal::kLibraryCaption);
    EXPECT_EQ(prompt.asked()[0].text, std::string(fatal::kLibraryMessage) + " (" +
                                          (folders.install / kFirstNamesLibrary).string() + ")");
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

// A dialog a test answers but that stays open fails the test within seconds instead of
// holding the run.
TEST(DialogWaits, AnAnsweredDialogLeftOpenFailsWithinSeconds) {
    QElapsedTimer clock;
    clock.start();
    EXPECT_NONFATAL_FAILURE(
        {
            test::WhenOpen<QDialog>([](QDialog&) {}, 300);
            QDialog dialog;
            dialog.exec();
        },
        "still open");
    EXPECT_LT(clock.elapsed(), 5000);
    // Answered and closed: no failure, no wait.
    bool answered = false;
    test::WhenOpen<QDialog>([&answered](QDialog& d) {
        answered = true;
        d.accept();
    });
    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(answered);
}

// The About box and the play guide speak to players: menu names as the menus show them, and
// nothing about signals, file extensions or how the program is made.
TEST(HelpTexts, SpeakToPlayers) {
    CAboutDlg about;
    QStringList texts;
    for (QLabel* l : about.findChildren<QLabel*>()) texts << l->text();
    texts << about.support_button()->text();
    QFile readme(ReadmePath());
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString guide = PlayGuideOf(QString::fromUtf8(readme.readAll()));
    ASSERT_TRUE(guide.startsWith(QStringLiteral("## Play guide")));
    texts << guide;
    const QString all = texts.join(QLatin1Char('\n'));
    for (const char* developer_talk : {"SIGTERM", "signal", "separate help file", "drawn by the program",
                                       "README", ".fcn", ".fcy", "zebrun", "not built"})
        EXPECT_FALSE(all.contains(QLatin1String(developer_talk), Qt::CaseInsensitive)) << developer_talk;

    // Every "Menu > Item" the guide names is a menu item as the menu shows it.
    Shell shell;
    std::set<QString> items;
    for (QAction* menu_action : shell.frame->menuBar()->actions())
        for (QAction* item : menu_action->menu()->actions())
            items.insert(QString(menu_action->text()).remove(QLatin1Char('&')) + QStringLiteral(" > ") +
                         QString(item->text()).remove(QLatin1Char('&')));
    const QRegularExpression named(QStringLiteral("\\*\\*([A-Za-z]+ > [^*]+)\\*\\*"));
    int found = 0;
    for (auto it = named.globalMatch(guide); it.hasNext(); ++found) {
        const QString path = it.next().captured(1);
        EXPECT_TRUE(items.count(path)) << path.toStdString();
    }
    EXPECT_GE(found, 10);
    EXPECT_TRUE(guide.contains(QStringLiteral("**Game > Delete Game...**")));
}

using test::VirtualKeyboard;

// The names and change times of a folder's files.
std::map<std::string, std::filesystem::file_time_type> FolderStamp(const QString& folder) {
    std::map<std::string, std::filesystem::file_time_type> stamp;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString(), ec))
        stamp[entry.path().filename().string()] = entry.last_write_time(ec);
    return stamp;
}

// The real program with a game open: a quit request from outside (as a logout sends) ends it
// at once with exit code 0, asking nothing and saving nothing.
TEST(Program, QuitsOnSigtermWithAGameOpenWithoutAsking) {
    const QString exe = QString::fromStdString((InstallFolder() / "elmsworth").string());
    if (!QFileInfo::exists(exe)) GTEST_SKIP() << "no elmsworth beside the tests' data folder";
    VirtualDisplay display;
    if (display.name().isEmpty()) GTEST_SKIP() << "no Xvfb";
    VirtualKeyboard keyboard(display.name());
    if (!keyboard.ok()) GTEST_SKIP() << "no X test extension";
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
    QTest::qWait(2000);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    const QString universe = home.filePath(QStringLiteral("universe"));

    // Game / New Game by its key, both names, Enter; the new league is written when it is built.
    keyboard.FocusWindowAt(200, 200);
    keyboard.Key('n', true);
    QTest::qWait(1500);
    keyboard.FocusWindowAt(400, 300);
    keyboard.Type("pat");
    keyboard.Key(0xff09);  // Tab to the last name
    keyboard.Type("quinn");
    const auto before = FolderStamp(universe);
    keyboard.Key(0xff0d);  // Return
    QElapsedTimer clock;
    clock.start();
    while (FolderStamp(universe) == before && clock.elapsed() < 60000) QTest::qWait(100);
    ASSERT_NE(FolderStamp(universe), before) << "no new game was started";
    QTest::qWait(3000);  // the build finishes and the game is open
    ASSERT_EQ(program.state(), QProcess::Running);
    const auto open = FolderStamp(universe);

    program.terminate();
    const bool ended = program.waitForFinished(10000);
    if (!ended) program.kill();
    ASSERT_TRUE(ended) << "the program asked instead of ending";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
    EXPECT_EQ(FolderStamp(universe), open) << "something was saved on the way out";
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
    auto* title = about.findChild<QLineEdit*>(QStringLiteral("title_edit"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Brackwater Football: Elmsworth"));
    EXPECT_TRUE(title->isReadOnly());
    EXPECT_EQ(title->font().pointSize(), 14);
}

// The play guide as Help shows it names buttons and menu items as the player reads them: no
// "&" left from a shortcut letter ("Re&cruit Players").
TEST(HelpViewer, ShowsNoStrayAmpersand) {
    HelpViewer help;
    const QString shown = help.browser()->toPlainText();
    ASSERT_TRUE(shown.contains(QStringLiteral("Play guide")));
    const QRegularExpression shortcut(QStringLiteral("&\\w"));
    const QRegularExpressionMatch stray = shortcut.match(shown);
    EXPECT_FALSE(stray.hasMatch())
        << shown.mid(std::max(0, static_cast<int>(stray.capturedStart()) - 30), 60).toStdString();
}

TEST(HelpViewer, ShowsThePlayGuideSection) {
    const QString readme = QStringLiteral("# Elmsworth\nintro\n## Play guide\nStart a game.\n## Layout\nsrc");
    EXPECT_EQ(PlayGuideOf(readme), QStringLiteral("## Play guide\nStart a game."));
    EXPECT_EQ(PlayGuideOf(QStringLiteral("# Only\ntext")), QStringLiteral("# Only\ntext"));
}

// The build puts the guide in the install folder, so Help reads it from there wherever the
// build folder is; an install folder without it gets a message naming the file, not a blank page.
TEST(HelpViewer, ReadsTheGuideFromTheInstallFolderAndNamesItWhenMissing) {
    const std::string data = std::getenv("ELMSWORTH_DATA") ? std::getenv("ELMSWORTH_DATA") : "";
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    setenv("ELMSWORTH_DATA", install.path().toUtf8().constData(), 1);
    const QString expected = QDir(install.path()).filePath(QStringLiteral("README.md"));
    EXPECT_EQ(ReadmePath(), QString());
    {
        HelpViewer help;
        EXPECT_EQ(
            help.browser()->toPlainText(),
            QStringLiteral("The play guide is missing from the game's install folder (%1).").arg(expected));
    }
    QFile readme(expected);
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write("# Elmsworth\n\n## Play guide\n\nStart a game.\n\n## Layout\n\nsrc\n");
    readme.close();
    EXPECT_EQ(ReadmePath(), QFileInfo(expected).absoluteFilePath());
    {
        HelpViewer help;
        EXPECT_EQ(help.browser()->toPlainText(), QStringLiteral("Play guide\nStart a game."));
    }
    if (data.empty())
        unsetenv("ELMSWORTH_DATA");
    else
        setenv("ELMSWORTH_DATA", data.c_str(), 1);
}

}  // namespace
}  // namespace elm

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application: an error no rule expected ends the run with its message,
    // as it ends the game (ui/unexpected_error.h).
    elm::CGuardedApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A dialog no test answers fails the test that opened it within seconds; it never hangs the run.
    elm::test::InstallModalWatchdog();
    return RUN_ALL_TESTS();
}

// Every screen of the main window's commands on a 1024 x 768 screen: the offscreen platform is
// given a screen of that size, a league is carried through the year by elmsworth-cli, and at each
// stage every command that can be chosen is run through the real main window. Each dialog that
// opens (and the editors and pages it leads to) must lie within the screen's available area with
// every push button inside it. Pictures of what was checked go to artifacts/fit_1024x768/.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>
#include <QWindow>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/game_screens.h"
#include "app/main_frame.h"
#include "files/settings_file.h"
#include "screens/team/manage_player_dlg.h"
#include "screens/team/percent_plan_dlg.h"
#include "screens/team/player_info_dlg.h"
#include "screens/team/roster_dlg.h"
#include "screens/team/select_screen_dlg.h"
#include "shell/command_table.h"
#include "support/cli_run.h"
#include "support/dialog_actions.h"
#include "support/long_names.h"
#include "support/main_window_shell.h"
#include "support/readable_list.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"
#include "ui/game_style.h"
#include "ui/saved_game_dlgs.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

constexpr QSize kScreen(1024, 768);

void Settle(int ms = 30) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents();
}

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The push buttons of `window` that are shown but lie, wholly or in part, outside the window or
// outside a widget they sit in.
QStringList ButtonsOutside(QWidget* window) {
    QStringList outside;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(window)) continue;
        bool inside = true;
        for (QWidget* w = b; w != window && w->parentWidget() != nullptr; w = w->parentWidget()) {
            const QRect in_parent(b->mapTo(w->parentWidget(), QPoint(0, 0)), b->size());
            if (!w->parentWidget()->rect().contains(in_parent)) inside = false;
        }
        if (!inside) outside << (b->text().isEmpty() ? b->objectName() : b->text());
    }
    return outside;
}

// The names of the game's own `window` and its widgets that do not say what they are in
// snake_case (ui/widget_names.h): a number, a caption or a name in camel case. Qt's own dialogs
// name their parts themselves, as do the "qt_" parts inside its widgets and a tab bar's scroll
// arrows.
QStringList BadNames(QWidget* window) {
    static const QRegularExpression snake(QStringLiteral("^[a-z0-9]+(_[a-z0-9]+)*$"));
    static const QRegularExpression letter(QStringLiteral("[a-z]"));
    QStringList bad;
    if (!QString::fromLatin1(window->metaObject()->className()).startsWith(QStringLiteral("elm::")))
        return bad;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")) ||
            qobject_cast<QTabBar*>(w->parentWidget()))
            continue;
        if (!snake.match(name).hasMatch() || !name.contains(letter))
            bad << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + name +
                       QStringLiteral("\"");
    }
    return bad;
}

// What was found of one window.
struct Seen {
    int command = 0;
    QString name;  // class and caption
    QRect frame;
    QStringList outside;
    QStringList bad_names;
};

// Watches for modal dialogs while commands run: checks each one as it comes up, opens what it
// leads to with real clicks where a step is given for its class, then closes it.
class DialogInspector : public QObject {
public:
    using Step = std::function<void(QWidget&)>;

    DialogInspector() {
        timer_.setInterval(15);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    }
    void Start(int command) {
        command_ = command;
        timer_.start();
    }
    void Stop() { timer_.stop(); }
    void SetStep(const char* class_name, Step step) { steps_[class_name] = std::move(step); }
    const std::vector<Seen>& seen() const { return seen_; }
    // Dialogs whose class has been seen; a step runs for the first of each class only.
    std::set<std::string> classes;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || busy_.contains(modal) || !modal->isVisible()) return;
        if (!checked_.contains(modal)) {
            // A dialog on the stack may be followed by another at the same address.
            checked_.insert(modal);
            connect(modal, &QObject::destroyed, this, [this, modal] {
                checked_.remove(modal);
                busy_.remove(modal);
            });
            Check(*modal);
            const std::string cls = modal->metaObject()->className();
            const auto step = steps_.find(cls);
            if (classes.insert(cls).second && step != steps_.end()) {
                // The step's own dialogs run a loop of their own; this timer checks them there.
                busy_.insert(modal);
                QPointer<QWidget> guard = modal;
                QTimer::singleShot(0, this, [this, guard, run = step->second] {
                    if (guard) run(*guard);
                    busy_.remove(guard.data());
                });
                return;
            }
        }
        Close(modal);
    }

    void Check(QWidget& window) {
        Settle(10);
        Seen s;
        s.command = command_;
        s.name = QString::fromLatin1(window.metaObject()->className()) + QStringLiteral(" \"") +
                 window.windowTitle() + QStringLiteral("\"");
        s.frame = window.frameGeometry();
        s.outside = ButtonsOutside(&window);
        s.bad_names = BadNames(&window);
        QDir().mkpath(QStringLiteral("artifacts/fit_1024x768"));
        window.grab().save(QStringLiteral("artifacts/fit_1024x768/%1_%2.png")
                               .arg(command_)
                               .arg(QString::fromLatin1(window.metaObject()->className())));
        seen_.push_back(s);
    }

    static void Close(QWidget* modal) {
        QPointer<QWidget> guard = modal;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
            // A screen that may not be left without its answer (the year-end grades) goes on.
            if (guard && dialog->isVisible()) dialog->accept();
        }
        if (guard && guard->isVisible()) guard->close();
    }

    QTimer timer_;
    int command_ = 0;
    std::map<std::string, Step> steps_;
    QSet<QWidget*> checked_;
    QSet<QWidget*> busy_;
    std::vector<Seen> seen_;
};

void ClickRow(CTarnList& list, int row, bool double_click) {
    const QPoint at = list.visualRect(list.list_model().index(row, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (double_click) QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The states a season passes through, each saved by elmsworth-cli from the one before.
struct Stage {
    const char* name;
    const char* cli;  // run on the saved game before the stage is loaded; empty for none
};
constexpr Stage kStages[] = {
    {"new game", ""},
    {"week 2", "sim 00000001 --weeks 1"},
    {"end of season", "sim 00000001 --to end-season"},
    {"coach hiring", "sim 00000001 --to coach-hiring"},
    {"staff hiring", "sim 00000001 --to staff-hiring"},
    {"scheduling", "sim 00000001 --to scheduling"},
    {"next season", "sim 00000001 --to next-season"},
};

class EveryDialog : public ::testing::Test {
protected:
    void SetUp() override {
        frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    }
    CMainFrame& frame() { return *shell.frame; }

    // Runs elmsworth-cli on the shell's universe, once the window has let go of its game (a game is
    // open in one program at a time).
    void Cli(const std::string& args) {
        frame().game_files().ReleaseGame();
        const fs::path home = shell.folders.universe.parent_path();
        const test::CliRun run =
            test::RunCli("--home " + home.string() + " --seed 7 " + args, home / "err.txt");
        ASSERT_EQ(run.code, 0) << args << "\n" << run.err;
    }

    // Opens the saved game through the Load Game screen, as the player does.
    void LoadSavedGame() {
        bool picked = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* load = qobject_cast<CLoadGameDlg*>(QApplication::activeModalWidget());
            if (load == nullptr || picked) return;
            picked = true;
            ClickRow(*load->list(), 0, false);
            QTest::mouseClick(load->ok_button(), Qt::LeftButton);
        });
        poll.start();
        // The command line wrote the game after the window read the saved-game list.
        shell.view().view_state().saved_games_exist = true;
        frame().UpdateCommandUI();
        frame().RunCommand(cmd::kLoadGame);
        poll.stop();
        ASSERT_TRUE(picked);
        ASSERT_NE(shell.view().league(), nullptr);
    }

    test::Shell shell{7};
};

TEST_F(EveryDialog, EveryCommandsScreenFitsA1024By768Screen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), kScreen);
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    DialogInspector inspector;
    // The screens that lead on: the plan editors, a player's page and its Manage Player.
    inspector.SetStep("elm::CSelectScreenDlg", [](QWidget& w) {
        auto& screen = static_cast<CSelectScreenDlg&>(w);
        for (int r = 0; r < screen.list()->GetItemCount(); ++r) ClickRow(*screen.list(), r, false);
    });
    inspector.SetStep("elm::CRosterDlg", [](QWidget& w) {
        auto& roster = static_cast<CRosterDlg&>(w);
        if (roster.list()->GetItemCount() > 0) ClickRow(*roster.list(), 0, true);
    });
    inspector.SetStep("elm::CPlayerInfoDlg", [](QWidget& w) {
        for (const char* name : {"manage_player_button", "view_high_school_button"}) {
            auto* b = w.findChild<QPushButton*>(QString::fromLatin1(name));
            if (b != nullptr && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
        }
    });

    // New Game builds the first league through its own screen.
    {
        bool begun = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || begun || !modal->inherits("elm::CBeginNewGameDlg")) return;
            begun = true;
            for (QLineEdit* e : modal->findChildren<QLineEdit*>()) {
                if (e->text().isEmpty() && e->isEnabled()) QTest::keyClicks(e, QStringLiteral("Lee"));
            }
            QTest::keyClick(modal, Qt::Key_Return);
        });
        poll.start();
        frame().RunCommand(cmd::kNewGame);
        poll.stop();
        ASSERT_TRUE(begun);
        ASSERT_NE(shell.view().league(), nullptr);
    }

    std::set<int> run;
    // Puts the game back as the stage had it, after a command that moved the year on.
    std::function<void()> restore = [&] { LoadSavedGame(); };
    const auto run_enabled_commands = [&] {
        for (const CommandInfo& c : Commands()) {
            if (run.count(c.id) != 0 || !frame().HasHandler(c.id)) continue;
            // Commands that end or replace the game are run once every other screen is seen.
            if (c.id == cmd::kExit || c.id == cmd::kNewGame || c.id == cmd::kLoadGame ||
                c.id == cmd::kDeleteGame)
                continue;
            if (!frame().Action(c.id)->isEnabled()) continue;
            run.insert(c.id);
            inspector.Start(c.id);
            frame().RunCommand(c.id);
            QWhatsThis::leaveWhatsThisMode();
            Settle(20);
            inspector.Stop();
            // A command that moved the year on leaves the game where it was for the next one.
            if (c.rule == EnableRule::Stage2 || c.rule == EnableRule::Stage3 ||
                c.rule == EnableRule::Stage4 || c.rule == EnableRule::Stage5)
                restore();
        }
    };
    run_enabled_commands();
    // The first league is saved for the command line to carry on.
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    {
        QTimer poll;
        poll.setInterval(10);
        bool named = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* save = qobject_cast<CSaveGameDlg*>(QApplication::activeModalWidget());
            if (save == nullptr || named) return;
            named = true;
            QTest::mouseClick(save->ok_button(), Qt::LeftButton);
        });
        poll.start();
        frame().game_files().SaveAs();
        poll.stop();
        ASSERT_TRUE(named);
    }
    // Every game writes its log and box score, for the Season menu's two lists.
    Settings& settings = shell.view().settings();
    settings.options[GameOptions::SaveGameLogs] = 2;
    settings.options[GameOptions::SaveBoxScores] = 2;
    ASSERT_TRUE(
        WriteSettingsFile(settings, shell.folders.universe / kSettingsFileName, shell.view().output()));
    for (const Stage& stage : kStages) {
        if (*stage.cli == '\0') continue;
        Cli(stage.cli);
        LoadSavedGame();
        run_enabled_commands();
    }
    // Two states this run does not reach on its own: a coach with offers of a new post (the
    // coaching-hiring stage) and a sixth season. The game says it is there; the screens show
    // what it holds.
    restore = [&] {
        LoadSavedGame();
        shell.view().league()->header[CLeagueHeader::Stage] = 3;
        shell.view().StateChanged();
    };
    restore();
    run_enabled_commands();
    restore = [&] { LoadSavedGame(); };
    LoadSavedGame();
    std::vector<SeasonHistoryRecord>& history = shell.view().league()->season_history;
    while (history.size() < 6) history.push_back(history.back());
    shell.view().StateChanged();
    run_enabled_commands();
    for (const int id : {cmd::kNewGame, cmd::kLoadGame, cmd::kDeleteGame, cmd::kExit}) {
        run.insert(id);
        inspector.Start(id);
        frame().RunCommand(id);
        Settle(20);
        inspector.Stop();
    }

    // Every command of the table with a screen was reached in some stage of the year.
    std::string not_reached;
    for (const CommandInfo& c : Commands())
        if (frame().HasHandler(c.id) && run.count(c.id) == 0) not_reached += std::string(c.text) + "; ";
    EXPECT_TRUE(not_reached.empty()) << "never enabled: " << not_reached;

    const QRect screen = ScreenArea();
    QFile table(QStringLiteral("artifacts/fit_1024x768/sizes.txt"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_GT(inspector.seen().size(), 40u);
    for (const Seen& s : inspector.seen()) {
        const CommandInfo* c = FindCommand(s.command);
        const std::string where =
            (c != nullptr ? std::string(c->text) : std::to_string(s.command)) + ": " + s.name.toStdString();
        table.write(QStringLiteral("%1x%2\t%3\n")
                        .arg(s.frame.width())
                        .arg(s.frame.height())
                        .arg(QString::fromStdString(where))
                        .toUtf8());
        EXPECT_TRUE(screen.contains(s.frame)) << where << " at " << s.frame.x() << "," << s.frame.y()
                                              << " size " << s.frame.width() << "x" << s.frame.height();
        EXPECT_TRUE(s.outside.isEmpty())
            << where << ": buttons outside: " << s.outside.join(", ").toStdString();
        EXPECT_TRUE(s.bad_names.isEmpty()) << where << ": named " << s.bad_names.join(", ").toStdString();
    }
    for (const std::string cls : {"elm::CManagePlayerDlg", "elm::COffensePlanDlg", "elm::CDefensePlanDlg",
                                  "elm::CPlayerInfoDlg", "elm::CWeekDlg"})
        EXPECT_EQ(inspector.classes.count(cls), 1u) << cls << " was never opened";
}

// The e-mail and conference windows beside a main window on a 1024 x 768 screen: on the screen,
// apart, clear of its menu bar and status bar, and windows of their own, so that a click on the
// main window brings it in front of them.
TEST_F(EveryDialog, TheSideWindowsLeaveTheMainWindowsBarsClear) {
    Cli("new --first Ann --last Lee");
    LoadSavedGame();
    Settle(50);
    CElectronicMailWindow* mail = frame().screens().mail_window();
    CConferenceInfoWindow* conference = frame().screens().conference_window();
    ASSERT_TRUE(mail->isVisible());
    ASSERT_TRUE(conference->isVisible());
    const QRect screen = ScreenArea();
    const auto global = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRect menu = global(frame().menuBar());
    const QRect status = global(frame().statusBar());
    for (QWidget* side : {static_cast<QWidget*>(mail), static_cast<QWidget*>(conference)}) {
        const char* name = side->metaObject()->className();
        EXPECT_TRUE(screen.contains(side->frameGeometry())) << name;
        EXPECT_FALSE(side->frameGeometry().intersects(menu)) << name;
        EXPECT_FALSE(side->frameGeometry().intersects(status)) << name;
        EXPECT_TRUE(ButtonsOutside(side).isEmpty()) << name;
        EXPECT_EQ(side->parentWidget(), nullptr) << name;
        ASSERT_NE(side->windowHandle(), nullptr);
        EXPECT_EQ(side->windowHandle()->transientParent(), nullptr)
            << name << " is kept above the main window";
    }
    EXPECT_FALSE(mail->frameGeometry().intersects(conference->frameGeometry()));
    EXPECT_TRUE(screen.contains(frame().frameGeometry()));
    // The whole menu bar still shows on one line.
    EXPECT_GE(frame().menuBar()->width(), frame().menuBar()->sizeHint().width());

    // Closing the main window takes them away: nothing keeps the program running.
    test::WhenOpen<CExitProgramDlg>([](CExitProgramDlg& d) {
        QTest::mouseClick(d.Option(ExitChoice::ExitWithoutSaving), Qt::LeftButton);
        d.accept();
    });
    EXPECT_TRUE(frame().close());
    Settle(20);
    EXPECT_FALSE(mail->isVisible());
    EXPECT_FALSE(conference->isVisible());
}

// At 1024 x 768 the main window makes room for the side windows after a load. The status bar's
// longest prompt then never covers the year, stage and e-mail pane: that pane shows its text
// whole inside the window, what is drawn there is its own text, and the prompt keeps left of it.
TEST_F(EveryDialog, ALongPromptNeverCoversTheStatusPanes) {
    Cli("new --first Ann --last Lee");
    Cli("sim 00000001 --weeks 1");
    LoadSavedGame();
    Settle(50);
    QStatusBar& bar = *frame().statusBar();
    QLabel& message = *frame().message_pane();
    QLabel& stage = *frame().stage_pane();
    ASSERT_TRUE(stage.text().startsWith(QStringLiteral("Year: "))) << stage.text().toStdString();
    QAction* longest = nullptr;
    for (const CommandInfo& c : Commands()) {
        QAction* action = frame().Action(c.id);
        if (action != nullptr &&
            (longest == nullptr || message.fontMetrics().horizontalAdvance(action->statusTip()) >
                                       message.fontMetrics().horizontalAdvance(longest->statusTip())))
            longest = action;
    }
    ASSERT_NE(longest, nullptr);
    longest->showStatusText(&frame());
    Settle(20);
    EXPECT_EQ(message.text(), longest->statusTip());

    const QString what = QStringLiteral("main window %1 px wide, prompt \"%2\"")
                             .arg(frame().frameGeometry().width())
                             .arg(longest->statusTip());
    const QRect panes = bar.rect();
    EXPECT_TRUE(panes.contains(stage.geometry())) << what.toStdString();
    EXPECT_GE(stage.contentsRect().width(), stage.fontMetrics().horizontalAdvance(stage.text()))
        << what.toStdString();
    EXPECT_LE(message.geometry().right(), stage.geometry().left()) << what.toStdString();
    EXPECT_LE(frame().mapToGlobal(bar.geometry().topRight()).x(), frame().geometry().right() + 1);
    // The stage pane's text is drawn where it stands, and nothing of the prompt right of the
    // message pane: the columns between the two panes show no ink.
    const QImage shown = bar.grab().toImage();
    EXPECT_GT(test::InkOf(shown, stage.geometry()).contrast, 3.0) << what.toStdString();
    const QRect between(message.geometry().right() + 1, message.geometry().top(),
                        stage.geometry().left() + stage.margin() - message.geometry().right() - 1,
                        message.geometry().height());
    if (between.width() > 0) {
        EXPECT_LT(test::InkOf(shown, between).contrast, 1.5) << what.toStdString();
    }
    QDir().mkpath(QStringLiteral("artifacts/fit_1024x768"));
    bar.grab().save(QStringLiteral("artifacts/fit_1024x768/status_bar.png"));
}

// The first game loaded after the program starts, its school of 25 characters: the conference
// window comes up as wide as its texts, the player's own school whole.
TEST_F(EveryDialog, TheConferenceWindowShowsThePlayersSchoolWholeOnTheFirstLoad) {
    Cli("new --first Ann --last Lee --team 'University of Corrancrest'");
    LoadSavedGame();
    Settle(50);
    CConferenceInfoWindow* conference = frame().screens().conference_window();
    ASSERT_TRUE(conference->isVisible());
    EXPECT_GE(conference->width(), conference->sizeHint().width());
    EXPECT_TRUE(ScreenArea().contains(conference->frameGeometry()));
    EXPECT_FALSE(conference->frameGeometry().intersects(frame().screens().mail_window()->frameGeometry()));
    test::ExpectReadable(*conference, *conference->standings(), "Conference window, standings");
}

// The conference window over the widest names the game ships, after a week of results, on a
// 1024 x 768 screen: it widens to its texts within the room right of the main window, and its
// caption, every standings cell and every game line show whole.
TEST_F(EveryDialog, TheConferenceWindowWidensToItsTextsBesideTheMainWindow) {
    // A school of a conference split in two: its caption carries the division.
    Cli("new --first Ann --last Lee --team 'University of Yarrowdale'");
    Cli("sim 00000001 --weeks 1");
    LoadSavedGame();
    Settle(50);
    CConferenceInfoWindow* conference = frame().screens().conference_window();
    ASSERT_TRUE(conference->isVisible());
    test::GiveWidestNames(shell.view(), conference->font());
    shell.view().StateChanged();
    Settle(50);
    ASSERT_TRUE(conference->isVisible());

    const QRect screen = ScreenArea();
    const QRect outer = conference->frameGeometry();
    EXPECT_TRUE(screen.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width();
    EXPECT_FALSE(outer.intersects(frame().frameGeometry()));
    EXPECT_FALSE(outer.intersects(frame().screens().mail_window()->frameGeometry()));
    // The caption in a title bar's bold face, with room for the window's icon and buttons.
    QFont bold = conference->font();
    bold.setBold(true);
    EXPECT_GE(conference->width(), QFontMetrics(bold).horizontalAdvance(conference->windowTitle()) + 60)
        << conference->windowTitle().toStdString();
    EXPECT_TRUE(conference->windowTitle().startsWith(QString::fromStdString(
        test::WidestNames(shell.view().universe().conferences.names, conference->font(), 1).front())));
    EXPECT_TRUE(conference->windowTitle().contains(QStringLiteral(" - "))) << "a division";

    test::ExpectReadable(*conference, *conference->standings(), "Conference window, standings");
    for (CTarnList* games : {conference->results(), conference->coming()}) {
        test::ExpectReadable(*conference, *games, "Conference window, games", 12, false);
        // The lines scroll no way sideways: each must end inside the list.
        const QFontMetrics metrics(games->font());
        for (int r = 0; r < games->GetItemCount(); ++r)
            EXPECT_LE(games->CellWidth(metrics, r, 0), games->viewport()->width())
                << games->GetItemText(r, 0).toStdString();
    }
    QDir().mkpath(QStringLiteral("artifacts/fit_1024x768"));
    conference->grab().save(QStringLiteral("artifacts/fit_1024x768/conference_window.png"));
}

}  // namespace
}  // namespace elm

int main(int argc, char** argv) {
    // An offscreen screen of 1024 x 768 pixels.
    QTemporaryDir config_dir;
    const QString config = config_dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(QStringLiteral("{\"screens\": [{\"name\": \"fit\", \"x\": 0, \"y\": 0, \"width\": %1, "
                              "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                   .arg(elm::kScreen.width())
                   .arg(elm::kScreen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication app(argc, argv);
    // The pictures show the screens as the program draws them.
    elm::UseGameStyle();
    ::testing::InitGoogleTest(&argc, argv);
    // A dialog nobody answers fails the test that opened it within seconds; it never hangs the run.
    elm::test::InstallModalWatchdog();
    return RUN_ALL_TESTS();
}

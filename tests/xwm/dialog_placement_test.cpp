// Every screen of the main window's commands opened ten times on a real X server under a real
// window manager (Xvfb and openbox, started here), at 1024 x 768: each time the dialog's frame,
// title bar included, lies on the screen, centred on the window that opened it (or moved onto
// the screen as far as it fits). A dialog resized after it was shown but before the window
// manager framed it used to lose its title bar above the screen now and then; one whose first
// frame Qt read while the window manager was still building it went to the screen's corner.
// Coaching Performances leads on to a coach's Coaching Record by a double-click on a row, over
// a league one week into its season, so the coaches have records to list.
//
// Without Xvfb or openbox on the machine the tests are skipped with a message.

#include "ui/dialog_placement.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWhatsThis>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/football_view.h"
#include "app/game_screens.h"
#include "app/main_frame.h"
#include "screens/career/coach_list_dlgs.h"
#include "screens/season/week_dlg.h"
#include "shell/command_table.h"
#include "support/cli_run.h"
#include "support/long_names.h"
#include "support/main_window_shell.h"
#include "support/new_game_window.h"
#include "support/readable_list.h"
#include "support/virtual_keyboard.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"
#include "ui/saved_game_dlgs.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Why the tests cannot run here; empty when the X server and the window manager are up.
std::string g_skip;

constexpr int kTimes = 10;

void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Whether the window manager has framed the window and Qt knows the frame: just after the
// window manager takes a window Qt may read a frame of a pixel or two, borders of less than
// nothing, for a moment.
bool Framed(const QWidget& w) {
    if (w.frameGeometry() == w.geometry()) return false;
    const QRect outer = w.frameGeometry();
    const QRect inner = w.geometry();
    for (const int border : {inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom()})
        if (border < 0 || border > 64) return false;
    return true;
}

// What was seen of one dialog as it came up.
struct Opened {
    std::string where;
    std::string class_name;
    std::string opener_class;
    QRect frame;
    QRect opener;  // the frame of the window that opened it
    bool framed = false;
};

// Watches for modal dialogs while a command runs: waits for the window manager to frame each,
// notes where its frame lies, runs the step given for its class (which may open another), then
// closes it.
class Watcher : public QObject {
public:
    using Step = std::function<void(QWidget&)>;

    Watcher() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    void SetStep(const char* class_name, Step step) { steps_[class_name] = std::move(step); }
    void Label(std::string label) { label_ = std::move(label); }
    std::vector<Opened> opened;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || busy_.contains(modal)) return;
        if (modal != current_) {
            current_ = modal;
            clock_.start();
            framed_at_ = -1;
        }
        // The frame as the player sees it: once the window manager has framed the dialog and a
        // moment after, when any move of the dialog's own has been made.
        if (framed_at_ < 0 && Framed(*modal)) framed_at_ = clock_.elapsed();
        QWidget* opener = modal->parentWidget() != nullptr ? modal->parentWidget()->window() : nullptr;
        const bool settled = framed_at_ >= 0 && clock_.elapsed() - framed_at_ >= 250;
        if (!settled && clock_.elapsed() < 1500) return;
        Opened o;
        o.where = label_ + ": " + modal->metaObject()->className() + " \"" +
                  modal->windowTitle().toStdString() + "\"";
        o.class_name = modal->metaObject()->className();
        o.frame = modal->frameGeometry();
        o.framed = Framed(*modal);
        if (opener != nullptr && opener->isVisible()) {
            o.opener_class = opener->metaObject()->className();
            // The opener's frame; while Qt's reading of it is off, its inside with the borders
            // the window manager gives the dialog.
            if (Framed(*opener))
                o.opener = opener->frameGeometry();
            else if (o.framed)
                o.opener = opener->geometry().marginsAdded(QMargins(
                    modal->geometry().left() - o.frame.left(), modal->geometry().top() - o.frame.top(),
                    o.frame.right() - modal->geometry().right(),
                    o.frame.bottom() - modal->geometry().bottom()));
        }
        opened.push_back(o);
        current_ = nullptr;
        const auto step = steps_.find(modal->metaObject()->className());
        QPointer<QWidget> guard = modal;
        if (step != steps_.end()) {
            busy_.insert(modal);
            QTimer::singleShot(0, this, [this, guard, run = step->second] {
                if (guard) run(*guard);
                busy_.remove(guard.data());
                if (guard) Close(guard);
            });
            return;
        }
        Close(guard);
    }

    static void Close(const QPointer<QWidget>& modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
            dialog->reject();
            // A screen that may not be left without its answer goes on.
            if (modal && dialog->isVisible()) dialog->accept();
        }
        if (modal && modal->isVisible()) modal->close();
    }

    QTimer timer_;
    std::map<std::string, Step> steps_;
    std::string label_;
    QWidget* current_ = nullptr;
    QElapsedTimer clock_;
    qint64 framed_at_ = -1;
    QSet<QWidget*> busy_;
};

// A new game made by the command line, `weeks` of it played, saved where the shell's Load Game
// finds it.
void MakeSavedGame(test::Shell& shell, int weeks, const std::string& team = {}) {
    const fs::path home = shell.folders.universe.parent_path();
    const std::string choice = team.empty() ? std::string() : " --team '" + team + "'";
    const test::CliRun made = test::RunCli(
        "--home " + home.string() + " --seed 7 new --first Ann --last Lee" + choice, home / "err.txt");
    ASSERT_EQ(made.code, 0) << made.err;
    if (weeks > 0) {
        const test::CliRun played =
            test::RunCli("--home " + home.string() + " --seed 7 sim 00000001 --weeks " +
                             std::to_string(weeks) + " --no-logs",
                         home / "err.txt");
        ASSERT_EQ(played.code, 0) << played.err;
    }
    shell.view().view_state().saved_games_exist = true;
    shell.frame->UpdateCommandUI();
}

// Opens the first saved game through Load Game, as the player does.
void LoadFirstGame(test::Shell& shell) {
    bool picked = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* load = qobject_cast<CLoadGameDlg*>(QApplication::activeModalWidget());
        if (load == nullptr || picked) return;
        picked = true;
        load->list()->SelectRow(0);
        QTest::mouseClick(load->ok_button(), Qt::LeftButton);
    });
    poll.start();
    shell.frame->RunCommand(cmd::kLoadGame);
    ASSERT_TRUE(picked);
    ASSERT_NE(shell.view().league(), nullptr);
}

TEST(DialogPlacement, EveryCommandsDialogOpensWithItsWholeFrameOnTheScreen) {
    if (!g_skip.empty()) GTEST_SKIP() << g_skip;
    test::Shell shell{7};
    CMainFrame& frame = *shell.frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // A week played, so the coaches have records to list.
    MakeSavedGame(shell, 1);
    if (HasFatalFailure()) return;
    LoadFirstGame(shell);
    if (HasFatalFailure()) return;
    Settle(300);

    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    Watcher watcher;
    // Coaching Performances leads to a coach's Coaching Record by a double-click on a row.
    watcher.SetStep("elm::CCoachListDlg", [&watcher](QWidget& w) {
        CTarnList* list = w.findChild<CTarnList*>();
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->GetItemCount(), 0) << "no coach in the list";
        const QPoint at = list->visualRect(list->list_model().index(0, 0)).center();
        const std::size_t before = watcher.opened.size();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_GT(watcher.opened.size(), before)
            << "the double-click at " << at.x() << "," << at.y() << " opened nothing; current row "
            << list->currentIndex().row() << ", viewport " << list->viewport()->width() << "x"
            << list->viewport()->height() << ", active " << w.isActiveWindow();
    });

    std::vector<const CommandInfo*> commands;
    for (const CommandInfo& c : Commands()) {
        if (!frame.HasHandler(c.id) || !frame.Action(c.id)->isEnabled()) continue;
        // Those that would move the year on are left out: the game stays as it was loaded.
        if (c.rule == EnableRule::Stage2 || c.rule == EnableRule::Stage3 || c.rule == EnableRule::Stage4 ||
            c.rule == EnableRule::Stage5)
            continue;
        commands.push_back(&c);
    }
    ASSERT_GT(commands.size(), 30u);
    for (int time = 1; time <= kTimes; ++time) {
        for (const CommandInfo* c : commands) {
            watcher.Label(std::string(c->text) + " #" + std::to_string(time));
            frame.RunCommand(c->id);
            QWhatsThis::leaveWhatsThisMode();
        }
        ASSERT_NE(shell.view().league(), nullptr);
    }

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(watcher.opened.size(), static_cast<std::size_t>(30 * kTimes));
    int framed = 0;
    int records = 0;
    for (const Opened& o : watcher.opened) {
        if (o.class_name == "elm::CCoachingRecordDlg") {
            ++records;
            EXPECT_EQ(o.opener_class, "elm::CCoachListDlg") << o.where;
        }
        if (!o.framed) continue;  // the window manager was slow; nothing to see of its frame
        ++framed;
        EXPECT_GE(o.frame.top(), screen.top())
            << o.where << ": title bar above the screen, frame at " << o.frame.x() << "," << o.frame.y();
        if (o.frame.width() <= screen.width() && o.frame.height() <= screen.height()) {
            EXPECT_TRUE(screen.contains(o.frame))
                << o.where << ": frame " << o.frame.x() << "," << o.frame.y() << " " << o.frame.width() << "x"
                << o.frame.height() << " off the screen";
        }
        if (o.opener.isValid()) {
            // Centred on the opener, then moved onto the screen as far as it fits.
            QPoint centred = o.opener.center() - QPoint(o.frame.width() / 2 - 1, o.frame.height() / 2 - 1);
            centred.setX(
                std::max(screen.left(), std::min(centred.x(), screen.right() + 1 - o.frame.width())));
            centred.setY(
                std::max(screen.top(), std::min(centred.y(), screen.bottom() + 1 - o.frame.height())));
            EXPECT_LE((o.frame.topLeft() - centred).manhattanLength(), 4)
                << o.where << ": frame at " << o.frame.x() << "," << o.frame.y() << " " << o.frame.width()
                << "x" << o.frame.height() << ", centred on its opener (" << o.opener_class << " "
                << o.opener.x() << "," << o.opener.y() << " " << o.opener.width() << "x" << o.opener.height()
                << ") at " << centred.x() << "," << centred.y();
        }
    }
    // Every Coaching Performances opening led on to a Coaching Record by the double-click.
    EXPECT_EQ(records, kTimes);
    EXPECT_GT(framed * 2, static_cast<int>(watcher.opened.size())) << "most dialogs were never framed";
}

// Requests sent to the X server as another program would send them: here, a window the player
// moves. They reach the program through the server, behind whatever else it has queued for it.
class XServer {
public:
    XServer() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool ok() const { return xcb_connection_has_error(connection_) == 0; }

    // Asks the window manager to move `window`'s frame to `corner`, as a player's drag or a
    // pager does.
    void MoveFrame(xcb_window_t window, QPoint corner) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("_NET_MOVERESIZE_WINDOW");
        // North-west gravity (the frame's corner), x and y given, asked by the user.
        message.data.data32[0] = 1u | (1u << 8) | (1u << 9) | (2u << 12);
        message.data.data32[1] = static_cast<uint32_t>(corner.x());
        message.data.data32[2] = static_cast<uint32_t>(corner.y());
        xcb_send_event(connection_, 0, Root(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    xcb_connection_t* connection_;
};

// Counts the moves and resizes the two side windows go through.
class SideWindowMoves : public QObject {
public:
    SideWindowMoves(QWidget& mail, QWidget& conference) : mail_(mail), conference_(conference) {
        qApp->installEventFilter(this);
    }
    ~SideWindowMoves() override { qApp->removeEventFilter(this); }
    int mail = 0;
    int conference = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            if (watched == &mail_) ++mail;
            if (watched == &conference_) ++conference;
        }
        return false;
    }

private:
    QWidget& mail_;
    QWidget& conference_;
};

// Notes when the week dialog comes up, and closes it.
class WeekDialogWatch : public QObject {
public:
    WeekDialogWatch() { qApp->installEventFilter(this); }
    ~WeekDialogWatch() override { qApp->removeEventFilter(this); }
    QElapsedTimer clock;
    qint64 opened_at = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* week = qobject_cast<CWeekDlg*>(watched);
        if (week != nullptr && event->type() == QEvent::Show && opened_at < 0) {
            opened_at = clock.elapsed();
            QPointer<CWeekDlg> guard = week;
            QTimer::singleShot(100, week, [guard] {
                if (guard) guard->reject();
            });
        }
        return false;
    }
};

// A dialog is placed as it is shown, before the window manager frames it: its inside goes where
// the borders it is about to be given (its owner's, until it has its own) leave it, so that its
// frame, title bar included, comes centred on the owner from the first. Read at once, before the
// looks a moment later that would put a wrong first place right.
TEST(DialogPlacement, ADialogsFirstPlaceLeavesRoomForTheBordersItIsAboutToGet) {
    if (!g_skip.empty()) GTEST_SKIP() << g_skip;
    InstallDialogPlacement();
    QWidget owner;
    owner.resize(640, 480);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QElapsedTimer t;
    t.start();
    while (!Framed(owner) && t.elapsed() < 5000) Settle(20);
    ASSERT_TRUE(Framed(owner));
    Settle(300);
    const QRect outer = owner.frameGeometry(), inner = owner.geometry();
    const QMargins borders(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    ASSERT_GT(borders.top(), 0) << "the window manager gave no title bar";
    QDialog dialog(&owner);
    dialog.resize(300, 200);
    dialog.show();
    const QPoint corner =
        CentredFramePosition(dialog.size().grownBy(borders), outer, owner.screen()->availableGeometry());
    EXPECT_EQ(dialog.geometry().topLeft(), corner + QPoint(borders.left(), borders.top()));
    dialog.reject();
}

// The first game opened in a run brings the e-mail and conference windows up: each is placed
// once and then left alone, and the program takes the player's keys at once. Ctrl+G, pressed
// through the X server a moment after the load, opens the week dialog; over the five seconds
// after the load the two windows move and resize a handful of times, as the window manager
// frames them. They used to chase the window manager down the screen's edge for a minute.
TEST(SideWindowsUnderAWindowManager, TheFirstGameLoadedLeavesThemStillAndTheKeysLive) {
    if (!g_skip.empty()) GTEST_SKIP() << g_skip;
    test::VirtualKeyboard keyboard(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    if (!keyboard.ok()) GTEST_SKIP() << "no X test extension for the keyboard";
    test::Shell shell{7};
    CMainFrame& frame = *shell.frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Settle(300);
    MakeSavedGame(shell, 0);
    if (HasFatalFailure()) return;
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);

    SideWindowMoves moves(*frame.screens().mail_window(), *frame.screens().conference_window());
    WeekDialogWatch week;
    LoadFirstGame(shell);
    if (HasFatalFailure()) return;
    week.clock.start();
    ASSERT_TRUE(frame.screens().mail_window()->isVisible());
    ASSERT_TRUE(frame.screens().conference_window()->isVisible());
    // The player presses Ctrl+G a quarter second after the game opened, on the keyboard: the
    // key goes where the server sends the keyboard's input.
    bool pressed = false;
    while (week.clock.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!pressed && week.clock.elapsed() >= 250) {
            pressed = true;
            keyboard.Key('g', true);
        }
    }

    EXPECT_GE(week.opened_at, 0) << "Ctrl+G opened no week dialog in the 5 s after the load";
    if (week.opened_at >= 0) {
        std::cout << "[ measured ] Ctrl+G pressed 250 ms after the load opened the week dialog "
                  << week.opened_at - 250 << " ms later\n";
    }
    std::cout << "[ measured ] moves and resizes over 5 s: e-mail window " << moves.mail
              << ", conference window " << moves.conference << "\n";
    EXPECT_LE(moves.mail, 12);
    EXPECT_LE(moves.conference, 12);
}

// Picks a command from the menu bar with the mouse: its menu's title, then the item.
void ClickMenuItem(CMainFrame& frame, int command) {
    QAction* item = frame.Action(command);
    ASSERT_NE(item, nullptr);
    for (QAction* title : frame.menuBar()->actions()) {
        QMenu* menu = title->menu();
        if (menu == nullptr || !menu->actions().contains(item)) continue;
        QTest::mouseClick(frame.menuBar(), Qt::LeftButton, Qt::NoModifier,
                          frame.menuBar()->actionGeometry(title).center());
        QElapsedTimer t;
        t.start();
        while (!menu->isVisible() && t.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(menu->isVisible()) << "the menu " << title->text().toStdString() << " did not open";
        Settle(100);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
        Settle(50);
        return;
    }
    FAIL() << "no menu holds command " << command;
}

// Waits for the window manager to frame `w` and for its frame to stand still.
QRect SettledFrame(const QWidget& w) {
    QElapsedTimer t;
    t.start();
    QRect last;
    qint64 still_since = 0;
    while (t.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        const QRect now = Framed(w) ? w.frameGeometry() : QRect();
        if (now != last) {
            last = now;
            still_since = t.elapsed();
        } else if (last.isValid() && t.elapsed() - still_since >= 400) {
            break;
        }
    }
    return last;
}

std::string Text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The main window's title and menu bar, on the screen.
QRect TitleAndMenuBar(const CMainFrame& frame) {
    const QRect main = frame.frameGeometry();
    return {main.topLeft(), QPoint(main.right(), frame.menuBar()->mapToGlobal(QPoint(0, 0)).y() +
                                                     frame.menuBar()->height() - 1)};
}

// The two side windows' frames: whole on the screen, apart, clear of the main window's title
// and menu bar; the conference window as wide as its texts.
void ExpectApartAndClear(CMainFrame& frame, const QRect& mail_at, const QRect& conference_at) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect bars = TitleAndMenuBar(frame);
    for (const auto& [name, at] : {std::pair{"e-mail", mail_at}, std::pair{"conference", conference_at}}) {
        EXPECT_TRUE(available.contains(at))
            << name << " window at " << Text(at) << " off " << Text(available);
        EXPECT_FALSE(at.intersects(bars))
            << name << " window at " << Text(at) << " over the menu bar " << Text(bars);
    }
    EXPECT_FALSE(mail_at.intersects(conference_at))
        << "e-mail window " << Text(mail_at) << ", conference window " << Text(conference_at);
    const CConferenceInfoWindow& conference = *frame.screens().conference_window();
    EXPECT_GE(conference.width(), conference.sizeHint().width()) << "the conference window cuts its texts";
}

// A new game built from New Game brings the two windows up the same way, the welcome e-mail in
// its list: apart, on the screen, clear of the menu bar, and still.
TEST(SideWindowsUnderAWindowManager, ANewGameOpensThemApart) {
    if (!g_skip.empty()) GTEST_SKIP() << g_skip;
    test::Shell shell{7};
    CMainFrame& frame = *shell.frame;
    frame.game_files().SetChooser(std::make_unique<test::NewGameChooser>());
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Settle(300);
    SideWindowMoves moves(*frame.screens().mail_window(), *frame.screens().conference_window());
    frame.RunCommand(cmd::kNewGame);
    ASSERT_NE(shell.view().league(), nullptr);
    const QRect mail_at = SettledFrame(*frame.screens().mail_window());
    const QRect conference_at = SettledFrame(*frame.screens().conference_window());
    ASSERT_TRUE(mail_at.isValid());
    ASSERT_TRUE(conference_at.isValid());
    EXPECT_GT(frame.screens().mail_window()->list()->GetItemCount(), 0) << "no welcome e-mail";
    ExpectApartAndClear(frame, mail_at, conference_at);
    Settle(2000);
    EXPECT_EQ(frame.screens().mail_window()->frameGeometry(), mail_at);
    EXPECT_EQ(frame.screens().conference_window()->frameGeometry(), conference_at);
    EXPECT_LE(moves.mail, 12);
    EXPECT_LE(moves.conference, 12);
    QDir().mkpath(QStringLiteral("artifacts"));
    frame.screen()->grabWindow(0).save(QStringLiteral("artifacts/side_windows_new_game.png"));
}

// The first game loaded after the start, its school named in 25 characters: the conference
// window comes up as wide as its texts, the player's own school whole, without a hide and show.
TEST(SideWindowsUnderAWindowManager, TheFirstLoadShowsThePlayersSchoolWhole) {
    if (!g_skip.empty()) GTEST_SKIP() << g_skip;
    test::Shell shell{7};
    CMainFrame& frame = *shell.frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Settle(300);
    MakeSavedGame(shell, 0, "University of Corrancrest");
    if (HasFatalFailure()) return;
    LoadFirstGame(shell);
    if (HasFatalFailure()) return;
    CConferenceInfoWindow& conference = *frame.screens().conference_window();
    const QRect at = SettledFrame(conference);
    ASSERT_TRUE(at.isValid());
    std::cout << "[ measured ] on the first load the conference window asks " << conference.sizeHint().width()
              << " px and stands at " << Text(at) << "\n";
    EXPECT_GE(conference.width(), conference.sizeHint().width()) << "the conference window cuts its texts";
    test::ExpectReadable(conference, *conference.standings(), "Conference window, standings");
}

// Where the two side windows stand on a 1024 x 768 screen: beside the main window, apart, whole
// on the screen, clear of the main window's title and menu bar, the conference window as wide as
// its texts. Hidden and shown again from the View menu, each comes back where it was; one the
// player moved stays where he put it, and comes back there.
TEST(SideWindowsUnderAWindowManager, ApartOnTheScreenAndBackWhereTheyWere) {
    if (!g_skip.empty()) GTEST_SKIP() << g_skip;
    XServer x;
    ASSERT_TRUE(x.ok());
    test::Shell shell{7};
    CMainFrame& frame = *shell.frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Settle(300);
    MakeSavedGame(shell, 1);
    if (HasFatalFailure()) return;
    LoadFirstGame(shell);
    if (HasFatalFailure()) return;
    CElectronicMailWindow& mail = *frame.screens().mail_window();
    CConferenceInfoWindow& conference = *frame.screens().conference_window();
    const QRect mail_at = SettledFrame(mail);
    const QRect conference_at = SettledFrame(conference);
    ASSERT_TRUE(mail_at.isValid());
    ASSERT_TRUE(conference_at.isValid());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect bars = TitleAndMenuBar(frame);
    ExpectApartAndClear(frame, mail_at, conference_at);
    QDir().mkpath(QStringLiteral("artifacts"));
    frame.screen()->grabWindow(0).save(QStringLiteral("artifacts/side_windows_1024x768.png"));

    // Hidden and shown again from the View menu: back where it was.
    for (const auto& [command, window, at] :
         {std::tuple{cmd::kViewEmail, static_cast<QWidget*>(&mail), mail_at},
          std::tuple{cmd::kViewConference, static_cast<QWidget*>(&conference), conference_at}}) {
        ClickMenuItem(frame, command);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(window->isVisible());
        ClickMenuItem(frame, command);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(window->isVisible());
        const QRect back = SettledFrame(*window);
        EXPECT_LE((back.topLeft() - at.topLeft()).manhattanLength(), 2)
            << window->metaObject()->className() << " back at " << Text(back) << ", was at " << Text(at);
    }

    // The widest names the game ships: the conference window widens toward the room there is,
    // its texts whole, still on the screen and clear of the e-mail window.
    test::GiveWidestNames(shell.view(), QApplication::font());
    shell.view().StateChanged();
    const QRect wide = SettledFrame(conference);
    std::cout << "[ measured ] with the widest names the conference window asks "
              << conference.sizeHint().width() << " px and stands at " << Text(wide) << "\n";
    EXPECT_GE(conference.width(), conference.sizeHint().width())
        << "the conference window cuts the widest names";
    EXPECT_TRUE(available.contains(wide)) << Text(wide);
    EXPECT_FALSE(wide.intersects(mail.frameGeometry()))
        << Text(wide) << " over " << Text(mail.frameGeometry());
    EXPECT_FALSE(wide.intersects(bars)) << Text(wide);
    frame.screen()->grabWindow(0).save(QStringLiteral("artifacts/side_windows_widest_names.png"));

    // The player moves the e-mail window: it stays there, and comes back there.
    const QPoint put(available.left() + 30, available.top() + 90);
    x.MoveFrame(static_cast<xcb_window_t>(mail.winId()), put);
    const QRect moved = SettledFrame(mail);
    EXPECT_LE((moved.topLeft() - put).manhattanLength(), 2) << "moved to " << Text(moved);
    Settle(1500);
    EXPECT_LE((mail.frameGeometry().topLeft() - put).manhattanLength(), 2)
        << "the e-mail window left the player's place for " << Text(mail.frameGeometry());
    ClickMenuItem(frame, cmd::kViewEmail);
    if (HasFatalFailure()) return;
    ClickMenuItem(frame, cmd::kViewEmail);
    if (HasFatalFailure()) return;
    const QRect back = SettledFrame(mail);
    EXPECT_LE((back.topLeft() - put).manhattanLength(), 2) << "back at " << Text(back);
}

}  // namespace
}  // namespace elm

namespace {

namespace fs = std::filesystem;

// An X server and a window manager of the test's own, ended with it.
struct Desktop {
    QProcess server;
    QProcess manager;
    ~Desktop() {
        for (QProcess* p : {&manager, &server}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(2000)) p->kill();
            p->waitForFinished(1000);
        }
    }

    // The display name once both run; empty with the reason in `why` otherwise.
    std::string Start(std::string& why) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            why = "needs Xvfb and openbox on the PATH (scripts/deps.sh installs them)";
            return {};
        }
        int n = 90 + static_cast<int>(::getpid() % 100);
        for (int tries = 0; tries < 100 && fs::exists("/tmp/.X" + std::to_string(n) + "-lock"); ++tries) ++n;
        const std::string display = ":" + std::to_string(n);
        server.setStandardOutputFile(QProcess::nullDevice());
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(xvfb,
                     {QString::fromStdString(display), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(n);
        QElapsedTimer t;
        t.start();
        while (!fs::exists(socket) && t.elapsed() < 10000 && server.state() != QProcess::NotRunning)
            QThread::msleep(20);
        if (!fs::exists(socket)) {
            why = "Xvfb did not start";
            return {};
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
        manager.setProcessEnvironment(env);
        manager.setStandardOutputFile(QProcess::nullDevice());
        manager.setStandardErrorFile(QProcess::nullDevice());
        manager.start(openbox, {QStringLiteral("--sm-disable")});
        if (!manager.waitForStarted(5000)) {
            why = "openbox did not start";
            return {};
        }
        return display;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Desktop desktop;
    std::string why;
    const std::string display = desktop.Start(why);
    if (display.empty()) {
        elm::g_skip = why;
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", display.c_str());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    if (!display.empty()) {
        // The window manager is up once it frames a window.
        QWidget probe;
        probe.resize(100, 100);
        probe.show();
        QElapsedTimer t;
        t.start();
        while (probe.frameGeometry() == probe.geometry() && t.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            // A window mapped before the window manager took over is framed when shown again.
            if (t.elapsed() > 1000 && probe.isVisible() && probe.frameGeometry() == probe.geometry()) {
                probe.hide();
                probe.show();
            }
        }
        if (probe.frameGeometry() == probe.geometry()) elm::g_skip = "openbox framed no window";
    }
    return RUN_ALL_TESTS();
}

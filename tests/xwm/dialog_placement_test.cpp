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

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWhatsThis>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "career/dialogs/coach_list_dlgs.h"
#include "shell/command_table.h"
#include "support/cli_run.h"
#include "support/main_window_shell.h"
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

TEST(DialogPlacement, EveryCommandsDialogOpensWithItsWholeFrameOnTheScreen) {
    if (!g_skip.empty()) GTEST_SKIP() << g_skip;
    test::Shell shell{7};
    CMainFrame& frame = *shell.frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // A new game made by the command line, opened through Load Game as the player does.
    const fs::path home = shell.folders.universe.parent_path();
    const test::CliRun made =
        test::RunCli("--home " + home.string() + " --seed 7 new --first Ann --last Lee", home / "err.txt");
    ASSERT_EQ(made.code, 0) << made.err;
    // A week played, so the coaches have records to list.
    const test::CliRun played = test::RunCli(
        "--home " + home.string() + " --seed 7 sim 00000001 --weeks 1 --no-logs", home / "err.txt");
    ASSERT_EQ(played.code, 0) << played.err;
    shell.view().view_state().saved_games_exist = true;
    frame.UpdateCommandUI();
    {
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
        frame.RunCommand(cmd::kLoadGame);
        ASSERT_TRUE(picked);
        ASSERT_NE(shell.view().league(), nullptr);
    }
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

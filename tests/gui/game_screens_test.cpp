/*
 * Drives the game-day screens without a player. The live game window is stepped by calling OnTimer
 * directly, so tests can check how the speed slider sets the timer, how pause works, how exit is
 * handled during play, and what is saved. The box score viewer is checked against its tab stops,
 * both through cursor positions and through the grabbed picture. The choosers read index files
 * written into a temporary folder and open the viewer through a replaceable callback. The instant
 * replay pictures and the main window's commands are also checked, and every failure message goes
 * through a scripted prompt that records what was asked.
 */
#include <gtest/gtest.h>

// The game fixtures first: Qt defines "slots" as a keyword, and they use it as a name.
// clang-format off
#include "sim/game_harness.h"
#include "sim/game_text_fixture.h"
// clang-format on

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "screens/sim/choose_game_text_dlg.h"
#include "screens/sim/game_dlg.h"
#include "screens/sim/game_text_dlg.h"
#include "screens/sim/instant_replay_dlg.h"
#include "shell/command_table.h"
#include "support/game_day_inputs.h"
#include "support/readable_list.h"
#include "support/shipped_files.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// A light scheme of six colours shared by every screen here; the stripe test below needs colours 0
// and 1 to differ, and it checks that they do.
CColorScheme Scheme() {
    CColorScheme s;
    s.colors = {Rgb(255, 255, 191), Rgb(255, 255, 223), Rgb(255, 255, 223),
                Rgb(255, 255, 207), Rgb(0, 0, 159),     Rgb(159, 223, 223)};
    return s;
}

// Each test gets a fresh temporary folder for the game's files and a fresh harness holding the
// league, engine and recording prompt.
class GameWindow : public ::testing::Test {
protected:
    // The folder can fail to be created; stopping here keeps later file writes from going
    // somewhere unexpected.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    fs::path Folder() const { return fs::path(dir_.path().toStdString()); }
    QTemporaryDir dir_;
    CColorScheme scheme_ = Scheme();
    simtest::GameHarness<LcgRandom> h_;
};

// The speed slider maps to the timer interval: 3 gives 1500 ms, 0 gives 100, 10 gives 5000 and 2
// gives 1000. Each slider change is followed by a tick or a resume before the interval is checked,
// and the interval is also copied into the game state's TimerInterval.
TEST_F(GameWindow, CaptionSpeedAndPause) {
    CGameDlg dlg(h_.league, h_.engine, h_.prompt, test::GameDayInputsFor(Folder(), true), scheme_);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Visiting State at Home College"));
    EXPECT_TRUE(dlg.timer().isActive());
    EXPECT_EQ(dlg.timer().interval(), 1500);
    EXPECT_EQ(dlg.speed_slider()->value(), 3);
    EXPECT_TRUE(dlg.emergency_button()->isHidden());

    // The first tick after setting speed 0 plays the opening kickoff, so the play box must start
    // with the weather line.
    dlg.speed_slider()->setValue(0);
    dlg.OnTimer();
    // The weather and the toss come with the opening kickoff.
    EXPECT_TRUE(dlg.play_box()->toPlainText().startsWith(QStringLiteral("\nWeather: 60 degrees, fair.\n")));
    EXPECT_EQ(dlg.timer().interval(), 100);
    EXPECT_EQ(dlg.game().state().TimerInterval, 100);
    dlg.speed_slider()->setValue(10);
    dlg.OnTimer();
    EXPECT_EQ(dlg.timer().interval(), 5000);

    // Pausing stops the timer. Resuming uses the slider value chosen while paused, so 2 gives 1000
    // ms, not the 5000 ms in force before the pause.
    dlg.OnPause();
    EXPECT_EQ(dlg.pause_button()->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(dlg.timer().isActive());
    dlg.speed_slider()->setValue(2);
    dlg.OnPause();
    EXPECT_EQ(dlg.pause_button()->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(dlg.timer().isActive());
    EXPECT_EQ(dlg.timer().interval(), 1000);
}

// Exiting in mid-game asks once, disables Exit and sets StopRequested, but leaves the window open.
// Closing it again is ignored. The window hides only when the game finishes, and the dialog then
// reports Rejected.
TEST_F(GameWindow, ExitDuringPlayAsksAndTheGameStillFinishes) {
    GameDayInputs in = test::GameDayInputsFor(Folder() / "watched", true);
    fs::create_directories(in.folder);
    // With auto close off, the window waits at the end of play instead of closing itself, so
    // exiting is the only way out.
    in.setup.auto_close = false;
    CGameDlg dlg(h_.league, h_.engine, h_.prompt, in, scheme_);
    dlg.show();
    // Twenty ticks put the game well past the kickoff, so OnOK falls into the asking path rather
    // than ending a game that has not started.
    for (int i = 0; i < 20; ++i) dlg.OnTimer();
    dlg.OnOK();
    ASSERT_EQ(h_.prompt.asked().size(), 1u);
    EXPECT_EQ(h_.prompt.asked()[0].text, "Simulation will be halted after the current game completes.");
    EXPECT_EQ(h_.prompt.asked()[0].caption, "Exit Simulation");
    EXPECT_FALSE(dlg.exit_button()->isEnabled());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.game().state().StopRequested, 1);
    // Closing the window again does not end it early either.
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    int ticks = 0;
    while (dlg.isVisible() && ticks++ < 5000) dlg.OnTimer();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.game().state().GameFinished, 1);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    // The same seeded game unwatched: same score, same files.
    simtest::GameHarness<LcgRandom> other;
    GameDayInputs plain = test::GameDayInputsFor(Folder() / "unwatched", false);
    fs::create_directories(plain.folder);
    const GameDayResult result =
        PlayGameDay(other.league, other.engine, other.prompt, plain, scheme_, nullptr);
    EXPECT_EQ(result.score[0], dlg.game().state().Score[0]);
    EXPECT_EQ(result.score[1], dlg.game().state().Score[1]);
    // The game log (.flg) and box score (.fbx) are named by number. The same names are read from
    // the watched and unwatched folders, and ReadGameText returns empty if a file is missing.
    for (const char* name : {"00000042.flg", "00000007.fbx"}) {
        const auto a = ReadGameText(in.folder / name);
        const auto b = ReadGameText(plain.folder / name);
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(*a, *b) << name;
    }
}

// Setting timer_interval to 100 before construction starts the slider at 0. qWait runs the event
// loop for 450 ms, so the real timer fires several times and the kickoff is played without any
// direct OnTimer call.
TEST_F(GameWindow, TheTimerAdvancesTheGame) {
    GameDayInputs in = test::GameDayInputsFor(Folder(), true);
    in.setup.timer_interval = 100;
    CGameDlg dlg(h_.league, h_.engine, h_.prompt, in, scheme_);
    EXPECT_EQ(dlg.speed_slider()->value(), 0);
    EXPECT_EQ(dlg.game().state().GameStep, StepNotStarted);
    QTest::qWait(450);
    EXPECT_NE(dlg.game().state().GameStep, StepNotStarted);
    EXPECT_EQ(dlg.game().state().FirstKickDone, 1);
    EXPECT_FALSE(dlg.play_box()->toPlainText().isEmpty());
}

// With the default inputs, auto close is on. Ticking until GameFinished hides the window by
// itself, stops the timer, disables Pause and asks nothing.
TEST_F(GameWindow, AutoCloseEndsTheWindowAtTheFinishAndPauseIsOff) {
    CGameDlg dlg(h_.league, h_.engine, h_.prompt, test::GameDayInputsFor(Folder(), true), scheme_);
    dlg.show();
    int ticks = 0;
    while (dlg.game().state().GameFinished == 0 && ticks++ < 5000) dlg.OnTimer();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.timer().isActive());
    EXPECT_FALSE(dlg.pause_button()->isEnabled());
    EXPECT_TRUE(h_.prompt.asked().empty());
}

TEST_F(GameWindow, ScoreboardScreenshotMidGame) {
    CGameDlg dlg(h_.league, h_.engine, h_.prompt, test::GameDayInputsFor(Folder(), true), scheme_);
    dlg.show();
    // Into the second quarter with the clock running.
    const GameState& s = dlg.game().state();
    // The loop ticks until the second quarter has under 12 minutes left. It is capped at 1000
    // ticks and at the end of the game, so the Period check after it reports a failure instead of
    // looping forever.
    for (int i = 0; i < 1000 && !(s.Period == 2 && s.ClockMinutes < 12) && s.GameFinished == 0; ++i)
        dlg.OnTimer();
    EXPECT_EQ(s.Period, 2);
    // Events are processed before grabbing so the scoreboard shows the latest state; its fixed
    // size of 538 x 222 is checked as well.
    QApplication::processEvents();
    const QImage board = dlg.scoreboard()->grab().toImage();
    EXPECT_EQ(board.size(), QSize(538, 222));
    const QImage window = dlg.grab().toImage();
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(board.save(QStringLiteral("artifacts/scoreboard_midgame.png")));
    EXPECT_TRUE(window.save(QStringLiteral("artifacts/game_window_midgame.png")));
    EXPECT_FALSE(dlg.play_box()->toPlainText().isEmpty());
    // Saved text ends lines with CR LF; the play box must show plain newlines only.
    EXPECT_FALSE(dlg.play_box()->toPlainText().contains(QLatin1Char('\r')));
}

// Dark pixels in a column of an image between two rows: text drawn there.
int InkInColumn(const QImage& image, int x, int top, int bottom) {
    // Counts pixels with a gray level under 160 in the given column. An x outside the image counts
    // as 0 and the rows are clamped, so probes past the edge of a narrow window read as blank.
    int ink = 0;
    if (x < 0 || x >= image.width()) return 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y)
        if (qGray(image.pixel(x, y)) < 160) ++ink;
    return ink;
}

// The box score of a played game in the viewer: every column starts at its tab stop (3a, 4a, ...
// from the box's designed width and the font), whatever size the window has, and the grabbed
// picture shows the numbers apart: blank just left of each stop, ink right of it.
TEST_F(GameWindow, ABoxScoreShowsItsColumnsAtTheTabStops) {
    // Plays an unwatched game to write the box score, then opens the viewer at three sizes.
    // Tab-separated fields must start at the 12 stops whatever the window width, and the picture
    // must show blank just left of each stop and ink just right of it.
    QDir().mkpath(QStringLiteral("artifacts"));
    const GameDayInputs in = test::GameDayInputsFor(Folder(), false);
    PlayGameDay(h_.league, h_.engine, h_.prompt, in, scheme_, nullptr);
    ScriptedPrompt prompt;
    for (const QSize size : {QSize(640, 480), QSize(420, 300), QSize(1000, 700)}) {
        CGameTextDlg viewer(Folder() / "00000007.fbx", QStringLiteral("Box"), scheme_, prompt);
        viewer.resize(size);
        ASSERT_TRUE(viewer.OnInitDialog());
        viewer.show();
        QApplication::processEvents();
        QPlainTextEdit* box = viewer.text_box();
        const std::vector<double> stops = GameTextTabPixels(box->fontMetrics().averageCharWidth());
        ASSERT_EQ(stops.size(), 12u);
        // Stops are measured from the left edge of the text, so the viewport margin and frame do
        // not count.
        const int left = box->cursorRect(QTextCursor(box->document()->firstBlock())).left();
        int checked_fields = 0;
        for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
            const QStringList fields = block.text().split(QLatin1Char('\t'));
            // Lines without a tab, or whose first field is long enough to pass the first stop, are
            // left out, because their second field is pushed to a later stop.
            if (fields.size() < 2 || fields[0].size() > 24) continue;  // a long school name may pass 3a
            int offset = 0;
            // Field k starts after the k-1 fields and tabs before it, and belongs at stop k-1. For
            // example, in "Rushing\t12\t45" field 1 starts at offset 8 at stop 0, and field 2 at
            // offset 11 at stop 1. Empty fields from doubled tabs advance the offset but are not
            // checked.
            for (int k = 0; k < fields.size(); ++k) {
                if (k > 0 && !fields[k].isEmpty()) {
                    QTextCursor c(block);
                    c.setPosition(block.position() + offset);
                    EXPECT_NEAR(box->cursorRect(c).left() - left, stops[static_cast<std::size_t>(k - 1)], 1.0)
                        << block.text().toStdString() << " field " << k;
                    ++checked_fields;
                }
                offset += static_cast<int>(fields[k].size()) + 1;
            }
        }
        // More than 100 fields must be checked, so the box score really exercises the stops and
        // does not pass with nothing to check.
        EXPECT_GT(checked_fields, 100);

        // The rushing table on the screen: scroll it into view and look at the picture.
        const QTextBlock table =
            box->document()->find(QRegularExpression(QStringLiteral("^Rushing\t"))).block();
        ASSERT_TRUE(table.isValid());
        QTextCursor at(table);
        box->setTextCursor(at);
        box->centerCursor();
        QApplication::processEvents();
        const QRect head = box->cursorRect(at);
        int rows = 0;
        // The table runs for as long as the following lines contain tabs; its height in pixels is
        // the number of rows times the line height.
        for (QTextBlock b = table; b.isValid() && b.text().contains(QLatin1Char('\t')); b = b.next()) ++rows;
        ASSERT_GE(rows, 2);
        const QImage picture = box->viewport()->grab().toImage();
        if (size == QSize(640, 480)) picture.save(QStringLiteral("artifacts/box_score_columns.png"));
        const int top = head.top(), bottom = head.top() + rows * head.height();
        for (int k = 1; k <= 7; ++k) {  // the stops of Att, Yards, Avg, Long, TD, Stufd, Sackd
            const int x = head.left() + static_cast<int>(stops[static_cast<std::size_t>(k)]);
            // At 420 px wide, the later stops can fall past the viewport, so checking stops at the
            // first one without six pixels of room.
            if (x + 6 >= picture.width()) break;
            // Two pixels left of the stop must be empty, so the previous column's text does not
            // reach this one; within the six pixels from one before the stop, some ink must show.
            EXPECT_EQ(InkInColumn(picture, x - 2, top, bottom), 0) << "text runs over stop " << k;
            int ink = 0;
            for (int dx = -1; dx < 6; ++dx) ink += InkInColumn(picture, x + dx, top, bottom);
            EXPECT_GT(ink, 0) << "no column at stop " << k;
        }
    }
}

// Each test has its own temporary folder, plus one prompt that records every message shown during
// the test, so counts add up across dialogs.
class Choosers : public ::testing::Test {
protected:
    fs::path Folder() const { return fs::path(dir_.path().toStdString()); }
    QTemporaryDir dir_;
    CColorScheme scheme_ = Scheme();
    ScriptedPrompt prompt_;
};

// The index is written oldest to newest. The chooser lists it newest first, and OnReverse flips
// the order. The second pass builds a new dialog, which must again start newest first instead of
// keeping the reversed order.
TEST_F(Choosers, ListNewestFirstAndOpenTheViewerOnADoubleClick) {
    simtest::WriteGameTextIndex(
        Folder() / "k.fbo", kBoxScoreIndexTag,
        {{"00000001", "Week 1 box"}, {"00000002", "Week 2 box"}, {"00000003", "Week 3 box"}});
    for (int pass = 0; pass < 2; ++pass) {  // a second opening starts newest first again
        CChooseBoxScoreDlg dlg(Folder() / "k.fbo", Folder(), scheme_, prompt_);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Choose Box Score"));
        ASSERT_TRUE(dlg.OnInitDialog());
        ASSERT_EQ(dlg.list()->GetItemCount(), 3);
        EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("Week 3 box"));
        EXPECT_EQ(dlg.list()->GetItemText(0, 1), QStringLiteral("00000003"));
        dlg.OnReverse();
        EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("Week 1 box"));

        fs::path opened;
        QString caption;
        // The callback replaces the viewer, so the test sees the path the chooser builds: the
        // folder, the entry's number and ".fbx".
        dlg.open_viewer = [&](const fs::path& p, const QString& c) {
            opened = p;
            caption = c;
        };
        dlg.OnOpenEntry();  // nothing selected: nothing happens
        EXPECT_TRUE(opened.empty());
        // After the reversal, row 1 is Week 2, so its number opens 00000002.fbx.
        dlg.list()->SelectRow(1);
        dlg.OnOpenEntry();
        EXPECT_EQ(opened, Folder() / "00000002.fbx");
        EXPECT_EQ(caption, QStringLiteral("Week 2 box"));
        // A real double click on the first row opens the newest game.
        dlg.OnReverse();
        dlg.show();
        QApplication::processEvents();
        const QRect first = dlg.list()->visualRect(dlg.list()->list_model().index(0, 0));
        QTest::mouseClick(dlg.list()->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(dlg.list()->viewport(), Qt::LeftButton, {}, first.center());
        EXPECT_EQ(opened, Folder() / "00000003.fbx");
        EXPECT_EQ(caption, QStringLiteral("Week 3 box"));
    }
    EXPECT_TRUE(prompt_.asked().empty());
}

// An index with no entries opens empty without a message. An index written with the box score tag
// is refused by the log chooser: exec returns Rejected after one load error message.
TEST_F(Choosers, EmptyIndexAndDamagedIndex) {
    simtest::WriteGameTextIndex(Folder() / "k.flo", kGameLogIndexTag, {});
    CChooseLogFileDlg empty(Folder() / "k.flo", Folder(), scheme_, prompt_);
    EXPECT_EQ(empty.windowTitle(), QStringLiteral("Choose Log File"));
    ASSERT_TRUE(empty.OnInitDialog());
    EXPECT_EQ(empty.list()->GetItemCount(), 0);

    simtest::WriteGameTextIndex(Folder() / "bad.flo", kBoxScoreIndexTag, {{"00000001", "x"}});
    CChooseLogFileDlg bad(Folder() / "bad.flo", Folder(), scheme_, prompt_);
    EXPECT_EQ(bad.exec(), QDialog::Rejected);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, "Unable to load game log manager data file. Saved game is corrupted.");
    EXPECT_EQ(prompt_.asked()[0].caption, "Game Load Error");
}

// The viewer turns CR LF into newlines, is read-only, and sets the same 12 tab stops that the box
// score test measures.
TEST_F(Choosers, ViewerShowsTheTextAndReportsAMissingFile) {
    simtest::WriteBytes(Folder() / "00000002.fbx", "Box Score: A at B\r\nFirst Downs\t\t12\t\t9\r\n");
    CGameTextDlg viewer(Folder() / "00000002.fbx", QStringLiteral("Week 2 box"), scheme_, prompt_);
    ASSERT_TRUE(viewer.OnInitDialog());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Week 2 box"));
    EXPECT_EQ(viewer.text_box()->toPlainText(),
              QStringLiteral("Box Score: A at B\nFirst Downs\t\t12\t\t9\n"));
    EXPECT_TRUE(viewer.text_box()->isReadOnly());
    EXPECT_EQ(viewer.text_box()->document()->defaultTextOption().tabs().size(), 12);
    QPdfWriter pdf(QString::fromStdString((Folder() / "print.pdf").string()));
    EXPECT_TRUE(viewer.PrintTo(pdf));
    EXPECT_TRUE(prompt_.asked().empty());

    CGameTextDlg missing(Folder() / "00000009.flg", QStringLiteral("Gone"), scheme_, prompt_);
    EXPECT_EQ(missing.exec(), QDialog::Rejected);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, "Unable to load file. Saved game is missing.");
    EXPECT_EQ(prompt_.asked()[0].caption, "Game Load Error");
    // Printing a file that went away after opening: the message, nothing printed.
    fs::remove(Folder() / "00000002.fbx");
    QPdfWriter pdf2(QString::fromStdString((Folder() / "print2.pdf").string()));
    EXPECT_FALSE(viewer.PrintTo(pdf2));
    EXPECT_EQ(prompt_.asked().size(), 2u);
}

// The install folder does not exist, yet the replay screen still draws its pictures. Each press
// lights its own lamp and turns the previous one off, and pressing 1 several more times moves on
// to another caption.
TEST(InstantReplayScreen, CaptionsLampsAndPictures) {
    const CColorScheme scheme = Scheme();
    CInstantReplayDlg dlg("/nonexistent-install", scheme);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Instant Replay"));
    EXPECT_TRUE(dlg.caption_label()->text().isEmpty());
    EXPECT_EQ(dlg.lamp(0)->state, CTarnBtn::Lit);
    QTest::mouseClick(dlg.button(1), Qt::LeftButton);
    EXPECT_EQ(dlg.caption_label()->text(), QStringLiteral("This is a very lovely yardage marker."));
    EXPECT_EQ(dlg.lamp(1)->state, CTarnBtn::Lit);
    EXPECT_EQ(dlg.lamp(0)->state, CTarnBtn::Normal);
    dlg.Press(1);
    dlg.Press(1);
    dlg.Press(1);
    EXPECT_TRUE(
        dlg.caption_label()->text().startsWith(QStringLiteral("I'm afraid this simple camera system")));
    dlg.Press(2);
    const QImage zoom = dlg.picture_label()->pixmap().toImage();
    // Button 6 changes the caption, but lamp 2 stays lit and the 200 x 200 picture stays the one
    // shown after pressing 2.
    dlg.Press(6);
    EXPECT_EQ(dlg.caption_label()->text(),
              QStringLiteral("The camera moves up at an almost imperceptibly slow speed."));
    EXPECT_EQ(dlg.lamp(2)->state, CTarnBtn::Lit);
    EXPECT_EQ(dlg.picture_label()->pixmap().toImage(), zoom);
    EXPECT_EQ(zoom.size(), QSize(200, 200));
    EXPECT_NE(ReplayPicture("/nonexistent-install", 0), ReplayPicture("/nonexistent-install", 1));
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral("artifacts/instant_replay.png")));
}

// Every camera shows the whole orange marker inside its picture, and the closest one the
// caterpillar on it as well.
TEST(InstantReplayScreen, EveryCameraKeepsTheMarkerInsideThePicture) {
    QDir().mkpath(QStringLiteral("artifacts"));
    for (int camera = 0; camera < InstantReplay::kCameras; ++camera) {
        const QImage picture = ReplayPicture("/nonexistent-install", camera);
        ASSERT_EQ(picture.size(), QSize(200, 200));
        picture.save(QStringLiteral("artifacts/replay_camera_%1.png").arg(camera));
        // Grows a rectangle over every pixel that passes the given colour test, giving the
        // bounding box of that part of the picture, or an empty rectangle if none match.
        const auto bounds = [&picture](auto is_part) {
            QRect r;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (is_part(picture.pixelColor(x, y))) r |= QRect(x, y, 1, 1);
            return r;
        };
        const QRect marker = bounds([](const QColor& c) {
            return c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 80;
        });
        ASSERT_FALSE(marker.isEmpty()) << "camera " << camera;
        EXPECT_GT(marker.width(), 20) << "camera " << camera;
        // The marker must be wider than 20 px and stay at least 4 px from every edge of the 200 x
        // 200 picture.
        EXPECT_TRUE(QRect(4, 4, 192, 192).contains(marker))
            << "camera " << camera << ": marker at " << marker.x() << "," << marker.y() << " "
            << marker.width() << "x" << marker.height();
        // Only camera 3 is checked for the caterpillar: its centre must fall inside the marker's
        // box.
        if (camera != 3) continue;
        const QRect caterpillar = bounds([](const QColor& c) {
            return c.red() > 90 && c.red() < 160 && c.green() > 180 && c.blue() < 90;
        });
        ASSERT_FALSE(caterpillar.isEmpty());
        EXPECT_TRUE(marker.contains(caterpillar.center()));
    }
}

// The two columns share the viewport width exactly, and the number column keeps at least 5% of it.
// This is checked on opening and after a resize. The rows are striped, and the area below the last
// row must continue the pattern.
TEST_F(Choosers, ColumnsFillTheListAndTheStripesGoOnBelowTheRows) {
    QDir().mkpath(QStringLiteral("artifacts"));
    simtest::WriteGameTextIndex(
        Folder() / "k.fbo", kBoxScoreIndexTag,
        {{"00000001", "Week 1 box"}, {"00000002", "Week 2 box"}, {"00000003", "Week 3 box"}});
    CChooseBoxScoreDlg dlg(Folder() / "k.fbo", Folder(), scheme_, prompt_);
    ASSERT_TRUE(dlg.OnInitDialog());
    dlg.show();
    QApplication::processEvents();
    CTarnList* list = dlg.list();
    // The number shows its eight digits whole; the description takes the rest of the width.
    const auto columns_fill_the_list = [&dlg, list](const char* when) {
        const int width = list->viewport()->width();
        EXPECT_GT(width, 300) << when;
        EXPECT_GE(list->columnWidth(1), width * 5 / 100) << when;
        EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1), width) << when;
        test::ExpectReadable(dlg, *list, when);
    };
    columns_fill_the_list("on opening");
    // The line under the list has the room of its whole text beside the buttons.
    auto* legend = dlg.findChild<QLabel*>();
    ASSERT_NE(legend, nullptr);
    // The legend must be at least as wide as its text at its font, so it is not cut short beside
    // the buttons.
    EXPECT_GE(legend->width(), legend->fontMetrics().horizontalAdvance(legend->text()));
    const QImage opened = dlg.grab().toImage();
    opened.save(QStringLiteral("artifacts/chooser_opened.png"));
    dlg.resize(760, 420);
    QApplication::processEvents();
    columns_fill_the_list("after a resize");

    // Three rows: the area below them has the colour a fourth (odd) row would have, slot 0.
    const QImage picture = list->viewport()->grab().toImage();
    picture.save(QStringLiteral("artifacts/chooser_resized.png"));
    // Row 2, the third row, is drawn in colour 1. The empty area below it must have colour 0, the
    // colour a fourth row would get. The check is near the right edge, clear of the row's text.
    const QRect last = list->visualRect(list->list_model().index(2, 0));
    const QColor below = ToQColor(scheme_.colors[0]);
    ASSERT_LT(last.bottom() + 12, picture.height());
    for (const int x : {4, picture.width() / 2, picture.width() - 4})
        for (const int y : {last.bottom() + 4, picture.height() - 4})
            EXPECT_EQ(picture.pixelColor(x, y), below) << x << "," << y;
    // ... and not that of the third row above it.
    EXPECT_EQ(picture.pixelColor(picture.width() - 4, last.center().y()), ToQColor(scheme_.colors[1]));
    EXPECT_NE(below, ToQColor(scheme_.colors[1]));
}

// Builds the main window over a copy of the shipped files in a temporary install folder. It opens
// an empty league whose current base points at a box score index with a wrong tag, and sets
// box_score_count to 1 so the command has something to open. Running the command must show the
// corrupted-file message.
TEST(GameScreenCommands, TheMainWindowOpensTheChoosers) {
    QTemporaryDir dir;
    RunFolders folders;
    folders.install = (dir.path() + QStringLiteral("/install")).toStdString();
    folders.universe = (dir.path() + QStringLiteral("/universe")).toStdString();
    fs::create_directories(folders.universe);
    test::CopyShippedFiles(folders.install, InstallFolder());
    ScriptedPrompt prompt;
    LcgRandom rng(1);
    const FixedClock clock(0);
    CMainFrame frame(folders, StartupLoader(folders).Load(), prompt, rng, clock);
    EXPECT_TRUE(frame.HasHandler(cmd::kBoxScores));
    EXPECT_TRUE(frame.HasHandler(cmd::kGameLogs));
    EXPECT_TRUE(frame.HasHandler(cmd::kInstantReplay));

    auto league = std::make_unique<League>();
    league->season_history.resize(1);
    league->fixed = frame.view()->fixed();
    frame.view()->OpenGame(std::move(league));
    frame.view()->names().current_base = folders.universe / "00000001";
    frame.view()->view_state().box_score_count = 1;
    frame.view()->StateChanged();
    simtest::WriteGameTextIndex(folders.universe / "00000001.fbo", "NotABoxScoreTag!", {{"00000001", "x"}});
    frame.RunCommand(cmd::kBoxScores);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Unable to load box score manager data file. Saved game is corrupted.");
    EXPECT_EQ(prompt.asked()[0].caption, "Game Load Error");
}

}  // namespace
}  // namespace elm

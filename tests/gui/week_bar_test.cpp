// The week screen's recruiting progress bar over a full-size league's week: the pass reports
// each of the 125 schools, and the bar is drawn again only when the percent it shows moves.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <vector>

#include "files/game_options.h"
#include "screens/season/week_dlg.h"
#include "season/week_world.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TEST(WeekBar, AWeekRepaintsTheBarOnlyWhenItsPercentMoves) {
    test::WeekWorld w(test::BigLeague(5));
    w.world.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    const CColorScheme scheme = StartColorScheme();
    CWeekDlg dialog(w.world.engine, w.setup, WeekNames{}, w.world.prompt, scheme);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_GT(w.world.league.num_schools(), 101) << "more schools than the bar has steps";
    PaintCounter counter;
    dialog.recruiting_progress()->installEventFilter(&counter);

    dialog.OnSimulateEntireWeek();
    EXPECT_EQ(w.world.league.header[CLeagueHeader::Week], 2) << "the week was played";
    EXPECT_GT(counter.paints, 10) << "the bar moved while the schools recruited";
    EXPECT_LE(counter.paints, 101);
    EXPECT_EQ(dialog.recruiting_progress()->value(), 0) << "the pass ends with the bar empty";
}

// Notes, at each paint of the bar, the value it paints and whether the wait cursor is up.
class PaintNotes final : public QObject {
public:
    explicit PaintNotes(QWidget* bar) : bar_(bar) {}
    std::vector<int> values;
    int without_wait_cursor = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            values.push_back(bar_->property("value").toInt());
            const QCursor* cursor = QApplication::overrideCursor();
            if (cursor == nullptr || cursor->shape() != Qt::WaitCursor) ++without_wait_cursor;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* bar_;
};

// While the schools recruit, the bar fills as the pass goes on under the wait cursor, and each
// time it is drawn it shows something new: a value that leaves the drawn bar as it was costs no
// paint.
TEST(WeekBar, ThePassFillsTheBarUnderTheWaitCursorAndEveryPaintShowsAChange) {
    test::WeekWorld w(test::BigLeague(5));
    w.world.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    const CColorScheme scheme = StartColorScheme();
    CWeekDlg dialog(w.world.engine, w.setup, WeekNames{}, w.world.prompt, scheme);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QWidget* bar = dialog.recruiting_progress();
    QApplication::processEvents();
    PaintNotes notes(bar);
    bar->installEventFilter(&notes);
    QTest::mouseClick(dialog.button(CWeekDlg::kSimulateWeek), Qt::LeftButton);
    bar->removeEventFilter(&notes);
    ASSERT_EQ(w.world.league.header[CLeagueHeader::Week], 2) << "the week was played";
    EXPECT_EQ(bar->property("value").toInt(), 0) << "the pass ends with the bar empty";

    ASSERT_FALSE(notes.values.empty()) << "the bar was never drawn";
    // What each paint drew, drawn again from the values it painted.
    const QImage empty = bar->grab().toImage();
    std::vector<QImage> drawn;
    for (const int v : notes.values) {
        bar->setProperty("value", v);
        drawn.push_back(bar->grab().toImage());
    }
    bar->setProperty("value", 0);
    int filled = 0, repeated = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        filled += drawn[i] != empty ? 1 : 0;
        repeated += i > 0 && drawn[i] == drawn[i - 1] ? 1 : 0;
    }
    EXPECT_GT(filled, 5) << "the bar never showed the pass's progress";
    EXPECT_GT(*std::max_element(notes.values.begin(), notes.values.end()), 80);
    EXPECT_EQ(repeated, 0) << "of " << drawn.size() << " paints, " << repeated << " drew the bar as it was";
    EXPECT_EQ(notes.without_wait_cursor, 0) << "the bar moved without the wait cursor";
}

}  // namespace
}  // namespace elm

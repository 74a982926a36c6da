// The week screen's recruiting progress bar over a full-size league's week: the pass reports
// each of the 125 schools, and the bar is drawn again only when the percent it shows moves.

#include <gtest/gtest.h>

#include <QEvent>
#include <QProgressBar>
#include <QTest>

#include "files/game_options.h"
#include "season/dialogs/week_dlg.h"
#include "season/week_world.h"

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
    CWeekDlg dialog(w.world.league, w.setup, WeekNames{}, w.world.rng, w.world.prompt, scheme);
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

}  // namespace
}  // namespace elm

// The blackjack table's window: its opening, a round dealt tick by tick, a picture of the table
// mid-round, and Progress / Diversion in Vegas posting the letter.

#include "screens/blackjack/blackjack_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "engine/mail_types.h"
#include "season/year_stages.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

using namespace blackjack;

TEST(BlackjackWindow, OpensWaitingForABetAndDealsARoundATick) {
    CBlackjackDlg dlg(5, nullptr);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Tarnwick Blackjack"));
    EXPECT_EQ(dlg.text_line()->text(), QStringLiteral("Bad Advice"));
    EXPECT_EQ(dlg.table_surface()->size(), QSize(400, 260));
    EXPECT_EQ(dlg.button(kOneDeckButton)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.button(kFourDecksButton)->state, CTarnBtn::Lit);
    // The dialog opens with its timer running; a single tick settles it into waiting for a bet,
    // where button 1408 is usable and Hit is not.
    EXPECT_TRUE(dlg.timer().isActive());
    dlg.OnTimer();
    EXPECT_FALSE(dlg.timer().isActive());
    EXPECT_TRUE(dlg.button(1408)->isEnabled());
    EXPECT_FALSE(dlg.button(kHitButton)->isEnabled());

    // Stack the shoe: ten and seven against a six with a nine in the hole.
    BlackjackTable& t = dlg.table();
    // Following the comment above, 9*4 is the ten, 5*4+1 the six, 6*4+2 the seven and 8*4+3 the
    // nine; they overwrite the shoe's first four places.
    const int cards[] = {9 * 4, 5 * 4 + 1, 6 * 4 + 2, 8 * 4 + 3};
    for (int i = 0; i < 4; ++i) t.Shoe[static_cast<std::size_t>(i)] = cards[i];
    // A reshuffle point far past four cards keeps the stacked shoe from being shuffled away before
    // the deal reads it.
    t.ReshufflePoint = 999;
    // Clicking 1408 starts the round and restarts the timer. Four ticks bring the table to the
    // player's turn, with the timer stopped, Hit usable and 1408 not.
    dlg.button(1408)->click();
    EXPECT_TRUE(dlg.timer().isActive());
    for (int tick = 0; tick < 4; ++tick) dlg.OnTimer();
    EXPECT_EQ(t.TableState, TableStep::PlayerTurn);
    EXPECT_FALSE(dlg.timer().isActive());
    EXPECT_TRUE(dlg.button(kHitButton)->isEnabled());
    EXPECT_FALSE(dlg.button(1408)->isEnabled());

    // Pending events are run so the grab shows the dealt table rather than the last painted frame.
    QApplication::processEvents();
    const QImage table = dlg.table_surface()->grab().toImage();
    EXPECT_EQ(table.size(), QSize(400, 260));
    // The artifacts folder is created under the working directory if it is absent, and the save's
    // own result is checked.
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral("artifacts/blackjack_midround.png")));
    // After the deal the text line mirrors the table's advice, no longer the opening caption, and
    // that advice must not be empty.
    EXPECT_EQ(dlg.text_line()->text(), QString::fromStdString(t.AdviceText));
    EXPECT_FALSE(t.AdviceText.empty());
}

TEST(BlackjackWindow, DiversionInVegasPostsTheNightsWinnings) {
    test::Shell shell;
    CMainFrame& frame = *shell.frame;
    auto league = std::make_unique<League>();
    league->header[CLeagueHeader::Year] = 2005;
    league->season_history.resize(1);
    league->fixed = frame.view()->fixed();
    frame.view()->OpenGame(std::move(league));
    ASSERT_TRUE(frame.HasHandler(cmd::kVegas));
    // The handler sets the night's result to a loss of 40 and clicks Exit. RunCommand below is
    // what opens the dialog it acts on.
    test::WhenOpen<CBlackjackDlg>([](CBlackjackDlg& dlg) {
        dlg.table().Winnings = -40;
        dlg.button(kExitButton)->click();
    });
    frame.RunCommand(cmd::kVegas);
    const League& lg = *frame.view()->league();
    int letters = 0;
    // Every mail slot is scanned, so the test requires exactly one syndicate letter carrying -40
    // in Arg3, not merely at least one.
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry m = lg.header.mail(slot);
        if (m[MailEntry::Type] != kMailSyndicateLetter) continue;
        ++letters;
        EXPECT_EQ(m[MailEntry::Arg3], -40);
    }
    EXPECT_EQ(letters, 1);
}

}  // namespace
}  // namespace elm

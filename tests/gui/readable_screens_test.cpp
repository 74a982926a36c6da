// The screens of a game as they first open at their own size, over a new game's league and
// after its first week: no heading and no text of the first rows cut where the window has room
// (see support/readable_list.h for how a cut is found).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "app/game_screens.h"
#include "screens/blackjack/blackjack_dlg.h"
#include "screens/career/coach_list_dlgs.h"
#include "screens/career/revenue_dlgs.h"
#include "screens/records/team_summary_dlg.h"
#include "screens/recruiting/recruit_info_dlg.h"
#include "screens/recruiting/recruiting_dlg.h"
#include "screens/season/week_dlg.h"
#include "shell/command_table.h"
#include "shell/mail_text.h"
#include "support/dialog_actions.h"
#include "support/new_game_window.h"
#include "support/readable_list.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"
#include "ui/saved_game_dlgs.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using test::ExpectReadable;
using test::NewGameWindow;

// Lets pending layout finish so the row's rectangle is current, then clicks once and double-clicks
// at the centre of the row's first cell.
void DoubleClickRow(CTarnList& list, int row) {
    QApplication::processEvents();
    const QRect cell = list.visualRect(list.list_model().index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

// The rows the list shows without scrolling.
int RowsInView(const CTarnList& list) {
    // The height of row 0 stands for every row. An empty list gives an invalid rectangle with no
    // positive height, so the count is 0. For example, a 200-pixel viewport with 18-pixel rows
    // gives 11 rows, since the division drops the remainder.
    const int row_height = list.visualRect(list.list_model().index(0, 0)).height();
    return row_height > 0 ? list.viewport()->height() / row_height : 0;
}

// Each WhenOpen handler is set up before the call that opens its dialog. Nothing runs until
// RunCommand opens the week, and the handlers then drive the nested dialogs one inside another.
TEST_F(NewGameWindow, TheWeekAndItsWindowsShowTheirTextsWhole) {
    CMainFrame& frame = *shell.frame;
    // Any question asked while the week is simulated gets Yes at once, so no prompt waits for
    // input.
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    bool recruiting_seen = false;
    bool recruit_seen = false;
    test::WhenOpen<CWeekDlg>(
        [&](CWeekDlg& week) {
            ExpectReadable(week, *week.list(), "Week, before the games");
            // The same list is checked again after the games, because their scores add text to its
            // rows.
            week.OnSimulateEntireWeek();
            ExpectReadable(week, *week.list(), "Week, with its scores");
            // Set up ahead of OnRecruitPlayers below, so the handler is in place when that call
            // opens the board.
            test::WhenOpen<CRecruitingDlg>(
                [&](CRecruitingDlg& board) {
                    recruiting_seen = true;
                    ExpectReadable(board, *board.list(), "Recruiting board");
                    test::WhenOpen<CRecruitInfoDlg>([&](CRecruitInfoDlg& info) {
                        // The loop below steps through recruits until one lists at least three
                        // schools. It also stops when Next is disabled at the end of the list, and
                        // after 200 clicks at most.
                        recruit_seen = true;
                        // The first recruit some school has shown interest in.
                        for (int k = 0;
                             k < 200 && info.schools()->GetItemCount() < 3 && info.next_button()->isEnabled();
                             ++k)
                            info.next_button()->click();
                        ExpectReadable(info, *info.schools(), "Recruit Information, schools");
                        ExpectReadable(info, *info.statistics(), "Recruit Information, statistics");
                        // With five or more schools, five rows must show without scrolling. With
                        // fewer, all of them must show: three schools need three rows in view.
                        EXPECT_GE(RowsInView(*info.schools()), std::min(5, info.schools()->GetItemCount()))
                            << "interested schools shown without scrolling";
                        info.accept();
                    });
                    // The double-click opens the recruit's information, which runs the handler
                    // above; the board is rejected only once that dialog is closed.
                    DoubleClickRow(*board.list(), 0);
                    board.reject();
                },
                20000);
            week.OnRecruitPlayers();
            week.accept();
        },
        60000);
    // The flags are checked afterwards because a handler that never ran would leave its
    // expectations unchecked and the test passing.
    frame.RunCommand(cmd::kSimulateGames);
    EXPECT_TRUE(recruiting_seen);
    EXPECT_TRUE(recruit_seen);

    CConferenceInfoWindow& conference = *frame.screens().conference_window();
    conference.show();
    ExpectReadable(conference, *conference.standings(), "Conference window, standings");
    ExpectReadable(conference, *conference.results(), "Conference window, results", 12, false);
    // A letter to list.
    league().header[CLeagueHeader::Week] = 3;
    // The mail is added before RefreshMessages, so the window reloads its list with the letter in
    // it before it is shown.
    shell.view().engine().AddMail(kMailPreSeason, 0, 0, 0, 0);
    CElectronicMailWindow& mail = *frame.screens().mail_window();
    mail.RefreshMessages();
    mail.show();
    ExpectReadable(mail, *mail.list(), "E-mail window");
}

TEST_F(NewGameWindow, SchoolAndCareerListsShowTheirTextsWhole) {
    CMainFrame& frame = *shell.frame;
    test::WhenOpen<CTeamSummaryDlg>([](CTeamSummaryDlg& d) {
        ExpectReadable(d, *d.summary_list(), "Team Summary, summary");
        ExpectReadable(d, *d.schedule_list(), "Team Summary, schedule");
        // Each of the four leader lists is checked, labelled with the number of its enum value.
        for (const summary::Leader l :
             {summary::Passing, summary::Rushing, summary::Receiving, summary::Defense})
            ExpectReadable(d, *d.leader_list(l), "Team Summary, leaders " + std::to_string(l));
        d.accept();
    });
    frame.RunCommand(cmd::kTeamSummary);
    test::WhenOpen<CRevenueSummaryDlg>([](CRevenueSummaryDlg& d) {
        ExpectReadable(d, *d.list(), "Revenue Summary");
        d.accept();
    });
    frame.RunCommand(cmd::kFinancialReport);
    // Head coaches with a record to list.
    for (std::size_t k = 0; k < league().head_coaches.size() && k < 12; ++k)
        league().head_coaches[k][HeadCoachRecord::Wins] = 40 + static_cast<int>(k);
    // Set only inside the inner handler, so it shows that the double-click on the coach list's row
    // 0 opened the coaching record.
    bool record_seen = false;
    test::WhenOpen<CCoachListDlg>([&](CCoachListDlg& d) {
        ExpectReadable(d, *d.list(), "Coach List");
        test::WhenOpen<CCoachingRecordDlg>([&](CCoachingRecordDlg& r) {
            record_seen = true;
            ExpectReadable(r, *r.traits_list(), "Coaching Record", 12, false);
            r.accept();
        });
        DoubleClickRow(*d.list(), 0);
        d.accept();
    });
    frame.RunCommand(cmd::kCoachingPerformances);
    EXPECT_TRUE(record_seen);
}

TEST(SavedGameScreens, TheLoadListShowsDescriptionsAndKeysWhole) {
    const CColorScheme scheme = StartColorScheme();
    // Two long descriptions beside their keys, so that both columns carry text that could be cut.
    CLoadGameDlg load({{"20261213", "Northern Tarnwick State, 2011 Season, Week 14"},
                       {"20261214", "Larchmont Polytechnic after the bowls, 2012"}},
                      scheme);
    load.show();
    ExpectReadable(load, *load.list(), "Load Game");
}

TEST(BlackjackWindow, AVisitsWholeSummaryShowsBelowTheTable) {
    using namespace blackjack;
    CBlackjackDlg dlg(5, nullptr);
    dlg.show();
    dlg.OnTimer();
    dlg.button(kGiveAdviceButton)->click();
    // A long night: three-figure counts make the longest summary.
    BlackjackTable& t = dlg.table();
    t.BetsWon = 123;
    t.BetsLost = 118;
    t.BetsPushed = 17;
    t.InsuranceWon = 12;
    t.InsuranceLost = 19;
    t.FollowedHands = 150;
    t.IgnoredHands = 108;
    t.FollowedWins = 77;
    t.IgnoredWins = 44;
    // Ten and seven against a six with a nine in the hole; the player stands.
    const int cards[] = {9 * 4, 5 * 4 + 1, 6 * 4 + 2, 8 * 4 + 3};
    for (int i = 0; i < 4; ++i) t.Shoe[static_cast<std::size_t>(i)] = cards[i];
    t.ReshufflePoint = 999;
    dlg.button(1408)->click();
    // Four ticks let the deal play out, and the assert below then needs Stand to be usable.
    for (int tick = 0; tick < 4; ++tick) dlg.OnTimer();
    ASSERT_TRUE(dlg.button(kStandButton)->isEnabled());
    dlg.button(kStandButton)->click();
    // Ticks until the dialog's timer stops, capped at 20 so that a timer which never stops cannot
    // hang the test.
    for (int tick = 0; tick < 20 && dlg.timer().isActive(); ++tick) dlg.OnTimer();
    QApplication::processEvents();
    const QImage shot = dlg.grab().toImage();  // the table's painting puts up the text line
    QLabel* line = dlg.text_line();
    ASSERT_TRUE(line->text().startsWith(QStringLiteral("You've won"))) << line->text().toStdString();
    ASSERT_TRUE(line->text().contains(QStringLiteral("Taken my advice")));
    // If the height the label needs at its present width is no more than its actual height, the
    // wrapped summary shows whole; the next check keeps the label inside the dialog.
    EXPECT_LE(line->heightForWidth(line->width()), line->height()) << line->text().toStdString();
    EXPECT_LE(line->geometry().bottom(), dlg.height());
    // The grabbed picture is saved under artifacts/ so the drawn summary can be looked at.
    shot.save(QStringLiteral("artifacts/blackjack_summary.png"));
}

}  // namespace
}  // namespace elm

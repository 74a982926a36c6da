// Team Summary through its window: on its own over a small league, a double-click on a player
// hands Player Information the list's players in shown order, on a schedule row the opponent's
// schedule; and opened by its command over a new game on the user's school.

#include "screens/records/team_summary_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "screens/season/schedule_dlg.h"
#include "screens/team/player_info_dlg.h"
#include "support/dialog_actions.h"
#include "support/new_game_window.h"
#include "support/summary_league.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using PS = PlayerSeasonRecord;

CColorScheme Scheme() {
    CColorScheme scheme = StartColorScheme();
    ApplyColorScheme(GameOptions{}, CustomColors{}, scheme);
    return scheme;
}

// The user's school has three rushers above two carries and two games, one played.
League SmallLeague() {
    League lg = test::SummaryLeague();
    lg.team_plans[1][TeamPlanRecord::PrimaryOffense] = Wishbone;
    const int rushes[] = {4, 0, 9, 6};  // the second player is another school's
    for (int i = 0; i < 4; ++i)
        test::AddPlayer(lg, i == 1 ? 2 : 1, 20 + i, RB).season(PS::Rushes) = rushes[i];
    test::Game(lg, 1, 0, 2, 24, 10);
    test::Game(lg, 3, 1, 0);
    return lg;
}

TEST(TeamSummaryWindow, DoubleClicksOpenPlayersInShownOrderAndTheOpponentsSchedule) {
    const League lg = SmallLeague();
    const CColorScheme scheme = Scheme();  // the window's lists draw in it while it is open
    CTeamSummaryDlg dlg(
        lg, {"Cobalt", "Amber", "Beryl", "Dune"}, {"COB", "AMB", "BER", "DUN"}, {2, 1, 3, 4},
        [](int) { return std::string("Lee"); }, scheme);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Team Summary"));
    EXPECT_EQ(dlg.team_combo()->currentText(), QStringLiteral("Amber"));
    EXPECT_EQ(dlg.formation_label()->text(), QStringLiteral("Primary Formation: Wishbone Formation"));
    CTarnList& rushing = *dlg.leader_list(summary::Rushing);
    ASSERT_EQ(rushing.GetItemCount(), 4);  // three rushers above two carries, then "Team"
    EXPECT_EQ(rushing.GetItemText(0, 0), QStringLiteral("22 Lee"));
    EXPECT_EQ(rushing.GetItemText(3, 0), QStringLiteral("Team"));
    EXPECT_EQ(dlg.summary_list()->GetItemText(1, 1), QStringLiteral("1-0"));
    ASSERT_EQ(dlg.schedule_list()->GetItemCount(), 2);
    EXPECT_EQ(dlg.schedule_list()->GetItemText(0, 2), QStringLiteral("at BER (3)"));

    std::vector<std::pair<std::vector<int>, int>> opened;
    dlg.on_open_player = [&opened](QWidget*, const std::vector<int>& players, int index) {
        opened.emplace_back(players, index);
        return false;
    };
    dlg.OnDblClkLeader(summary::Rushing, 1);
    dlg.OnDblClkLeader(summary::Rushing, 3);  // the "Team" row opens nothing
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(opened[0].second, 1);

    std::vector<int> schedules;
    dlg.on_open_schedule = [&schedules](QWidget*, int school) { schedules.push_back(school); };
    dlg.OnDblClkSchedule(1);
    dlg.OnDblClkSchedule(2);  // below the last row
    EXPECT_EQ(schedules, std::vector<int>{0});

    std::vector<QString> printed;
    dlg.printer = [&printed](QWidget*, const QStringList& lines) {
        printed.assign(lines.begin(), lines.end());
    };
    dlg.team_combo()->setCurrentText(QStringLiteral("Beryl"));
    EXPECT_EQ(dlg.rules().chosen(), 2);
    EXPECT_EQ(dlg.leader_list(summary::Rushing)->GetItemCount(), 1);
    QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("print_button")), Qt::LeftButton);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), QStringLiteral("2007 Summary for Beryl"));
}

class TeamSummaryCommand : public test::NewGameWindow {};

TEST_F(TeamSummaryCommand, OpensOnTheUsersSchoolAndItsLinksOpenTheirScreens) {
    CMainFrame& frame = *shell.frame;
    ASSERT_TRUE(shell.view().game_open());
    ASSERT_TRUE(frame.HasHandler(cmd::kTeamSummary));
    const int user = league().header[CLeagueHeader::UserSchool];
    // Two of the user's players with carries, the later one with more: he is listed first.
    const std::vector<int32_t> roster = league().RosterOf(user);
    ASSERT_GE(roster.size(), 2u);
    league().players[static_cast<std::size_t>(roster[0])].season(PS::Rushes) = 3;
    league().players[static_cast<std::size_t>(roster[1])].season(PS::Rushes) = 8;

    bool checked = false;
    test::WhenOpen<CTeamSummaryDlg>([&](CTeamSummaryDlg& dlg) {
        EXPECT_EQ(dlg.rules().chosen(), user);
        EXPECT_EQ(dlg.rules().entries().size(), roster.size());
        CTarnList& rushing = *dlg.leader_list(summary::Rushing);
        ASSERT_EQ(rushing.GetItemCount(), 3);
        std::vector<int> shown;
        test::WhenOpen<CPlayerInfoDlg>([&](CPlayerInfoDlg& info) {
            shown.push_back(info.current_player());
            info.OnNext();  // the next row of the list
            shown.push_back(info.current_player());
            info.accept();
        });
        rushing.SelectRow(0);
        dlg.OnDblClkLeader(summary::Rushing, 0);
        EXPECT_EQ(shown, (std::vector<int>{roster[1], roster[0]}));

        CTarnList& schedule = *dlg.schedule_list();
        ASSERT_GT(schedule.GetItemCount(), 0);
        const int opponent = static_cast<int>(schedule.GetItemData(0));
        int team = -1;
        test::WhenOpen<CScheduleDlg>([&](CScheduleDlg& s) {
            team = s.rules().team();
            s.accept();
        });
        schedule.SelectRow(0);
        dlg.OnDblClkSchedule(0);
        EXPECT_EQ(team, opponent);
        checked = true;
        dlg.accept();
    });
    frame.Action(cmd::kTeamSummary)->trigger();
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace elm

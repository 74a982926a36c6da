// Team vs Team Records and Team Statistics under offscreen Qt: a real double-click on a school's
// row, after a click on a column heading has sorted the list, opens that school's schedule; a
// double-click on a totals row opens nothing. From the main window both open over a ranked league.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <functional>

#include "app/main_frame.h"
#include "files/record_codec.h"
#include "screens/records/team_stats_dlg.h"
#include "screens/records/team_vs_team_dlg.h"
#include "screens/season/schedule_dlg.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/fixture_league.h"
#include "support/main_window_shell.h"
#include "support/ranking_tables.h"
#include "support/readable_list.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using H = TeamHistoryRecord;
using test::ClickHeading;

// Six schools: 0 to 2 in the conference named "East", 3 to 5 in "West"; school 0 is the user's.
// Names run against index order, so a sort by name moves every row.
const std::vector<std::string> kSchools = {"Quarry", "Larch", "Mesa", "Juniper", "Alder", "Thorn"};
const std::vector<std::string> kConferenceNames = {"East", "West", "C3",  "C4",  "C5",  "C6", "C7",
                                                   "C8",   "C9",   "C10", "C11", "C12", "C13"};

// School 0's record: 1-2 against Larch, 3-0 against Mesa, 0-0-1 against Juniper, 2-2 against
// Alder, Thorn never met. Every school played ten games and scored its own points.
League StatisticsLeague() {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 6;
    lg.header[CLeagueHeader::UserSchool] = 0;
    lg.schools.resize(6);
    lg.team_histories.resize(6);
    for (int c = 0; c < kConferences; ++c)
        lg.conferences[static_cast<std::size_t>(c)][ConferenceRecord::NameIndex] = c;
    const int points[] = {300, 150, 420, 200, 90, 260};
    for (int s = 0; s < 6; ++s) {
        lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] = s < 3 ? 1 : 2;
        H& h = lg.team_histories[static_cast<std::size_t>(s)];
        h[H::GamesPlayed] = 10;
        h[H::Points] = points[s];
    }
    H& user = lg.team_histories[0];
    const struct {
        int school, wins, losses, ties;
    } met[] = {{1, 1, 2, 0}, {2, 3, 0, 0}, {3, 0, 0, 1}, {4, 2, 2, 0}};
    for (const auto& m : met) {
        user.raw(FieldNumber(H::WinsVs) + m.school, RecordCodec::kPass) = m.wins;
        user.raw(FieldNumber(H::LossesVs) + m.school, RecordCodec::kPass) = m.losses;
        user.raw(FieldNumber(H::TiesVs) + m.school, RecordCodec::kPass) = m.ties;
    }
    return lg;
}

void DoubleClickRow(CTarnList& list, int row) {
    QApplication::processEvents();
    const QRect cell = list.visualRect(list.list_model().index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

// The schools the schedule was opened on, in order.
struct OpenedSchedules {
    std::vector<int> schools;
    std::function<void(int)> Callback() {
        return [this](int school) { schools.push_back(school); };
    }
};

TEST(TeamVsTeamWindow, DoubleClickAfterASortOpensTheRowsSchoolAndTotalsOpenNothing) {
    const League lg = StatisticsLeague();
    CTeamVsTeamDlg dlg(lg, kSchools, kConferenceNames, nullptr);
    OpenedSchedules opened;
    dlg.on_open_schedule = opened.Callback();
    dlg.show();
    CTarnList& list = *dlg.list();

    ClickHeading(list, 1);  // Wins, most first: Mesa's 3
    EXPECT_EQ(dlg.rules().sort_column(), 1);
    ASSERT_EQ(list.GetItemCount(), 6);
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("$$Mesa"));
    DoubleClickRow(list, 0);
    EXPECT_EQ(opened.schools, std::vector<int>{2});

    ClickHeading(list, 0);  // by name: Alder first, the totals row last
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("Alder"));
    EXPECT_EQ(list.GetItemText(5, 0), QStringLiteral("**All Conferences"));
    DoubleClickRow(list, 0);
    DoubleClickRow(list, 5);
    EXPECT_EQ(opened.schools, (std::vector<int>{2, 4}));

    dlg.conference_combo()->setCurrentText(QStringLiteral("West"));
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(2, 0), QStringLiteral("Thorn"));
    EXPECT_EQ(list.GetItemText(3, 0), QStringLiteral("**West"));
    DoubleClickRow(list, 3);
    DoubleClickRow(list, 2);
    EXPECT_EQ(opened.schools, (std::vector<int>{2, 4, 5}));
}

TEST(TeamStatsWindow, DoubleClickAfterASortOpensTheRowsSchoolAndTotalsOpenNothing) {
    const League lg = StatisticsLeague();
    CTeamStatsDlg dlg(lg, kSchools, kConferenceNames, nullptr);
    OpenedSchedules opened;
    dlg.on_open_schedule = opened.Callback();
    dlg.show();
    CTarnList& list = *dlg.list();

    QTest::mouseClick(dlg.category_button(3), Qt::LeftButton);  // Scoring/Turnovers
    ClickHeading(list, 1);                                      // points per game, most first: Mesa's 42.0
    EXPECT_EQ(dlg.rules().sort_column(), 1);
    ASSERT_EQ(list.GetItemCount(), 7);
    EXPECT_EQ(list.GetItemText(0, 1), QStringLiteral("42.0"));
    DoubleClickRow(list, 0);
    EXPECT_EQ(opened.schools, std::vector<int>{2});
    EXPECT_EQ(list.GetItemText(6, 0), QStringLiteral("$$Division Totals"));
    DoubleClickRow(list, 6);
    EXPECT_EQ(opened.schools, std::vector<int>{2});

    dlg.conference_combo()->setCurrentText(QStringLiteral("West"));  // keeps the sort
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("Thorn"));
    EXPECT_EQ(list.GetItemText(3, 0), QStringLiteral("$$West"));
    DoubleClickRow(list, 3);
    DoubleClickRow(list, 1);  // Juniper's 20.0
    EXPECT_EQ(opened.schools, (std::vector<int>{2, 3}));
}

// Whether the heading of `column` shows the sort bar: its bottom rows, below the text, differ
// from the heading's own colour.
bool HeadingMarked(CTarnList& list, int column) {
    QApplication::processEvents();
    CTarnHeader& header = *list.header_control();
    const QImage shot = header.viewport()->grab().toImage();
    const int left = header.sectionViewportPosition(column);
    const int y = shot.height() - 2;
    int marked = 0;
    for (int x = left + 3; x < left + header.sectionSize(column) - 3; ++x)
        if (QColor(shot.pixel(x, y)) != header.background_color) ++marked;
    return marked > header.sectionSize(column) / 2;
}

// A click on a heading sorts by its column, and the heading shows it: only that one. The same on
// each statistics screen `Dlg` that sorts on a heading click.
template <typename Dlg>
void ExpectTheSortedHeadingMarked() {
    const League lg = StatisticsLeague();
    CColorScheme scheme;
    scheme.colors = kColorPresetTable[0].colors;
    Dlg dlg(lg, kSchools, kConferenceNames, &scheme);
    dlg.show();
    CTarnList& list = *dlg.list();
    const int first = dlg.rules().sort_column();
    EXPECT_TRUE(HeadingMarked(list, first));
    for (const int column : {1, 2}) {
        ClickHeading(list, column);
        ASSERT_EQ(dlg.rules().sort_column(), column);
        for (int c = 0; c < list.list_model().columnCount(); ++c)
            EXPECT_EQ(HeadingMarked(list, c), c == column) << "sorted by " << column << ", heading " << c;
    }
}

TEST(TeamStatsWindow, TheSortedColumnsHeadingIsMarked) { ExpectTheSortedHeadingMarked<CTeamStatsDlg>(); }

TEST(TeamVsTeamWindow, TheSortedColumnsHeadingIsMarked) { ExpectTheSortedHeadingMarked<CTeamVsTeamDlg>(); }

// Runs `command` from the main window; once its screen `Dlg` is up, notes whether `ranked` holds
// and whether a double-click on its first row opens the schedule viewer on that row's school.
template <typename Dlg>
void OpenAndDoubleClickFirstRow(CMainFrame& frame, int command, void (Dlg::*double_click)(int),
                                const std::function<bool()>& ranked) {
    bool was_ranked = false, opened = false;
    test::WhenOpen<Dlg>([&](Dlg& dlg) {
        was_ranked = ranked();
        int shown = -1;
        test::WhenOpen<CScheduleDlg>([&shown](CScheduleDlg& schedule) {
            shown = schedule.rules().team();
            schedule.accept();
        });
        (dlg.*double_click)(0);
        opened = shown == static_cast<int>(dlg.list()->GetItemData(0));
        dlg.accept();
    });
    frame.Action(command)->trigger();
    EXPECT_TRUE(was_ranked) << command;
    EXPECT_TRUE(opened) << command;
}

// Each opener ranks the league before its screen opens (the schedule a double-click opens shows
// those ranks), and the screen's double-click reaches the schedule viewer.
TEST(StatisticsCommands, OpenersRankTheLeagueAndADoubleClickOpensTheSchedule) {
    test::Shell shell;
    shell.view().OpenGame(std::make_unique<League>(test::BuildFixtureLeague()));
    CLeagueEngine& engine = shell.view().engine();
    const int schools = shell.view().league()->num_schools();
    const auto ranked = [&engine, schools] {
        for (int s = 0; s < schools; ++s)
            if (engine.OverallRank(s) < 1 || engine.OverallRank(s) > schools) return false;
        return engine.standing(1)[CLeagueEngine::StConference] == 1;
    };
    const auto unranked = [&engine] { RankingTablesForTests::Clear(engine); };
    unranked();
    OpenAndDoubleClickFirstRow(*shell.frame, cmd::kTeamVsTeam, &CTeamVsTeamDlg::OnDblClkTeam, ranked);
    unranked();
    OpenAndDoubleClickFirstRow(*shell.frame, cmd::kTeamStats, &CTeamStatsDlg::OnDblClk, ranked);
}

}  // namespace
}  // namespace elm

// Team vs Team Records through its window: the choices refill, a school's row opens its
// schedule and the totals row opens nothing.

#include "screens/records/team_vs_team_dlg.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include "files/record_codec.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

// There are three schools, all in conference 1. The user is Amber, and the only record set is four
// wins against Beryl.
TEST(TeamVsTeamWindow, ChoicesRefillAndOnlySchoolRowsOpenASchedule) {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 3;
    lg.header[CLeagueHeader::UserSchool] = 1;
    lg.schools.resize(3);
    lg.team_histories.resize(3);
    for (auto& s : lg.schools) s[SchoolRecord::Conference] = 1;
    // WinsVs plus a school's index holds the count against that school, so this is Amber's wins
    // over school 2.
    lg.team_histories[1].raw(FieldNumber(TeamHistoryRecord::WinsVs) + 2, RecordCodec::kPass) = 4;
    const std::vector<std::string> conferences = {"East", "West", "C3",  "C4",  "C5",  "C6", "C7",
                                                  "C8",   "C9",   "C10", "C11", "C12", "C13"};
    CTeamVsTeamDlg dlg(lg, {"Cobalt", "Amber", "Beryl"}, conferences, nullptr);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Team vs Team Records"));
    EXPECT_EQ(dlg.team_combo()->currentText(), QStringLiteral("Amber"));
    // The choices are listed by name, not in index order.
    EXPECT_EQ(dlg.team_combo()->itemText(0), QStringLiteral("Amber"));  // sorted
    ASSERT_EQ(dlg.list()->GetItemCount(), 3);
    // The rows are the two other schools, then the totals. Beryl's 4-0 gives 1.000.
    EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("$$Beryl"));
    EXPECT_EQ(dlg.list()->GetItemText(0, 4), QStringLiteral("1.000"));

    std::vector<int> opened;
    dlg.on_open_schedule = [&opened](int school) { opened.push_back(school); };
    // Only row 0, Beryl, reaches the callback, which receives school 2.
    dlg.OnDblClkTeam(0);
    dlg.OnDblClkTeam(2);  // the totals row
    EXPECT_EQ(opened, std::vector<int>{2});

    dlg.team_combo()->setCurrentText(QStringLiteral("Cobalt"));
    EXPECT_EQ(dlg.rules().chosen(), 0);
    // Cobalt has no recorded games, so its percentage reads .000.
    EXPECT_EQ(dlg.list()->GetItemText(0, 4), QStringLiteral(".000"));
    dlg.conference_combo()->setCurrentText(QStringLiteral("West"));
    // No school is in West, so only its totals row remains.
    EXPECT_EQ(dlg.list()->GetItemCount(), 1);
    EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("**West"));
}

}  // namespace
}  // namespace elm

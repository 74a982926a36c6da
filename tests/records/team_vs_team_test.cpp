// Team vs Team Records: percentages, the totals row, the conference filter and the report.

#include "records/team_vs_team.h"

#include <gtest/gtest.h>

#include "files/record_codec.h"

namespace elm {
namespace {

using H = TeamHistoryRecord;

// Five schools: 0 and 1 in the conference named 3, 2 to 4 in the conference named 0. School 0
// is the user's; its record: 2-1 against 1, 1-2 against 2, 1-0-1 against 3, never met 4.
League SmallLeague() {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 5;
    lg.header[CLeagueHeader::UserSchool] = 0;
    lg.schools.resize(5);
    lg.team_histories.resize(5);
    lg.conferences[0][ConferenceRecord::NameIndex] = 3;
    lg.conferences[1][ConferenceRecord::NameIndex] = 0;
    // Conference numbers are 1-based: schools 0 and 1 hold 1, which is conferences[0] with name
    // index 3 (South in kConferences); the others hold 2, which is conferences[1] (East).
    for (int s = 0; s < 5; ++s)
        lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] = s < 2 ? 1 : 2;
    H& h = lg.team_histories[0];
    // Each head-to-head count sits at its field's number plus the opponent's school index.
    h.raw(FieldNumber(H::WinsVs) + 1, RecordCodec::kPass) = 2;
    h.raw(FieldNumber(H::LossesVs) + 1, RecordCodec::kPass) = 1;
    h.raw(FieldNumber(H::WinsVs) + 2, RecordCodec::kPass) = 1;
    h.raw(FieldNumber(H::LossesVs) + 2, RecordCodec::kPass) = 2;
    h.raw(FieldNumber(H::WinsVs) + 3, RecordCodec::kPass) = 1;
    h.raw(FieldNumber(H::TiesVs) + 3, RecordCodec::kPass) = 1;
    // School 1's three wins over school 0 show only once Birch is chosen.
    lg.team_histories[1].raw(FieldNumber(H::WinsVs) + 0, RecordCodec::kPass) = 3;
    return lg;
}

const std::vector<std::string> kSchools = {"Ash", "Birch", "Cedar", "Dogwood", "Elm"};
const std::vector<std::string> kConferences = {"East", "West", "North", "South", "C5",  "C6", "C7",
                                               "C8",   "C9",   "C10",   "C11",   "C12", "C13"};

TEST(TeamVsTeam, PercentagesRoundToTheNearestThousandth) {
    EXPECT_EQ(PercentText(1000), "1.000");
    EXPECT_EQ(PercentText(500), ".500");
    EXPECT_EQ(PercentText(83), ".083");
    EXPECT_EQ(PercentText(0), ".000");
    const League lg = SmallLeague();
    TeamVsTeam t(lg, kSchools, kConferences);
    t.FillList();
    // records() keeps the percentage in thousandths by school index: 2-1 is 667, 1-2 is 333, and
    // 1-0-1 is 750 because the tie counts half.
    EXPECT_EQ(t.records()[1][3], 667);
    EXPECT_EQ(t.records()[2][3], 333);
    EXPECT_EQ(t.records()[3][3], 750);
    EXPECT_TRUE(t.OnSelectTeam("Birch"));
    t.FillList();
    EXPECT_EQ(t.records()[0][3], 1000);
}

TEST(TeamVsTeam, EveryOtherSchoolIsListedAndTheTotalsRowStaysLast) {
    const League lg = SmallLeague();
    TeamVsTeam t(lg, kSchools, kConferences);
    for (int column = 0; column <= 4; ++column) {
        t.OnColumnClick(column);
        const auto rows = t.FillList();
        ASSERT_EQ(rows.size(), 5u);  // four schools and All Conferences
        EXPECT_EQ(rows.back().cells[0], "**All Conferences") << column;
        // The totals row names no school, so ScheduleSchool gives -1 for it.
        EXPECT_EQ(t.ScheduleSchool(rows.back()), -1);
    }
    t.OnColumnClick(4);
    const auto rows = t.FillList();
    // Sorted on percentage: Dogwood .750, Birch .667, Cedar .333, and Elm, never met, at .000 just
    // above the totals.
    EXPECT_EQ(rows[0].cells[0], "Dogwood");  // .750 first
    EXPECT_EQ(rows[1].cells[0], "$$Birch");  // the user's own conference is marked
    EXPECT_EQ(rows[3].cells[0], "Elm");
    EXPECT_EQ(rows[3].cells[4], ".000");
    // The totals add every row: 2+1+1 wins, 1+2 losses and one tie.
    EXPECT_EQ(rows[4].cells[1], "4");
    EXPECT_EQ(rows[4].cells[2], "3");
    EXPECT_EQ(rows[4].cells[3], "1");
    EXPECT_EQ(rows[4].cells[4], ".563");  // (1 + 8) x 5000 / 8 = 5625, rounded
}

TEST(TeamVsTeam, OneConferenceListsItsSchoolsAndItsTotalWithoutTheChosenSchool) {
    League lg = SmallLeague();
    lg.team_histories[0].raw(FieldNumber(H::WinsVs) + 0, RecordCodec::kPass) =
        5;  // a count in the school's own slot counts nowhere
    TeamVsTeam t(lg, kSchools, kConferences);
    EXPECT_TRUE(t.OnSelectConference("South"));  // the user's own conference, name index 3
    auto rows = t.FillList();
    // South holds only Ash and Birch, and the chosen Ash is left out, so Birch and the South total
    // remain; 2-1 gives .667.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[0], "Birch");
    EXPECT_EQ(rows[1].cells[0], "**South");
    EXPECT_EQ(rows[1].cells[1], "2");
    EXPECT_EQ(rows[1].cells[4], ".667");
    EXPECT_TRUE(t.OnSelectConference("East"));
    rows = t.FillList();
    // East lists Cedar, Dogwood and Elm above its total.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].cells[0], "**East");
    EXPECT_TRUE(t.OnSelectConference("All Conferences"));
    EXPECT_FALSE(t.OnSelectTeam("Nowhere"));

    // The report's title names the chosen school and the conference filter, and its rows pad to
    // widths of 24 and 8 and end in CR LF.
    const auto lines = t.PrintReport(t.FillList());
    EXPECT_EQ(lines[2], "Ash against All Conferences");
    EXPECT_EQ(lines[4], "  Team                  Wins    Losses  Ties    Pct.\r\n");
    EXPECT_EQ(lines[5], "Dogwood                 1       0       1       .750    \r\n");
}

}  // namespace
}  // namespace elm

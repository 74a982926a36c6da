// Team Statistics: derived values and their texts, totals from sums, categories and sorting.

#include "records/team_statistics.h"

#include <gtest/gtest.h>

#include "files/record_codec.h"
#include "shell/list_rules.h"

namespace elm {
namespace {

using H = TeamHistoryRecord;

// Three schools of one conference (name index 0); school 1 is the user's.
League StatsLeague() {
    // Schools 0 and 1 play four games each and school 2 plays none. School 0's opponents lost
    // three fumbles, while school 1 lost a fumble and threw an interception.
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 3;
    lg.header[CLeagueHeader::UserSchool] = 1;
    lg.schools.resize(3);
    lg.team_histories.resize(3);
    for (auto& s : lg.schools) s[SchoolRecord::Conference] = 1;
    H& a = lg.team_histories[0];
    a[H::GamesPlayed] = 4;
    a[H::RedZoneVisits] = 10;
    a[H::RedZoneTouchdowns] = 6;
    a[H::RedZoneFieldGoals] = 2;
    a[H::PassAttempts] = 20;
    a[H::Completions] = 20;
    a.raw(H::kOpponentStatsBase + FieldNumber(H::FumblesLost), RecordCodec::kPass) =
        3;  // three fumbles recovered
    H& b = lg.team_histories[1];
    b[H::GamesPlayed] = 4;
    b[H::PassAttempts] = 1000;
    b[H::Completions] = 45;
    b[H::FumblesLost] = 1;
    b[H::InterceptionsThrown] = 1;
    b[H::RedZoneVisits] = 2;
    b[H::RedZoneTouchdowns] = 2;
    return lg;
}

// The first name, "Gulf", is the one the totals row takes when the schools' conference is chosen
// below.
const std::vector<std::string> kSchools = {"Aspen", "Bayou", "Cliff"};
const std::vector<std::string> kConferences = {"Gulf", "C2", "C3",  "C4",  "C5",  "C6", "C7",
                                               "C8",   "C9", "C10", "C11", "C12", "C13"};

TEST(TeamStatistics, ValueTexts) {
    // Tenths keep a leading zero, but thousandths drop it below 1: 45 reads ".045" and 1000 reads
    // "1.000".
    EXPECT_EQ(TenthsText(48), "4.8");
    EXPECT_EQ(TenthsText(-5), "-0.5");
    EXPECT_EQ(TenthsText(-25), "-2.5");
    EXPECT_EQ(TenthsText(0), "0.0");
    EXPECT_EQ(ThousandthsText(45), ".045");
    EXPECT_EQ(ThousandthsText(1000), "1.000");
    EXPECT_EQ(ThousandthsText(0), ".000");
}

TEST(TeamStatistics, RatesOfTotalsComeFromSums) {
    const League lg = StatsLeague();
    TeamStatistics t(lg, kSchools, kConferences);
    // Red-zone points per visit in tenths: (6 × 7 + 2 × 3) × 10 / 10 visits = 48.
    EXPECT_EQ(t.values(0)[teamstat::RedZonePoints], 48);
    // Completion rate in thousandths: 20 of 20 is 1000, and 45 of 1000 is 45.
    EXPECT_EQ(t.values(0)[teamstat::CompletionRate], 1000);
    EXPECT_EQ(t.values(1)[teamstat::CompletionRate], 45);
    EXPECT_EQ(t.values(2)[teamstat::CompletionRate], 0);  // no games: no rate
    // (20 + 45) x 1000 / 1020, not the average of the two rates.
    EXPECT_EQ(t.values(kTeamStatDivisionRow)[teamstat::CompletionRate], kTeamStatTotalsOffset + 63);
    // The totals row sums first: 8 touchdowns and 2 field goals over 12 visits is 620 / 12 = 51
    // tenths. Each totals value has kTeamStatTotalsOffset added.
    EXPECT_EQ(t.values(kTeamStatDivisionRow)[teamstat::RedZonePoints],
              kTeamStatTotalsOffset + (70 * 8 + 60) / 12);
}

TEST(TeamStatistics, CategoriesRowsAndTheTotalsRowLast) {
    const League lg = StatsLeague();
    TeamStatistics t(lg, kSchools, kConferences);
    EXPECT_TRUE(t.OnCategory(3));  // Scoring/Turnovers sorts by the margin
    EXPECT_EQ(t.sort_column(), 9);
    // By margin, Aspen is +3 from three recovered fumbles, Cliff is 0, and Bayou is -2 for its
    // fumble and interception. They sort from high to low, the user's row keeps **, and the totals
    // row, marked $$, comes last and maps to no school.
    auto rows = t.FillList();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].cells[0], "Aspen");
    EXPECT_EQ(rows[0].cells[9], "+3");
    EXPECT_EQ(rows[1].cells[9], "0");
    EXPECT_EQ(rows[2].cells[0], "**Bayou");
    EXPECT_EQ(rows[2].cells[9], "-2");
    EXPECT_EQ(rows[3].cells[0], "$$Division Totals");
    EXPECT_EQ(rows[3].cells[9], "+1");
    EXPECT_EQ(t.ScheduleSchool(rows[3]), -1);

    t.OnColumnClick(0);
    EXPECT_FALSE(t.OnCategory(3));  // the category shown keeps its sort
    EXPECT_EQ(t.sort_column(), 0);
    // Whatever column is clicked, the totals row stays at the end.
    for (int column = 0; column <= 9; ++column) {
        t.OnColumnClick(column);
        EXPECT_EQ(t.FillList().back().cells[0], "$$Division Totals") << column;
    }
    // Choosing a conference returns true and relabels the totals row with that conference's name.
    EXPECT_TRUE(t.OnSelectConference("Gulf"));
    EXPECT_EQ(t.FillList().back().cells[0], "$$Gulf");

    t.OnCategory(5);
    const auto lines = t.PrintReport(t.FillList());
    EXPECT_EQ(lines[0], "Team Statistics - Red Zone");
    EXPECT_EQ(lines[2],
              "  Team                  RZone TD    FG    Pt/Visit OppRZn  TD    FG    Pt/Visit\r\n");
    // Sorted by points per visit; the user's line keeps its marker on paper.
    EXPECT_EQ(lines[3],
              "**Bayou                 2     2     0     7.0      0       0     0     0.0      \r\n");
    // Aspen's 4.8 follows Bayou's 7.0, which comes from two touchdowns in two visits. Every
    // opponent red-zone figure is zero because none was set.
    EXPECT_EQ(lines[4],
              "Aspen                   10    6     2     4.8      0       0     0     0.0      \r\n");
    EXPECT_EQ(lines.back(), "Opponents' Red Zone Visit.\r\n");
}

// The rushing lines without sacks: sacks are rushing plays in the stored totals, so they come
// off the plays and their lost yards go back onto the yards.
TEST(TeamStatistics, RushingWithoutSacks) {
    // Sack counts and sack yards are set on both sides for school 0 only.
    League lg = StatsLeague();
    H& a = lg.team_histories[0];
    a[H::Rushes] = 40;
    a[H::RushingYards] = 120;
    a[H::TimesSacked] = 4;
    a[H::SackYardsLost] = 24;
    a.opponent_stat(H::Rushes) = 30;
    a.opponent_stat(H::RushingYards) = 90;
    a[H::OpponentTimesSacked] = 5;
    a[H::OpponentSackYardsLost] = 25;
    TeamStatistics t(lg, kSchools, kConferences);
    const auto& v = t.values(0);
    EXPECT_EQ(v[teamstat::RushYardsPerGame], 300);      // 30.0 a game
    EXPECT_EQ(v[teamstat::YardsPerCarry], 30);          // 3.0
    EXPECT_EQ(v[teamstat::RushPlays], 36);              // 40 - 4
    EXPECT_EQ(v[teamstat::RushYardsNoSacks], 144);      // 120 + 24
    EXPECT_EQ(v[teamstat::YardsPerCarryNoSacks], 40);   // 144 / 36 = 4.0
    EXPECT_EQ(v[teamstat::oRushPlays], 25);             // 30 - 5
    EXPECT_EQ(v[teamstat::oRushYardsNoSacks], 115);     // 90 + 25
    EXPECT_EQ(v[teamstat::oYardsPerCarryNoSacks], 46);  // 115 / 25 = 4.6

    ASSERT_EQ(t.category(), 1);  // Rushing Offense
    for (const auto& row : t.FillList()) {
        if (row.cells[0] != "Aspen") continue;
        // Offense cells run games, rushes, yards, yards per game, yards per carry, then the
        // sack-free plays, yards and yards per carry, and last the sacks and their yards.
        EXPECT_EQ(row.cells, (std::vector<std::string>{"Aspen", "4", "40", "120", "30.0", "3.0", "36", "144",
                                                       "4.0", "4", "24"}));
    }
    ASSERT_TRUE(t.OnCategory(2));  // Rushing Defense
    for (const auto& row : t.FillList()) {
        if (row.cells[0] != "Aspen") continue;
        // The defense row reads the opponents' figures in the same order, so 90 yards over 4 games
        // is 22.5 a game.
        EXPECT_EQ(row.cells, (std::vector<std::string>{"Aspen", "4", "30", "90", "22.5", "3.0", "25", "115",
                                                       "4.6", "5", "25"}));
    }
}

}  // namespace
}  // namespace elm

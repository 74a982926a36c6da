// The standings screen's rows, labels, past seasons from the history and printed lines.

#include "season/standings_view.h"

#include <gtest/gtest.h>

#include "files/record_codec.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using E = CLeagueEngine;
using H = SeasonHistoryRecord;

// SetUp gives each school s a standings row in conference record s % 2 with place s / 2 + 1, wins
// 8 - s, losses s and percentage 1000 - 125 s in thousandths. School 2 (School C, the user's)
// therefore sits second in conference record 0 at 6-2 and .750.
class StandingsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        league.header[CLeagueHeader::Year] = 2006;
        league.header[CLeagueHeader::UserSchool] = 2;
        // One history block holds only the season in progress, so YearLabels offers the single
        // year 2006.
        league.season_history.assign(1, {});
        // Schools 0, 2, 4, 6 in conference record 0, the others in record 1.
        league.conferences[0][ConferenceRecord::Members] = 4;
        league.conferences[1][ConferenceRecord::Members] = 4;
        conference_names.names = {"Northern Pines Conference", "Allegheny Athletic Union"};
        conference_names.abbrevs = {"NPC", "ALG"};
        for (int s = 0; s < league.num_schools(); ++s) {
            names.push_back("School " + std::string(1, 'A' + s));
            StandingsInts row{};
            row[E::StConference] = s % 2;
            row[E::StPlace] = s / 2 + 1;
            row[E::StWins] = 8 - s;
            row[E::StLosses] = s;
            row[E::StOverallPct] = 1000 - 125 * s;
            // Schools 0 and 1 lead their conferences, which gives each conference's first row a
            // different icon from the rest.
            row[E::StRaceMark] = s < 2 ? E::kRaceLeads : E::kRaceInRace;
            current.push_back(row);
        }
    }
    // Each call builds a fresh view, so a test changes league or current first and calls View()
    // after.
    StandingsView View() const { return StandingsView(league, current, names, conference_names); }

    League league = test::BuildFixtureLeague();
    std::vector<std::string> names;
    ConferenceNames conference_names;
    std::vector<StandingsInts> current;
};

// Values below 1000 print with a leading point and three zero-padded digits (5 gives .005), while
// 1000 prints as 1.000.
TEST(StandingsPercent, ThreeDigitsAfterThePoint) {
    struct Case {
        int thousandths;
        const char* text;
    };
    for (const Case& c :
         {Case{750, ".750"}, Case{1000, "1.000"}, Case{45, ".045"}, Case{0, ".000"}, Case{5, ".005"}})
        EXPECT_EQ(StandingsPercent(c.thousandths), c.text);
}

// Only the pairs 1 or 2 by 1 or 2 choose a suffix: 1,1 North, 1,2 South, 2,1 East and 2,2 West.
// Every other pair, including a zero or a 3 in either field, leaves the name as the record's
// NameIndex entry gives it.
TEST(ConferenceLabel, DivisionSuffixesOrTheBareName) {
    ConferenceNames names;
    names.names = {"Pacific Sun Conference"};
    struct Case {
        int division1, division2;
        const char* label;
    };
    for (const Case& c :
         {Case{1, 1, "Pacific Sun Conference - North"}, Case{1, 2, "Pacific Sun Conference - South"},
          Case{2, 1, "Pacific Sun Conference - East"}, Case{2, 2, "Pacific Sun Conference - West"},
          Case{0, 0, "Pacific Sun Conference"}, Case{3, 1, "Pacific Sun Conference"},
          Case{1, 0, "Pacific Sun Conference"}}) {
        ConferenceRecord record;
        record[ConferenceRecord::NameIndex] = 0;
        record[ConferenceRecord::Division1] = c.division1;
        record[ConferenceRecord::Division2] = c.division2;
        EXPECT_EQ(ConferenceLabel(record, names), c.label);
    }
}

// The user's school record is moved to conference 1, yet the view opens on conference 0, the
// conference in that school's standings row.
TEST_F(StandingsViewTest, OpensOnTheUsersConferenceInPlaceOrder) {
    league.schools[2][SchoolRecord::Conference] = 1;
    const StandingsView view = View();
    EXPECT_EQ(view.conference(), 0);
    EXPECT_EQ(view.Title(), "2006 Season Standings");
    const auto rows = view.Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Rows come in place order, and school 2 i holds place i + 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)].school, 2 * i);
    EXPECT_EQ(rows[0].cells[0], "School A");
    EXPECT_EQ(rows[1].cells[0], "**School C");  // the user's school
    EXPECT_EQ(rows[0].cells[4], "1.000");
    EXPECT_EQ(rows[1].cells[4], ".750");
    EXPECT_EQ(rows[0].icon, E::kRaceLeads);
    EXPECT_EQ(rows[1].icon, E::kRaceInRace);
}

// A place of 0 keeps the school out of the rows, so conference 0 shows three of its four schools.
TEST_F(StandingsViewTest, AnEmptyPlaceAddsNoRow) {
    current[4][E::StPlace] = 0;  // school E holds no place
    EXPECT_EQ(View().Rows().size(), 3u);
}

// A second history block makes SelectYear(1) valid. Probation's $$ prefix takes the place of the
// user's ** marker. When both streaks are set (school 6) the win shows, and when both are zero
// "---" shows.
TEST_F(StandingsViewTest, ProbationAndStreaksOnlyInTheSeasonInProgress) {
    league.season_history.assign(2, {});
    league.schools[0][SchoolRecord::Probation] = 1;
    league.schools[2][SchoolRecord::Probation] = 1;  // the user's school on probation: blue first
    league.team_histories[0][TeamHistoryRecord::WinStreak] = 3;
    league.team_histories[2][TeamHistoryRecord::LoseStreak] = 2;
    league.team_histories[4][TeamHistoryRecord::WinStreak] = 0;
    league.team_histories[4][TeamHistoryRecord::LoseStreak] = 0;
    league.team_histories[6][TeamHistoryRecord::WinStreak] = 1;
    league.team_histories[6][TeamHistoryRecord::LoseStreak] = 1;
    StandingsView view = View();
    auto rows = view.Rows();
    EXPECT_EQ(rows[0].cells[0], "$$School A");
    EXPECT_EQ(rows[1].cells[0], "$$School C");
    EXPECT_EQ(rows[0].cells[13], "Won 3");
    EXPECT_EQ(rows[1].cells[13], "Lost 2");
    EXPECT_EQ(rows[2].cells[13], "---");
    EXPECT_EQ(rows[3].cells[13], "Won 1");

    // Last season (an empty history block names school 0 everywhere): no probation, no streak,
    // the user's school still marked.
    ASSERT_TRUE(view.SelectYear(1));
    // In past seasons column 13 is always "---", and no name carries the probation prefix.
    for (const auto& row : view.Rows()) {
        EXPECT_EQ(row.cells[13], "---");
        EXPECT_NE(row.cells[0].substr(0, 2), "$$");
    }
}

// A history block keeps 11 values per standings entry, at FieldNumber(H::Standings) plus
// kStandingsRowSize per entry. The test fills them in this order: school, wins, losses, ties,
// points for, points against, conference wins, losses and ties, and then 150 and 100.
TEST_F(StandingsViewTest, APastSeasonIsRebuiltFromTheHistoryBlock) {
    league.season_history.assign(3, {});
    H& season = league.season_history[2];
    // Conference record 0's four entries, then record 1's, each in order of final place.
    const int order[8] = {6, 4, 2, 0, 1, 3, 5, 7};
    for (int i = 0; i < 8; ++i) {
        const int base = FieldNumber(H::Standings) + H::kStandingsRowSize * i;
        const int values[11] = {order[i],  9 - i, i,     i % 2, 300 + i, 200 + i,
                                5 - i / 2, i / 2, i % 2, 150,   100};
        for (int k = 0; k < 11; ++k) season.raw(base + k, RecordCodec::kPass) = values[k];
    }
    StandingsView view = View();
    const auto years = view.YearLabels();
    // The labels go from newest to oldest, one per history block: block 0 is the header's year
    // 2006, and block i is 2006 - i.
    ASSERT_EQ(years, (std::vector<std::string>{"2006", "2005", "2004"}));
    ASSERT_TRUE(view.SelectYear(2));
    EXPECT_EQ(view.year(), 2004);
    EXPECT_EQ(view.Title(), "2004 Season Standings");
    const auto rows = view.Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].school, 6);
    EXPECT_EQ(rows[3].school, 0);
    EXPECT_EQ(rows[0].icon, E::kRaceClinched);
    EXPECT_EQ(rows[1].icon, E::kRaceOut);
    // Entry 1: 8 wins, 1 loss, 1 tie: (1 + 2 x 8) x 500 / 10 = 850.
    const StandingsInts& s4 = view.standings()[4];
    EXPECT_EQ(s4[E::StOverallPct], 850);
    EXPECT_EQ(rows[1].cells[4], ".850");
    EXPECT_EQ(rows[1].cells[1], "8");
    EXPECT_EQ(rows[1].cells[5], "301");
    EXPECT_EQ(rows[1].cells[6], "201");
    // Conference: 5 wins, 0 losses, 1 tie: (1 + 10) x 500 / 6 = 916.
    EXPECT_EQ(s4[E::StConfPct], 916);
    EXPECT_EQ(rows[1].cells[11], "150");
    // Back to this season: the engine's rows again.
    ASSERT_TRUE(view.SelectYear(0));
    EXPECT_EQ(view.Rows()[0].school, 0);
    // Only three blocks exist, so index 3 is refused.
    EXPECT_FALSE(view.SelectYear(3));
}

// A cleared history still gives the season in progress as its one year.
TEST_F(StandingsViewTest, AFirstSeasonOffersOneYear) {
    EXPECT_EQ(View().YearLabels(), std::vector<std::string>{"2006"});
    league.season_history.clear();  // even a league without history has its season in progress
    EXPECT_EQ(View().YearLabels(), std::vector<std::string>{"2006"});
}

// ConferenceLabels is indexed by conference record, and SelectConferenceByLabel returns true only
// when it switches to a different conference.
TEST_F(StandingsViewTest, ConferenceChooserByLabel) {
    league.conferences[1][ConferenceRecord::NameIndex] = 1;
    league.conferences[1][ConferenceRecord::Division1] = 2;
    league.conferences[1][ConferenceRecord::Division2] = 2;
    StandingsView view = View();
    EXPECT_EQ(view.ConferenceLabels()[1], "Allegheny Athletic Union - West");
    EXPECT_FALSE(view.SelectConferenceByLabel("No Such Conference"));
    EXPECT_FALSE(view.SelectConferenceByLabel(view.ConferenceLabels()[0]));  // already shown
    EXPECT_TRUE(view.SelectConferenceByLabel("Allegheny Athletic Union - West"));
    EXPECT_EQ(view.conference(), 1);
    // The rows of conference record 1 then begin with school 1, which holds place 1 there.
    EXPECT_EQ(view.Rows()[0].school, 1);
}

// The printout has a title naming the conference label, a spacer, a column header and one line per
// row, so four rows give seven lines.
TEST_F(StandingsViewTest, PrintedTableShiftsMarkedNames) {
    league.conferences[0][ConferenceRecord::NameIndex] = 0;
    current[0][E::StTies] = 1;
    current[0][E::StPointsFor] = 245;
    current[0][E::StPointsAgainst] = 99;
    const auto lines = View().PrintLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "2006 Season Standings, Northern Pines Conference");
    EXPECT_EQ(lines[1], "   ");
    EXPECT_EQ(lines[2], "  School                 W  L  T  Pct   PF  PA  W  L  T  Pct   PF  PA  Streak\r\n");
    // The lambda pads text with spaces to width w and cuts anything longer, which matches the
    // printout's left-aligned fixed columns.
    auto field = [](const std::string& s, std::size_t w) { return (s + std::string(w, ' ')).substr(0, w); };
    // Columns: name 25, then overall W, L and T at 3 each, Pct 6, PF and PA 4 each, the same seven
    // for the conference, and streak 10. The conference columns are zero because the fixture sets
    // no conference results.
    const std::string first = field("School A", 25) + field("8", 3) + field("0", 3) + field("1", 3) +
                              field("1.000", 6) + field("245", 4) + field("99", 4) + field("0", 3) +
                              field("0", 3) + field("0", 3) + field(".000", 6) + field("0", 4) +
                              field("0", 4) + field("---", 10) + "\r\n";
    EXPECT_EQ(lines[3], first);
    EXPECT_EQ(lines[4].substr(0, 12), "**School C  ");  // the marker moves the name two places
}

// CurrentStandings gives one row per school from the engine, yet the view shows only the user's
// conference, where each place 1 to 4 is held exactly once.
TEST_F(StandingsViewTest, TheEnginesRowsHoldEveryPlace) {
    test::FixtureWorld world;
    League& lg = world.league;
    lg.conferences[0][ConferenceRecord::Members] = 4;
    lg.conferences[1][ConferenceRecord::Members] = 4;
    world.engine.ComputeStandings();
    const auto rows = CurrentStandings(world.engine, lg.num_schools());
    ASSERT_EQ(rows.size(), 8u);
    const StandingsView view(lg, rows, names, conference_names);
    EXPECT_EQ(view.Rows().size(), 4u);  // every place of the user's conference held once
}

}  // namespace
}  // namespace elm

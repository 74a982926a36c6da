/*
 * Tests HallOfFame, which turns a league's HallOfFameRecord list into rows for the overall hall or
 * one school's hall. It also sorts rows by column, lists the halls to pick, prints fixed-width
 * lines, and builds an inductee's profile and statistics rows. Each row keeps the index of its
 * record, so the tests compare halls by record numbers. Every name comes through the
 * HallOfFameNames callbacks, which here echo the id so each expected string shows which id was
 * looked up.
 */
#include "career/hall_of_fame.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using HF = HallOfFameRecord;

// Builds an inductee with first name 1, high school 1 and major 20; overall sets National, which
// puts him in the overall hall.
HallOfFameRecord Inductee(int last, int position, int year, int vote, int school, bool overall) {
    HallOfFameRecord r{};
    r[HF::LastName] = last;
    r[HF::FirstName] = 1;
    r[HF::Position] = position;
    r[HF::Year] = year;
    r[HF::Vote] = vote;
    r[HF::School] = school;
    r[HF::HighSchool] = 1;
    r[HF::Major] = 20;
    r[HF::National] = overall ? 1 : 0;
    return r;
}

// Each callback returns a prefix and the id. School names run School 0 upward, one per school in
// the league.
HallOfFameNames Names(const League& lg) {
    HallOfFameNames n;
    n.first_name = [](int id) { return "F" + std::to_string(id); };
    n.last_name = [](int id) { return "L" + std::to_string(id); };
    n.high_school_name = [](int id) { return "High " + std::to_string(id); };
    n.high_school_town = [](int id) { return "Town " + std::to_string(id); };
    n.state_name = [](int id) { return "State " + std::to_string(id); };
    n.major = [](int id) { return "Major " + std::to_string(id); };
    for (int s = 0; s < lg.num_schools(); ++s) n.school_names.push_back("School " + std::to_string(s));
    return n;
}

// 2008; five inductees, the last one chosen for a year still to come.
League HallLeague() {
    League lg = test::BuildFixtureLeague();
    lg.header[CLeagueHeader::Year] = 2008;
    // Records 0, 3 and 4 are at school 2. Record 2 is not in the overall hall, and record 4 is for
    // 2009, a year after the league's.
    lg.hall_of_fame = {Inductee(30, 1, 2004, 70, 2, true), Inductee(10, 5, 2007, 88, 3, true),
                       Inductee(20, 11, 2006, 0, 2, false), Inductee(40, 10, 2008, 55, 2, true),
                       Inductee(50, 2, 2009, 90, 2, true)};
    // Only the first high school gets a state, 4; the profile's State 56 can only come from it.
    lg.high_schools.assign(3, {});
    lg.high_schools[0][HighSchoolRecord::State] = 4;
    return lg;
}

std::vector<int> Records(const std::vector<HallOfFameRow>& rows) {
    std::vector<int> out;
    for (const HallOfFameRow& r : rows) out.push_back(r.record);
    return out;
}

TEST(HallOfFame, OverallAndSchoolHalls) {
    const League lg = HallLeague();
    const auto names = Names(lg);
    auto overall = HallOfFame::Rows(lg, HallOfFame::kOverallHall, names);
    EXPECT_EQ(Records(overall), (std::vector<int>{0, 1, 3}));  // 4 is inducted next year
    EXPECT_EQ(overall[0].name, "F1 L30");
    EXPECT_EQ(overall[0].pos, "QB");
    EXPECT_EQ(overall[0].team, "School 2");
    EXPECT_EQ(overall[0].vote, "70%");

    const auto school = HallOfFame::Rows(lg, 2, names);
    // School 2's hall takes records 0, 2 and 3 whatever their National flag, and still leaves out
    // record 4 of 2009.
    EXPECT_EQ(Records(school), (std::vector<int>{0, 2, 3}));
    for (const HallOfFameRow& r : school) {
        // School halls show no vote and sort it as 0.
        EXPECT_EQ(r.vote, "---");
        EXPECT_EQ(r.vote_value, 0);
    }
}

TEST(HallOfFame, SortOrders) {
    const League lg = HallLeague();
    auto rows = HallOfFame::Rows(lg, HallOfFame::kOverallHall, Names(lg));
    auto order = [&rows](int column) {
        HallOfFame::Sort(rows, column);
        return Records(rows);
    };
    EXPECT_EQ(order(HallOfFame::kInitialSort), (std::vector<int>{3, 1, 0}));  // newest first
    // Vote sorts highest first: 88, 70, 55.
    EXPECT_EQ(order(HallOfFame::VoteColumn), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(order(HallOfFame::NameColumn), (std::vector<int>{1, 0, 3}));  // L10, L30, L40
    EXPECT_EQ(order(HallOfFame::PosColumn), (std::vector<int>{0, 1, 3}));   // QB, WR, K
}

TEST(HallOfFame, ChoicesPutTheOverallHallFirst) {
    const std::vector<std::string> schools = {"Zeta", "Alpha", "Mu"};
    // School names come back sorted after the overall entry, which begins with a space.
    const auto choices = HallOfFame::HallChoices(schools);
    EXPECT_EQ(choices, (std::vector<std::string>{" Overall Hall of Fame", "Alpha", "Mu", "Zeta"}));
    // HallOf returns the index in the given unsorted list: Mu is 2.
    EXPECT_EQ(HallOfFame::HallOf("Mu", schools), 2);
    EXPECT_EQ(HallOfFame::HallOf("mu", schools), HallOfFame::kOverallHall);  // case counts
    EXPECT_EQ(HallOfFame::HallOf(" Overall Hall of Fame", schools), HallOfFame::kOverallHall);
}

TEST(HallOfFame, PrintedCellsArePaddedAndCut) {
    const League lg = HallLeague();
    auto names = Names(lg);
    // A 23-letter first name makes "first last" 27 characters, so the 25-wide cell keeps only the
    // last name's first letter.
    names.first_name = [](int) { return "Bartholomew-Christopher"; };
    const auto rows = HallOfFame::Rows(lg, HallOfFame::kOverallHall, names);
    const auto lines = HallOfFame::PrintedLines(rows, HallOfFame::kOverallHall, names.school_names);
    ASSERT_EQ(lines.size(), 3u + rows.size());
    EXPECT_EQ(lines[0], "Tarnwick  Hall of Fame\r\n");
    EXPECT_EQ(lines[1], "   \r\n");
    EXPECT_EQ(lines[2], "  Player                 Pos     Team                     Year      Vote\r\n");
    const std::string& first = lines[3];
    // Cells of 25, 8, 25, 10 and 10 plus the line end make 80 characters.
    ASSERT_EQ(first.size(), 25u + 8u + 25u + 10u + 10u + 2u);
    EXPECT_EQ(first.substr(0, 25), "Bartholomew-Christopher L");  // cut at 25
    EXPECT_EQ(first.substr(25, 8), "QB      ");
    EXPECT_EQ(first.substr(33, 25), "School 2" + std::string(17, ' '));
    EXPECT_EQ(first.substr(58, 10), "2004      ");
    EXPECT_EQ(first.substr(68, 10), "70%       ");
    // A school hall's title uses that school's name, even with no rows.
    const auto school = HallOfFame::PrintedLines({}, 3, names.school_names);
    EXPECT_EQ(school[0], "School 3 Hall of Fame\r\n");
}

TEST(HallOfFame, ProfileOfAnInductee) {
    const League lg = HallLeague();
    HallOfFameRecord r = lg.hall_of_fame[0];
    // Junior adds the suffix to the full name.
    r[HF::Junior] = 1;
    const auto names = Names(lg);
    EXPECT_EQ(HallOfFame::FullName(r, names), "F1 L30 Jr.");
    const auto rows = HallOfFame::ProfileRows(lg, r, names);
    // Record 0 has a vote, so its profile has an eighth row for it.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].value, "Quarterback");
    EXPECT_EQ(rows[1].value, "2004");
    EXPECT_EQ(rows[2].value, "School 2");
    EXPECT_EQ(rows[3].value, "Major 20");
    EXPECT_EQ(rows[4].label, "Home Town");
    EXPECT_EQ(rows[4].value, "Town 1, State 56");  // 0-based state 4 + 52
    EXPECT_EQ(rows[5].value, "High 1");
    EXPECT_EQ(rows[6].value, "Yes");
    EXPECT_EQ(rows[7].label, "Pct. of Vote");
    EXPECT_EQ(rows[7].value, "70%");
    EXPECT_EQ(HallOfFame::ProfileRows(lg, lg.hall_of_fame[2], names).size(), 7u);  // no vote row
}

// The profile shows the high school's name as the library gives it: a shipped name, which ends
// in "High School" already, is not given the words again.
TEST(HallOfFame, TheProfileNamesAShippedHighSchoolOnce) {
    const League lg = HallLeague();
    auto names = Names(lg);
    names.high_school_name = [](int) { return std::string("San Francisco High School"); };
    const auto rows = HallOfFame::ProfileRows(lg, lg.hall_of_fame[0], names);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[5].label, "High School");
    EXPECT_EQ(rows[5].value, "San Francisco High School");
}

// Record with only a position and eight figures set; everything else stays zero.
HallOfFameRecord WithFigures(int position, std::array<int, 8> figures) {
    HallOfFameRecord r{};
    r[HF::Position] = position;
    for (int k = 0; k < 8; ++k) r.figure(k) = figures[static_cast<std::size_t>(k)];
    return r;
}

// Finds a row by label; a missing label fails the test and yields an empty string.
std::string ValueOf(const std::vector<HallOfFameLine>& rows, const std::string& label) {
    for (const HallOfFameLine& l : rows)
        if (l.label == label) return l.value;
    ADD_FAILURE() << "no row " << label;
    return {};
}

TEST(HallOfFame, StatisticsByPositionFamily) {
    struct Case {
        int position;
        std::array<int, 8> figures;
        std::size_t rows;
        const char* label;
        const char* value;
    };
    // For the quarterback, 250 of 400 is 62.5 percent, and 3210 / 400 = 8.025 shows as 8.02. For
    // position 2, 1030 yards on 200 carries is 5.15. Position 7 gets four rows with 80 / 95 =
    // 84.2, and a punter with no attempts shows 0.0.
    const std::vector<Case> cases = {
        {1, {400, 250, 3210, 20, 9, 50, 120, 3}, 10, "Pct. Complete", "62.5"},
        {1, {400, 250, 3210, 20, 9, 50, 120, 3}, 10, "Yards per Attempt", "8.02"},
        {2, {200, 1030, 9, 20, 180, 2, 30, 60}, 10, "Yards per Carry", "5.15"},
        {2, {200, 1030, 9, 20, 180, 2, 30, 60}, 10, "Targeted Passes", "30"},
        {3, {50, 200, 1, 10, 80, 0, 70, 90}, 10, "Key Run Blocks", "70"},
        {4, {50, 600, 4, 80, 3, 24, 0, 0}, 8, "Catch Percentage", "62.5"},
        {5, {50, 700, 6, 80, 2, 36, 1, 2}, 10, "Kick Return TDs", "2"},
        {5, {50, 707, 6, 80, 2, 36, 1, 2}, 10, "Yards per Catch", "14.14"},
        {7, {80, 95, 3, 0, 0, 0, 0, 0}, 4, "Block Percentage", "84.2"},
        {10, {18, 24, 52, 30, 31, 0, 0, 0}, 10, "Field Goal Pct.", "75.0"},
        {9, {0, 0, 0, 0, 0, 50, 2100, 12}, 10, "Yards per Punt", "42.0"},
        {9, {0, 0, 0, 0, 0, 0, 0, 0}, 10, "Field Goal Pct.", "0.0"},  // no attempts
        {12, {60, 20, 45, 1, 8, 4, 10, 2}, 8, "Sacks", "4.5"},
        {16, {60, 20, 5, 4, 1, 9, 0, 1}, 8, "Sacks", "0.5"},
        {2, {0, 0, 0, 0, 0, 0, 0, 0}, 10, "Yards per Catch", "0.00"},
        {2, {10, 5, 0, 0, 0, 0, 0, 0}, 10, "Yards per Carry", "0.50"},
    };
    for (const Case& c : cases) {
        const auto rows = HallOfFame::StatisticsRows(WithFigures(c.position, c.figures));
        EXPECT_EQ(rows.size(), c.rows) << c.position;
        EXPECT_EQ(ValueOf(rows, c.label), c.value) << c.position << " " << c.label;
    }
    // Position 0 yields no statistics rows.
    EXPECT_TRUE(HallOfFame::StatisticsRows(WithFigures(0, {})).empty());
}

}  // namespace
}  // namespace elm

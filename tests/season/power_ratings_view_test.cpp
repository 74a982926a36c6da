// The power-ratings screen: its figures from the engine, cells, sorting, modes and report.

#include "season/power_ratings_view.h"

#include <gtest/gtest.h>

#include "support/fixture_league.h"

namespace elm {
namespace {

using E = CLeagueEngine;

// Fixture of eight schools whose rows follow simple formulas in the school index, so each expected
// cell, rank and order below can be worked out from SetUp by hand.
class PowerRatingsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A value of 1 puts the "**" mark on school index 1 (Alpha), as CellsOfEachMode checks.
        league.header[CLeagueHeader::UserSchool] = 1;
        abbrevs = {"NPC", "ALG"};
        // The capitals are mixed on purpose: a case-insensitive name sort gives 1, 3, 2, 0, 4, 5,
        // 6, 7, where a byte-order sort would put every capitalised name first.
        const char* school_names[] = {"delta", "Alpha",   "charlie", "Bravo",
                                      "echo",  "Foxtrot", "golf",    "Hotel"};
        for (int s = 0; s < league.num_schools(); ++s) {
            names.push_back(school_names[s]);
            PowerRatingRow r;
            r.wins = 8 - s;
            r.losses = s;
            r.percentage = 1000 - 125 * s;
            // The five computer ranks differ per column. For school 0 they are {1, 8, 1, 2, 5}, so
            // the first column puts school 0 at rank 1 and the second puts school 7 there.
            r.computer_ranks = {s + 1, 8 - s, (s * 3) % 8 + 1, 2, 5};
            r.coach_place = (s + 3) % 8 + 1;
            r.fan_place = (s + 5) % 8 + 1;
            r.loss_value = 100 * s;
            r.schedule_value = 4 * (s % 4 + 1);
            r.computer_average = 1234 - 100 * s;
            // School 0 has coach place 4 and fan place 6, so 50 * 10 = 500, shown as "5.00". Its
            // total is 1234 + 500 + 0 + 4 = 1738, shown as "17.38".
            r.poll_average = 50 * (r.coach_place + r.fan_place);
            r.total = r.computer_average + r.poll_average + r.loss_value + r.schedule_value;
            // (s + 2) % 8 + 1 gives school 6 rank 1 and school 7 rank 2, so the overall order
            // starts 6, 7, 0.
            r.final_rank = (s + 2) % 8 + 1;
            rows.push_back(r);
        }
    }
    // Built anew from the current members on each call, so a test changes rows, names or league
    // before calling this.
    PowerRatingsView View() const { return PowerRatingsView(league, rows, names, abbrevs); }
    static std::vector<int> Order(const PowerRatingsView& v) { return v.order(); }

    League league = test::BuildFixtureLeague();
    std::vector<std::string> names;
    std::vector<std::string> abbrevs;
    std::vector<PowerRatingRow> rows;
};

TEST(HundredthsText, TwoDigitsAfterThePoint) {
    struct Case {
        int hundredths;
        const char* text;
    };
    // 5 checks the leading zero and 1210 checks that a trailing zero is kept; the figure is always
    // split as hundredths / 100 and then two digits.
    for (const Case& c :
         {Case{1234, "12.34"}, Case{5, "0.05"}, Case{0, "0.00"}, Case{100, "1.00"}, Case{1210, "12.10"}})
        EXPECT_EQ(HundredthsText(c.hundredths), c.text);
}

TEST_F(PowerRatingsViewTest, CellsOfEachMode) {
    // A tie turns the record into three parts ("6-2-1"), and probation adds the "$$" prefix to the
    // name.
    rows[2].ties = 1;
    league.schools[2][SchoolRecord::Probation] = 1;
    PowerRatingsView view = View();
    auto cells_of = [&view](int school) {
        for (const auto& r : view.Rows())
            if (r.school == school) return r.cells;
        return std::vector<std::string>{};
    };
    // School 0 of conference 1 (abbreviation of name index 0).
    EXPECT_EQ(cells_of(0), (std::vector<std::string>{"delta", "8-0", "NPC", "12.34", "5.00", "0.00", "0.04",
                                                     "17.38", "3"}));
    EXPECT_EQ(cells_of(1)[0], "**Alpha");
    EXPECT_EQ(cells_of(2)[0], "$$charlie");
    EXPECT_EQ(cells_of(2)[1], "6-2-1");
    // The Computer columns are the five ranks, then the average (12.34), then the final rank.
    view.SetMode(PowerMode::Computer);
    EXPECT_EQ(cells_of(0),
              (std::vector<std::string>{"delta", "8-0", "NPC", "1", "8", "1", "2", "5", "12.34", "3"}));
    view.SetMode(PowerMode::Polls);
    EXPECT_EQ(cells_of(0), (std::vector<std::string>{"delta", "8-0", "NPC", "4", "6", "5.00", "3"}));
}

TEST_F(PowerRatingsViewTest, ProbationOutranksTheUsersMark) {
    league.schools[1][SchoolRecord::Probation] = 1;
    for (const auto& r : View().Rows()) {
        if (r.school == 1) {
            EXPECT_EQ(r.cells[0], "$$Alpha");
        }
    }
}

TEST_F(PowerRatingsViewTest, ModesResetTheSortColumnAndSortByIt) {
    PowerRatingsView view = View();
    // Column 8 in Overall mode is the final-rank cell.
    EXPECT_EQ(view.sort_column(), 8);
    // Overall: by final rank, 1 first.
    EXPECT_EQ(Order(view), (std::vector<int>{6, 7, 0, 1, 2, 3, 4, 5}));
    view.SortBy(0);
    view.SetMode(PowerMode::Computer);
    EXPECT_EQ(view.sort_column(), 8);  // by the computer average
    // The lowest computer average comes first: school 7 has 1234 - 700 = 534, school 0 has 1234.
    EXPECT_EQ(Order(view), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    view.SortBy(3);
    view.SetMode(PowerMode::Polls);
    EXPECT_EQ(view.sort_column(), 5);  // by the poll average
    EXPECT_EQ(view.Columns().size(), 7u);
    EXPECT_EQ(view.Columns()[5].heading, std::string("Ave"));
}

TEST_F(PowerRatingsViewTest, HeaderClicks) {
    PowerRatingsView view = View();
    view.SortBy(0);  // names, case-insensitive
    // The same case-insensitive order as in SetUp's names.
    EXPECT_EQ(Order(view), (std::vector<int>{1, 3, 2, 0, 4, 5, 6, 7}));
    // Record sorts by percentage, best first, not by the text ("8-0" after "10-0" as text).
    rows[5].wins = 10;
    rows[5].losses = 0;
    rows[5].percentage = 1000;
    rows[0].percentage = 999;
    PowerRatingsView by_record = View();
    by_record.SortBy(1);
    EXPECT_EQ(Order(by_record).front(), 5);
    EXPECT_EQ(Order(by_record)[1], 0);
    // A rank column puts rank 1 first.
    view.SetMode(PowerMode::Computer);
    // Column 3 is the first computer rank, which is 1 for school 0; column 4 is the second rank,
    // which is 1 for school 7.
    view.SortBy(3);
    EXPECT_EQ(Order(view).front(), 0);
    view.SortBy(4);
    EXPECT_EQ(Order(view).front(), 7);
}

TEST_F(PowerRatingsViewTest, EqualKeysKeepTheirPresentOrder) {
    // Conference abbreviations alternate; within each, the order before the click stands.
    league.schools[0][SchoolRecord::Conference] = 1;
    PowerRatingsView view = View();
    view.SortBy(0);  // 1 3 2 0 4 5 6 7 by name
    view.SortBy(2);  // "ALG" before "NPC"
    std::vector<int> alg, npc;
    for (int s : std::vector<int>{1, 3, 2, 0, 4, 5, 6, 7})
        (league.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] == 2 ? alg : npc).push_back(s);
    std::vector<int> expected = alg;
    expected.insert(expected.end(), npc.begin(), npc.end());
    EXPECT_EQ(Order(view), expected);
    // Every Yardage rank equal: a click keeps the order as it stands.
    for (auto& r : rows) r.computer_ranks[3] = 2;
    PowerRatingsView same = View();
    same.SetMode(PowerMode::Computer);
    const auto before = Order(same);
    same.SortBy(6);
    EXPECT_EQ(Order(same), before);
}

TEST_F(PowerRatingsViewTest, ReportFollowsTheListOrder) {
    PowerRatingsView view = View();
    view.SetMode(PowerMode::Polls);
    view.SortBy(0);
    const auto lines = view.PrintLines();
    // Three header lines, eight school rows, one blank line and the two legend lines.
    ASSERT_EQ(lines.size(), 3u + 8u + 1u + 2u);
    EXPECT_EQ(lines[0], "Voter Polls");
    EXPECT_EQ(lines[1], "   ");
    EXPECT_EQ(lines[2], "  School                Record  Conf  Coach Fans  Ave    Rank\r\n");
    // Alpha (school 1) first: widths 24, 8, 6, 6, 6, 8, 6.
    auto field = [](const std::string& s, std::size_t w) { return (s + std::string(w, ' ')).substr(0, w); };
    // School 1 in Polls mode: coach (1 + 3) % 8 + 1 = 5, fans (1 + 5) % 8 + 1 = 7, average 50 * 12
    // = 600 shown as "6.00", rank 4.
    EXPECT_EQ(lines[3], field("**Alpha", 24) + field("7-1", 8) + field("ALG", 6) + field("5", 6) +
                            field("7", 6) + field("6.00", 8) + field("4", 6) + "\r\n");
    EXPECT_EQ(lines[4].substr(0, 5), "Bravo");
    EXPECT_EQ(lines[11], "   ");
    EXPECT_EQ(lines[12], "Coach = Coaches' Reputation Poll, Fans = National Fan Voter Poll,");
    EXPECT_EQ(lines[13], "Ave = Average Voter Poll, Rank = Final Overall Ranking.");
}

TEST_F(PowerRatingsViewTest, PrintedHeadingsAndWidthsOfTheOtherModes) {
    PowerRatingsView view = View();
    auto lines = view.PrintLines();
    EXPECT_EQ(lines[0], "Overall Rankings");
    EXPECT_EQ(lines[2], "  School                Record  Conf  Comp  Poll  Loss  Sched Total Rank\r\n");
    // Name 24, record 8, seven six-wide columns (Conf and six figures) and 2 for the "\r\n".
    EXPECT_EQ(lines[3].size(), 24u + 8u + 6u * 7u + 2u);
    EXPECT_EQ(lines.back(), "Sched = Strength of Schedule, Rank = Final Ranking.\r\n");
    view.SetMode(PowerMode::Computer);
    lines = view.PrintLines();
    EXPECT_EQ(lines[2],
              "  School                Record  Conf  Tarn  Tovr  Vask  Yard  Hemn  Ave    Rank\r\n");
    EXPECT_EQ(lines[3].size(), 24u + 8u + 6u * 6u + 8u + 4u + 2u);
    EXPECT_EQ(lines.back(), "Rating (without lowest for each team), Rank = Final Overall Ranking.\r\n");
}

// Figures as wide as their columns, or wider, keep a blank between them and are never cut; a
// school name of the full shipped length is cut to leave its blank.
TEST_F(PowerRatingsViewTest, WideFiguresAndLongNamesKeepABlankBetweenColumns) {
    // This name is 25 characters, one more than its 24-wide column. With its blank it takes 26,
    // and the record field keeps only 6 characters ("8-0   "), so Conf still starts at 24 + 8 =
    // 32.
    names[0] = "University of Sorrelmarch";
    PowerRatingRow& r = rows[0];
    r.computer_average = 12300;
    r.poll_average = 11550;
    r.loss_value = 0;
    r.schedule_value = 10000;
    // Every figure here is at least as wide as its column. 123456 prints as "1234.56", which is
    // longer than the six-wide Total field.
    r.total = 123456;
    PowerRatingsView view = View();
    std::string line;
    for (const std::string& l : view.PrintLines())
        if (l.rfind("University", 0) == 0) line = l;
    // The name whole, a blank after it; the record moves along and Conf is back in its column.
    EXPECT_EQ(line, "University of Sorrelmarch 8-0   NPC   123.00 115.50 0.00 100.00 1234.56 " +
                        std::to_string(r.final_rank) + " \r\n");
}

TEST(PowerRatingRows, TheEnginesFiguresAsTheScreenTakesThem) {
    test::FixtureWorld world;
    // Standings come before the power ratings, and PowerRatingRows reads the figures only after
    // both have run.
    world.engine.ComputeStandings();
    world.engine.ComputePowerRatings();
    const auto rows = PowerRatingRows(world.engine, world.league.num_schools());
    ASSERT_EQ(rows.size(), 8u);
    for (int s = 0; s < 8; ++s) {
        const PowerRatingRow& r = rows[static_cast<std::size_t>(s)];
        EXPECT_EQ(r.coach_place, world.engine.power(s, E::PwCoachesRank));
        EXPECT_EQ(r.fan_place, world.engine.power(s, E::PwFansRank));
        EXPECT_EQ(r.final_rank, world.engine.OverallRank(s));
        // The rows have to satisfy the same identities SetUp builds by hand: the total is the sum
        // of the four parts, and the poll average is 50 times the sum of the two poll places.
        EXPECT_EQ(r.total, r.computer_average + r.poll_average + r.loss_value + r.schedule_value);
        EXPECT_EQ(r.poll_average, 50 * (r.coach_place + r.fan_place));
        EXPECT_GE(r.final_rank, 1);
        EXPECT_LE(r.final_rank, 8);
    }
}

}  // namespace
}  // namespace elm

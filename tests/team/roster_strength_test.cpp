/*
 * Tests the roster-strength list on the fixture league. Scale turns a column of school totals into
 * 0 to 100. SchoolValues splits one school's players at a position into a starters sum and a
 * reserves average. FillList builds the scaled rows, and Sort, PrintReport and NoScout order them,
 * lay them out and check the opening. StrengthWorld gives every school a plain name and points the
 * engine's default region at the user's region.
 */
#include "team/roster_strength.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fixture_league.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using RS = RosterStrength;

struct StrengthWorld : test::FixtureWorld {
    StrengthWorld() {
        for (int s = 0; s < league.num_schools(); ++s) names.push_back("School " + std::to_string(s));
        engine.default_region = RS::UserRegion(league);
    }
    // Mutable access by league index, so a test can change a player before SchoolValues or
    // FillList reads him.
    PlayerRecord& P(int i) { return league.players[static_cast<std::size_t>(i)]; }
    std::vector<std::string> names;
};

TEST(RosterStrengthScale, StrongestIsHundredWeakestZero) {
    struct Case {
        std::vector<int> in, out;
    };
    // Worked case: {10, 30, 20} has low 10 and spread 20, so 20 lands at (20 - 10) * 100 / 20 =
    // 50. An all-zero column stays 0 while any other flat column shows 100.
    const Case cases[] = {
        {{10, 30, 20}, {0, 100, 50}}, {{40, 40, 40}, {100, 100, 100}},  // no spread: every school shows 100
        {{0, 0, 0}, {0, 0, 0}},       {{7}, {100}},
        {{0, 5, 10}, {0, 50, 100}},
    };
    for (const Case& c : cases) {
        std::vector<int> v = c.in;
        RS::Scale(v);
        EXPECT_EQ(v, c.out);
    }
}

TEST(RosterStrengthFill, EveryColumnRunsFromZeroToHundred) {
    StrengthWorld w;
    for (const int position : {QB, WR, DE}) {
        const auto rows = RS::FillList(w.league, w.engine, w.names, position);
        ASSERT_EQ(rows.size(), 8u);
        // Pointers to members let one minmax check run over both columns for each position.
        for (auto value : {&StrengthRow::starters, &StrengthRow::reserves}) {
            const auto [lo, hi] =
                std::minmax_element(rows.begin(), rows.end(),
                                    [value](const auto& a, const auto& b) { return a.*value < b.*value; });
            EXPECT_EQ((*hi).*value, 100) << position;
            EXPECT_EQ((*lo).*value, 0) << position;
        }
    }
}

TEST(RosterStrengthValues, SingleKickerAndTwoBestReceivers) {
    StrengthWorld w;
    const auto kickers = test::PlayersOf(w.league, 1, K);
    ASSERT_GE(kickers.size(), 2u);
    w.P(kickers[1])[PR::Status] = Injured;  // counts in neither column
    const int estimate = w.engine.EstimatedRating(0, kickers[0]);
    ASSERT_GT(estimate, 0);
    EXPECT_EQ(RS::SchoolValues(w.league, w.engine, 1, K), std::make_pair(estimate, 0));

    const auto receivers = test::PlayersOf(w.league, 1, WR);
    std::vector<int> estimates;
    for (const int i : receivers) estimates.push_back(w.engine.EstimatedRating(0, i));
    // Reverse iterators sort the estimates high to low, so the first Starters(WR) = 2 entries are
    // the starters.
    std::sort(estimates.rbegin(), estimates.rend());
    const auto [starters, reserves] = RS::SchoolValues(w.league, w.engine, 1, WR);
    EXPECT_EQ(starters, estimates[0] + estimates[1]);
    int rest = 0;
    for (std::size_t i = 2; i < estimates.size(); ++i) rest += estimates[i];
    // Reserves are the integer mean of the rest: estimates 80, 70, 60, 55 give starters 150 and
    // reserves (60 + 55) / 2 = 57.
    EXPECT_EQ(reserves, rest / static_cast<int>(estimates.size() - 2));
}

TEST(RosterStrengthSort, UserMarkedButTeamSortComparesPlainNames) {
    StrengthWorld w;
    w.names[0] = "Zephyr";
    w.names[1] = "alder";
    auto rows = RS::FillList(w.league, w.engine, w.names, QB);
    EXPECT_EQ(rows[0].name, "**Zephyr");
    // Column 0 compares names without the ** mark and ignoring case. A byte compare would put '*'
    // and 'Z' before 'a', yet alder comes first and **Zephyr last.
    RS::Sort(rows, 0);
    EXPECT_EQ(rows.back().name, "**Zephyr");
    EXPECT_EQ(rows.front().name, "alder");
    RS::Sort(rows, 1);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].starters, rows[i].starters);
    const auto lines = RS::PrintReport(rows, QB);
    EXPECT_EQ(lines[0], "Roster Strength, Quarterbacks\r\n");
    EXPECT_EQ(lines[2], "  School                 Starters  Reserves\r\n");
    EXPECT_EQ(lines.size(), rows.size() + 3);
    // Each school line is a 25-wide name, two 10-wide numbers and the two-byte line end.
    EXPECT_EQ(lines[3].size(), 25u + 10 + 10 + 2);
}

TEST(RosterStrengthOpening, NoScoutForTheUsersRegion) {
    StrengthWorld w;
    const int region = RS::UserRegion(w.league);
    EXPECT_FALSE(RS::NoScout(w.league, region));
    // The user's region r maps to scout post 1 + r of school 0's staff.
    w.league.staff_slots[0].scout(1 + region) = TeamStaffSlots::kVacant;
    EXPECT_TRUE(RS::NoScout(w.league, region));
    EXPECT_STREQ(RS::kNoScout, "No Scout Available at this time");
    EXPECT_EQ(RS::Starters(WR), 2);
    EXPECT_EQ(RS::Starters(K), 1);
}

}  // namespace
}  // namespace elm

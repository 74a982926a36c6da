/*
 * Tests the talent budget. SpreadTalentBudget moves a list of values toward a given total while
 * keeping each value within 0..300, and DrawTalentValues draws n values whose total is the talent
 * base T times n. The first test pins the spreading case by case; the second sweeps every base and
 * group size from a fixed seed.
 */
#include "engine/new_league_people.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "support/fixture_league.h"

namespace elm {
namespace {

int Sum(const std::vector<int>& x) { return std::accumulate(x.begin(), x.end(), 0); }

TEST(TalentBudget, TheDifferenceIsSpreadOverTheValuesBelow300) {
    struct Case {
        const char* what;
        std::vector<int> values;
        int budget;
        std::vector<int> expected;
    };
    // The difference from the budget is shared over the values that can still move, with odd
    // points going one each from the front. A value that reaches a bound passes the rest of its
    // share on: {290, 100, 100} to 530 needs 40, so 290 takes 10 to reach 300 and the other two
    // take 15 each.
    const Case cases[] = {
        {"a surplus is shared evenly", {100, 120, 140}, 390, {110, 130, 150}},
        {"a shortfall is taken evenly", {100, 120, 140}, 330, {90, 110, 130}},
        {"the odd points go one each", {100, 100, 100}, 302, {101, 101, 100}},
        {"an odd shortfall the same way", {100, 100, 100}, 298, {99, 99, 100}},
        {"a value at 300 takes no share", {300, 100, 100}, 520, {300, 110, 110}},
        {"a value that meets 300 passes the rest on", {290, 100, 100}, 530, {300, 115, 115}},
        {"a value that meets 0 passes the rest on", {4, 100, 100}, 164, {0, 82, 82}},
        {"every value at 300 keeps the total short", {300, 300}, 700, {300, 300}},
        {"every value at 0 keeps the total over", {0, 0}, -10, {0, 0}},
        {"nothing to do", {50, 60}, 110, {50, 60}},
    };
    for (const Case& c : cases) {
        std::vector<int> x = c.values;
        SpreadTalentBudget(x, c.budget);
        EXPECT_EQ(x, c.expected) << c.what;
    }
}

// Over every talent base and every group size the values total T x n and stay within 0..300,
// and the value drawn last is on average as good as the first: none is what the others left.
TEST(TalentBudget, DrawnValuesTotalTheBudgetForEveryTalent) {
    LcgRandom rng(5);
    ScriptedPrompt prompt;
    League league;
    CLeagueEngine engine(league, rng);
    for (int group = 1; group <= 6; ++group) {
        const int n = ValuesDrawn(group);
        std::vector<long long> by_place(static_cast<std::size_t>(n), 0);
        // Every base from 0 to 300 is drawn four times. by_place totals each place in the draw, so
        // later values can be compared with earlier ones.
        for (int t = 0; t <= 300; ++t) {
            for (int round = 0; round < 4; ++round) {
                const std::vector<int> x = DrawTalentValues(engine, t, n);
                ASSERT_EQ(static_cast<int>(x.size()), n);
                for (const int v : x) {
                    ASSERT_GE(v, 0);
                    ASSERT_LE(v, kMaxTalentValue);
                }
                ASSERT_EQ(Sum(x), t * n) << "T " << t << ", n " << n;
                for (int k = 0; k < n; ++k)
                    by_place[static_cast<std::size_t>(k)] += x[static_cast<std::size_t>(k)];
            }
        }
        const double mean = static_cast<double>(std::accumulate(by_place.begin(), by_place.end(), 0LL)) / n;
        // Each place's total must lie within 3% of the mean over all places.
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(static_cast<double>(by_place[static_cast<std::size_t>(k)]), mean, 0.03 * mean)
                << "group " << group << ", value " << k + 1;
    }
}

}  // namespace
}  // namespace elm

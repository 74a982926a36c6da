#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "engine/league_engine.h"
#include "engine/power_tiers.h"
#include "engine/small_divisor.h"
#include "files/record_codec.h"
#include "ranking_league.h"
#include "support/ranking_tables.h"

namespace elm {
namespace {

using E = CLeagueEngine;
using test::AddGame;
using test::MakeRankingLeague;

struct Power {
    League lg;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine = std::make_unique<CLeagueEngine>(lg, rng);
    explicit Power(int schools) : lg(MakeRankingLeague(schools)) {}
    int at(int s, int i) const { return engine->power(s, i); }
};

void ExpectRanksArePermutation(const Power& p, int field, int n) {
    std::set<int> seen;
    for (int s = 0; s < n; ++s) seen.insert(p.at(s, field));
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n)) << "field " << field;
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), n);
}

TEST(ComputePowerRatings, PreSeasonComesFromPrestige) {
    const int n = 6;
    Power p(n);
    const int prestige[n] = {90, 40, 70, 70, 100, 10};
    for (int s = 0; s < n; ++s)
        p.lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = prestige[s];
    p.engine->ComputePowerRatings();
    for (int s = 0; s < n; ++s) {
        const int r123 = (prestige[s] - 70 + n) * 1000 / (2 * n);
        EXPECT_EQ(p.at(s, E::PwRating1), r123);
        EXPECT_EQ(p.at(s, E::PwRating2), r123);
        EXPECT_EQ(p.at(s, E::PwRating3), r123);
        EXPECT_EQ(p.at(s, E::PwRating4), (prestige[s] - 70) * 1000 / (2 * n));
        EXPECT_EQ(p.at(s, E::PwCoachesPoll), prestige[s] * 25);
        EXPECT_EQ(p.at(s, E::PwLosses), 0);
        EXPECT_EQ(p.at(s, E::PwZero), 0);
    }
    // Prestige order 4, 0, 2, 3, 1, 5; equal prestige goes to the lower index.
    const int expected_rank[n] = {2, 5, 3, 4, 1, 6};
    for (int s = 0; s < n; ++s) {
        for (const int f : {E::PwRank1, E::PwRank2, E::PwRank3, E::PwRank4, E::PwRank5, E::PwCoachesRank})
            EXPECT_EQ(p.at(s, f), expected_rank[s]) << "school " << s << " field " << f;
        EXPECT_EQ(p.at(s, E::PwComputerAverage), 25 * 4 * expected_rank[s]);
        EXPECT_EQ(p.at(s, E::PwScheduleRank), s + 1) << "no games: schedule ranks by index";
        EXPECT_EQ(p.engine->OverallRank(s), p.at(s, E::PwOverallRank));
    }
    EXPECT_EQ(p.engine->OverallRank(4), 1);
    // The last school's overall rank sits in the row after it.
    EXPECT_EQ(p.at(n, E::PwPreviousOverallRank), p.engine->OverallRank(n - 1));
    ExpectRanksArePermutation(p, E::PwOverallRank, n);
}

// Eight schools, six weeks: school 0 wins everything, school 7 loses everything.
Power PlayedSeason() {
    Power p(8);
    p.lg.header[CLeagueHeader::Week] = 7;
    // Fixed pairings, one game a week per school.
    const int pairs[6][4][2] = {
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}}, {{0, 2}, {1, 3}, {4, 6}, {5, 7}}, {{0, 3}, {1, 2}, {4, 7}, {5, 6}},
        {{0, 4}, {1, 5}, {2, 6}, {3, 7}}, {{0, 5}, {1, 6}, {2, 7}, {3, 4}}, {{0, 6}, {1, 7}, {2, 4}, {3, 5}},
    };
    for (int w = 0; w < 6; ++w)
        for (const auto& pr : pairs[w])
            AddGame(p.lg, pr[0], pr[1], w + 1, 28 + 3 * (pr[1] - pr[0]), 14, false);
    for (int s = 0; s < 8; ++s) {
        TeamHistoryRecord& h = p.lg.team_histories[static_cast<std::size_t>(s)];
        h[TeamHistoryRecord::GamesPlayed] = 6;
        h[TeamHistoryRecord::Rushes] = 200;
        h[TeamHistoryRecord::RushingYards] = 1000 - 50 * s;
        h[TeamHistoryRecord::PassAttempts] = 150;
        h[TeamHistoryRecord::PassingYards] = 1200 - 40 * s;
        h[TeamHistoryRecord::ThirdDownAttempts] = 80;
        h[TeamHistoryRecord::ThirdDownConversions] = 40 - s;
    }
    return p;
}

TEST(ComputePowerRatings, PlayedSeasonRanksTheUnbeatenFirstAndRepeatsExactly) {
    Power p = PlayedSeason();
    p.engine->ComputePowerRatings();
    const int n = 8;
    for (const int f : {E::PwRank1, E::PwRank2, E::PwRank3, E::PwRank4, E::PwRank5, E::PwCoachesRank,
                        E::PwFansRank, E::PwScheduleRank, E::PwOverallRank})
        ExpectRanksArePermutation(p, f, n);
    EXPECT_EQ(p.engine->OverallRank(0), 1);
    EXPECT_EQ(p.engine->OverallRank(7), 8);
    EXPECT_EQ(p.at(0, E::PwLosses), 0);
    EXPECT_EQ(p.at(7, E::PwLosses), 6);
    for (int s = 0; s < n; ++s) {
        EXPECT_EQ(p.at(s, E::PwPollAverage), 50 * (p.at(s, E::PwCoachesRank) + p.at(s, E::PwFansRank)));
        EXPECT_EQ(p.at(s, E::PwScheduleScore), 4 * p.at(s, E::PwScheduleRank));
        EXPECT_EQ(p.at(s, E::PwOverallScore), p.at(s, E::PwPollAverage) + 100 * p.at(s, E::PwLosses) +
                                                  p.at(s, E::PwComputerAverage) +
                                                  p.at(s, E::PwScheduleScore));
        const int ranks[5] = {p.at(s, E::PwRank1), p.at(s, E::PwRank2), p.at(s, E::PwRank3),
                              p.at(s, E::PwRank4), p.at(s, E::PwRank5)};
        int sum = 0;
        for (const int r : ranks) sum += r;
        EXPECT_EQ(p.at(s, E::PwComputerAverage), 25 * (sum - *std::max_element(ranks, ranks + 5)));
        for (const int f : {E::PwRating1, E::PwRating2, E::PwRating3}) {
            EXPECT_GE(p.at(s, f), 0);
            EXPECT_LE(p.at(s, f), 1000);
        }
    }
    EXPECT_GT(p.at(0, E::PwRating3), p.at(7, E::PwRating3));

    const auto first = RankingTablesForTests::PowerTable(*p.engine);
    EXPECT_EQ(p.rng.calls(), 0);
    p.engine->ComputePowerRatings();
    EXPECT_TRUE(first == RankingTablesForTests::PowerTable(*p.engine))
        << "a second call gives the identical table";
}

TEST(ComputePowerRatings, OnlyCompletedWeeksCount) {
    Power p = PlayedSeason();
    p.lg.header[CLeagueHeader::Week] = 1;  // nothing completed yet: the pre-season rule
    p.engine->ComputePowerRatings();
    for (int s = 0; s < 8; ++s) EXPECT_EQ(p.at(s, E::PwRating1), (50 - 70 + 8) * 1000 / 16);
    p.lg.header[CLeagueHeader::Week] = 2;  // only week 1
    p.engine->ComputePowerRatings();
    EXPECT_EQ(p.at(1, E::PwLosses), 1);
    EXPECT_EQ(p.at(0, E::PwLosses), 0);
    EXPECT_EQ(p.at(7, E::PwLosses), 1);
}

TEST(ComputePowerRatings, MatrixChainsResultsThroughCommonOpponents) {
    // A beat B, B beat C: the win-loss matrix (rating 3) links A to C one tier out.
    Power p(3);
    p.lg.header[CLeagueHeader::Week] = 3;
    AddGame(p.lg, 0, 1, 1, 21, 7, false);
    AddGame(p.lg, 1, 2, 2, 21, 7, false);
    p.engine->ComputePowerRatings();
    auto M = [&](int u, int j) { return p.at(u, E::PwMatrix + j); };
    EXPECT_EQ(M(0, 1), 200);
    EXPECT_EQ(M(1, 0), 104);
    EXPECT_EQ(M(0, 2), 1000 + 200 + 200 - 152);
    EXPECT_EQ(M(2, 0), 1000 + 104 + 104 - 152);
    EXPECT_EQ(M(0, 0), 0);
    // Tallies: A is ahead of both (two good links), C behind both.
    EXPECT_EQ(p.at(0, E::PwRating3), (2 + 3) * 1000 / 6);
    EXPECT_EQ(p.at(2, E::PwRating3), (-2 + 3) * 1000 / 6);
    EXPECT_EQ(p.at(1, E::PwRating3), 500);
}

// Three schools, two weeks (A beat B at home, then B beat C at home), worked by hand: the
// values and ranks of the polls, the yardage rating, schedule strength and the combination.
TEST(ComputePowerRatings, SmallLeagueValuesWorkedByHand) {
    Power p(3);
    p.lg.header[CLeagueHeader::Week] = 3;
    p.lg.schools[1][SchoolRecord::Prestige] = 90;
    p.lg.schools[2][SchoolRecord::CommunityLoyalty] = 250;
    AddGame(p.lg, 0, 1, 1, 21, 7, false);
    AddGame(p.lg, 1, 2, 2, 21, 7, false);
    p.engine->ComputePowerRatings();
    struct Row {
        E::PowerField field;
        int a, b, c;
    };
    const Row rows[] = {
        // Pct 1000, 500, 0 on prestige x 25 (four games over three schools: weight 25).
        {E::PwCoachesPoll, 50 * 25 + 1000, 90 * 25 + 500, 50 * 25},
        {E::PwCoachesRank, 2, 1, 3},
        // Fans: (7 x prestige + 2 x int 8) / 8 x 25 + 1.5 x pct + 8 x 50: 2975, 3100, 3000.
        {E::PwFansRank, 3, 1, 2},
        {E::PwPollAverage, 50 * (2 + 3), 50 * (1 + 1), 50 * (3 + 2)},
        // No season statistics: only wins and losses separate the schools; all 14 ranks are 1, 2, 3.
        {E::PwRating4, 5 * (20000 - 1 - 1) - 14, 5 * (20000 - 2 - 2) - 28, 5 * (20000 - 3 - 3) - 42},
        {E::PwRank1, 1, 2, 3},
        {E::PwRank2, 1, 2, 3},
        {E::PwRank3, 1, 2, 3},
        {E::PwRank4, 1, 2, 3},
        {E::PwRank5, 1, 2, 3},
        {E::PwComputerAverage, 25 * 4, 25 * 8, 25 * 12},
        {E::PwLosses, 0, 1, 1},
        // Every schedule is worth 2 x 500 + 500; net wins order them.
        {E::PwScheduleRank, 1, 2, 3},
        {E::PwScheduleScore, 4, 8, 12},
        {E::PwOverallScore, 250 + 0 + 100 + 4, 100 + 100 + 200 + 8, 250 + 100 + 300 + 12},
        {E::PwOverallRank, 1, 2, 3},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(p.at(0, r.field), r.a) << "field " << r.field;
        EXPECT_EQ(p.at(1, r.field), r.b) << "field " << r.field;
        EXPECT_EQ(p.at(2, r.field), r.c) << "field " << r.field;
    }
}

TEST(ComputePowerRatings, EqualValuesGoToNetWinsThenIndex) {
    Power p(4);
    p.lg.header[CLeagueHeader::Week] = 2;
    AddGame(p.lg, 0, 1, 1, 10, 10, false);  // tie: both 0 net wins
    AddGame(p.lg, 3, 2, 1, 20, 10, false);  // 3 has +1, 2 has -1
    p.engine->ComputePowerRatings();
    // Coaches' poll: prestige equal, pct 500 for the tied schools: equal values, index decides.
    EXPECT_EQ(p.at(0, E::PwCoachesPoll), p.at(1, E::PwCoachesPoll));
    EXPECT_LT(p.at(0, E::PwCoachesRank), p.at(1, E::PwCoachesRank));
    EXPECT_EQ(p.at(3, E::PwCoachesRank), 1);
    EXPECT_EQ(p.at(2, E::PwCoachesRank), 4);
}

}  // namespace
}  // namespace elm

namespace elm {
namespace {

// The schools 0..n-1 in a seeded shuffled order: one week's pairings of a random league.
std::vector<int> ShuffledSchools(int n, LcgRandom& rng) {
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    for (int i = n - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(rng.Rand() % (i + 1))]);
    return order;
}

// A seeded league with clustered schedules (conference games most weeks), so that links run
// several tiers deep. Its whole table is pinned: any change to the matrix passes shows here.
TEST(ComputePowerRatings, PinnedTableOfASeededLeague) {
    const int n = 60;
    Power p(n);
    p.lg.header[CLeagueHeader::Week] = 13;
    LcgRandom rng(4242);
    for (int s = 0; s < n; ++s) {
        p.lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = 40 + rng.Rand() % 60;
        p.lg.schools[static_cast<std::size_t>(s)][SchoolRecord::CommunityLoyalty] = 40 + rng.Rand() % 60;
        TeamHistoryRecord& h = p.lg.team_histories[static_cast<std::size_t>(s)];
        h[TeamHistoryRecord::GamesPlayed] = 12;
        for (int k = 1; k <= 26; ++k) h.raw(k, RecordCodec::kPass) = 50 + rng.Rand() % 2000;
    }
    for (int w = 1; w <= 12; ++w) {
        for (int c = 0; c < n; c += 6) {  // conferences of six; week 12 crosses over
            for (int i = 0; i < 3; ++i) {
                const int a = c + i, b = w < 12 ? c + (i + 1 + w % 5) % 6 : (c + i + 6 * (1 + w % 3)) % n;
                if (a == b || p.lg.schedule_entry(a, w)[ScheduleEntry::GameScore] > 0 ||
                    p.lg.schedule_entry(b, w)[ScheduleEntry::GameScore] > 0)
                    continue;
                AddGame(p.lg, a, b, w, rng.Rand() % 45, rng.Rand() % 45, false);
            }
        }
    }
    p.engine->ComputePowerRatings();
    uint64_t hash = 1469598103934665603ull;
    for (int s = 0; s <= n; ++s)
        for (int i = 0; i < E::kPowerRowInts; ++i) {
            hash ^= static_cast<uint32_t>(p.at(s, i));
            hash *= 1099511628211ull;
        }
    EXPECT_EQ(hash, 13315259003973240145ull);
}

// Whole tables of random leagues, pinned: big and small, deep links from few weeks, rematches,
// games recorded for one side only, and odd scores (empty, from the 999 mark, above a tier,
// large enough to overflow the built values). The linking passes may walk a row either way;
// each must give these tables exactly.
TEST(ComputePowerRatings, PinnedTablesOfRandomLeagues) {
    struct Case {
        int schools, weeks;
        unsigned seed;
        int one_sided_in_100, odd_in_100;
        uint64_t hash;
    };
    const Case cases[] = {
        {125, 12, 1, 0, 0, 8951656877861367565ull}, {125, 20, 2, 0, 0, 1169442245990710478ull},
        {40, 3, 3, 0, 0, 15102316880746752339ull},  {90, 5, 4, 10, 0, 16704291731258087197ull},
        {125, 12, 5, 0, 8, 5018862338614328303ull}, {70, 8, 6, 15, 20, 4711608690586854239ull},
        {12, 20, 7, 5, 10, 2299021237617926925ull}, {125, 2, 8, 0, 0, 14668805071234275973ull},
    };
    static constexpr int kOddScores[] = {1, 2, 3, 999, 1000, 1500, 10999, 1999999, 2000000000, 600};
    for (const Case& c : cases) {
        Power p(c.schools);
        p.lg.header[CLeagueHeader::Week] = c.weeks + 1;
        LcgRandom rng(c.seed);
        for (int s = 0; s < c.schools; ++s) {
            p.lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = 30 + rng.Rand() % 70;
            TeamHistoryRecord& h = p.lg.team_histories[static_cast<std::size_t>(s)];
            h[TeamHistoryRecord::GamesPlayed] = c.weeks;
            for (int k = 1; k <= 26; ++k) h.raw(k, RecordCodec::kPass) = 10 + rng.Rand() % 2500;
        }
        for (int w = 1; w <= c.weeks; ++w) {
            const std::vector<int> order = ShuffledSchools(c.schools, rng);
            for (int i = 0; i + 1 < c.schools; i += 2) {
                if (rng.Rand() % 10 == 0) continue;  // an open week for both
                const int a = order[static_cast<std::size_t>(i)], b = order[static_cast<std::size_t>(i + 1)];
                AddGame(p.lg, a, b, w, rng.Rand() % 50, rng.Rand() % 50, false);
                if (rng.Rand() % 100 < c.one_sided_in_100) p.lg.schedule_entry(b, w) = ScheduleEntry{};
                for (const int s : {a, b}) {
                    if (rng.Rand() % 100 >= c.odd_in_100) continue;
                    ScheduleEntry& e = p.lg.schedule_entry(s, w);
                    const int odd = kOddScores[rng.Rand() % std::size(kOddScores)];
                    e[rng.Rand() % 2 == 0 ? ScheduleEntry::GameScore : ScheduleEntry::Result] = odd;
                }
            }
        }
        p.engine->ComputePowerRatings();
        uint64_t hash = 1469598103934665603ull;
        for (int s = 0; s <= c.schools; ++s)
            for (int i = 0; i < E::kPowerRowInts; ++i) {
                hash ^= static_cast<uint32_t>(p.at(s, i));
                hash *= 1099511628211ull;
            }
        EXPECT_EQ(hash, c.hash) << c.schools << " schools, " << c.weeks << " weeks, seed " << c.seed;
    }
}

// When no counted game's cell can change in the linking passes, each matrix row goes through
// every pass on its own; otherwise the rows take each pass in turn. Both must give the same
// cells: each league is computed as it is, then again with two more schools that play only
// each other, one side's game recorded above a tier (so that its cell can change and the rows
// take the passes in turn). The pair links to no other school, so every other cell matches.
TEST(ComputePowerRatings, MatrixIsTheSameWhetherEachRowTakesThePassesAloneOrInTurn) {
    struct Case {
        int schools, weeks;
        unsigned seed;
    };
    const Case cases[] = {{60, 12, 11}, {123, 8, 12}, {20, 20, 13}, {100, 3, 14}};
    for (const Case& c : cases) {
        auto matrix = [&](bool odd_pair) {
            Power p(c.schools + (odd_pair ? 2 : 0));
            p.lg.header[CLeagueHeader::Week] = c.weeks + 1;
            LcgRandom rng(c.seed);
            for (int w = 1; w <= c.weeks; ++w) {
                const std::vector<int> order = ShuffledSchools(c.schools, rng);
                for (int i = 0; i + 1 < c.schools; i += 2) {
                    if (rng.Rand() % 8 == 0) continue;
                    AddGame(p.lg, order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i + 1)],
                            w, rng.Rand() % 45, rng.Rand() % 45, false);
                }
            }
            if (odd_pair) {
                AddGame(p.lg, c.schools, c.schools + 1, 1, 24, 10, false);
                ScheduleEntry& e = p.lg.schedule_entry(c.schools, 1);
                e[ScheduleEntry::GameScore] = e[ScheduleEntry::Result] = 1500;
            }
            p.engine->ComputePowerRatings();
            std::vector<int> cells;
            for (int u = 0; u < c.schools; ++u)
                for (int j = 0; j < c.schools; ++j) cells.push_back(p.at(u, E::PwMatrix + j));
            return cells;
        };
        const std::vector<int> alone = matrix(false);
        EXPECT_EQ(matrix(true), alone) << c.schools << " schools, " << c.weeks << " weeks";
        // The linking reached well beyond the games themselves.
        EXPECT_GT(std::count_if(alone.begin(), alone.end(), [](int v) { return v >= 2000; }), c.schools);
    }
}

// The linking loops divide by a count of steps through a table of reciprocals; every divisor
// the table holds, against the built-in division, at the numerators where a rounding error
// would show first (each multiple of the divisor and one below it), up to past the table's
// range, and for negative numerators and divisors outside it.
TEST(SmallDivisor, DividesAsTheBuiltInDivision) {
    for (int d = 1; d <= SmallDivisor::kLargest; ++d) {
        for (int q = 0; q <= 40000; ++q) {
            const int num = q * d;
            ASSERT_EQ(SmallDivisor::Divide(num, d), num / d) << num << " / " << d;
            if (num > 0) {
                ASSERT_EQ(SmallDivisor::Divide(num - 1, d), (num - 1) / d) << num - 1 << " / " << d;
            }
        }
        for (int num : {(1 << 25) - 1, 1 << 25, (1 << 25) + d, 2000000000, -1, -d, -12345})
            EXPECT_EQ(SmallDivisor::Divide(num, d), num / d) << num << " / " << d;
    }
    for (int d : {-7, 64, 1000}) EXPECT_EQ(SmallDivisor::Divide(99999, d), 99999 / d);
}

// The tier of a value the linking passes just built, taken without decoding it, against the
// tier of the value itself: ordinary averages, the 999 mark, averages outside a score, and
// steps large enough that the value no longer fits in 32 bits.
TEST(PowerMatrixTiers, BuiltTierIsTheTierOfTheBuiltValue) {
    struct Case {
        int avg;
        int64_t steps;
    };
    const Case cases[] = {{0, 1},      {1, 1},        {500, 7},       {998, 1},
                          {999, 1},    {1000, 3},     {-1, 2},        {-999, 1},
                          {152, 4000}, {998, 214746}, {998, 214747},  {0, 214748},
                          {5, 214749}, {300, 300000}, {-500, 214750}, {999, 100000}};
    for (const Case& c : cases)
        for (int tier = 0; tier <= 7; ++tier) {
            const int64_t built = c.avg + 10000 * c.steps + 1000 * tier;
            EXPECT_EQ(power_matrix::BuiltTier(c.avg, built, tier),
                      power_matrix::TierOf(static_cast<int32_t>(built)))
                << c.avg << " " << c.steps << " " << tier;
        }
}

// The word-at-a-time tier scan against a plain scan, on rows of every length the table can
// hold, with every tier, the empty mark, no tier, and the padding past the row set to the
// tier looked for; the cells come back in index order.
TEST(PowerMatrixTiers, TierMaskFindsWhatAPlainScanFinds) {
    LcgRandom rng(77);
    for (int n = 1; n <= kMaxSchools; ++n) {
        alignas(8) int8_t row[kMaxSchools + 8];
        for (int i = 0; i < n; ++i) row[i] = static_cast<int8_t>(rng.Rand() % 11 - 2);
        for (int f = power_matrix::kEmpty; f <= 8; ++f) {
            std::fill(row + n, row + kMaxSchools + 8, static_cast<int8_t>(f));
            const power_matrix::RowMask mask = power_matrix::TierMask(row, n, f);
            std::vector<int> found, plain;
            mask.each([&](int j) { found.push_back(j); });
            for (int i = 0; i < n; ++i)
                if (row[i] == f) plain.push_back(i);
            ASSERT_EQ(found, plain) << "n " << n << " tier " << f;
            ASSERT_EQ(mask.count(), static_cast<int>(plain.size()));
        }
    }
}

// The first n cells of a row as one set, for every row length, at the word boundary too.
TEST(PowerMatrixTiers, FirstCellsAreTheCellsBelowTheCount) {
    for (int n = 0; n <= 128; ++n) {
        const power_matrix::RowMask mask = power_matrix::RowMask::FirstCells(n);
        ASSERT_EQ(mask.count(), n) << n;
        for (int j = 0; j < 128; ++j) ASSERT_EQ(mask.has(j), j < n) << n << " " << j;
    }
}

}  // namespace
}  // namespace elm

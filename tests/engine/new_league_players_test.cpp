/*
 * Tests the college players that GenerateCollegePlayers makes: position counts, ids, rosters and
 * scholarships, classes and ratings, talent values, home-state draws, progress and repeatability.
 * FullPopulation builds a 125-school league with seed 11, prepares it for 10412 players and no
 * recruits, alters three schools and generates once. Population hands that single instance to
 * every test that reads it, so those tests must only read it. The last two tests build small
 * worlds of their own.
 */
#include "engine/new_league_players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "support/new_league_test_world.h"

namespace elm {
namespace {

constexpr int kFullTable = 10412;

// A whole college population for a 125-school league, made once for the tests below.
struct FullPopulation {
    FullPopulation() : world(test::BigLeague(3), 11) {
        test::PrepareForGenerators(world.league, kFullTable, 0);
        // One school offers no department at all: it must still fill its roster.
        for (int d = 30; d <= 77; ++d) world.league.schools[5].department_value(d) = -1;
        // Prestige 55 and 100 give schools 7 and 8 one and sixteen extra players, per the
        // ExtraPlayers cases below.
        world.league.schools[7][SchoolRecord::Prestige] = 55;
        world.league.schools[8][SchoolRecord::Prestige] = 100;
        // The range is rows 0 to kFullTable - 1 inclusive, so the last index passed is one less
        // than the count.
        GenerateCollegePlayers(world.engine, names, 0, kFullTable - 1, &progress);
    }
    test::FixtureWorld world;
    CountingNameSource names;
    RecordingProgress progress;
};

const FullPopulation& Population() {
    // Built on the first call and never freed, so the generation runs only once for all the tests
    // that share it.
    static const FullPopulation* population = new FullPopulation();
    return *population;
}

TEST(CollegePlayers, PositionBlocksFillTheTableExactly) {
    const League& lg = Population().world.league;
    std::map<int, int> count;
    for (const PlayerRecord& p : lg.players) ++count[p[PlayerRecord::Position]];
    // These blocks add up to 10412, so every row of the table holds a player of some position.
    const std::map<int, int> expected = {{QB, 608},  {RB, 760},  {FB, 532}, {TE, 608}, {WR, 988}, {C, 456},
                                         {G, 684},   {T, 684},   {P, 456},  {K, 456},  {DE, 760}, {DT, 608},
                                         {ILB, 608}, {OLB, 760}, {CB, 760}, {S, 684}};
    EXPECT_EQ(count, expected);
}

TEST(CollegePlayers, IdsAreUniqueAndComeFromTheCounter) {
    const League& lg = Population().world.league;
    std::set<int> ids;
    for (const PlayerRecord& p : lg.players) ids.insert(p[PlayerRecord::Id]);
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kFullTable));
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), kFullTable);
    // Ids run from 1 to 10412, each once, and the counter is left at the next unused id. Id 500
    // sits in row 499.
    EXPECT_EQ(lg.header[CLeagueHeader::PlayerIdCounter], kFullTable + 1);
    EXPECT_EQ(lg.PlayerIndexById(500), 499);
}

TEST(CollegePlayers, EverySchoolHoldsItsQuotaAndExtrasWithAtMost52Scholarships) {
    const League& lg = Population().world.league;
    const int schools = lg.num_schools();
    // Size 17, so position numbers from 1 to kPositionCount index it directly.
    std::vector<std::array<int, 17>> roster(static_cast<std::size_t>(schools));
    std::vector<int> scholarships(static_cast<std::size_t>(schools));
    int unattached = 0;
    for (const PlayerRecord& p : lg.players) {
        const int s = p[PlayerRecord::School];
        // Players of no school exist, must carry no scholarship and are left out of every roster.
        if (s == kNoSchool) {
            ++unattached;
            EXPECT_EQ(p[PlayerRecord::Scholarship], 0);
            continue;
        }
        ++roster[static_cast<std::size_t>(s)][static_cast<std::size_t>(p[PlayerRecord::Position])];
        scholarships[static_cast<std::size_t>(s)] += p[PlayerRecord::Scholarship];
        EXPECT_GE(p[PlayerRecord::Uniform], 0);
        EXPECT_LE(p[PlayerRecord::Uniform], 99);
        EXPECT_GT(p[PlayerRecord::HighSchool], 0);
    }
    for (int s = 0; s < schools; ++s) {
        const auto& r = roster[static_cast<std::size_t>(s)];
        int total = 0;
        for (int pos = 1; pos <= kPositionCount; ++pos) {
            EXPECT_GE(r[static_cast<std::size_t>(pos)], kRosterQuotaPerSchool[static_cast<std::size_t>(pos)]);
            total += r[static_cast<std::size_t>(pos)];
        }
        // A school of prestige 100, for example, must hold 64 + 16 = 80 players, of whom min(80,
        // kMaxScholarshipPlayers) hold scholarships.
        EXPECT_EQ(total, 64 + ExtraPlayers(lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige]))
            << s;
        EXPECT_EQ(scholarships[static_cast<std::size_t>(s)], std::min(total, kMaxScholarshipPlayers));
    }
    EXPECT_GT(unattached, 0);
}

TEST(CollegePlayers, ExtraPlayersAndLotteryWeightsFollowPrestige) {
    struct Case {
        int prestige, extra;
    };
    for (const Case c : {Case{20, 1}, Case{55, 1}, Case{60, 1}, Case{61, 2}, Case{99, 15}, Case{100, 16}})
        EXPECT_EQ(ExtraPlayers(c.prestige), c.extra) << c.prestige;
    // Against 82, prestige 60 gives weight 0 and 61 gives 22. Against 80, the weight jumps from 16
    // * 22 = 352 at 74 to 22 * 75 - 22 * 80 + 709 = 599 at 75.
    EXPECT_EQ(LotteryWeight(60, 82), 0);  // out of reach
    EXPECT_EQ(LotteryWeight(61, 82), 22);
    EXPECT_EQ(LotteryWeight(74, 80), 16 * 22);
    EXPECT_EQ(LotteryWeight(75, 80), 22 * 75 - 22 * 80 + 709);
    EXPECT_EQ(LotteryWeight(90, 90), 22 * 90 - 22 * 90 + 709 + 525);
}

TEST(CollegePlayers, ClassesEligibilityAndDevelopmentAreConsistent) {
    const League& lg = Population().world.league;
    const int year = lg.header[CLeagueHeader::Year];
    for (const PlayerRecord& p : lg.players) {
        const int cls = p[PlayerRecord::Class];
        ASSERT_GE(cls, 1);
        ASSERT_LE(cls, 4);
        // A player of class 3 with a redshirt used has 5 - 3 + 1 = 3 seasons left.
        EXPECT_EQ(p[PlayerRecord::EligibilityLeft], 5 - cls + p[PlayerRecord::RedshirtUsed]);
        if (cls == 1) {
            EXPECT_EQ(p[PlayerRecord::RedshirtUsed], 0);
        }
        const int age = year - cls - p[PlayerRecord::BirthYear];
        EXPECT_GE(age, 17);
        EXPECT_LE(age, 22);
        EXPECT_EQ(p.development(6), 100);  // int 26
        EXPECT_EQ(p.development(11), 0);   // int 31
        EXPECT_LE(p[PlayerRecord::DevelopmentRate1], 100);
        // The stored overalls must equal a fresh computation: potential with argument 1 and
        // current with argument 0.
        EXPECT_EQ(p[PlayerRecord::PotentialOverall], CLeagueEngine::OverallRatingOf(p, 1));
        EXPECT_EQ(p[PlayerRecord::CurrentOverall], CLeagueEngine::OverallRatingOf(p, 0));
        EXPECT_EQ(p.earlier_season(0), -1);
        EXPECT_GT(p[PlayerRecord::Major], 0);
    }
}

// The talent values are drawn in a fixed order per rating group; none of them may be what the
// values before it left of the budget, so no rating of a position is often 0.
TEST(CollegePlayers, NoPlacedTalentValueIsStarved) {
    const League& lg = Population().world.league;
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        const int group = RatingGroupOf(pos);
        int players = 0;
        std::map<int, int> zeros;
        for (const PlayerRecord& p : lg.players) {
            if (p[PlayerRecord::Position] != pos) continue;
            ++players;
            for (const int a : test::PlacedAttributes(group))
                if ((a == 41 ? p[PlayerRecord::Endurance] : p.potential(a)) == 0) ++zeros[a];
        }
        ASSERT_GT(players, 0);
        // Fewer than 5% of a position's players may have 0 in any placed attribute, that is zeros
        // * 100 < 5 * players.
        for (const int a : test::PlacedAttributes(group))
            EXPECT_LT(zeros[a] * 100, 5 * players) << "position " << pos << ", attribute " << a << ": "
                                                   << zeros[a] << " of " << players << " are 0";
    }
}

// The smallest generator value that makes RandInt(lo, hi) come out as `value`.
int RawFor(int lo, int hi, int value) {
    for (int r = 0; r <= RandomSource::kRandMax; ++r)
        if (lo + (static_cast<long long>(r) * (hi - lo + 1)) / RandomSource::kRandMax >= value) return r;
    return RandomSource::kRandMax;
}

// A home state is drawn from 1 to the total weight: a state of weight 0 is never drawn, and
// the first state of weight w takes the draws 1 to w.
TEST(CollegePlayers, HomeStatesAreDrawnByWeightFromOne) {
    const int weights[] = {0, 3, 0, 2, 4};
    const int regions[] = {1, 1, 1, 1, 2};
    // In region 1 the weights are 3 for state 2 and 2 for state 4, a total of 5. A draw from 1 to
    // 5 therefore gives state 2 for 1..3 and state 4 for 4..5, and outside region 1 only state 5
    // has any weight.
    std::vector<StateRecord> states(5);
    for (std::size_t k = 0; k < states.size(); ++k) {
        states[k][StateRecord::Region] = regions[k];
        states[k][StateRecord::HomeStateWeight] = weights[k];
    }
    struct Case {
        bool inside;
        int raw;  // the generator's value
        int state;
    };
    const Case cases[] = {
        {true, 0, 2},                // the lowest draw skips the weightless first state
        {true, RawFor(1, 5, 3), 2},  // 1..3 belong to state 2
        {true, RawFor(1, 5, 4), 4},  // 4..5 to state 4
        {true, RandomSource::kRandMax, 4},
        {false, 0, 5},
        {false, RandomSource::kRandMax, 5},
    };
    for (const Case& c : cases) {
        ScriptedRandom rng{c.raw};
        ScriptedPrompt prompt;
        League league;
        CLeagueEngine engine(league, rng);
        EXPECT_EQ(DrawStateByWeight(engine, states, c.inside, 1), c.state) << c.inside << " " << c.raw;
        // Each case must take exactly one value from the generator.
        EXPECT_EQ(rng.calls(), 1);
    }
    // No weight at all: no state and no draw.
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    League league;
    CLeagueEngine engine(league, rng);
    // No state lies in region 3, so the total weight is 0, and 0 comes back without a draw.
    EXPECT_EQ(DrawStateByWeight(engine, states, true, 3), 0);
    EXPECT_EQ(rng.calls(), 0);
}

TEST(CollegePlayers, ProgressEndsAtTheEndOfItsRange) {
    // In integer arithmetic 20 * 124 / 125 is 19, so the last report must be 879.
    EXPECT_EQ(Population().progress.last(), 860 + 20 * 124 / 125);
}

TEST(CollegePlayers, TheSameSeedGivesTheSamePlayers) {
    test::FixtureWorld a(test::FixtureOptions{}, 5), b(test::FixtureOptions{}, 5);
    CountingNameSource na, nb;
    for (auto* w : {&a, &b}) test::PrepareForGenerators(w->league, 1000, 0);
    GenerateCollegePlayers(a.engine, na, 0, 999);
    // Both runs start from seed 5 on equal worlds and must produce equal player tables. No
    // progress sink is passed here.
    GenerateCollegePlayers(b.engine, nb, 0, 999);
    EXPECT_TRUE(a.league.players == b.league.players);
}

}  // namespace
}  // namespace elm

/*
 * Tests GenerateHighSchoolClass and RankRecruits on a recruit class that fills
 * RecruitRecord::kTableSize rows. FullClass builds a fixture world with seed 13, weakens high
 * school 1, keeps a copy of the high schools as they were and generates once; Class shares that
 * instance with the tests that only read it. The copy matters because generation raises the high
 * schools of top recruits, while the ranking score reads the high schools. The ranking test
 * reranks an altered copy of the class, and the last test scripts the generator.
 */
#include "engine/new_league_recruits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "support/new_league_test_world.h"

namespace elm {
namespace {

constexpr int kClass = RecruitRecord::kTableSize;

struct FullClass {
    FullClass() : world(test::FixtureOptions{}, 13) {
        // No college players and a full class of recruits.
        test::PrepareForGenerators(world.league, 0, kClass);
        // A weak high school: its recruits' first aptitude stays within 0..20.
        world.league.high_schools[0][HighSchoolRecord::AcademicPreparation] = 5;
        // Copied after the weakening above but before generation, so it holds the high schools as
        // the ranking saw them.
        before = world.league.high_schools;
        GenerateHighSchoolClass(world.engine, names, &progress);
    }
    test::FixtureWorld world;
    CountingNameSource names;
    RecordingProgress progress;
    std::vector<HighSchoolRecord> before;
};

const FullClass& Class() {
    // Built once, on the first call, and never freed.
    static const FullClass* c = new FullClass();
    return *c;
}

TEST(HighSchoolClass, PositionsComeInBlocksOf32PerQuotaAndSafetiesTakeTheRest) {
    std::map<int, int> count;
    for (const RecruitRecord& r : Class().world.league.recruits) ++count[r[RecruitRecord::Position]];
    for (int pos = 1; pos < S; ++pos)
        EXPECT_EQ(count[pos], 32 * kRecruitGenerationQuota[static_cast<std::size_t>(pos)]);
    // Every position below S has 32 recruits per quota unit, while S takes a fixed 320.
    EXPECT_EQ(count[S], 320);
}

TEST(HighSchoolClass, NationalRanksArePermutationAndListsStopAtTheirLengths) {
    const auto& recruits = Class().world.league.recruits;
    std::vector<int> national;
    std::map<std::pair<int, int>, int> position_state;
    std::map<int, int> state, position;
    for (const RecruitRecord& r : recruits) {
        national.push_back(r[RecruitRecord::NationalRank]);
        if (r[RecruitRecord::PositionStateRank] != kUnranked)
            ++position_state[{r[RecruitRecord::Position], r[RecruitRecord::HomeState]}];
        if (r[RecruitRecord::StateRank] != kUnranked) ++state[r[RecruitRecord::HomeState]];
        if (r[RecruitRecord::PositionRank] != kUnranked) ++position[r[RecruitRecord::Position]];
    }
    std::sort(national.begin(), national.end());
    std::vector<int> expected(kClass);
    std::iota(expected.begin(), expected.end(), 1);
    // The sorted national ranks equal 1..kClass exactly, so each rank is used once and none is
    // missing.
    EXPECT_EQ(national, expected);
    for (const auto& [key, n] : position_state) EXPECT_LE(n, 25);
    for (const auto& [key, n] : state) EXPECT_LE(n, 250);
    // Every position list is exactly 100 long, so each position must have at least 100 recruits.
    // State and position-and-state lists may fall short of 250 and 25.
    for (const auto& [key, n] : position) EXPECT_EQ(n, 100);
}

TEST(HighSchoolClass, BetterRanksHaveScoresAtLeastAsHigh) {
    // The class is ranked before its best recruits raise their high schools' standing, which
    // the score reads: score against the high schools as they were.
    League lg = Class().world.league;
    lg.high_schools = Class().before;
    std::vector<std::pair<int, int>> by_rank;  // (rank, score)
    for (const RecruitRecord& r : lg.recruits)
        by_rank.emplace_back(r[RecruitRecord::NationalRank], RecruitRankingScore(lg, r));
    std::sort(by_rank.begin(), by_rank.end());
    // Sorted by rank, each score must be at least as high as the next one's, so ties are allowed.
    for (std::size_t k = 1; k < by_rank.size(); ++k) ASSERT_GE(by_rank[k - 1].second, by_rank[k].second);
}

TEST(HighSchoolClass, RecruitsAreWholeAndPlayedTheirGames) {
    const League& lg = Class().world.league;
    const int year = lg.header[CLeagueHeader::Year];
    for (const RecruitRecord& r : lg.recruits) {
        EXPECT_GE(year - r[RecruitRecord::BirthYear], 16);
        EXPECT_LE(year - r[RecruitRecord::BirthYear], 21);
        EXPECT_GE(r[RecruitRecord::HomeState], 1);
        const int hs = r[RecruitRecord::HighSchool];
        ASSERT_GE(hs, 1);
        // A high school number is a 1-based row of the fixed city table, and that city's state
        // must be the recruit's home state.
        EXPECT_EQ(lg.fixed.cities[static_cast<std::size_t>(hs - 1)][CityRecord::State],
                  r[RecruitRecord::HomeState]);
        EXPECT_LE(r[RecruitRecord::GradeAverage], 400);
        EXPECT_LE(r[RecruitRecord::HsGames], 4);
        EXPECT_EQ(r[RecruitRecord::ValueBase], CLeagueEngine::OverallRatingOfRecruit(r));
        // High school 1 is row 0, the one weakened in FullClass.
        if (hs == 1) {
            EXPECT_LE(r[RecruitRecord::Intelligence], 20);
        }
        EXPECT_GT(r[RecruitRecord::FieldOfStudy], 0);
    }
}

// The recruits' ratings come from the same talent draw as the college players': no rating of
// a position is left at 0 because the values drawn before it spent the budget.
TEST(HighSchoolClass, NoPlacedTalentValueIsStarved) {
    const League& lg = Class().world.league;
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        const int group = RatingGroupOf(pos);
        int recruits = 0;
        std::map<int, int> zeros;
        for (const RecruitRecord& r : lg.recruits) {
            if (r[RecruitRecord::Position] != pos) continue;
            ++recruits;
            for (const int a : test::PlacedAttributes(group))
                if (r.attribute(a) == 0) ++zeros[a];
        }
        ASSERT_GT(recruits, 0);
        for (const int a : test::PlacedAttributes(group))
            EXPECT_LT(zeros[a] * 100, 5 * recruits) << "position " << pos << ", attribute " << a << ": "
                                                    << zeros[a] << " of " << recruits << " are 0";
    }
}

TEST(HighSchoolClass, TopRecruitsRaiseTheirHighSchools) {
    const FullClass& c = Class();
    const auto& after = c.world.league.high_schools;
    for (const RecruitRecord& r : c.world.league.recruits) {
        if (r[RecruitRecord::NationalRank] != 1) continue;
        const std::size_t h = static_cast<std::size_t>(r[RecruitRecord::HighSchool] - 1);
        EXPECT_EQ(after[h][HighSchoolRecord::PlayingLevel],
                  std::min(100, c.before[h][HighSchoolRecord::PlayingLevel] + 2));
        EXPECT_GE(after[h][HighSchoolRecord::Strength], 11);
    }
    for (const HighSchoolRecord& hs : after) EXPECT_LE(hs[HighSchoolRecord::PlayingLevel], 100);
    // In integer arithmetic 70 * 883 / 884 is 69, so the last report must be 179.
    EXPECT_EQ(c.progress.last(), 110 + 70 * 883 / 884);
}

// Each list against a walk of its own down the class in score order (equal scores in table
// order): the national list takes everyone, each state's list its first 250, each position's
// its first 100 and each position-and-state's its first 25. A recruit of no known position or
// state is left off the lists that need it.
TEST(RankRecruits, EveryListTakesItsFirstMatchesInScoreOrder) {
    League lg = Class().world.league;
    // A crowded state and a crowded position in it, so that every kind of list runs out.
    for (std::size_t i = 0; i < 300; ++i) {
        lg.recruits[i][RecruitRecord::HomeState] = 5;
        if (i % 5 == 0) lg.recruits[i][RecruitRecord::Position] = QB;
    }
    // Recruit 10 gets position 0, recruit 11 a state past kStates, and recruit 12 state 0 and a
    // position past kPositionCount. All three still get a national rank.
    lg.recruits[10][RecruitRecord::Position] = 0;
    lg.recruits[11][RecruitRecord::HomeState] = kStates + 1;
    lg.recruits[12][RecruitRecord::HomeState] = 0;
    lg.recruits[12][RecruitRecord::Position] = kPositionCount + 3;
    RankRecruits(lg);

    std::vector<int> order(lg.recruits.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort is what keeps table order among equal scores; a plain sort would not.
    std::stable_sort(order.begin(), order.end(), [&lg](int a, int b) {
        return RecruitRankingScore(lg, lg.recruits[static_cast<std::size_t>(a)]) >
               RecruitRankingScore(lg, lg.recruits[static_cast<std::size_t>(b)]);
    });
    struct List {
        RecruitRecord::Field field;
        int position, state, length;  // 0: any
    };
    std::vector<List> lists = {{RecruitRecord::NationalRank, 0, 0, kClass}};
    for (int h = 1; h <= kStates; ++h) lists.push_back({RecruitRecord::StateRank, 0, h, 250});
    for (int g = 1; g <= kPositionCount; ++g) {
        lists.push_back({RecruitRecord::PositionRank, g, 0, 100});
        for (int h = 1; h <= kStates; ++h) lists.push_back({RecruitRecord::PositionStateRank, g, h, 25});
    }
    std::vector<std::map<RecruitRecord::Field, int>> expected(lg.recruits.size());
    for (const List& l : lists) {
        int rank = 0;
        for (int i : order) {
            const RecruitRecord& r = lg.recruits[static_cast<std::size_t>(i)];
            // The length check comes before the match test, so a list stops at its last rank even
            // when more recruits would match.
            if (rank == l.length) break;
            if ((l.position != 0 && r[RecruitRecord::Position] != l.position) ||
                (l.state != 0 && r[RecruitRecord::HomeState] != l.state))
                continue;
            expected[static_cast<std::size_t>(i)][l.field] = ++rank;
        }
    }
    for (std::size_t i = 0; i < lg.recruits.size(); ++i)
        for (const RecruitRecord::Field f : {RecruitRecord::NationalRank, RecruitRecord::StateRank,
                                             RecruitRecord::PositionRank, RecruitRecord::PositionStateRank}) {
            const auto found = expected[i].find(f);
            // A field that no list set must hold kUnranked.
            ASSERT_EQ(lg.recruits[i][f], found == expected[i].end() ? kUnranked : found->second)
                << "recruit " << i << " field " << FieldNumber(f);
        }
}

TEST(HighSchoolClass, AHallOfFameMembersSonCarriesHisName) {
    test::FixtureWorld w(test::FixtureOptions{}, 3);
    test::PrepareForGenerators(w.league, 0, 1);
    w.league.hall_of_fame.assign(2, {});
    w.league.hall_of_fame[0][HallOfFameRecord::Year] = 1990;  // too recent
    w.league.hall_of_fame[1][HallOfFameRecord::Year] = 1960;
    // Entry 1's name fields, 77 and 88, are what recruit 0 must carry.
    w.league.hall_of_fame[1][HallOfFameRecord::LastName] = 77;
    w.league.hall_of_fame[1][HallOfFameRecord::FirstName] = 88;
    ScriptedRandom script;
    // Finds the smallest raw value that the same mapping turns into exactly target. The script
    // then fixes a first draw from 0..4999 at 1 and two draws from 0..2 at 1 each, and every later
    // draw returns 9000.
    auto value_for = [](int lo, int hi, int target) {
        for (int v = 0;; ++v)
            if (lo + static_cast<int64_t>(v) * (hi - lo + 1) / RandomSource::kRandMax == target) return v;
    };
    script.Push(value_for(0, 4999, 1));
    script.Push({value_for(0, 2, 1), value_for(0, 2, 1)});
    script.SetFallback(9000);
    // The scripted source replaces the fixture's generator before the class is generated, so the
    // scripted values are the first ones drawn.
    w.engine.SetRandom(script);
    CountingNameSource names;
    GenerateHighSchoolClass(w.engine, names);
    const RecruitRecord& r = w.league.recruits[0];
    EXPECT_EQ(r[RecruitRecord::LastName], 77);
    EXPECT_EQ(r[RecruitRecord::FirstName], 88);
    EXPECT_EQ(r[RecruitRecord::Legacy], 1);
    EXPECT_EQ(w.league.hall_of_fame[0][HallOfFameRecord::Namesake], 0);
    // Only the entry that lent its name is marked; the too-recent entry keeps 0.
    EXPECT_EQ(w.league.hall_of_fame[1][HallOfFameRecord::Namesake], 1);
}

}  // namespace
}  // namespace elm

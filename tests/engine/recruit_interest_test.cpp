/*
 * Tests the engine's recruiting rules: ranking schools by department and prestige, a recruit's
 * interest and reason code for each school, turning interest into preferences, and the interest
 * kept by a RecruitingPass. RankSchools must run before RecruitSchoolInterest, which leaves one
 * recruit's values per school in m_Interest and m_Reason. RankSchoolsForRecruit turns whatever
 * m_Interest holds into that recruit's preferences, so some tests write m_Interest by hand. The
 * pass tests compare interest asked inside a pass against interest worked out afresh, before and
 * after the league's records are changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "recruiting_league.h"

namespace elm {
namespace {

using E = CLeagueEngine;
using R = RecruitRecord;
using test::AddRecruit;
using test::MakeRecruitingLeague;

// lg is set up by the initializer list, so it is complete before the constructor body makes the
// engine from lg and rng.
struct World {
    League lg;
    // A fixed seed makes the engine's draws the same on every run.
    LcgRandom rng{5};
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine;
    explicit World(int schools) : lg(MakeRecruitingLeague(schools)) {
        engine = std::make_unique<CLeagueEngine>(lg, rng);
    }
    // Reads the value for school s left by the most recent RecruitSchoolInterest call.
    int interest(int s) const { return engine->m_Interest[static_cast<std::size_t>(s)]; }
    int reason(int s) const { return engine->m_Reason[static_cast<std::size_t>(s)]; }
};

// Table 0 of m_SchoolRanks holds the ranks for department 30, where rank 1 is best. School 0
// scores 10 x 50 x 7 = 3500 at the default academic level of 50. The -1 school is placed last.
TEST(RankSchools, DepartmentsAndPrestige) {
    World w(4);
    w.lg.schools[0].department_value(30) = 10;
    w.lg.schools[1].department_value(30) = -1;  // not offered: after everyone
    w.lg.schools[2].department_value(30) = 80;
    w.lg.schools[3].department_value(30) = 0;  // 0 x level: counts level x 1000
    w.lg.schools[3][SchoolRecord::AcademicLevel] = 60;
    w.lg.schools[0][SchoolRecord::Prestige] = 90;
    w.lg.schools[2][SchoolRecord::Prestige] = 90;
    w.engine->RankSchools();
    const auto& dept = w.engine->m_SchoolRanks[0];
    EXPECT_EQ(dept[3], 1);  // 60000
    EXPECT_EQ(dept[2], 2);  // 80 x 50 x 7 = 28000
    EXPECT_EQ(dept[0], 3);  // 3500
    EXPECT_EQ(dept[1], 4);
    // Schools 0 and 2 tie at prestige 90 and schools 1 and 3 tie at the default 70; each tie goes
    // to the lower index.
    const auto& prestige = w.engine->m_SchoolRanks[E::kPrestigeRankTable];
    EXPECT_EQ(prestige[0], 1);
    EXPECT_EQ(prestige[2], 2);
    EXPECT_EQ(prestige[1], 3);
    EXPECT_EQ(prestige[3], 4);
}

// School 0 is the user's school in MakeRecruitingLeague. Its interest is scaled by a weight chosen
// by difficulty, and probation halves that weight with integer division before it is applied.
TEST(RecruitSchoolInterest, UserSchoolScaledByDifficultyAndProbation) {
    World w(5);
    AddRecruit(w.lg, 3);
    w.engine->RankSchools();
    // Difficulty 2 has weight 100, so base is the unscaled interest.
    w.lg.header[CLeagueHeader::Difficulty] = 2;
    w.engine->RecruitSchoolInterest(0);
    const int base = w.interest(0);
    ASSERT_GT(base, 20);
    ASSERT_LT(base, 130);
    const int weights[5] = {108, 103, 100, 97, 88};
    for (int d = 0; d <= 4; ++d) {
        w.lg.header[CLeagueHeader::Difficulty] = d;
        w.engine->RecruitSchoolInterest(0);
        // Both the scaled and the plain value are truncated from the same R.
        EXPECT_NEAR(w.interest(0), base * weights[d] / 100, 1) << "difficulty " << d;
        w.lg.schools[0][SchoolRecord::Probation] = 1;
        w.engine->RecruitSchoolInterest(0);
        // For example, at difficulty 1 the weight 103 halves to 51, so a base of 100 becomes 51.
        EXPECT_NEAR(w.interest(0), base * (weights[d] / 2) / 100, 1) << "difficulty " << d << " on probation";
        w.lg.schools[0][SchoolRecord::Probation] = 0;
    }
    // Another school on probation is halved from 100.
    w.lg.header[CLeagueHeader::Difficulty] = 2;
    w.engine->RecruitSchoolInterest(0);
    // School 1 is not the user's, so its weight is 100 and probation alone halves it.
    const int other = w.interest(1);
    w.lg.schools[1][SchoolRecord::Probation] = 1;
    w.engine->RecruitSchoolInterest(0);
    EXPECT_NEAR(w.interest(1), other / 2, 1);
}

// A school lacking the recruit's field gets interest 0 and reason -1, and its preference becomes
// 0. With academics weighted highest, school 0's reason falls in 10..19.
TEST(RecruitSchoolInterest, MissingFieldAndReasonCodes) {
    World w(3);
    R& r = AddRecruit(w.lg, 2);
    r[R::AcademicsWeight] = 90;  // academics first
    r[R::ReputationWeight] = 20;
    r[R::LocationWeight] = 10;
    // Marks school 1 as not offering the recruit's field.
    w.lg.schools[1].raw(79 + r[R::FieldOfStudy], RecordCodec::kPass) = -1;
    w.engine->RankSchools();
    w.engine->RecruitSchoolInterest(0);
    EXPECT_EQ(w.interest(1), 0);
    EXPECT_EQ(w.reason(1), -1);
    EXPECT_GE(w.reason(0), 10);
    EXPECT_LE(w.reason(0), 19);
    // Ranks from the m_Interest left by the call above.
    w.engine->RankSchoolsForRecruit(0);
    EXPECT_EQ(w.lg.recruits[0].preference(1), 0);
    EXPECT_GT(w.lg.recruits[0].preference(0), 0);
}

// Every staff post is vacant in MakeRecruitingLeague. A sway of 41 counts as swayed and 40 does
// not. For example, a plain interest of 100 drops to 80.
TEST(RecruitSchoolInterest, VacantCoordinatorCostsASwayedRecruit) {
    World w(3);
    R& r = test::AddRecruit(w.lg, 2);
    w.engine->RankSchools();
    r[R::CoordinatorSway] = 40;  // not swayed: factor 100
    w.engine->RecruitSchoolInterest(0);
    const int plain = w.interest(1);
    r[R::CoordinatorSway] = 41;  // swayed, and nobody holds the post: factor 80
    w.engine->RecruitSchoolInterest(0);
    EXPECT_NEAR(w.interest(1), plain * 80 / 100, 1);
    EXPECT_LT(w.interest(1), plain);
}

// A legacy recruit whose two name ids match hall-of-fame entries takes the school of the last
// match as his favourite. That school gets interest 299, reason 39 and preference 200. The earlier
// match, school 1, is treated like any other school.
TEST(RecruitSchoolInterest, LegacyFavourite) {
    World w(4);
    R& r = AddRecruit(w.lg, 5);
    r[R::Legacy] = 1;
    r[R::LastName] = 77;
    r[R::FirstName] = 12;
    HallOfFameRecord h;
    h[HallOfFameRecord::LastName] = 77;
    h[HallOfFameRecord::FirstName] = 12;
    h[HallOfFameRecord::School] = 1;
    w.lg.hall_of_fame.push_back(h);
    // push_back stored a copy, so changing h here leaves the first entry's school at 1.
    h[HallOfFameRecord::School] = 2;  // the last matching entry wins
    w.lg.hall_of_fame.push_back(h);
    w.engine->RankSchools();
    w.engine->RecruitSchoolInterest(0);
    EXPECT_EQ(w.interest(2), 299);
    EXPECT_EQ(w.reason(2), 39);
    EXPECT_LE(w.interest(1), 150);
    w.engine->RankSchoolsForRecruit(0);
    EXPECT_EQ(w.lg.recruits[0].preference(2), 200);

    // A favourite without his field keeps no favourite.
    w.lg.schools[2].raw(79 + r[R::FieldOfStudy], RecordCodec::kPass) = -1;
    // The favourite now lacks his field, so it falls to interest 0 and reason -1 like any school
    // without it.
    w.engine->RecruitSchoolInterest(0);
    EXPECT_EQ(w.interest(2), 0);
    EXPECT_EQ(w.reason(2), -1);
}

// m_Interest is written directly, so only the ordering and the bands are tested. Equal interest is
// ordered by higher prestige, then by lower index. Places 1-20 get 100, places 21-40 get 90, later
// places follow the formula, and zero interest gets 0.
TEST(RankSchoolsForRecruit, EqualInterestGoesToPrestigeThenIndexAndBands) {
    World w(50);
    AddRecruit(w.lg, 1, QB, 4000);  // d above 300 for every school
    w.lg.schools[49][SchoolRecord::Prestige] = 99;
    w.engine->RankSchools();
    // Overwrites the interest without calling RecruitSchoolInterest.
    w.engine->m_Interest.fill(100);
    w.engine->m_Interest[7] = 0;
    w.engine->RankSchoolsForRecruit(0);
    const R& r = w.lg.recruits[0];
    EXPECT_EQ(r.preference(49), 100);  // place 1
    EXPECT_EQ(r.preference(7), 0);     // no interest; last in the order
    // Schools 0..48 but 7 follow in index order: places 2..49.
    auto place = [](int s) { return s < 7 ? s + 2 : s + 1; };
    for (int s = 0; s < 49; ++s) {
        if (s == 7) continue;
        const int f = place(s);
        const int expected =
            f <= 20 ? 100 : (f <= 40 ? 90 : 60 + static_cast<int>(0.5988023952095809 * (90 - f)));
        EXPECT_EQ(r.preference(s), expected) << "school " << s << " place " << f;
    }
}

// A full league's places against a plain sort of the same order: interest, then prestige
// (both higher first), then the lower index; many schools share an interest and a prestige.
// The schools' prestige order is kept from one recruit to the next, so each case is ranked
// again after some schools' prestige changes.
TEST(RankSchoolsForRecruit, PlacesMatchAPlainSortOfInterestPrestigeAndIndex) {
    // Each case draws every school's interest from low..high, then overrides the listed schools.
    struct Case {
        const char* name;
        int low, high;                         // interests drawn from low..high
        std::vector<std::pair<int, int>> set;  // then (school, interest)
    };
    // check treats every value other than 299 and 0 by place. So 400 sorts first and gets 100, and
    // -3 sorts after the zero-interest schools but is still placed like any nonzero interest.
    const std::vector<Case> cases = {
        {"few values, many ties", 1, 3, {}},
        {"the whole range with favourites and none", 0, 150, {{3, 299}, {60, 299}, {61, 0}}},
        {"interests the rules never give", 0, 150, {{5, 400}, {9, -3}, {124, 299}}},
    };
    World w(kMaxSchools);
    AddRecruit(w.lg, 1, QB, 4000);  // d above 300 for every school
    uint32_t seed = 12345;
    // Draws from a linear congruential generator kept apart from the engine's rng. The high bits
    // taken modulo the span give lo..hi inclusive.
    auto draw = [&seed](int lo, int hi) {
        seed = seed * 1103515245u + 12345u;
        return lo + static_cast<int>((seed >> 16) % static_cast<uint32_t>(hi - lo + 1));
    };
    // Builds the expected order with a strict total order, so every tie has one answer. Interest
    // 299 expects 200 at any place, interest 0 expects 0, and places past 90 expect 50.
    auto check = [&w]() {
        std::vector<int> order(kMaxSchools);
        std::iota(order.begin(), order.end(), 0);
        auto interest = [&](int s) { return w.interest(s); };
        auto prestige = [&](int s) {
            return w.lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige];
        };
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            if (interest(a) != interest(b)) return interest(a) > interest(b);
            if (prestige(a) != prestige(b)) return prestige(a) > prestige(b);
            return a < b;
        });
        for (int place = 1; place <= kMaxSchools; ++place) {
            const int s = order[static_cast<std::size_t>(place - 1)];
            int expected = 0;
            if (interest(s) == 299)
                expected = 200;
            else if (interest(s) != 0)
                expected = place <= 20   ? 100
                           : place <= 40 ? 90
                           : place > 90  ? 50
                                         : 60 + static_cast<int>(0.5988023952095809 * (90 - place));
            ASSERT_EQ(w.lg.recruits[0].preference(s), expected) << "school " << s << " place " << place;
        }
    };
    // A prestige range of only 40..44 forces many ties.
    for (int s = 0; s < kMaxSchools; ++s)
        w.lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = draw(40, 44);
    // RankSchools runs only here, while check reads prestige straight from the records. So after
    // the later edits, the places must follow the current prestige.
    w.engine->RankSchools();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int s = 0; s < kMaxSchools; ++s)
            w.engine->m_Interest[static_cast<std::size_t>(s)] = draw(c.low, c.high);
        // The overrides are applied after the draws, so they replace the drawn values.
        for (const auto& [s, v] : c.set) w.engine->m_Interest[static_cast<std::size_t>(s)] = v;
        w.engine->RankSchoolsForRecruit(0);
        check();
        // Ten draws give random schools a prestige of 38..46, wider than the first range; a school
        // may be drawn twice.
        for (int k = 0; k < 10; ++k)
            w.lg.schools[static_cast<std::size_t>(draw(0, kMaxSchools - 1))][SchoolRecord::Prestige] =
                draw(38, 46);
        w.engine->RankSchoolsForRecruit(0);
        check();
    }
}

// Thirty recruits of varied wishes, some with former classmates on the twelve rosters.
void AddVariedClass(World& w) {
    // Positions cycle through 2..16 and then 1, and national ranks run 40..1200. For k = 1 the
    // wishes are 37, 13 and 7.
    for (int k = 1; k <= 30; ++k) {
        R& r = AddRecruit(w.lg, k, (k % 16) + 1, 40 * k);
        r[R::DistanceWish] = (k * 37) % 100;
        r[R::CoordinatorSway] = (k * 13) % 100;
        r[R::PositionRank] = (k * 7) % 150;
    }
    // High schools i % 30 + 1 cover 1..30, so each recruit's high school has one or two players,
    // placed on schools i % 12.
    for (int i = 0; i < 40; ++i) {
        PlayerRecord p;
        p[PlayerRecord::School] = i % 12;
        p[PlayerRecord::HighSchool] = i % 30 + 1;
        w.lg.players.push_back(p);
    }
}

// Every recruit's interest in every school, asked one by one (outside a pass, worked out afresh).
std::vector<std::array<int32_t, kMaxSchools>> FreshInterest(World& w) {
    // Each entry is a copy of the engine's m_Interest array taken right after that recruit was
    // asked.
    std::vector<std::array<int32_t, kMaxSchools>> out;
    for (int i = 0; i < static_cast<int>(w.lg.recruits.size()); ++i) {
        w.engine->RecruitSchoolInterest(i);
        out.push_back(w.engine->m_Interest);
    }
    return out;
}

// The same, asked inside one recruiting pass.
std::vector<std::array<int32_t, kMaxSchools>> InterestInAPass(World& w) {
    // The pass stays open while FreshInterest runs and closes when this function returns.
    CLeagueEngine::RecruitingPass pass(*w.engine);
    return FreshInterest(w);
}

// Asks every recruit twice in one pass. The second round must return the same values as the first,
// and both must equal the fresh ones.
TEST(RecruitingPass, CachedInterestMatchesFreshEvaluation) {
    World w(12);
    AddVariedClass(w);
    w.engine->RankSchools();
    const auto fresh = FreshInterest(w);
    // Opened only after the fresh values are taken, so those come from outside any pass.
    CLeagueEngine::RecruitingPass pass(*w.engine);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 30; ++i) {
            w.engine->RecruitSchoolInterest(i);
            EXPECT_TRUE(fresh[static_cast<std::size_t>(i)] == w.engine->m_Interest) << "recruit " << i;
        }
}

// A later pass keeps the distances an earlier one measured only while the schools' home
// cities and the high schools stand where they stood.
TEST(RecruitingPass, KeptDistancesFollowAMovedCityOrHighSchool) {
    World w(12);
    AddVariedClass(w);
    w.engine->RankSchools();
    auto ask_in_a_pass = [&w] { return InterestInAPass(w); };
    // The first pass must already agree with evaluation outside a pass.
    const auto before = ask_in_a_pass();
    EXPECT_TRUE(before == FreshInterest(w));

    struct Move {
        const char* what;
        std::function<void(League&)> apply;
    };
    // The three moves shift city 0, give school 5 another home city, and shift high school 9. Each
    // must change some interest, and the next pass must agree with fresh evaluation.
    const Move moves[] = {
        {"home city moved", [](League& lg) { lg.fixed.cities[0][CityRecord::Latitude] += 900; }},
        {"school given another city",
         [](League& lg) { lg.schools[5][SchoolRecord::HomeCity] = lg.schools[1][SchoolRecord::HomeCity]; }},
        {"high school moved", [](League& lg) { lg.high_schools[9][HighSchoolRecord::Latitude] += 2000; }},
    };
    for (const Move& move : moves) {
        // Taken just before the move, so the kept values reflect the unmoved league.
        const auto earlier = ask_in_a_pass();
        move.apply(w.lg);
        const auto fresh = FreshInterest(w);
        EXPECT_FALSE(fresh == earlier) << move.what << ": the move should change some interest";
        EXPECT_TRUE(ask_in_a_pass() == fresh) << move.what;
    }
}

// Interest kept by one pass serves a later one only while everything it was worked out from
// stands: the schools' ranks, fields, staff, probation, the user's school and difficulty,
// former classmates, the hall of fame and the recruit's own wishes.
TEST(RecruitingPass, KeptInterestFollowsWhatItRestsOn) {
    World w(12);
    AddVariedClass(w);
    // Names 61 and 8 match the hall-of-fame entry added by the last change, so that change makes
    // school 9 his favourite.
    R& legacy = w.lg.recruits[4];
    legacy[R::Legacy] = 1;
    legacy[R::LastName] = 61;
    legacy[R::FirstName] = 8;
    for (int i = 0; i < 10; ++i) w.lg.recruits[static_cast<std::size_t>(i)][R::ReputationWeight] = 90;
    w.engine->RankSchools();
    auto ask_in_a_pass = [&w] { return InterestInAPass(w); };
    struct Change {
        const char* what;
        std::function<void(World&)> apply;
    };
    // The prestige and department changes are followed by RankSchools. All the other changes edit
    // records without ranking again, and the pass must still notice them.
    const Change changes[] = {
        {"prestige, ranked anew",
         [](World& v) {
             v.lg.schools[11][SchoolRecord::Prestige] = 95;
             v.engine->RankSchools();
         }},
        {"a department, ranked anew",
         [](World& v) {
             v.lg.schools[4].department_value(SchoolRecord::kFirstDepartment + 6) = 90;
             v.engine->RankSchools();
         }},
        {"a school drops the field", [](World& v) { v.lg.schools[5].department_value(20 + 16) = -1; }},
        {"probation", [](World& v) { v.lg.schools[6][SchoolRecord::Probation] = 1; }},
        {"difficulty", [](World& v) { v.lg.header[CLeagueHeader::Difficulty] = 0; }},
        {"the user's school", [](World& v) { v.lg.header[CLeagueHeader::UserSchool] = 2; }},
        {"a coordinator hired",
         [](World& v) {
             OffensiveCoordRecord coach;
             coach[OffensiveCoordRecord::RecruitingSkill] = 95;
             v.lg.offensive_coords.push_back(coach);
             // Points school 7's coordinator post at the record just pushed, index size - 1.
             v.lg.staff_slots[7][TeamStaffSlots::OffensiveCoord] =
                 static_cast<int32_t>(v.lg.offensive_coords.size()) - 1;
         }},
        {"a former classmate moves", [](World& v) { v.lg.players[3][PlayerRecord::School] = 8; }},
        {"a recruit's wishes", [](World& v) { v.lg.recruits[3][R::DistanceWish] = 97; }},
        {"his father enters the hall of fame",
         [](World& v) {
             HallOfFameRecord h;
             h[HallOfFameRecord::LastName] = 61;
             h[HallOfFameRecord::FirstName] = 8;
             h[HallOfFameRecord::School] = 9;
             v.lg.hall_of_fame.push_back(h);
         }},
    };
    EXPECT_TRUE(ask_in_a_pass() == FreshInterest(w));
    for (const Change& change : changes) {
        const auto earlier = ask_in_a_pass();
        // Asked twice with nothing changed, the kept values must repeat.
        EXPECT_TRUE(ask_in_a_pass() == earlier) << change.what << ": nothing changed yet";
        change.apply(w);
        const auto fresh = FreshInterest(w);
        // Each change must move at least one interest, or the comparison after it would show
        // nothing.
        EXPECT_FALSE(fresh == earlier) << change.what << ": the change should move some interest";
        EXPECT_TRUE(ask_in_a_pass() == fresh) << change.what;
    }
}

// The year end lets the kept interest go: a later pass works it all out again, and a pass
// still open when it is asked keeps the interest it is reading.
TEST(RecruitingPass, ForgottenKeptInterestIsWorkedOutAgainAndAnOpenPassKeepsIt) {
    World w(12);
    AddVariedClass(w);
    w.engine->RankSchools();
    const auto fresh = FreshInterest(w);
    {
        CLeagueEngine::RecruitingPass pass(*w.engine);
        EXPECT_TRUE(FreshInterest(w) == fresh);
        // Forgetting inside an open pass must not change what that pass returns.
        w.engine->ForgetKeptInterest();
        EXPECT_TRUE(FreshInterest(w) == fresh) << "asked again in the open pass";
    }
    w.engine->ForgetKeptInterest();
    // After forgetting outside a pass, this pass works the interest out again, and the next one
    // reads what it kept.
    EXPECT_TRUE(InterestInAPass(w) == fresh);
    EXPECT_TRUE(InterestInAPass(w) == fresh) << "kept by the pass before";
}

}  // namespace
}  // namespace elm

/*
 * Tests the staff generators and the hiring scores. Each test builds a StaffWorld fixture league
 * with its staff tables cleared and every staff post vacant. Some tests run a generator, often
 * under a ScriptedRandom that feeds exact draws in the generator's draw order, and then check the
 * fields it wrote. Others set record fields by hand and check the arithmetic of the score
 * functions. RandFor inverts the scaling of a raw draw so that a script can force a chosen RandInt
 * result.
 */
#include "engine/new_league_staff.h"

#include <gtest/gtest.h>

#include "files/record_codec.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

// The smallest generator value that makes RandInt(lo, hi) give `target`.
int RandFor(int lo, int hi, int target) {
    // Linear search from zero, with the product in 64 bits so that v times the range cannot
    // overflow; the first v whose scaled value equals target is returned.
    for (int v = 0; v <= RandomSource::kRandMax; ++v)
        if (lo + static_cast<int64_t>(v) * (hi - lo + 1) / RandomSource::kRandMax == target) return v;
    // Reached only when no raw value scales to target; the caller then gets kRandMax rather than
    // an error.
    return RandomSource::kRandMax;
}

struct StaffWorld {
    explicit StaffWorld(int people = 16) : world(test::FixtureOptions{}) {
        League& lg = world.league;
        // One head coach per school plus eight more, so the head coach test can check that indices
        // past num_schools stay unattached.
        lg.head_coaches.assign(static_cast<std::size_t>(lg.num_schools() + 8), {});
        lg.scouts.assign(static_cast<std::size_t>(people), {});
        lg.offensive_coords.assign(static_cast<std::size_t>(people), {});
        lg.defensive_coords.assign(static_cast<std::size_t>(people), {});
        lg.syndicate_coords.assign(static_cast<std::size_t>(people), {});
        // Marks every post vacant, so the generators and ScoutHiringScore start from an empty
        // staff; the scout score test then fills one post itself.
        for (auto& row : lg.staff_slots) row.ints(RecordCodec::kPass).fill(TeamStaffSlots::kVacant);
    }
    test::FixtureWorld world;
    CountingNameSource names;
};

TEST(StaffGeneration, ScoutsServeTheirRegionAndStartUnattached) {
    StaffWorld w(40);
    for (int i = 0; i < 40; ++i) GenerateScout(w.world.engine, w.names, i);
    for (int i = 0; i < 40; ++i) {
        const ScoutRecord& s = w.world.league.scouts[static_cast<std::size_t>(i)];
        // Regions cycle 1 to 8 by index, so scout 9 serves region 2.
        EXPECT_EQ(s[ScoutRecord::RegionPost], i % 8 + 1);
        EXPECT_EQ(s[ScoutRecord::School], kNoSchool);
        EXPECT_EQ(s[ScoutRecord::Employed], 0);
        EXPECT_GE(s[ScoutRecord::Age], 30);
        EXPECT_LE(s[ScoutRecord::Age], 75);
        EXPECT_GT(s[ScoutRecord::LastName], 0);
    }
}

// Draw order of a coordinator: age, noise seed, then the ratings in field order.
TEST(StaffGeneration, YoungOffensiveCoordinatorsLoseRecruitingSkillAboveTwelve) {
    struct Case {
        int age, skill, expected;
    };
    // Under 50, a skill above 12 loses 12: 13 becomes 1 and 100 becomes 88, while 12 is kept and
    // age 50 keeps 13.
    const Case cases[] = {{49, 12, 12}, {49, 13, 1}, {50, 13, 13}, {26, 100, 88}};
    for (const Case& c : cases) {
        StaffWorld w;
        ScriptedRandom script;
        // Age is drawn first, so forcing it fixes the branch the generator takes.
        script.Push(RandFor(26, 68, c.age));
        script.Push(0);                               // noise seed
        for (int k = 7; k < 15; ++k) script.Push(0);  // ratings 7..14
        script.Push(RandFor(0, 100, c.skill));        // rating 15
        w.world.engine.SetRandom(script);
        GenerateOffensiveCoordinator(w.world.engine, w.names, 0);
        const OffensiveCoordRecord& oc = w.world.league.offensive_coords[0];
        EXPECT_EQ(oc[OffensiveCoordRecord::Age], c.age);
        EXPECT_EQ(oc[OffensiveCoordRecord::RecruitingSkill], c.expected) << c.age << " " << c.skill;
        EXPECT_EQ(oc[OffensiveCoordRecord::Formation], 12);
    }
}

TEST(StaffGeneration, YoungScoutsLoseTenExperience) {
    struct Case {
        int age, experience, expected;
    };
    // At age 30, experience above 10 loses ten: 100 becomes 90 and 11 becomes 1, while 10 stays;
    // age 50 keeps 100.
    const Case cases[] = {{30, 100, 90}, {30, 10, 10}, {30, 11, 1}, {50, 100, 100}};
    for (const Case& c : cases) {
        StaffWorld w;
        ScriptedRandom script;
        script.Push(RandFor(30, 75, c.age));
        script.Push({0, 0});                         // noise seed, int 7
        for (int k = 0; k < 8; ++k) script.Push(0);  // eight skills
        script.Push(RandFor(0, 100, c.experience));  // experience drawn last
        w.world.engine.SetRandom(script);
        GenerateScout(w.world.engine, w.names, 3);
        EXPECT_EQ(w.world.league.scouts[3][ScoutRecord::Experience], c.expected);
    }
}

TEST(StaffGeneration, SyndicateCoordinatorsDrawFirstNamesOfTheirOwnKind) {
    StaffWorld w;
    GenerateSyndicateCoordinator(w.world.engine, w.names, 0);
    GenerateDefensiveCoordinator(w.world.engine, w.names, 0);
    // Only the 3000 boundary is checked, with syndicate first names above it and defensive names
    // below.
    EXPECT_GT(w.world.league.syndicate_coords[0][SyndicateCoordRecord::FirstName], 3000);
    EXPECT_LT(w.world.league.defensive_coords[0][DefensiveCoordRecord::FirstName], 3000);
}

TEST(StaffGeneration, HeadCoachesTakeTheirSchoolsAndKeepTheirStyle) {
    StaffWorld w;
    League& lg = w.world.league;
    lg.header[CLeagueHeader::UserSchool] = 2;
    lg.header[CLeagueHeader::Difficulty] = 3;
    const int schools = lg.num_schools();
    // Set before generation, so the test can show that the generator leaves this field as it is.
    lg.head_coaches[2][HeadCoachRecord::Style2] = 61;
    for (int i = 0; i < schools + 8; ++i) GenerateHeadCoach(w.world.engine, w.names, i);
    for (int i = 0; i < schools + 8; ++i) {
        const HeadCoachRecord& c = lg.head_coaches[static_cast<std::size_t>(i)];
        if (i < schools) {
            EXPECT_EQ(c[HeadCoachRecord::School], i);
            EXPECT_EQ(c[HeadCoachRecord::Employed], 1);
            EXPECT_EQ(lg.staff_slots[static_cast<std::size_t>(i)][TeamStaffSlots::HeadCoach], i);
        } else {
            EXPECT_EQ(c[HeadCoachRecord::School], kNoSchool);
            EXPECT_EQ(c[HeadCoachRecord::Employed], 0);
        }
    }
    // The user's school, with difficulty 3, gets 35 in every int from 7 to 12.
    for (int k = 7; k <= 12; ++k) EXPECT_EQ(lg.head_coaches[2].raw(k, RecordCodec::kPass), 35);
    EXPECT_EQ(lg.head_coaches[2][HeadCoachRecord::Style2], 61);
    // Only the two ends are pinned: 80 at level 0 and 20 at level 4.
    EXPECT_EQ(UserCoachRating(0), 80);
    EXPECT_EQ(UserCoachRating(4), 20);
}

TEST(StaffScores, ScoutScoreIsMinusOneWhenHisRegionsPostIsTaken) {
    StaffWorld w;
    League& lg = w.world.league;
    ScoutRecord& s = lg.scouts[5];
    s[ScoutRecord::RegionPost] = 6;
    // The eight skills 10 to 17 are set to 10 before QB is raised, so the other six add 60 and
    // that sum is doubled to 120.
    for (int k = 10; k <= 17; ++k) s.raw(k, RecordCodec::kPass) = 10;
    s[ScoutRecord::SkillQB] = 20;
    s[ScoutRecord::Experience] = 7;
    // 5 x 20 + 10 (kickers) + 2 x 60 + 3 x 7
    EXPECT_EQ(ScoutHiringScore(lg, 5, 1), 100 + 10 + 120 + 21);
    // Filling school 1's post for region 6 makes the scout unhireable there, while school 2's
    // score stays at 251.
    lg.staff_slots[1].scout(6) = 0;
    EXPECT_EQ(ScoutHiringScore(lg, 5, 1), -1);
    EXPECT_EQ(ScoutHiringScore(lg, 5, 2), 251);
}

TEST(StaffScores, OffensiveCoordinatorFitRewardsYearsWithTheSchoolsFormation) {
    StaffWorld w;
    League& lg = w.world.league;
    OffensiveCoordRecord& oc = lg.offensive_coords[0];
    oc[OffensiveCoordRecord::Formation] = Veer;
    lg.team_plans[0][TeamPlanRecord::PrimaryOffense] = Veer;
    lg.team_plans[1][TeamPlanRecord::PrimaryOffense] = Pro;
    const int base = OffensiveCoordinatorScore(oc);
    struct Case {
        int years, gain;
    };
    // The gain is 2400 a year up to 5 years (12000), then 800 a year: 29 years gives 12000 + 24 ×
    // 800 = 31200, and the total stops at 32000 from 30 years on.
    for (const Case c :
         {Case{0, 0}, Case{3, 7200}, Case{5, 12000}, Case{29, 31200}, Case{30, 32000}, Case{60, 32000}}) {
        oc[OffensiveCoordRecord::YearsWithFormation] = c.years;
        EXPECT_EQ(OffensiveCoordinatorFitScore(lg, 0, 0), base + c.gain) << c.years;
        // School 1 runs Pro, not the coordinator's Veer, so years never add anything there.
        EXPECT_EQ(OffensiveCoordinatorFitScore(lg, 0, 1), base);
    }
}

TEST(StaffScores, CoordinatorScoresWeighTheirRatings) {
    OffensiveCoordRecord oc;
    for (int k = 7; k <= 15; ++k) oc.raw(k, RecordCodec::kPass) = 1;
    // With every rating at 1, the score is just the sum of the weights: 24 for offense and 19 for
    // defense.
    EXPECT_EQ(OffensiveCoordinatorScore(oc), 7 + 9 + 3 + 2 + 1 + 1 + 1);
    DefensiveCoordRecord dc;
    for (int k = 7; k <= 13; ++k) dc.raw(k, RecordCodec::kPass) = 1;
    EXPECT_EQ(DefensiveCoordinatorScore(dc), 12 + 3 + 2 + 1 + 1);
}

}  // namespace
}  // namespace elm

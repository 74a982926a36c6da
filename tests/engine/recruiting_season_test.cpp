#include <gtest/gtest.h>

#include <memory>

#include "engine/league_engine.h"
#include "engine/recruiting_tables.h"
#include "recruiting_league.h"
#include "support/fixture_league.h"
#include "support/recruiting_class.h"
#include "support/recruiting_tables.h"

namespace elm {
namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;

// ---------------------------------------------------------------------------------------
// Contacts and visit costs on the small hand-built world.

struct Small {
    League lg;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine;
    explicit Small(int schools) : lg(test::MakeRecruitingLeague(schools)) {
        engine = std::make_unique<CLeagueEngine>(lg, rng);
    }
};

TEST(PhoneCallRecruit, FirstContactStartsAtInterestOr199ForTheFavourite) {
    Small w(4);
    R& r = test::AddRecruit(w.lg, 2);
    r[R::Legacy] = 1;
    HallOfFameRecord h;
    h[HallOfFameRecord::School] = 3;
    w.lg.hall_of_fame.push_back(h);  // name ids 0 and 0 match the recruit's
    w.engine->RankSchools();
    w.engine->PhoneCallRecruit(3, 0);
    // Favourite: 199, and the gain cannot lift it past 199.
    EXPECT_EQ(w.lg.recruits[0].standing(3), 199);
    w.engine->RecruitSchoolInterest(0);
    const int I = w.engine->m_Interest[1];
    w.rng.Push(32767);  // RandInt(0, 2) = 2
    w.engine->PhoneCallRecruit(1, 0);
    const int reason = w.engine->m_Reason[1];
    EXPECT_EQ(w.lg.recruits[0].standing(1), std::min(I + 2 + (reason % 10) / 3, 199));
    EXPECT_EQ(w.lg.recruits[0][R::UserPhoneCalls], 0) << "school 1 is not the user's";
    w.engine->PhoneCallRecruit(0, 0);
    EXPECT_EQ(w.lg.recruits[0][R::UserPhoneCalls], 1);
}

TEST(VisitRecruit, NoGainWhenHisInterestIsWellAboveTheSchools) {
    Small w(4);
    test::AddRecruit(w.lg, 2);
    w.engine->RankSchools();
    w.engine->RecruitSchoolInterest(0);
    const int I = w.engine->m_Interest[1];
    ASSERT_LT(I + 26, 199);
    const int standing = RS::kOffered + RS::kVisitAsked + I + 26;
    w.lg.recruits[0].standing(1) = standing;
    w.rng.Push(32767);
    w.engine->VisitRecruit(1, 0);
    EXPECT_EQ(w.lg.recruits[0].standing(1), standing);
    // A dropped school stays dropped.
    w.lg.recruits[0].standing(2) = RS::kOut;
    w.engine->PhoneCallRecruit(2, 0);
    EXPECT_EQ(w.lg.recruits[0].standing(2), RS::kOut);
}

TEST(VisitCost, NearOrHomeStateCostsAtMost400) {
    Small w(3);
    test::AddRecruit(w.lg, 1);   // the home state of school 0
    test::AddRecruit(w.lg, 40);  // far away
    w.engine->RankSchools();
    EXPECT_LE(w.engine->VisitCost(0, 0), 400);
    EXPECT_GE(w.engine->VisitCost(0, 0), 234);
    const int far = w.engine->VisitCost(0, 1);
    EXPECT_GT(far, 400);
    // Recruiting presence in his state makes the trip cheaper than none.
    w.lg.schools[0].state_presence(40) = 1;
    EXPECT_LE(w.engine->VisitCost(0, 1), far);
}

TEST(RecruitForSchool, SixteenCommitmentsMeansNoRecruitingWeek) {
    Small w(3);
    for (int k = 0; k < 20; ++k) test::AddRecruit(w.lg, 1 + k, 1 + k % 16, 10 + k);
    for (int k = 0; k < 16; ++k) {
        w.lg.recruits[static_cast<std::size_t>(k)][R::Commitment] = 2;
        w.lg.recruits[static_cast<std::size_t>(k)].standing(1) = RS::kCommitted;
    }
    w.lg.header[CLeagueHeader::Week] = 8;
    w.engine->RankSchools();
    const League before = w.lg;
    w.engine->RecruitForSchool(1);
    EXPECT_EQ(w.rng.calls(), 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(before.recruits[static_cast<std::size_t>(i)] ==
                    w.lg.recruits[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(before.schools[1] == w.lg.schools[1]);
}

struct Seeded {
    League lg;
    LcgRandom rng;
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine;
    Seeded(int schools, uint32_t seed) : lg(test::MakeRecruitingLeague(schools)), rng(seed) {
        engine = std::make_unique<CLeagueEngine>(lg, rng);
    }
};

// Late in the season a school keeps calling untouched recruits until its calls are spent,
// however few of the class fall in its rank bands; every call is charged to its budget.
TEST(RecruitForSchool, RandomCallsSpendTheWholeBudgetWhenEnoughRecruitsQualify) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Seeded w(3, seed);
        for (int k = 0; k < 40; ++k) test::AddRecruit(w.lg, 1 + k % 51, 1 + k % 16, 100 + k);
        for (int k = 0; k < 1000; ++k) test::AddRecruit(w.lg, 1 + k % 51, 1 + k % 16, 2400 + k);
        w.lg.header[CLeagueHeader::Week] = 16;
        SchoolRecord& sc = w.lg.schools[1];
        sc[SchoolRecord::VisitPointsLeft] = 0;  // no visits: every new contact is a call
        const int budget = sc[SchoolRecord::PhoneCallsLeft];
        w.engine->RankSchools();
        w.engine->RecruitForSchool(1);
        EXPECT_EQ(sc[SchoolRecord::PhoneCallsLeft], 0) << "seed " << seed;
        int contacted = 0;
        for (const R& r : w.lg.recruits) contacted += r.standing(1) > 0 ? 1 : 0;
        EXPECT_EQ(contacted, budget - sc[SchoolRecord::PhoneCallsLeft]) << "seed " << seed;
    }
}

// With room for one offer at a position, the invited recruit of the best national rank gets it.
TEST(RecruitForSchool, TheOfferGoesToTheBestRankedInvitedRecruit) {
    Small w(3);
    for (const int rank : {50, 30, 70}) test::AddRecruit(w.lg, 3, P, rank).standing(1) = RS::kVisitAsked + 50;
    w.lg.header[CLeagueHeader::Week] = 12;
    w.engine->RankSchools();
    w.engine->RecruitForSchool(1);
    std::vector<bool> offered;
    for (const R& r : w.lg.recruits) offered.push_back(RS::Offered(r.standing(1)));
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false}));
}

TEST(ResolveRecruitingWeek, FifthVisitDropsEveryOtherSchoolAndHeDecidesFromWeek4) {
    Small w(8);
    R& r = test::AddRecruit(w.lg, 3, QB, 50);
    for (int s = 0; s < 4; ++s) {
        r.standing(s) = RS::kOffered + RS::kVisitGranted + 100 + s;
        r.preference(s) = 90;
    }
    r.standing(4) = RS::kOffered + RS::kVisitAsked + 120;  // the fifth visit, granted this week
    r.preference(4) = 200;
    r.standing(5) = 150;
    r.standing(6) = RS::kVisitAsked + 120;
    w.lg.header[CLeagueHeader::Week] = 3;
    w.engine->ResolveRecruitingWeek();
    EXPECT_EQ(w.lg.recruits[0][R::Commitment], 0) << "no decision before week 4";
    EXPECT_EQ(w.lg.recruits[0].standing(4), RS::kOffered + RS::kVisitGranted + 120);
    for (const int s : {5, 6, 7}) EXPECT_EQ(w.lg.recruits[0].standing(s), RS::kOut);
    w.lg.header[CLeagueHeader::Week] = 4;
    w.engine->ResolveRecruitingWeek();
    EXPECT_EQ(w.lg.recruits[0][R::Commitment], 2);
    EXPECT_EQ(w.lg.recruits[0].standing(4), RS::kCommitted);
    for (int s = 0; s < 8; ++s) {
        if (s != 4) {
            EXPECT_EQ(w.lg.recruits[0].standing(s), RS::kOut);
        }
    }
    EXPECT_EQ(w.engine->m_Commitments[4], 1);
    EXPECT_EQ(w.engine->m_CommittedThisWeek[4][QB], 1);
}

TEST(ResolveRecruitingWeek, FirstRefusalStopsTheWeekAndOffersComeFirstBeforeWeek16) {
    Small w(4);
    R& r = test::AddRecruit(w.lg, 3, WR, 900);
    r.standing(1) = RS::kOffered + RS::kVisitAsked + 150;  // keenest, but a lukewarm preference
    r.preference(1) = 50;
    r.standing(2) = RS::kOffered + RS::kVisitAsked + 100;
    r.preference(2) = 100;
    r.standing(3) = RS::kVisitAsked + 100;  // no offer
    r.preference(3) = 100;
    w.lg.header[CLeagueHeader::Week] = 8;
    w.rng.Push(32767);  // the lukewarm request is refused
    w.engine->ResolveRecruitingWeek();
    EXPECT_EQ(w.lg.recruits[0].standing(1), RS::kOffered + RS::kVisitAsked + 150);
    EXPECT_EQ(w.lg.recruits[0].standing(2), RS::kOffered + RS::kVisitAsked + 100) << "stopped by the refusal";
    EXPECT_EQ(w.lg.recruits[0].standing(3), RS::kVisitAsked + 100);

    w.engine->ResolveRecruitingWeek();  // draws of 0: granted in order until a school without an offer
    EXPECT_EQ(w.lg.recruits[0].standing(1), RS::kOffered + RS::kVisitGranted + 150);
    EXPECT_EQ(w.lg.recruits[0].standing(2), RS::kOffered + RS::kVisitGranted + 100);
    EXPECT_EQ(w.lg.recruits[0].standing(3), RS::kVisitAsked + 100);

    w.lg.header[CLeagueHeader::Week] = 16;  // from week 16 an offer is no longer needed
    w.engine->ResolveRecruitingWeek();
    EXPECT_TRUE(RS::VisitGranted(w.lg.recruits[0].standing(3)) || w.lg.recruits[0][R::Commitment] > 0);
}

TEST(ResolveRecruitingWeek, SixteenthCommitmentEndsTheSchoolsPursuit) {
    Small w(3);
    for (int k = 0; k < 15; ++k) {
        R& c = test::AddRecruit(w.lg, 1 + k, 1 + k, 10 + k);
        c[R::Commitment] = 1;
        for (int s = 0; s < 3; ++s) c.standing(s) = s == 1 ? RS::kCommitted : RS::kOut;
    }
    R& last = test::AddRecruit(w.lg, 20, S, 30);
    last.standing(1) = RS::kOffered + RS::kVisitGranted + 120;
    last.preference(1) = 200;  // his favourite: he signs at once
    R& other = test::AddRecruit(w.lg, 21, QB, 40);
    other.standing(1) = RS::kOffered + 90;
    other.standing(2) = 60;
    w.lg.header[CLeagueHeader::Week] = 9;
    w.engine->ResolveRecruitingWeek();
    EXPECT_EQ(w.lg.recruits[15].standing(1), RS::kCommitted);
    EXPECT_EQ(w.engine->m_Commitments[1], 16);
    EXPECT_EQ(w.lg.recruits[16].standing(1), RS::kOut);
    EXPECT_EQ(w.lg.recruits[16].standing(2), 60);
}

TEST(RateRecruits, HonoursReplaceValues) {
    Small w(2);
    for (int k = 0; k < 6; ++k) {
        R& r = test::AddRecruit(w.lg, k < 3 ? 1 : 2, K);
        r[R::ValueBase] = 100 + 10 * k;
        r[R::HsGames] = 10;
    }
    w.engine->RateRecruits();
    // One kicker per state on the all-state team (the best of each), then the best of the
    // rest nationally.
    EXPECT_EQ(w.lg.recruits[2][R::ValueOrHonours], 2);
    EXPECT_EQ(w.lg.recruits[5][R::ValueOrHonours], 2);
    EXPECT_EQ(w.lg.recruits[4][R::ValueOrHonours], 3);
    for (const int i : {0, 1, 3}) EXPECT_EQ(w.lg.recruits[static_cast<std::size_t>(i)][R::ValueOrHonours], 1);
}

// ---------------------------------------------------------------------------------------
// A whole recruiting season on the full-size fixture league.

TEST(RecruitingSeason, TwentyOneWeeksKeepTheLimits) {
    test::FixtureWorld world(test::BigLeague(3), 21);
    League& lg = world.league;
    CLeagueEngine& engine = world.engine;
    lg.header.option(16) = 1;  // the computer recruits for the user too
    test::PrepareRecruitingClass(engine, lg);
    const int n = lg.num_schools();

    std::vector<std::array<int, kPositionCount + 1>> committed_before(static_cast<std::size_t>(n));
    auto count_commitments = [&](std::vector<std::array<int, kPositionCount + 1>>& out) {
        for (auto& row : out) row.fill(0);
        for (const R& r : lg.recruits)
            for (int s = 0; s < n; ++s)
                if (r.standing(s) == RS::kCommitted)
                    ++out[static_cast<std::size_t>(s)][static_cast<std::size_t>(r[R::Position])];
    };
    int total = 0;
    for (int week = 1; week <= 21; ++week) {
        lg.header[CLeagueHeader::Week] = week;
        test::ResetRecruitingBudgets(lg);
        count_commitments(committed_before);
        {
            CLeagueEngine::RecruitingPass pass(engine);
            for (int s = 0; s < n; ++s) engine.RecruitForSchool(s);
        }
        for (const SchoolRecord& s : lg.schools) {
            ASSERT_GE(s[SchoolRecord::PhoneCallsLeft], 0) << "week " << week;
            ASSERT_GE(s[SchoolRecord::VisitPointsLeft], 0) << "week " << week;
            ASSERT_GE(s[SchoolRecord::VisitInvitationsLeft], 0) << "week " << week;
        }
        engine.RankSchools();
        engine.ResolveRecruitingWeek();

        std::vector<std::array<int, kPositionCount + 1>> now(static_cast<std::size_t>(n));
        count_commitments(now);
        total = 0;
        for (int s = 0; s < n; ++s) {
            int school_total = 0;
            for (int pos = 1; pos <= kPositionCount; ++pos) {
                const int added =
                    now[static_cast<std::size_t>(s)][static_cast<std::size_t>(pos)] -
                    committed_before[static_cast<std::size_t>(s)][static_cast<std::size_t>(pos)];
                ASSERT_LE(added, 1) << "school " << s << " position " << pos << " week " << week;
                ASSERT_GE(added, 0);
                school_total += now[static_cast<std::size_t>(s)][static_cast<std::size_t>(pos)];
            }
            ASSERT_LE(school_total, recruiting::kMaxCommitments) << "school " << s << " week " << week;
            total += school_total;
        }
        for (const R& r : lg.recruits) {
            int visits = 0, commits = 0, outs = 0;
            for (int s = 0; s < n; ++s) {
                const int st = r.standing(s);
                ASSERT_GE(st, -1);
                if (st == RS::kCommitted)
                    ++commits;
                else if (st == RS::kOut)
                    ++outs;
                else {
                    ASSERT_LT(st, 2000);
                    if (RS::VisitGranted(st)) ++visits;
                }
            }
            ASSERT_LE(visits, recruiting::kMaxOfficialVisits) << "week " << week;
            if (r[R::Commitment] > 0) {
                ASSERT_EQ(commits, 1);
                ASSERT_EQ(outs, n - 1);
            } else {
                ASSERT_EQ(commits, 0);
            }
            if (week >= 6) {
                ASSERT_GE(r[R::ValueOrHonours], 1);
                ASSERT_LE(r[R::ValueOrHonours], 3);
            }
            if (week <= 6) {
                ASSERT_LE(r[R::HsGames], week);
            }
        }
    }
    EXPECT_GT(total, 500) << "schools sign a real class";
}

// Plays `weeks` recruiting weeks on two worlds made alike: the first recruits every school in one
// long-lived engine's pass, the second as `recruit_other(world, school, week)` says. Both must
// leave the same class, schools and generator behind, week after week.
template <typename RecruitOther>
void RecruitSideBySide(int weeks, RecruitOther recruit_other) {
    test::FixtureWorld one(test::BigLeague(4), 11);
    test::FixtureWorld other(test::BigLeague(4), 11);
    for (test::FixtureWorld* w : {&one, &other}) test::PrepareRecruitingClass(w->engine, w->league);
    const int n = one.league.num_schools();
    for (int week = 1; week <= weeks; ++week) {
        for (test::FixtureWorld* w : {&one, &other}) {
            w->league.header[CLeagueHeader::Week] = week;
            test::ResetRecruitingBudgets(w->league);
        }
        {
            CLeagueEngine::RecruitingPass pass(one.engine);
            for (int s = 0; s < n; ++s) one.engine.RecruitForSchool(s);
        }
        for (int s = 0; s < n; ++s) recruit_other(other, s, week);
        for (test::FixtureWorld* w : {&one, &other}) {
            w->engine.RankSchools();
            w->engine.ResolveRecruitingWeek();
        }
        ASSERT_TRUE(one.league.recruits == other.league.recruits) << "week " << week;
        ASSERT_TRUE(one.league.schools == other.league.schools) << "week " << week;
        ASSERT_EQ(one.engine.RandInt(0, 32767), other.engine.RandInt(0, 32767)) << "week " << week;
    }
}

// The week's pass keeps a copy of the class's standings for all the schools' weeks; each
// school's week run in a pass of its own reads the records afresh.
TEST(RecruitingSeason, OnePassForAllSchoolsRecruitsAsOnePassEach) {
    RecruitSideBySide(12, [](test::FixtureWorld& w, int s, int) { w.engine.RecruitForSchool(s); });
}

// A game's one engine carries its kept interest and its scratch tables from school to school and
// from week to week, for the whole game, while other rules change the records under it. Here the
// other writer is a second engine that starts from nothing and recruits one school in five each
// week, in turn (every school in three or four of the weeks); the others recruit through the
// world's own engine, which must notice what was changed under its kept tables and recruit as if
// it had done all of it itself.
TEST(RecruitingSeason, AFreshEngineForEachSchoolRecruitsAsOneLongLivedEngine) {
    RecruitSideBySide(14, [](test::FixtureWorld& w, int s, int week) {
        if ((s + week) % 5 != 0) {
            w.engine.RecruitForSchool(s);
            return;
        }
        CLeagueEngine own(w.league, w.rng);
        own.RankSchools();
        own.RecruitForSchool(s);
    });
}

// Tables a closed pass left standing, filled again in place by the next week's pass, recruit
// as tables made afresh for every school's own pass.
TEST(RecruitingSeason, TablesKeptFromWeekToWeekRecruitAsTablesMadeAfresh) {
    RecruitSideBySide(12, [](test::FixtureWorld& w, int s, int) {
        w.engine.ReleasePassTables();
        w.engine.RecruitForSchool(s);
        ASSERT_FALSE(RecruitingTablesForTests::Of(w.engine).none());
    });
}

// The week's pass leaves its copy of the class and its scratch standing when it closes, and the
// next week's pass fills the same storage again; they go only when the engine is told to let
// them go outside a pass (the year end). A class of another size gets a copy of its own size.
TEST(RecruitingPass, KeepsItsTablesFromWeekToWeekUntilTheyAreLetGo) {
    using Tables = RecruitingTablesForTests;
    test::FixtureWorld w(test::BigLeague(3), 21);
    League& lg = w.league;
    test::PrepareRecruitingClass(w.engine, lg);
    const int n = lg.num_schools();
    auto week = [&](int number) {
        lg.header[CLeagueHeader::Week] = number;
        test::ResetRecruitingBudgets(lg);
        {
            CLeagueEngine::RecruitingPass pass(w.engine);
            for (int s = 0; s < n; ++s) w.engine.RecruitForSchool(s);
        }
        w.engine.RankSchools();
        w.engine.ResolveRecruitingWeek();
        return Tables::Of(w.engine);
    };
    week(1);
    const Tables::Held kept = week(2);  // from the second pass on, the spare classmates too
    EXPECT_NE(kept.standings, nullptr);
    EXPECT_EQ(kept.standings_size, static_cast<std::size_t>(n) * lg.recruits.size());
    EXPECT_NE(kept.class_rows, nullptr);
    EXPECT_NE(kept.week_views, nullptr);
    EXPECT_NE(kept.classmate_tables[0], nullptr);
    for (int number = 3; number <= 5; ++number)
        EXPECT_TRUE(week(number) == kept) << "week " << number << " made its tables afresh";

    {
        CLeagueEngine::RecruitingPass pass(w.engine);
        w.engine.ReleasePassTables();
        EXPECT_TRUE(Tables::Of(w.engine) == kept) << "an open pass reads them";
    }
    w.engine.ReleasePassTables();
    EXPECT_TRUE(Tables::Of(w.engine).none());

    // Made afresh by the next pass, for the class as it now is.
    lg.recruits.resize(lg.recruits.size() + 40, lg.recruits.front());
    const Tables::Held grown = week(6);
    EXPECT_NE(grown.standings, nullptr);
    EXPECT_EQ(grown.standings_size, static_cast<std::size_t>(n) * lg.recruits.size());
    lg.recruits.resize(lg.recruits.size() - 60);
    EXPECT_EQ(week(7).standings_size, static_cast<std::size_t>(n) * lg.recruits.size());
}

// A recruit every school has dropped starts over with the schools of his field until the week
// his national rank sets (rank / 500 + 9, week 11 for rank 1000); after it he gives up.
TEST(RecruitForSchool, ARecruitEverySchoolDroppedGivesUpAfterTheWeekHisRankSets) {
    struct Case {
        int week;
        bool gives_up;
    };
    for (const Case c : {Case{11, false}, Case{12, true}}) {
        Small w(3);
        // School 1 has signed its punter: the position is full.
        R& punter = test::AddRecruit(w.lg, 2, P, 40);
        punter[R::Commitment] = 2;
        punter.standing(1) = RS::kCommitted;
        // Called by school 1 alone, he is dropped when it finds the position full.
        test::AddRecruit(w.lg, 3, P, 1000).standing(1) = 1;
        w.lg.header[CLeagueHeader::Week] = c.week;
        w.engine->RankSchools();
        w.engine->RecruitForSchool(1);
        const R& r = w.lg.recruits[1];
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(r.standing(s), c.gives_up ? RS::kOut : RS::kNotContacted)
                << "week " << c.week << " school " << s;
            EXPECT_EQ(r.preference(s), c.gives_up ? 0 : 60) << "week " << c.week << " school " << s;
        }
    }
}

}  // namespace
}  // namespace elm

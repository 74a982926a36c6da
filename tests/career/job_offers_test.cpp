// Coach scores over three seasons and the job offers made from them.

#include <gtest/gtest.h>

#include <array>

#include "career/career_rules.h"
#include "career/career_world.h"

namespace elm {
namespace {

using test::CareerWorld;

CoachPerformance Perf(const League& lg, int s) { return lg.coach_performance[static_cast<std::size_t>(s)]; }

TEST(CoachPerformanceTest, ThreeSeasonsCombineAndAreLoweredForAGoodRecord) {
    CareerWorld w;
    w.SetRanks(1, 3, 10, 5, 20, 15);
    w.SetRanks(2, 3, 10, 20, 20, 15);
    w.SetRanks(3, 3, 10, 40, 20, 15);
    MakeJobOffers(w.league, w.engine);
    // 5 x 225 + 3 x 495 + 2 x 855 = 4320, less 800 (far above the middle season), 600 (a
    // better newest performance rank) and 2000 (a top-13 finish).
    EXPECT_EQ(Perf(w.league, 3).seasons, (std::array<int32_t, 3>{225, 495, 855}));
    EXPECT_EQ(Perf(w.league, 3).combined, 920);

    // The user's school is lowered by a further 800, never below the best score of 270.
    w.SetUser(3);
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(Perf(w.league, 3).combined, 270);
}

TEST(CoachPerformanceTest, ACoachNewInTheThreeSeasonsCannotBeJudged) {
    for (const int entry : {2, 3}) {
        CareerWorld w;
        w.History(entry, SeasonHistoryRecord::HeadCoach, 4) = 40;
        MakeJobOffers(w.league, w.engine);
        EXPECT_EQ(Perf(w.league, 4).combined, -1) << "coach changed in entry " << entry;
        EXPECT_NE(Perf(w.league, 5).combined, -1);
    }
}

TEST(CoachPerformanceTest, FewerThanThreeFinishedSeasonsJudgeNobody) {
    CareerWorld w;
    w.league.season_history.resize(3);
    MakeJobOffers(w.league, w.engine);
    ASSERT_EQ(static_cast<int>(w.league.coach_performance.size()), w.league.num_schools());
    for (const auto& p : w.league.coach_performance) EXPECT_EQ(p.combined, -1);
    for (const int32_t cell : w.league.job_offers.cells) EXPECT_EQ(cell, 0);
}

// Twenty schools whose prestige (100 - 2i) and academic reputation (100 - i) both fall with the
// index, so the prestige and academic orders are the index order, and school h expects to
// finish h-th. Nobody's offer passes the parity test unless a test opens it for a candidate.
class JobOffersTest : public ::testing::Test {
protected:
    JobOffersTest() : w(20) {
        w.league.header[CLeagueHeader::PriceLevel] = 1;
        w.league.header[CLeagueHeader::Difficulty] = 0;
        w.league.header[CLeagueHeader::Year] = 2008;
        for (int s = 0; s < 20; ++s) {
            w.School(s)[SchoolRecord::Prestige] = 100 - 2 * s;
            w.School(s)[SchoolRecord::AcademicLevel] = 100 - s;
            w.School(s)[SchoolRecord::StudentGoodwill] = 0;
            w.School(s)[SchoolRecord::CommunityLoyalty] = 0;
        }
    }
    // Ranks that make a coach look his best: every lowering, down to 270.
    void Excellent(int s) {
        for (int e = 1; e <= 3; ++e) w.SetRanks(e, s, 1, 1, 1, 1);
    }
    // Ranks far below any school's expectation.
    void Dreadful(int s) {
        for (int e = 1; e <= 3; ++e) w.SetRanks(e, s, 100, 100, 100, 100);
    }
    // The user's school `user` is run dreadfully, so it is due to dismiss him, while the coaches of
    // schools 5 to 9 look their best and pass its parity test.
    void DreadfulUserAmongExcellentFiveToNine(int user) {
        w.SetUser(user);
        Dreadful(user);
        for (int c = 5; c <= 9; ++c) {
            Excellent(c);
            OpenParity(c);
        }
    }
    void OpenParity(int candidate) { w.School(candidate)[SchoolRecord::StudentGoodwill] = 1; }
    int Offer(int h, int c) const { return w.league.job_offers.at(h, c); }
    std::vector<int> OffersTo(int c) const {
        std::vector<int> from;
        for (int h = 0; h < 20; ++h)
            if (Offer(h, c)) from.push_back(h);
        return from;
    }

    CareerWorld w;
};

TEST_F(JobOffersTest, AFiredUserAtDifficultyZeroGetsOnlyTheLastEightFallback) {
    const int user = 2;
    DreadfulUserAmongExcellentFiveToNine(user);
    // Among the last eight (12-19) the worst-run school makes the fallback offer.
    w.SetRanks(1, 15, 100, 60, 100, 100);
    MakeJobOffers(w.league, w.engine);
    for (int c = 5; c <= 9; ++c) EXPECT_EQ(Offer(user, c), 1) << "the user's school wants " << c;
    EXPECT_EQ(OffersTo(user), std::vector<int>{15});
}

TEST_F(JobOffersTest, NoSchoolOffersTheUserAPostAtDifficultyZero) {
    const int user = 10;
    w.SetUser(user);
    w.SetRanks(1, user, 10, 13, 10, 10);
    w.SetRanks(2, user, 10, 11, 10, 10);
    w.SetRanks(3, user, 10, 9, 10, 10);
    OpenParity(user);
    MakeJobOffers(w.league, w.engine);
    EXPECT_TRUE(OffersTo(user).empty());

    // From difficulty 1 the same under-performing schools above him court him.
    w.league.header[CLeagueHeader::Difficulty] = 1;
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(OffersTo(user), (std::vector<int>{3, 4, 5, 6, 7}));
}

TEST_F(JobOffersTest, AnOfferToTheUserIsWithdrawnWhenTheSchoolWantsABetterCoach) {
    const int user = 10;
    w.SetUser(user);
    w.league.header[CLeagueHeader::Difficulty] = 1;
    // The user scores 788; school 9's coach, 270, is in the window of schools 2 to 6.
    w.SetRanks(1, user, 10, 13, 10, 10);
    w.SetRanks(2, user, 10, 11, 10, 10);
    w.SetRanks(3, user, 10, 9, 10, 10);
    Excellent(9);
    OpenParity(user);
    OpenParity(9);
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(Perf(w.league, user).combined, 788);
    EXPECT_EQ(OffersTo(9), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(OffersTo(user), std::vector<int>{7});
}

TEST_F(JobOffersTest, ACoachWhoCannotBeJudgedIsNeitherFiredNorOffered) {
    const int user = 2;
    DreadfulUserAmongExcellentFiveToNine(user);
    w.History(3, SeasonHistoryRecord::HeadCoach, 7) = 31;
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(Offer(user, 6), 1);
    EXPECT_EQ(Offer(user, 7), 0);

    w.History(2, SeasonHistoryRecord::HeadCoach, user) = 30;
    MakeJobOffers(w.league, w.engine);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(Offer(user, c), 0);
    EXPECT_TRUE(OffersTo(user).empty());
}

TEST_F(JobOffersTest, TheLastEightSchoolsNeverMakeOffersOfTheirOwn) {
    w.SetUser(19);
    Dreadful(12);
    Excellent(17);
    OpenParity(17);
    MakeJobOffers(w.league, w.engine);
    for (int c = 0; c < 20; ++c) EXPECT_EQ(Offer(12, c), 0);
}

TEST_F(JobOffersTest, FromTwentySixteenSchoolsLookTwentyFivePointsDown) {
    struct Case {
        int year;
        int candidate;  // prestige gap 2 x candidate from school 0
        int offered;
    };
    for (const Case c :
         {Case{2015, 7, 1}, Case{2015, 8, 0}, Case{2016, 8, 1}, Case{2016, 12, 1}, Case{2016, 13, 0}}) {
        w.league.header[CLeagueHeader::Year] = c.year;
        w.SetUser(19);
        Dreadful(0);
        Excellent(c.candidate);
        OpenParity(c.candidate);
        MakeJobOffers(w.league, w.engine);
        EXPECT_EQ(Offer(0, c.candidate), c.offered) << c.year << " candidate " << c.candidate;
        w.School(c.candidate)[SchoolRecord::StudentGoodwill] = 0;
        for (int e = 1; e <= 3; ++e) w.SetRanks(e, c.candidate, 30, 30, 30, 30);
    }
}

TEST_F(JobOffersTest, HighMovementLowersTheUsersScoreByAThousandAndKeepsIt) {
    const int user = 10;
    w.SetUser(user);
    w.SetRanks(1, user, 30, 15, 30, 30);
    w.SetRanks(2, user, 30, 15, 30, 30);
    w.SetRanks(3, user, 30, 15, 30, 30);
    MakeJobOffers(w.league, w.engine);
    const int normal = Perf(w.league, user).combined;
    EXPECT_EQ(normal, 3200);

    w.league.header.option(GameOptions::AutosaveAndMovement) = 2;
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(Perf(w.league, user).combined, normal - 1000);
    // The same reading comes back after a load.
    w.league.coach_performance.clear();
    RecomputeCoachPerformance(w.league);
    EXPECT_EQ(Perf(w.league, user).combined, normal - 1000);
}

TEST_F(JobOffersTest, HighMovementLooksFromFourPointsDownAndAtTheUserFromBelow) {
    w.league.header.option(GameOptions::AutosaveAndMovement) = 2;
    w.SetUser(1);
    Dreadful(0);
    Excellent(2);  // 4 points below school 0: too close for normal movement
    OpenParity(2);
    Excellent(1);  // the user, 2 points below, courted at any difficulty's divisor
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(Offer(0, 2), 1);
    EXPECT_EQ(Offer(0, 1), 1);

    w.league.header.option(GameOptions::AutosaveAndMovement) = 0;
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(Offer(0, 2), 0);
    EXPECT_EQ(Offer(0, 1), 0);
}

TEST_F(JobOffersTest, WithCoachHiringOffTheScoresAreKeptButNoOfferIsMade) {
    Dreadful(0);
    Excellent(5);
    OpenParity(5);
    w.league.header.option(GameOptions::JobSecurity) = 1;
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(Perf(w.league, 5).combined, 270);
    for (const int32_t cell : w.league.job_offers.cells) EXPECT_EQ(cell, 0);
}

TEST_F(JobOffersTest, AfterALoadAtCoachHiringTheScoresReturnAndTheOffersStay) {
    Dreadful(0);
    Excellent(5);
    OpenParity(5);
    MakeJobOffers(w.league, w.engine);
    const auto scores = w.league.coach_performance;
    const JobOfferMatrix offers = w.league.job_offers;
    ASSERT_EQ(offers.at(0, 5), 1);

    w.league.coach_performance.clear();
    w.league.header[CLeagueHeader::Stage] = StaffHiring;
    RecomputeCoachPerformanceAfterLoad(w.league);
    EXPECT_TRUE(w.league.coach_performance.empty()) << "only coach hiring needs them";

    w.league.header[CLeagueHeader::Stage] = CoachHiring;
    RecomputeCoachPerformanceAfterLoad(w.league);
    EXPECT_EQ(w.league.coach_performance, scores);
    EXPECT_EQ(w.league.job_offers, offers);
}

// Eighty schools in index order, so school h expects to finish h-th. School 69 sits at the top
// of the band that may fall ten places (79 x 270 = 21,330): its coach keeps his post at a score
// of 20,500 and is let go at 21,400. School 75, six points down and at its best, is the candidate.
TEST(JobOffersToleranceTest, AnExpectedSixtyNinthMayFallTenPlaces) {
    struct Case {
        int academic;  // with performance 100, TV and recruiting 50 in each of the three seasons
        int combined;
        int offered;
    };
    for (const Case c : {Case{30, 20500, 0}, Case{60, 21400, 1}}) {
        CareerWorld w(80);
        w.league.header[CLeagueHeader::PriceLevel] = 1;
        w.SetUser(79);
        for (int s = 0; s < 80; ++s) {
            w.School(s)[SchoolRecord::Prestige] = 100 - s;
            w.School(s)[SchoolRecord::AcademicLevel] = 100 - s;
            w.School(s)[SchoolRecord::StudentGoodwill] = 0;
            w.School(s)[SchoolRecord::CommunityLoyalty] = 0;
        }
        for (int e = 1; e <= 3; ++e) {
            w.SetRanks(e, 69, c.academic, 100, 50, 50);
            w.SetRanks(e, 75, 1, 1, 1, 1);
        }
        w.School(75)[SchoolRecord::StudentGoodwill] = 1;
        MakeJobOffers(w.league, w.engine);
        EXPECT_EQ(Perf(w.league, 69).combined, c.combined);
        EXPECT_EQ(w.league.job_offers.at(69, 75), c.offered) << c.combined;
    }
}

// How far a school expected to finish w-th may fall under normal movement: w + 8 up to the 24th,
// w + 10 up to the 69th, w + (120 - w) / 9 up to the 120th and w - 2 beyond. School 0 of 124 is
// placed w-th in both orders and scored from its academic rank just below and just above
// 270 x that place; school w + 1, eight prestige points down and at its best, is the candidate.
TEST(JobOffersToleranceTest, NormalMovementToleranceByExpectedPlace) {
    struct Case {
        int w;
        int academic;  // with performance 20 and TV and recruiting 50 in each season
        int combined;  // 30 x academic + 5200
        int offered;
    };
    const Case cases[] = {
        {24, 114, 8620, 0},   {24, 115, 8650, 1},   {25, 141, 9430, 0},   {25, 142, 9460, 1},
        {69, 537, 21310, 0},  {69, 538, 21340, 1},  {70, 501, 20230, 0},  {70, 502, 20260, 1},
        {120, 906, 32380, 0}, {120, 907, 32410, 1}, {121, 897, 32110, 0}, {121, 898, 32140, 1},
    };
    constexpr int kSchools = 124;
    for (const Case& c : cases) {
        CareerWorld w(kSchools);
        w.league.header[CLeagueHeader::PriceLevel] = 1;
        w.SetUser(kSchools - 1);
        for (int s = 0; s < kSchools; ++s) {
            // Schools 1 to w sit above school 0, ten points apart, the rest below it.
            const int value = s == 0 ? 2000 - 10 * c.w - 2 : 2000 - 10 * s;
            w.School(s)[SchoolRecord::Prestige] = value;
            w.School(s)[SchoolRecord::AcademicLevel] = value;
            w.School(s)[SchoolRecord::StudentGoodwill] = 0;
            w.School(s)[SchoolRecord::CommunityLoyalty] = 0;
        }
        const int candidate = c.w + 1;
        for (int e = 1; e <= 3; ++e) {
            w.SetRanks(e, 0, c.academic, 20, 50, 50);
            w.SetRanks(e, candidate, 1, 1, 1, 1);
        }
        w.School(candidate)[SchoolRecord::StudentGoodwill] = 1;
        MakeJobOffers(w.league, w.engine);
        EXPECT_EQ(Perf(w.league, 0).combined, c.combined);
        EXPECT_EQ(w.league.job_offers.at(0, candidate), c.offered)
            << "expected " << c.w << "th at " << c.combined;
    }
}

// The same under high movement, where the tolerance is tighter: w + 3 up to the 24th, w + 5 up
// to the 69th, w + (120 - w) / 15 up to the 120th and w - 2 beyond. School 0 is scored exactly
// 265 x its tolerance (kept) and one above (let go), from per-season academic and performance
// ranks (TV and recruiting 50): combined = 5, 3 and 2 x the newest, middle and oldest season's
// 3 x (academic + 6 x performance + 100), less 800 and 600, less 1300 more for an oldest
// performance under 9, or 2000 more for a newest one under 13.
TEST(JobOffersToleranceTest, HighMovementToleranceByExpectedPlace) {
    struct Case {
        int w;
        std::array<int, 3> academic;     // newest, middle, oldest season
        std::array<int, 3> performance;  // newest, middle, oldest season
        int combined;
        int offered;
    };
    const Case cases[] = {
        {24, {126, 127, 127}, {20, 20, 5}, 7155, 0},   {24, {65, 65, 66}, {20, 20, 20}, 7156, 1},
        {25, {153, 153, 153}, {20, 20, 5}, 7950, 0},   {25, {92, 91, 92}, {20, 20, 20}, 7951, 1},
        {69, {592, 592, 592}, {5, 20, 20}, 19610, 0},  {69, {542, 541, 542}, {20, 20, 5}, 19611, 1},
        {70, {471, 472, 472}, {20, 20, 20}, 19345, 0}, {70, {583, 583, 584}, {5, 20, 20}, 19346, 1},
        {120, {948, 948, 948}, {20, 20, 5}, 31800, 0}, {120, {887, 886, 887}, {20, 20, 20}, 31801, 1},
        {121, {989, 990, 990}, {5, 20, 20}, 31535, 0}, {121, {939, 939, 940}, {20, 20, 5}, 31536, 1},
    };
    constexpr int kSchools = 124;
    for (const Case& c : cases) {
        CareerWorld w(kSchools);
        w.league.header[CLeagueHeader::PriceLevel] = 1;
        w.league.header.option(GameOptions::AutosaveAndMovement) = 2;
        w.SetUser(kSchools - 1);
        for (int s = 0; s < kSchools; ++s) {
            const int value = s == 0 ? 2000 - 10 * c.w - 2 : 2000 - 10 * s;
            w.School(s)[SchoolRecord::Prestige] = value;
            w.School(s)[SchoolRecord::AcademicLevel] = value;
            w.School(s)[SchoolRecord::StudentGoodwill] = 0;
            w.School(s)[SchoolRecord::CommunityLoyalty] = 0;
        }
        const int candidate = c.w + 1;
        for (int e = 1; e <= 3; ++e) {
            const auto season = static_cast<std::size_t>(e - 1);
            w.SetRanks(e, 0, c.academic[season], c.performance[season], 50, 50);
            w.SetRanks(e, candidate, 1, 1, 1, 1);
        }
        w.School(candidate)[SchoolRecord::StudentGoodwill] = 1;
        MakeJobOffers(w.league, w.engine);
        EXPECT_EQ(Perf(w.league, 0).combined, c.combined);
        EXPECT_EQ(w.league.job_offers.at(0, candidate), c.offered)
            << "expected " << c.w << "th at " << c.combined;
    }
}

// Only the last eight schools by index (12 to 19) are kept from offering: of the five schools 6
// to 15 prestige points above an excellent candidate 16 (9 to 13), 11 is the ninth from the end.
TEST_F(JobOffersTest, TheNinthSchoolFromTheEndStillMakesOffers) {
    Excellent(16);
    OpenParity(16);
    MakeJobOffers(w.league, w.engine);
    EXPECT_EQ(OffersTo(16), (std::vector<int>{9, 10, 11}));
}

// The fallback offer to a dismissed user comes from the last eight (12 to 19) only: school 11,
// run worse than any of them, is not one of them.
TEST_F(JobOffersTest, TheFallbackOfferComesFromTheLastEightOnly) {
    const int user = 2;
    DreadfulUserAmongExcellentFiveToNine(user);
    w.SetRanks(1, 15, 100, 60, 100, 100);
    w.SetRanks(1, 11, 100, 100, 100, 100);
    MakeJobOffers(w.league, w.engine);
    ASSERT_GT(Perf(w.league, 11).combined, Perf(w.league, 15).combined);
    EXPECT_EQ(OffersTo(user), std::vector<int>{15});
}

}  // namespace
}  // namespace elm

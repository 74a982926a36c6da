// The first pass of the head-coach carousel, run when coach hiring opens.

#include "career/coach_carousel.h"

#include <gtest/gtest.h>

#include "career/career_rules.h"
#include "career/career_world.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

using test::CareerWorld;

// Ten schools in prestige order by index (95, 90, ... 50), every coach scoring 1000 with the
// same style, the user at school 9.
class StartCarouselTest : public ::testing::Test {
protected:
    StartCarouselTest() : w(10) {
        w.FallingPrestige(95, 5);
        w.SetAllCombined(1000);
        for (int c = 0; c < static_cast<int>(w.league.head_coaches.size()); ++c) w.SetStyle(c, 50, 50, 50);
        w.SetUser(9);
        w.script.SetFallback(test::RawFor(0, 4, 0));  // vacated schools make no offers unless told
    }
    void Offer(int h, int k) { w.league.job_offers.at(h, k) = 1; }
    int At(int h, int k) const { return w.league.job_offers.at(h, k); }

    CareerWorld w;
};

TEST_F(StartCarouselTest, ASchoolThatOfferedTheUserItsPostWaits) {
    Offer(0, 9);
    Offer(0, 2);
    Offer(1, 3);
    StartCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(0), 0);
    EXPECT_EQ(At(0, 2), 1);
    EXPECT_EQ(At(0, 9), 1);
    EXPECT_EQ(w.HeadCoachOf(1), 3);
}

TEST_F(StartCarouselTest, AStyleDifferenceOfOnePointIsWorth150) {
    struct Case {
        int combined3;
        int hired_from;
    };
    for (const Case c : {Case{849, 2}, Case{850, 2}, Case{851, 3}}) {
        CareerWorld fresh(10);
        fresh.FallingPrestige(95, 5);
        fresh.SetAllCombined(1000);
        for (int k = 0; k < static_cast<int>(fresh.league.head_coaches.size()); ++k)
            fresh.SetStyle(k, 50, 50, 50);
        fresh.SetUser(9);
        fresh.SetCombined(3, c.combined3);
        fresh.SetStyle(3, 50, 50, 51);
        fresh.league.job_offers.at(0, 2) = 1;
        fresh.league.job_offers.at(0, 3) = 1;
        StartCoachCarousel(fresh.league, fresh.engine);
        EXPECT_EQ(fresh.HeadCoachOf(0), c.hired_from) << c.combined3 << " + 150 against 1000";
    }
}

TEST_F(StartCarouselTest, NoSchoolHiresTwice) {
    // School 0 hired earlier in this carousel: its new coach carries the flag.
    w.Coach(0)[HeadCoachRecord::Employed] = 1;
    Offer(0, 2);
    // School 1 hires from 3, and nothing more in this pass.
    Offer(1, 3);
    Offer(1, 4);
    StartCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(0), 0);
    EXPECT_EQ(w.HeadCoachOf(1), 3);
    EXPECT_EQ(w.HeadCoachOf(4), 4);
    EXPECT_EQ(w.Mail(kMailCoachHired).size(), 1u);
}

TEST_F(StartCarouselTest, AVacatedSchoolsOffersWaitForTheSecondPass) {
    // School 3 wanted a coach of its own, but school 1 hires its coach away first.
    Offer(1, 3);
    Offer(3, 6);
    // School 3 (prestige 80) then looks at the schools after it lying 6 to 15 points below:
    // 5 and 6 (prestige 70 and 65); the draw says yes for 5.
    w.script.Push(test::RawFor(0, 4, 1));
    w.script.Push(test::RawFor(0, 4, 3));
    StartCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(1), 3);
    EXPECT_EQ(w.HeadCoachOf(3), TeamStaffSlots::kVacant);
    EXPECT_EQ(w.HeadCoachOf(6), 6) << "school 3 does not hire in this pass";
    EXPECT_EQ(At(3, 5), 1);
    EXPECT_EQ(At(3, 6), 1);
    EXPECT_EQ(At(3, 7), 0);
    EXPECT_EQ(w.script.calls(), 2);

    // The second pass acts on them.
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(3), 5);
}

TEST_F(StartCarouselTest, AVacatedSchoolOnlyCourtsCoachesAboveItsBar) {
    struct Case {
        int prestige, combined;
        bool drawn;
    };
    // Prestige 80: the bar is 59 + trunc(20 x 0.625) = 71; up to 60 it is 59. A coach at or
    // under the bar, or one who cannot be judged, is not drawn for.
    for (const Case c : {Case{80, 71, false}, Case{80, 72, true}, Case{60, 59, false}, Case{60, 60, true},
                         Case{81, 72, false}, Case{81, -1, false}}) {
        CareerWorld v(10);
        v.FallingPrestige(95, 5);
        v.SetAllCombined(1000);
        v.SetUser(9);
        v.School(3)[SchoolRecord::Prestige] = c.prestige;
        for (int s = 4; s < 10; ++s) v.School(s)[SchoolRecord::Prestige] = c.prestige - 10;
        for (int s = 4; s < 10; ++s) v.SetCombined(s, c.combined);
        v.league.job_offers.at(1, 3) = 1;
        v.script.SetFallback(test::RawFor(0, 4, 1));
        StartCoachCarousel(v.league, v.engine);
        EXPECT_EQ(v.league.job_offers.at(3, 4) == 1, c.drawn) << c.prestige << " / " << c.combined;
        EXPECT_EQ(v.script.calls() > 0, c.drawn);
    }
}

TEST_F(StartCarouselTest, WithCoachHiringOffNoCoachMoves) {
    w.league.header.option(GameOptions::JobSecurity) = 1;
    Offer(1, 3);
    StartCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(1), 1);
    EXPECT_EQ(w.HeadCoachOf(3), 3);
    EXPECT_EQ(At(1, 3), 1);
    EXPECT_TRUE(w.Mail(kMailCoachHired).empty());
}

TEST_F(StartCarouselTest, NeitherACoachWhoCannotBeJudgedNorOneAheadInPrestigeIsTaken) {
    w.SetCombined(4, -1);
    w.SetStyle(4, 0, 0, 0);
    Offer(2, 4);
    Offer(5, 1);
    StartCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(2), 2);
    EXPECT_EQ(w.HeadCoachOf(5), 5);
    EXPECT_EQ(w.HeadCoachOf(1), 1);
}

}  // namespace
}  // namespace elm

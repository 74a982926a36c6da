// The carousel move both passes share, and the second pass at Begin Staff Hiring.

#include <gtest/gtest.h>

#include "career/career_rules.h"
#include "career/career_world.h"
#include "career/carousel_move.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

using test::CareerWorld;

// Eight schools in prestige order by index (90, 85, ... 55), every coach scoring 1000 with the
// same style, the user at the last school.
class CarouselTest : public ::testing::Test {
protected:
    CarouselTest() {
        w.FallingPrestige(90, 5);
        w.SetAllCombined(1000);
        for (int c = 0; c < static_cast<int>(w.league.head_coaches.size()); ++c) w.SetStyle(c, 50, 50, 50);
        w.SetUser(7);
    }
    // Marks coach k as a candidate for school h; a hire clears these marks.
    void Offer(int h, int k) { w.league.job_offers.at(h, k) = 1; }

    CareerWorld w;
};

TEST_F(CarouselTest, TheHigherScoreWithTheStyleTermIsHired) {
    struct Case {
        int combined2, combined3, style_points3;
        int hired_from;
    };
    // Coach 3 differs from school 0's coach by `style_points3`; each point is worth 150.
    const Case cases[] = {
        {1000, 900, 0, 2}, {1000, 900, 1, 3}, {1000, 849, 1, 2},
        {1000, 850, 1, 2}, {1000, 851, 1, 3}, {900, 1000, 0, 3},
    };
    for (const Case& c : cases) {
        w.league.job_offers.Clear();
        w.SetCombined(2, c.combined2);
        w.SetCombined(3, c.combined3);
        w.SetStyle(3, 50, 50 + c.style_points3, 50);
        Offer(0, 2);
        Offer(0, 3);
        const CarouselPass pass = MakeCarouselPass(w.league, true);
        EXPECT_EQ(ChooseCarouselCandidate(w.league, pass, 0), c.hired_from)
            << c.combined2 << " against " << c.combined3 << " + 150 x " << c.style_points3;
    }
}

TEST_F(CarouselTest, AHireMovesTheCoachAndClearsTheRowAndColumn) {
    // School 0 has two equal candidates and takes coach 3, the first of them.
    Offer(0, 3);
    Offer(0, 4);
    Offer(1, 3);
    Offer(2, 5);
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(0), 3);
    EXPECT_EQ(w.Coach(3)[HeadCoachRecord::School], 0);
    EXPECT_EQ(w.Coach(3)[HeadCoachRecord::Employed], 1);
    EXPECT_EQ(w.league.job_offers.at(0, 4), 0) << "the hiring school's row";
    EXPECT_EQ(w.league.job_offers.at(1, 3), 0) << "the chosen coach's column";
    // School 1 lost its only candidate; school 2 hired from 5.
    EXPECT_EQ(w.HeadCoachOf(1), 1);
    EXPECT_EQ(w.HeadCoachOf(2), 5);
    const auto hires = w.Mail(kMailCoachHired);
    ASSERT_GE(hires.size(), 2u);
    // The mail gives the coach's names, the hiring school 0 and 3, where he came from; an
    // unattached coach gives -1 there.
    EXPECT_EQ(hires[0], (std::array<int, 4>{w.Coach(3)[HeadCoachRecord::LastName],
                                            w.Coach(3)[HeadCoachRecord::FirstName], 0, 3}));
}

TEST_F(CarouselTest, ACoachWhoCannotBeJudgedIsNeverHired) {
    // A combined score of -1 is what this test uses for a coach who cannot be judged.
    w.SetCombined(2, -1);
    w.SetStyle(2, 0, 100, 0);  // 150 x 150 would make him the best by far
    Offer(0, 2);
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(0), 0);
    EXPECT_EQ(w.HeadCoachOf(2), 2);
}

TEST_F(CarouselTest, NoSchoolPoachesFromASchoolAheadOfItInPrestige) {
    // School 3 (80) offers for coach 1 of school 1 (85); school 4 (70) offers for coach 6 of
    // school 6 (60).
    Offer(3, 1);
    Offer(4, 6);
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(3), 3) << "school 1 is ahead of school 3";
    EXPECT_EQ(w.HeadCoachOf(1), 1);
    EXPECT_EQ(w.HeadCoachOf(4), 6);

    // Equal prestige: the lower index is ahead.
    League& lg = w.league;
    w.School(5)[SchoolRecord::Prestige] = w.School(4)[SchoolRecord::Prestige];
    lg.job_offers.Clear();
    for (auto& c : lg.head_coaches) c[HeadCoachRecord::Employed] = 0;
    Offer(5, 4);
    const CarouselPass pass = MakeCarouselPass(lg, true);
    // School 4 has the same prestige but the lower index, so it counts as ahead and the score is
    // 0.
    EXPECT_EQ(CarouselScore(lg, pass, 5, 4), 0);
}

TEST_F(CarouselTest, TheSecondPassLeavesTheUserAndVacantPostsAlone) {
    Offer(0, 7);  // the user's school
    Offer(1, 2);
    Offer(1, 3);
    // Coach 3 scores only 500, yet school 1 still takes him.
    w.SetCombined(3, 500);
    // Coach 2 is moved out of his post at school 2.
    w.Slots(2)[TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    w.Coach(2)[HeadCoachRecord::School] = kNoSchool;
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(0), 0);
    EXPECT_EQ(w.HeadCoachOf(7), 7);
    EXPECT_EQ(w.league.job_offers.at(0, 7), 1) << "an offer nobody took stays";
    EXPECT_EQ(w.HeadCoachOf(1), 3) << "the vacant post 2 has no coach to hire";
}

TEST_F(CarouselTest, ASchoolThatHasHiredThisYearHiresNobody) {
    // Coach 0's Employed flag counts as school 0 having hired this year, so its offer to coach 2
    // is left standing.
    w.Coach(0)[HeadCoachRecord::Employed] = 1;
    Offer(0, 2);
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(0), 0);
    EXPECT_EQ(w.league.job_offers.at(0, 2), 1);

    // A school without a coach is not held back.
    w.Slots(0)[TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    w.Coach(0)[HeadCoachRecord::School] = kNoSchool;
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.HeadCoachOf(0), 2);
}

TEST_F(CarouselTest, AVacantPostTakesTheUnemployedCoachWithTheBestDraw) {
    w.Slots(4)[TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    w.Coach(4)[HeadCoachRecord::School] = kNoSchool;
    // Unemployed in table order: 4, then the unattached 8 to 15. Two equal best draws: the
    // earlier coach.
    for (const int draw : {40, 12, 77, 90, 90, 5, 5, 5, 5}) w.script.Push(test::RawFor(5, 100, draw));
    FinishCoachCarousel(w.league, w.engine);
    // The tie at 90 goes to coach 10, the earlier one.
    EXPECT_EQ(w.HeadCoachOf(4), 10);
    EXPECT_EQ(w.Coach(10)[HeadCoachRecord::School], 4);
    const auto hires = w.Mail(kMailCoachHired);
    ASSERT_EQ(hires.size(), 1u);
    EXPECT_EQ(hires[0][2], 4);
    EXPECT_EQ(hires[0][3], -1);
}

TEST_F(CarouselTest, EveryVacantPostIsFilledWhileUnemployedCoachesRemain) {
    // All eight posts open; the user's coach is then put back at school 7.
    for (int s = 0; s < 8; ++s) {
        w.Slots(s)[TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
        w.Coach(s)[HeadCoachRecord::School] = kNoSchool;
    }
    w.SetUser(7);
    w.Slots(7)[TeamStaffSlots::HeadCoach] = 7;
    w.Coach(7)[HeadCoachRecord::School] = 7;
    FinishCoachCarousel(w.league, w.engine);
    for (int s = 0; s < 8; ++s) EXPECT_NE(w.HeadCoachOf(s), TeamStaffSlots::kVacant) << s;
    EXPECT_EQ(w.HeadCoachOf(7), 7);
}

TEST_F(CarouselTest, WithCoachHiringOffNothingChanges) {
    // Setting JobSecurity turns coach hiring off.
    w.league.header.option(GameOptions::JobSecurity) = 1;
    Offer(0, 3);
    w.Slots(4)[TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    // A full copy, so staff, coaches, offers and header can be compared afterwards.
    const League before = w.league;
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(w.league.staff_slots, before.staff_slots);
    EXPECT_EQ(w.league.head_coaches, before.head_coaches);
    EXPECT_EQ(w.league.job_offers, before.job_offers);
    EXPECT_EQ(w.league.header, before.header);
}

TEST_F(CarouselTest, ScoresLostWithALoadAreWorkedOutAgain) {
    // Clearing the scores as a load would; the carousel rebuilds one per school and still hires.
    w.league.coach_performance.clear();
    Offer(0, 3);
    FinishCoachCarousel(w.league, w.engine);
    EXPECT_EQ(static_cast<int>(w.league.coach_performance.size()), w.league.num_schools());
    EXPECT_EQ(w.HeadCoachOf(0), 3);
}

}  // namespace
}  // namespace elm

// The recruiting board's numbers and texts, each from the values it is computed of.

#include <gtest/gtest.h>

#include "engine/recruiting_tables.h"
#include "recruiting/recruiting_board.h"

namespace elm {
namespace {

using R = RecruitRecord;

// Each row gives a distance preference, the Q value and the expected location score. At preference
// 95 the score falls as Q grows (55 at 9, 45 at 15, 10 at 50, 0 at 100). At preference 5 it rises
// (9 at 9, 10 at 10, 38 at 29). So the same Q counts for or against a recruit depending on his
// preference.
TEST(BoardRules, DistanceScoreByPreferenceAndDistance) {
    struct Case {
        int preference, q, score;
    };
    const Case cases[] = {
        {80, 15, 70},  // 300 miles
        {95, 15, 45}, {3, 40, 48},  {95, 9, 55},  {95, 50, 10}, {95, 100, 0}, {76, 19, 62}, {76, 60, 20},
        {60, 15, 78}, {30, 15, 57}, {10, 99, 50}, {5, 9, 9},    {5, 10, 10},  {5, 29, 38},
    };
    // The streamed preference and Q name the failing row, since every row shares one assertion.
    for (const Case& c : cases)
        EXPECT_EQ(recruiting::LocationScore(c.preference, c.q), c.score) << c.preference << " at " << c.q;
}

// The three components are computed once and passed to every later call, so a change in any one of
// them moves both desirability and fit.
TEST(BoardRules, DesirabilityFitAndEmphasisOfTheWorkedRecruit) {
    // Importances 50/50/50, preference 80 at Q 15, national rank 445 of 4,448, the user's
    // school 26th of 125 in his major.
    const int S = recruiting::LocationScore(80, 15);
    // QualityPercentile takes the rank first and the field size second: 445th of 4,448 gives 90.
    const int B = QualityPercentile(445, 4448);
    // AcademicPercentile takes the school count first and the rank second, the reverse of
    // QualityPercentile. 26th of 125 gives 79, the same figure Recruit Information shows for a
    // user's school ranked 26th in the major.
    const int A = AcademicPercentile(125, 26);
    EXPECT_EQ(B, 90);
    EXPECT_EQ(A, 79);
    // Desirability runs on a far larger scale than fit: the same weights and components give 8470
    // here against 89 below.
    EXPECT_EQ(RecruitDesirability(50, 50, 50, S, B, A), 8470);
    // Fit takes no quality percentile, so the recruit's national rank moves desirability but not
    // fit.
    EXPECT_EQ(RecruitFitScore(50, 50, 50, S, A), 89);
    EXPECT_EQ(EmphasisCode(50, 50, 50, 80), 51);
    EXPECT_EQ(EmphasisText(51), "Dist/Prest");
    // Prestige 30, academics 80, distance 20.
    EXPECT_EQ(EmphasisCode(80, 30, 20, 50), 41);
    EXPECT_EQ(EmphasisText(41), "Acad*/Prest");
    // Without his field at the school nothing about him counts.
    EXPECT_EQ(RecruitDesirability(50, 50, 50, S, B, -1), 0);
    EXPECT_EQ(RecruitFitScore(50, 50, 50, S, -1), 0);
}

// EmphasisCode's arguments run academics, prestige, distance, preference. In the tens place 1 is
// prestige, 2 starred prestige, 3 academics, 4 starred academics, 5 distance, 7 distance in
// parentheses and 8 that with a star. In the units place 1 is prestige, 3 academics, 5 distance
// and 7 distance in parentheses. Every row with preference 3 or 4 has the parentheses.
TEST(BoardRules, EmphasisCodes) {
    struct Case {
        int academics, prestige, distance, preference, code;
        const char* text;
    };
    const Case cases[] = {
        {40, 90, 30, 50, 23, "Prest*/Acad"},  {40, 50, 30, 50, 13, "Prest/Acad"},
        {20, 50, 40, 50, 15, "Prest/Dist"},   {20, 50, 40, 3, 17, "Prest/(Dist)"},
        {20, 70, 40, 3, 27, "Prest*/(Dist)"}, {60, 30, 40, 50, 35, "Acad/Dist"},
        {60, 60, 40, 50, 31, "Acad/Prest"},   {70, 30, 40, 4, 47, "Acad*/(Dist)"},
        {40, 30, 50, 50, 53, "Dist/Acad"},    {40, 30, 50, 3, 73, "(Dist)/Acad"},
        {30, 30, 50, 3, 81, "(Dist)*/Prest"}, {30, 40, 50, 50, 51, "Dist/Prest"},
    };
    // Code and text are checked together in each row, so a change to the numbering must be matched
    // in EmphasisText.
    for (const Case& c : cases) {
        EXPECT_EQ(EmphasisCode(c.academics, c.prestige, c.distance, c.preference), c.code)
            << c.academics << "/" << c.prestige << "/" << c.distance;
        EXPECT_EQ(EmphasisText(c.code), c.text) << c.code;
    }
}

// ScoutRatingOf takes the scouting value, the seed, the scout's skill and a rating. In the first
// check 37 + 11 = 48 is even, so the error of 11 is added: (100 + 11) x 210 / 100 = 233, and 233 /
// 3 = 77.
TEST(BoardRules, ScoutRatingError) {
    // Scouting value 37, seed 11, skill 60: error 407 mod 12 = 11; an even sum adds it.
    EXPECT_EQ(ScoutRatingOf(37, 11, 60, 210), 77);
    // An odd sum takes it off: (100 - 11) x 210 / 100 = 186, / 3 = 62.
    EXPECT_EQ(ScoutRatingOf(37, 12, 60, 210), (100 - (37 * 12) % 12) * 210 / 100 / 3);
    EXPECT_EQ(ScoutRatingOf(1, 0, 0, 300), 100);  // capped at 300 before the division
    EXPECT_EQ(ScoutRatingOf(5, 2, 0, -30), 0);    // a negative rating shows 0
    // Equal results for skill 130 and skill 100 mean a skill above 100 is handled as 100.
    EXPECT_EQ(ScoutRatingOf(37, 11, 130, 210), ScoutRatingOf(37, 11, 100, 210));  // no division by zero
}

// InterestCategoryOf takes desirability, desirability order and prestige rank. At rank 20 the
// borders fall between orders 60 and 61 and between 510 and 511, and order 0 is still category 1.
TEST(BoardRules, InterestCategoryByDesirabilityOrder) {
    struct Case {
        int order, category;
    };
    // Prestige rank 20: L = 210.
    const Case cases[] = {{60, 1}, {61, 2}, {510, 2}, {511, 3}, {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(InterestCategoryOf(5000, c.order, 20), c.category) << c.order;
    // Zero desirability gives category 0 whatever the order.
    EXPECT_EQ(InterestCategoryOf(0, 2000, 20), 0);  // no desirability: black
    EXPECT_EQ(InterestCategoryOf(1, 0, 70), 0);     // L = 710: order below 110 is out of reach
    EXPECT_EQ(InterestCategoryOf(1, 110, 70), 1);
}

// Each record sets only the fields its position's line prints. Unset fields print as 0, as the
// running back's touchdowns and the punter's games show.
TEST(BoardRules, StatisticsText) {
    R qb;
    qb[R::Position] = QB;
    qb[R::HsGames] = 10;
    qb[R::HsPassAttempts] = 250;
    qb[R::HsPassCompletions] = 150;
    qb[R::HsPassYards] = 2100;
    qb[R::HsPassTouchdowns] = 18;
    qb[R::HsPassInterceptions] = 7;
    qb[R::HsRushes] = 40;
    qb[R::HsRushYards] = 120;
    qb[R::HsRushTouchdowns] = 3;
    // The average is yards per attempt, not per completion: 2100 / 250 = 8.4, where per completion
    // it would be 14.0.
    EXPECT_EQ(RecruitStatisticsText(qb), "10 GP, 150-250-2100(8.4)-18-7 pass, 40-120-3 rush.");

    R rb;
    rb[R::Position] = RB;
    rb[R::HsGames] = 9;
    rb[R::HsRushes] = 5;
    rb[R::HsRushYards] = -3;
    // The field separator and the minus sign run together as "5--3", and -3 / 5 keeps its sign as
    // -0.6.
    EXPECT_EQ(RecruitStatisticsText(rb), "9 GP, 5--3(-0.6)-0 rush.");

    R wr;
    wr[R::Position] = WR;
    wr[R::HsGames] = 11;
    wr[R::HsReceptions] = 40;
    wr[R::HsReceivingYards] = 610;
    wr[R::HsReceivingTouchdowns] = 6;
    // 610 / 40 = 15.25 shows as 15.2, so the tenths are cut, not rounded.
    EXPECT_EQ(RecruitStatisticsText(wr), "11 GP, 40-610(15.2)-6 rcv.");

    R lb;
    lb[R::Position] = OLB;
    lb[R::HsGames] = 12;
    lb[R::HsTackles] = 88;
    // Sacks are stored in tenths: 45 prints as 4.5.
    lb[R::HsSacksTenths] = 45;
    lb[R::HsInterceptions] = 2;
    EXPECT_EQ(RecruitStatisticsText(lb), "12 GP, 88 tckls, 4.5 sacks, 2 Int.");

    R kicker;
    kicker[R::Position] = P;
    kicker[R::HsFieldGoals] = 3;
    kicker[R::HsPunts] = 30;
    kicker[R::HsPuntYards] = 1205;
    // The punter's line lists field goals and punts. 1205 / 30 = 40.17 shows as 40.1, again cut to
    // tenths.
    EXPECT_EQ(RecruitStatisticsText(kicker), "0 GP, 3 FG, 30-1205(40.1) punt yds.");
}

// The minus sign must come from the value's sign, not from its whole part: -6 has whole part 0 yet
// prints as -0.6, and -10 prints as -1.0.
TEST(BoardRules, TenthsKeepTheirSign) {
    struct Case {
        int tenths;
        const char* text;
    };
    const Case cases[] = {{84, "8.4"},  {0, "0.0"},    {-6, "-0.6"}, {-1, "-0.1"},
                          {-9, "-0.9"}, {-10, "-1.0"}, {-25, "-2.5"}};
    for (const Case& c : cases) EXPECT_EQ(TenthsText(c.tenths), c.text) << c.tenths;
}

TEST(BoardRules, ReactionValueAndPhoneReaction) {
    // Desirability order 400 in week 6, prestige rank 10: 400 - (13 - 2) x 10.
    EXPECT_EQ(ReactionValueOf(400, 6, 10, 50), 290);
    // PhoneReaction writes mood through its reference argument.
    int mood = 0;
    // The reaction value of 290 worked out above gives the warmest phone text and mood 1.
    EXPECT_EQ(PhoneReaction(290, 0, 6, mood), " seemed extremely happy to receive your phone call. ");
    EXPECT_EQ(mood, 1);
    // Below zero only for a recruit who would not come if asked.
    EXPECT_EQ(ReactionValueOf(10, 1, 10, 89), -120);
    EXPECT_EQ(ReactionValueOf(10, 1, 10, 90), 0);

    struct Case {
        int w, more_prestigious, week;
        const char* text;
        int mood;
    };
    // Rows give the reaction value, the count of more prestigious schools and the week. The border
    // between mildly pleased and surprised lies between -149 and -150. A surprised recruit cites
    // the prestigious schools when the count is above 0 and the scouts when it is 0. Only the two
    // pleased rows set mood 1.
    const Case cases[] = {
        {501, 0, 5, " seemed overjoyed to receive attention from you. ", 1},
        {-149, 3, 5, " seemed mildly pleased to receive your phone call. ", 1},
        {-150, 2, 5,
         " seemed a little surprised to receive your phone call, as more prestigious schools have expressed interest. ",
         0},
        {-150, 0, 3,
         " seemed a little surprised to receive your phone call, and scouts have mentioned he should receive "
         "attention from more prestigious schools. ",
         0},
        {-350, 0, 4, " thanked you for your call. ", 0},
        {-700, 1, 9,
         " seemed amazed to receive your phone call, as more prestigious schools have expressed interest. ",
         0},
    };
    for (const Case& c : cases) {
        // Resetting to -1 makes each row prove that the call writes mood.
        mood = -1;
        EXPECT_EQ(PhoneReaction(c.w, c.more_prestigious, c.week, mood), c.text) << c.w;
        EXPECT_EQ(mood, c.mood) << c.w;
    }
    // Visits have their own border: -25 is still mildly pleased and -24 is already happy.
    EXPECT_EQ(VisitReaction(-25, 0, 9, mood), " seemed mildly pleased your visit. ");
    EXPECT_EQ(VisitReaction(-24, 0, 9, mood), " seemed happy to receive your visit. ");
}

// With the third argument 10, the value rises from -150 to -130 as the second goes from 3 to 8.
// With 1 it is 30 for both 5 and 6.
TEST(BoardRules, ScholarshipValue) {
    EXPECT_EQ(ScholarshipValueOf(50, 3, 10), -150);
    EXPECT_EQ(ScholarshipValueOf(50, 8, 10), -130);
    EXPECT_EQ(ScholarshipValueOf(50, 5, 1), 30);
    EXPECT_EQ(ScholarshipValueOf(50, 6, 1), 30);
}

// The settings serialize as 14 integers in a fixed slot order; the defaults put 1 in slots 4 and 5
// and 2000 in the last. The round trip with non-default values checks that FromInts reads each
// slot back into the field ToInts wrote it from.
TEST(BoardRules, SettingsKeepTheirOrder) {
    RecruitingBoardSettings s;
    EXPECT_EQ(s.ToInts(), (std::array<int32_t, 14>{0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2000}));
    const std::array<int32_t, 14> values = {1, 1, 1, 7, 0, 3, 4, 1, 0, 1, 0, 8, 500, 1500};
    EXPECT_EQ(RecruitingBoardSettings::FromInts(values).ToInts(), values);
}

}  // namespace
}  // namespace elm

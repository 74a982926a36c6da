// The week's fixed rules: captions and labels, game scores, favourite marks, the television
// ladder, seating sections and the weekly recruiting budget.

#include "season/week_rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace elm {
namespace {

// WeekCaption takes the year, a zero-based week index and a flag: index 2 is shown as "Week 3",
// and from index 14 on the flag switches between two sets of names, so index 19 reads as a
// championship with the flag and as a tier without it.
TEST(WeekCaption, RegularChampionshipAndPostSeasonRounds) {
    EXPECT_EQ(WeekCaption(2004, 2, false), "2004 Season, Week 3");
    EXPECT_EQ(WeekCaption(2004, 14, true), "2004 Season, Conference Championship Week");
    EXPECT_EQ(WeekCaption(2004, 19, true), "2004 Season, Brackwater Championship");
    EXPECT_EQ(WeekCaption(2004, 19, false), "2004 Season, Championship Tier");
    EXPECT_EQ(WeekCaption(2004, 15, true), "2004 Season, First Round of Playoffs");
    EXPECT_EQ(WeekCaption(2004, 18, false), "2004 Season, New Year's Tier");
}

TEST(IndexDescription, LabelsAndTheFullWidthDescription) {
    // Regular weeks are padded to two digits. Index 15 is still a week with the flag set, but 16
    // is already a playoff round. Index 20 gives the same label whichever flag is passed.
    EXPECT_EQ(IndexRoundLabel(3, false), "Week 03");
    EXPECT_EQ(IndexRoundLabel(15, true), "Week 15");
    EXPECT_EQ(IndexRoundLabel(16, true), "1st Rnd");
    EXPECT_EQ(IndexRoundLabel(19, false), "NwYrBwl");
    EXPECT_EQ(IndexRoundLabel(20, true), "Champns");
    EXPECT_EQ(IndexRoundLabel(20, false), "Champns");
    // The last argument picks " vs " (true) or " at " (false). Both scores are padded to two
    // digits, as 7 becomes 07.
    const std::string text = IndexDescription(3, false, 2004, "ABCD", 7, "WXYZ", 21, true);
    EXPECT_EQ(text, "Week 03, 2004 -- ABCD 07, vs WXYZ 21");
    // The 36-character length holds for the four-letter names used here, so it pins the fixed
    // layout of the description.
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(IndexDescription(16, true, 2005, "AB", 10, "CD", 3, false), "1st Rnd, 2005 -- AB 10, at CD 03");
}

// Each case lists the two teams' points and then the expected scores of the visitor and of the
// home team. In the tie case the two scores still differ (155 against 150).
TEST(ResultGameScore, MarginTable) {
    struct Case {
        int visitor, home, visitor_score, home_score;
    };
    const Case cases[] = {
        {21, 20, 178, 126},  // the visitor by 1: f = 6
        {0, 70, 85, 219},    // the home team by 70: f = 51
        {3, 90, 85, 219},    // past 70 the bonus stays 51
        {14, 14, 155, 150},  // a tie
        {10, 14, 136 - 12, 168 + 12},
    };
    // The same pair is scored twice: from the visitor's side with the flag false, and from the
    // home side (own points first) with the flag true.
    for (const Case& c : cases) {
        EXPECT_EQ(ResultGameScore(c.visitor, c.home, false), c.visitor_score) << c.visitor << "-" << c.home;
        EXPECT_EQ(ResultGameScore(c.home, c.visitor, true), c.home_score) << c.visitor << "-" << c.home;
    }
    // ResultOutcome compares own points with the opponent's: a win gives 200, a tie 152 and a loss
    // 104.
    EXPECT_EQ(ResultOutcome(14, 14), 152);
    EXPECT_EQ(ResultOutcome(15, 14), 200);
    EXPECT_EQ(ResultOutcome(13, 14), 104);
}

TEST(FavouriteMarks, HomeAllowanceAndNeutralSite) {
    using Marks = std::pair<std::string, std::string>;
    EXPECT_EQ(FavouriteMarks(700, 600, false), Marks(" (-3)", ""));
    EXPECT_EQ(FavouriteMarks(700, 600, true), Marks(" (-6)", ""));
    // With equal ratings the second team is favoured by 4 without the flag but is even with it.
    // That is why 700 against 600 goes from (-3) without the flag to (-6) with it.
    EXPECT_EQ(FavouriteMarks(600, 600, false), Marks("", " (-4)"));
    EXPECT_EQ(FavouriteMarks(600, 600, true), Marks("", " (E)"));
    // Within 8 of even the opponent is even; at 8 he is favoured by one.
    EXPECT_EQ(FavouriteMarks(653, 600, false), Marks("", " (E)"));
    EXPECT_EQ(FavouriteMarks(652, 600, false), Marks("", " (-1)"));
}

// Ranks 0 to 16 carry a value: one 5, one 4, three 3s, five 2s and seven 1s. Every rank from 17 on
// is worth 0.
TEST(TelevisionLadder, SeventeenGamesValuedFiveToOne) {
    std::vector<int> values;
    for (int k = 0; k < 20; ++k) values.push_back(TelevisionValueForRank(k));
    const std::vector<int> expected = {5, 4, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(values, expected);
}

TEST(SectionCapacities, RoundedSectionsAndTheRemainderInSectionOne) {
    const auto sections = SectionCapacities(500, 10, 20);
    EXPECT_EQ(sections, (std::array<int, 6>{17400, 12600, 7300, 11200, 1000, 500}));
    // A total of exactly 50000 shows that rounding the other sections loses no seat, because the
    // remainder is added to the first.
    EXPECT_EQ(std::accumulate(sections.begin(), sections.end(), 0), 50000);
}

TEST(SoldSeats, BonusNeverSellsPastCapacity) {
    // Percent and bonus are added together before the capacity cap: 90 + 20 would pass 100%, so
    // the result stays at 17400. For 50 + 10, 17400 × 60% = 10440. For 101 seats at 50%, 50.5
    // comes out as 51.
    EXPECT_EQ(SoldSeats(17400, 90, 20), 17400);
    EXPECT_EQ(SoldSeats(17400, 100, 0), 17400);
    EXPECT_EQ(SoldSeats(17400, 50, 10), 10440);
    EXPECT_EQ(SoldSeats(101, 50, 0), 51);
}

TEST(WeeklyRecruiting, VisitPointsAndAFreshBudget) {
    SchoolRecord school;
    school[SchoolRecord::Prestige] = 90;
    school[SchoolRecord::AlumniLoyalty] = 60;
    EXPECT_EQ(WeeklyVisitPoints(school), 2790);
    for (const auto& [prestige, scale] : {std::pair{40, 60}, {100, 0}, {20, 80}}) {
        school[SchoolRecord::Prestige] = prestige;
        school[SchoolRecord::AlumniLoyalty] = scale;
        // For each of these three pairs the result follows (loyalty / 21 + 7) × 285 in integer
        // arithmetic. For example, prestige 40 and loyalty 60 give (2 + 7) × 285 = 2565. The pair
        // 90/60 is checked apart, against 2790.
        EXPECT_EQ(WeeklyVisitPoints(school), (scale / 21 + 7) * 285) << prestige << " " << scale;
    }
    // Every state is marked present, and the contact counts are moved off their refill values, so
    // that the reset has to clear each one.
    for (int st = 1; st <= kStates; ++st) school.state_presence(st) = 2;
    school[SchoolRecord::PhoneCallsLeft] = 0;
    school[SchoolRecord::VisitInvitationsLeft] = 1;
    ResetWeeklyRecruiting(school);
    for (int st = 1; st <= kStates; ++st) EXPECT_EQ(school.state_presence(st), 0);
    EXPECT_EQ(school[SchoolRecord::PhoneCallsLeft], 10);
    EXPECT_EQ(school[SchoolRecord::VisitInvitationsLeft], 8);
    EXPECT_EQ(school[SchoolRecord::ScholarshipsLeft], 0);
}

}  // namespace
}  // namespace elm

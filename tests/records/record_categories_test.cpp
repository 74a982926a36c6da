/*
 * Tests the per-category values that records are judged on. Quarterback rating and yards per carry
 * come out in tenths, or -1 below their qualifying marks. Season and career category values are
 * drawn from a player's stat fields, and team-season per-game values are built from a League's
 * team history and schedule. Integer division truncates toward zero throughout, which the negative
 * cases pin down.
 */
#include "records/record_categories.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

using S = PlayerSeasonRecord;

TEST(QuarterbackRating, WorkedOutInTenthsAboveTheQualifyingMark) {
    struct Case {
        int attempts, completions, yards, touchdowns, interceptions, rating;
    };
    // 1516 is a rating of 151.6. Since 165 attempts qualifies and 164 returns -1, the mark sits
    // exactly between them.
    const Case cases[] = {
        {220, 140, 1900, 14, 6, 1516},
        {165, 100, 1200, 10, 5, 1356},
        {164, 100, 1200, 10, 5, -1},  // too few attempts
        {0, 0, 0, 0, 0, -1},
        // Negative yardage: 8.4 × y drops its fraction toward zero.
        {200, 10, -150, 0, 20, -213},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuarterbackRating(c.attempts, c.completions, c.yards, c.touchdowns, c.interceptions),
                  c.rating)
            << c.attempts << " attempts";
}

TEST(YardsPerCarry, InTenthsAbove109Rushes) {
    // 600 / 110 is 5.45 yards, truncated to 54 tenths; 109 rushes falls short and gives -1.
    EXPECT_EQ(YardsPerCarry(110, 600), 54);
    EXPECT_EQ(YardsPerCarry(109, 600), -1);
    EXPECT_EQ(YardsPerCarry(200, -50), -2);  // -2.5 drops toward zero
}

// Builds a player whose season stats hold only the given fields, with the rest left at their
// defaults.
PlayerRecord SeasonOf(std::initializer_list<std::pair<S::Field, int>> stats) {
    PlayerRecord p;
    for (const auto& [field, value] : stats) p.season(field) = value;
    return p;
}

TEST(SeasonCategoryValue, RatesOnlyInTheFinalWeekAndSumsTouchdownsAndYards) {
    const PlayerRecord qb = SeasonOf({{S::PassAttempts, 220},
                                      {S::PassCompletions, 140},
                                      {S::PassYards, 1900},
                                      {S::PassTouchdowns, 14},
                                      {S::PassInterceptions, 6},
                                      {S::Rushes, 110},
                                      {S::RushYards, 600}});
    // The rate categories give -1 at week 20 and their value at week 21. Plain totals such as
    // categories 1 and 5 are returned at week 3.
    EXPECT_EQ(SeasonCategoryValue(qb, kQuarterbackRatingCategory, 20), -1);
    EXPECT_EQ(SeasonCategoryValue(qb, kQuarterbackRatingCategory, 21), 1516);
    EXPECT_EQ(SeasonCategoryValue(qb, kYardsPerCarryCategory, 20), -1);
    EXPECT_EQ(SeasonCategoryValue(qb, kYardsPerCarryCategory, 21), 54);
    EXPECT_EQ(SeasonCategoryValue(qb, 1, 3), 1900);
    EXPECT_EQ(SeasonCategoryValue(qb, 5, 3), 600);

    // Each touchdown field is a distinct power of two, so the sum 63 in category 19 proves all six
    // are added exactly once. Category 20 adds the four yardage fields: 100 + 200 + 400 + 800 =
    // 1500.
    const PlayerRecord returner = SeasonOf({{S::RushTouchdowns, 1},
                                            {S::ReceivingTouchdowns, 2},
                                            {S::PuntReturnTouchdowns, 4},
                                            {S::KickReturnTouchdowns, 8},
                                            {S::FumbleReturnTouchdowns, 16},
                                            {S::InterceptionReturnTouchdowns, 32},
                                            {S::RushYards, 100},
                                            {S::ReceivingYards, 200},
                                            {S::PuntReturnYards, 400},
                                            {S::KickReturnYards, 800},
                                            {S::SacksTenths, 45}});
    EXPECT_EQ(SeasonCategoryValue(returner, 19, 5), 63);
    EXPECT_EQ(SeasonCategoryValue(returner, 20, 5), 1500);
    EXPECT_EQ(SeasonCategoryValue(returner, kSeasonSacksCategory, 5), 45);

    // Career values read a PlayerSeasonRecord directly. Category 17 adds rushing and
    // interception-return touchdowns (3 + 2 = 5), category 18 gives the 90 kick-return yards, and
    // category 15 gives the 12 tackles for loss.
    S career;
    career[S::RushTouchdowns] = 3;
    career[S::InterceptionReturnTouchdowns] = 2;
    career[S::KickReturnYards] = 90;
    career[S::TacklesForLoss] = 12;
    EXPECT_EQ(CareerCategoryValue(career, 17), 5);
    EXPECT_EQ(CareerCategoryValue(career, 18), 90);
    EXPECT_EQ(CareerCategoryValue(career, 15), 12);
}

// A school with hand-set season totals: `games` games, the given yardages, and the points of
// its played schedule weeks.
League TeamSeasonLeague(int games, int points_for, int points_against) {
    League league;
    league.header[CLeagueHeader::NumSchools] = 2;
    league.schools.resize(2);
    league.team_histories.resize(2);
    league.schedule.resize(2 * kWeeksPerSeason);
    TeamHistoryRecord& h = league.team_histories[0];
    h[TeamHistoryRecord::GamesPlayed] = games;
    h[TeamHistoryRecord::PassingYards] = 2500;
    h[TeamHistoryRecord::RushingYards] = 1500;
    h.opponent_stat(TeamHistoryRecord::PassingYards) = 2000;
    h.opponent_stat(TeamHistoryRecord::RushingYards) = 1000;
    // All the points in week 3, and an unplayed week whose points must not count.
    ScheduleEntry& played = league.schedule_entry(0, 3);
    // Week 3 has a GameScore set and week 4 does not; that is the only difference between the
    // played week and the skipped one.
    played[ScheduleEntry::GameScore] = 1;
    played[ScheduleEntry::PointsFor] = points_for;
    played[ScheduleEntry::PointsAgainst] = points_against;
    ScheduleEntry& unplayed = league.schedule_entry(0, 4);
    unplayed[ScheduleEntry::PointsFor] = 70;
    unplayed[ScheduleEntry::PointsAgainst] = 70;
    return league;
}

TEST(TeamSeasonCategoryValue, PerGameTenthsWithAllowedFiguresTurnedRound) {
    League league = TeamSeasonLeague(11, 330, 230);
    // Over 11 games, 330 points is 300 tenths, and 230 allowed is 209 tenths, stored as 20000 −
    // 209 = 19791. Passing is 2500 → 2272 and 2000 allowed → 1818. Rushing is 1500 → 1363 and 1000
    // allowed → 909. Totals are 4000 → 3636 and 3000 → 2727. Had week 4 counted, points scored
    // would have been 400 over 11 games.
    const int expected[] = {300, 19791, 2272, 20000 - 1818, 1363, 20000 - 909, 3636, 20000 - 2727};
    for (int c = 0; c < TeamSeasonRecordShape::kCategories; ++c)
        EXPECT_EQ(TeamSeasonCategoryValue(league, 0, c), expected[c]) << kTeamSeasonCategoryNames[c];

    // With no games played, every category returns 0, including the allowed ones, which are not
    // turned round to 20000.
    League idle = TeamSeasonLeague(0, 330, 230);
    for (int c = 0; c < TeamSeasonRecordShape::kCategories; ++c)
        EXPECT_EQ(TeamSeasonCategoryValue(idle, 0, c), 0) << kTeamSeasonCategoryNames[c];
    // A school index past the league's two schools also gives 0.
    EXPECT_EQ(TeamSeasonCategoryValue(league, 5, 0), 0);  // no such school
}

}  // namespace
}  // namespace elm

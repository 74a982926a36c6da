// The year-end rankings: the placing rule, the three score and change rules, and the
// rankings of a small league's season.

#include "season/season_rankings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "season/year_end_world.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

// The school count of a full league, for which the score and change tables below are written.
constexpr int kFullLeague = 117;

// Each assigned course takes two fields after AssignedCourses, and the grade is the second of
// them. The returned reference lets tests write grades in place.
int32_t& Grade(PlayerRecord& p, int course) {
    return p.raw(FieldNumber(PlayerRecord::AssignedCourses) + 2 * course + 1, RecordCodec::kPass);
}

TEST(PlaceByValue, GreatestFirstTiesToTheLowerIndexAndTheUnplacedValue) {
    // Places go greatest first. The two 9s at indexes 1 and 5 take places 1 and 2, the two 5s take
    // 3 and 4, then 0 takes 5 and -3 takes 6. Both -9999 and -10000 get place 0 and use up no
    // place.
    const std::vector<int> values = {5, 9, 5, -9999, 0, 9, -10000, -3};
    EXPECT_EQ(PlaceByValue(values), (std::vector<int>{3, 1, 4, 0, 5, 2, 0, 6}));
    // An empty list gives an empty result.
    EXPECT_TRUE(PlaceByValue(std::vector<int>{}).empty());
}

TEST(SeasonScore, ValuesOfAFullLeague) {
    // Each call passes new_place + gain as the old place, so gain is the old place minus the new
    // one and the score depends on both.
    struct Case {
        int new_place, gain, score;
    };
    const Case cases[] = {
        {1, 0, 100}, {2, 0, 97}, {12, 0, 81}, {60, 0, 48}, {60, 13, 75}, {60, -12, 24}, {117, 0, 48},
    };
    // For example, place 60 scores 48 with no gain, 75 after gaining 13 places and 24 after losing
    // 12, and last place, 117, also scores 48.
    for (const Case& c : cases)
        EXPECT_EQ(SeasonScore(kFullLeague, c.new_place + c.gain, c.gain), c.score)
            << "place " << c.new_place << " gain " << c.gain;
}

TEST(SeasonScore, StaysWithinZeroToHundredEverywhere) {
    // Every pair of old and new places, in leagues of 8, 22, 23, 117 and 125 schools, must score
    // between 0 and 100.
    for (const int n : {8, 22, 23, 117, 125})
        for (int old_place = 1; old_place <= n; ++old_place)
            for (int new_place = 1; new_place <= n; ++new_place) {
                const int score = SeasonScore(n, old_place, old_place - new_place);
                ASSERT_GE(score, 0) << n << " " << old_place << " " << new_place;
                ASSERT_LE(score, 100) << n << " " << old_place << " " << new_place;
            }
    // A league with no schools scores 0.
    EXPECT_EQ(SeasonScore(0, 1, 0), 0);
}

TEST(PrestigeChange, TheChecksOfTheTable) {
    struct Case {
        int old_place, new_place, change;
    };
    // Changes run from -5 to 5. Holding first place gives 3, rising from 7 to 1 gives 5, and
    // falling from 1 to 117 gives -5; a new place of 0 gives no change.
    const Case cases[] = {
        {1, 1, 3},     {7, 1, 5},      {42, 30, 2},    {15, 30, -4},   {114, 105, 1},  {115, 105, 2},
        {116, 105, 3}, {100, 114, -5}, {114, 114, -3}, {117, 114, -1}, {111, 114, -3}, {1, 117, -5},
        {5, 0, 0},     {3, 3, 2},      {50, 4, 5},     {50, 60, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrestigeChange(kFullLeague, c.old_place, c.new_place), c.change)
            << c.old_place << " -> " << c.new_place;
}

// The bands are written out as steps; up to place 100 they come from formulas of truncated
// shares, which the steps have to match gain by gain.
TEST(PrestigeChange, MatchesTheTruncatedFormulasOfEachBand) {
    // Near place 3, each gain adds a truncated quarter to 2: gains of 0 to 3 give 2, 4 to 7 give
    // 3, and 8 to 10 give 4.
    for (int g = 0; g <= 10; ++g) EXPECT_EQ(PrestigeChange(kFullLeague, 3 + g, 3), g / 4 + 2) << g;
    for (int g = -10; g <= 20; ++g) {
        // Around place 20, losses use integer division that truncates toward zero: g = -10 gives 0
        // / 4 - 2 = -2, and g = -3 gives 7 / 4 - 2 = -1. A gain of 1 gives 1, and a gain of 20
        // gives 1 + 3 = 4.
        const int expected = g <= 0 ? (g + 10) / 4 - 2 : 1 + static_cast<int>((g - 1) * 0.1923076923076923);
        EXPECT_EQ(PrestigeChange(kFullLeague, 20 + g, 20), expected) << g;
    }
    for (int g = -20; g <= 25; ++g) {
        // Around place 40, a loss of 20 gives -4 and no change gives -4 + 3 = -1. A gain of 1
        // gives 0, and a gain of 25 gives 24 x 0.185..., truncated to 4.
        const int expected = g <= 0 ? -4 + static_cast<int>((g + 20) * 0.18518518518518517)
                                    : static_cast<int>((g - 1) * 0.18518518518518517);
        EXPECT_EQ(PrestigeChange(kFullLeague, 40 + g, 40), expected) << g;
    }
    for (int g = -25; g <= 35; ++g) {
        // Around place 60, integer division truncates toward zero, so a loss of 25 gives -5 / 6 -
        // 4 = -4 and no change gives 20 / 6 - 4 = -1. A gain of 35 gives 34 / 8 = 4.
        const int expected = g <= 0 ? (g + 20) / 6 - 4 : (g - 1) / 8;
        EXPECT_EQ(PrestigeChange(kFullLeague, 60 + g, 60), expected) << g;
    }
    // Past the end of each band the change is capped at 5 for gains and -5 for losses.
    EXPECT_EQ(PrestigeChange(kFullLeague, 50, 13), 5);   // above 20 places gained
    EXPECT_EQ(PrestigeChange(kFullLeague, 80, 40), 5);   // above 25
    EXPECT_EQ(PrestigeChange(kFullLeague, 100, 60), 5);  // above 35
    EXPECT_EQ(PrestigeChange(kFullLeague, 30, 60), -5);  // below -25
}

TEST(AcademicLevelChange, BandsByTheNewPlace) {
    struct Case {
        int old_place, new_place, change;
    };
    // The change follows the band of the new place. A school that stays put gets 0, rising to
    // first place from anywhere gets 2, and falling from 7 to 10 gets -4; a new place of 0 gives
    // 0.
    const Case cases[] = {
        {1, 1, 0},     {2, 1, 2},      {117, 1, 2},    {4, 4, 0},      {6, 4, 1},     {9, 4, 2},
        {7, 10, -4},   {8, 10, -3},    {9, 10, -1},    {10, 10, 0},    {12, 10, 2},   {13, 10, 4},
        {40, 50, -3},  {48, 50, -2},   {52, 50, 2},    {53, 50, 3},    {60, 50, 4},   {105, 105, 0},
        {120, 105, 3}, {100, 105, -3}, {110, 114, -2}, {113, 114, -1}, {116, 114, 0}, {3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcademicLevelChange(kFullLeague, c.old_place, c.new_place), c.change)
            << c.old_place << " -> " << c.new_place;
}

TEST(DifficultyDeduction, TenAtTheEasiestLevelNoneAtTheHardest) {
    std::vector<int> deduction;
    for (int level = 0; level <= 4; ++level) deduction.push_back(DifficultyDeduction(level));
    // Level 0 takes 10 points, falling through 8, 5 and 3 to none at level 4.
    EXPECT_EQ(deduction, (std::vector<int>{10, 8, 5, 3, 0}));
}

TEST(RecruitPositionWeight, ByPositionCode) {
    // Position code 1 weighs 115, divided by 100 in the recruiting-class value traced further
    // down, and code 0 gets 100.
    EXPECT_EQ(RecruitPositionWeight(1), 115);
    EXPECT_EQ(RecruitPositionWeight(9), 85);
    EXPECT_EQ(RecruitPositionWeight(16), 96);
    EXPECT_EQ(RecruitPositionWeight(0), 100);
}

// A season of a small league ranked by the evaluation.
class RankSeasonTest : public ::testing::Test {
protected:
    RankSeasonTest() : world(test::FixtureOptions{.recruits = 40}) {
        // Standings, power ratings and school ranks are computed after the season so that
        // RankSeason reads a complete table.
        test::FinishFixtureSeason(world.league);
        world.engine.ComputeStandings();
        world.engine.ComputePowerRatings();
        world.engine.RankSchools();
    }
    League& lg() { return world.league; }
    test::FixtureWorld world;
};

TEST_F(RankSeasonTest, SchoolsWithoutSignedRecruitsPlaceLastByIndex) {
    for (RecruitRecord& r : lg().recruits) {
        // Every recruit starts unsigned and held by no school, so only the three signed below
        // count.
        r[RecruitRecord::Commitment] = 0;
        for (int s = 0; s < lg().num_schools(); ++s) r.standing(s) = 0;
    }
    // Schools 5 and 2 sign one recruit each; a signed recruit held by no school counts for school 0.
    auto sign = [&](int recruit, int school, int rank) {
        RecruitRecord& r = lg().recruits[static_cast<std::size_t>(recruit)];
        // Commitment 2 marks the recruit as signed. A school of -1 leaves every standing at 0.
        r[RecruitRecord::Commitment] = 2;
        r[RecruitRecord::NationalRank] = rank;
        r[RecruitRecord::Position] = 1;
        if (school >= 0) r.standing(school) = RecruitStanding::kCommitted;
    };
    sign(0, 5, 100);
    sign(1, 2, 3000);
    sign(2, -1, 200);
    const SeasonEvaluation ev = RankSeason(lg(), world.engine);
    std::vector<int> class_places;
    for (const SchoolEvaluation& e : ev.schools) class_places.push_back(e.class_place);
    // School 5's recruit, ranked 100, is worth (5000 - 100) x 115 / 100 = 5635 and places first.
    // The unheld recruit ranked 200 gives school 0 5520, second place, and school 2's recruit
    // ranked 3000 gives 2300, third. Schools 1, 3, 4, 6 and 7 have nothing and take places 4 to 8
    // by index.
    EXPECT_EQ(class_places, (std::vector<int>{2, 4, 3, 5, 6, 1, 7, 8}));
    // (5000 - 100) x 115 / 100 = 5635, over the raised count of 8, in hundredths.
    EXPECT_EQ(ev.schools[5].class_value, 5635 * 100 / 8);
    // A school with no signed recruit gets zero class value and zero above-target value.
    EXPECT_EQ(ev.schools[1].class_value, 0);
    EXPECT_EQ(ev.schools[1].above_target_value, 0);
}

TEST_F(RankSeasonTest, ASchoolWithoutAHomeGameHasNoAttendance) {
    // Every home game of school 3 (Site 1) gets a GameScore of 0, and the evaluation must not
    // count it as played.
    for (int w = 1; w <= kWeeksPerSeason; ++w) {
        ScheduleEntry& e = lg().schedule_entry(3, w);
        if (e[ScheduleEntry::Site] == 1) e[ScheduleEntry::GameScore] = 0;
    }
    const SeasonEvaluation ev = RankSeason(lg(), world.engine);
    // With no home games, the home-game count, percent of capacity and average attendance are all
    // 0. School 4, left alone, still has attendance.
    EXPECT_EQ(ev.schools[3].home_games, 0);
    EXPECT_EQ(ev.schools[3].percent_of_capacity, 0);
    EXPECT_EQ(ev.schools[3].average_attendance, 0);
    EXPECT_GT(ev.schools[4].average_attendance, 0);
}

TEST_F(RankSeasonTest, BeforeRevenueHistoryPrestigeAndMoneyScaleStandIn) {
    // 2003 lies before the league kept revenue history.
    lg().header[CLeagueHeader::Year] = 2003;
    std::vector<int> prestige, money;
    // Prestige and alumni loyalty are read before RankSeason, which changes Prestige.
    for (const SchoolRecord& s : lg().schools) {
        prestige.push_back(s[SchoolRecord::Prestige]);
        money.push_back(s[SchoolRecord::AlumniLoyalty]);
    }
    const SeasonEvaluation ev = RankSeason(lg(), world.engine);
    const std::vector<int> prestige_places = PlaceByValue(prestige), money_places = PlaceByValue(money);
    for (int s = 0; s < lg().num_schools(); ++s) {
        EXPECT_EQ(ev.schools[static_cast<std::size_t>(s)].last_tv_place,
                  prestige_places[static_cast<std::size_t>(s)]);
        EXPECT_EQ(ev.schools[static_cast<std::size_t>(s)].last_donations_place,
                  money_places[static_cast<std::size_t>(s)]);
        EXPECT_EQ(ev.schools[static_cast<std::size_t>(s)].prestige_place,
                  prestige_places[static_cast<std::size_t>(s)]);
    }
}

// Last season's television and donations places come from the header's pairs only when a
// last season lies behind the one evaluated: in the league's first season, whose history holds
// nothing but the season in progress, prestige and the money scale stand in for them, as they do
// in a season from before the league kept revenue history.
TEST_F(RankSeasonTest, TheFirstSeasonPlacesLastSeasonByPrestigeAndMoneyScale) {
    struct Case {
        const char* what;
        int year;
        std::size_t seasons_kept;
        bool stand_ins;
    };
    const Case cases[] = {
        {"the league's first season", 2004, 1, true},
        {"a first season that starts later", 2011, 1, true},
        {"the second season", 2005, 2, false},
        {"a later season", 2011, 5, false},
    };
    // The fixture league is copied once and restored at the start of each case, so no case sees
    // what an earlier RankSeason changed.
    const League start = lg();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lg() = start;
        lg().header[CLeagueHeader::Year] = c.year;
        lg().season_history.resize(c.seasons_kept);
        std::vector<int> prestige, money, last_tv, last_donations;
        for (int s = 0; s < lg().num_schools(); ++s) {
            prestige.push_back(lg().school(s)[SchoolRecord::Prestige]);
            money.push_back(lg().school(s)[SchoolRecord::AlumniLoyalty]);
            last_tv.push_back(lg().header.revenue_previous(CLeagueHeader::TvRevenue, s));
            last_donations.push_back(lg().header.revenue_previous(CLeagueHeader::AlumniDonations, s));
        }
        // The fixture's header pairs and its schools' standing place them differently.
        ASSERT_NE(PlaceByValue(prestige), PlaceByValue(last_tv));
        ASSERT_NE(PlaceByValue(money), PlaceByValue(last_donations));
        const SeasonEvaluation ev = RankSeason(lg(), world.engine);
        std::vector<int> tv_places, donations_places;
        for (const SchoolEvaluation& e : ev.schools) {
            tv_places.push_back(e.last_tv_place);
            donations_places.push_back(e.last_donations_place);
        }
        EXPECT_EQ(tv_places, PlaceByValue(c.stand_ins ? prestige : last_tv));
        EXPECT_EQ(donations_places, PlaceByValue(c.stand_ins ? money : last_donations));
    }
}

TEST_F(RankSeasonTest, GradePointAverageInHundredthsOverGradedCourses) {
    // Every school 2 player gets four grades of 30 and one of 40.
    for (PlayerRecord& p : lg().players) {
        if (p[PlayerRecord::School] != 2) continue;
        for (int k = 0; k < 5; ++k) Grade(p, k) = k == 4 ? 40 : 30;
    }
    // A player who joined after the last grading has no grades yet.
    for (PlayerRecord& p : lg().players)
        if (p[PlayerRecord::School] == 2) {
            // Grades of -1 mark the first school 2 player as ungraded. That player is left out, so
            // the average stays at 320.
            for (int k = 0; k < 5; ++k) Grade(p, k) = -1;
            break;
        }
    const SeasonEvaluation ev = RankSeason(lg(), world.engine);
    EXPECT_EQ(ev.schools[2].grade_point_average, 320);  // (4 x 30 + 40) / 5 x 10
}

TEST_F(RankSeasonTest, PrestigeAndAcademicLevelMoveByTheirChanges) {
    std::vector<int> prestige, level;
    for (const SchoolRecord& s : lg().schools) {
        prestige.push_back(s[SchoolRecord::Prestige]);
        level.push_back(s[SchoolRecord::AcademicLevel]);
    }
    const SeasonEvaluation ev = RankSeason(lg(), world.engine);
    for (int s = 0; s < lg().num_schools(); ++s) {
        const SchoolEvaluation& e = ev.schools[static_cast<std::size_t>(s)];
        const SchoolRecord& sc = lg().schools[static_cast<std::size_t>(s)];
        // final_rank must be the engine's overall rank for the school.
        EXPECT_EQ(e.final_rank, world.engine.OverallRank(s));
        // The league has eight schools, so PrestigeChange takes 8 as its size and moves from the
        // prestige place to the final rank.
        EXPECT_EQ(e.prestige_change, PrestigeChange(8, e.prestige_place, e.final_rank));
        // Prestige and academic level move by their changes and are clamped to 0..100.
        EXPECT_EQ(sc[SchoolRecord::Prestige],
                  std::clamp(prestige[static_cast<std::size_t>(s)] + e.prestige_change, 0, 100));
        EXPECT_EQ(sc[SchoolRecord::AcademicLevel],
                  std::clamp(level[static_cast<std::size_t>(s)] + e.academic_change, 0, 100));
        // With eight schools, prestige_place x 16 is at most 128, so the target here is 600 for
        // every school.
        EXPECT_EQ(e.recruiting_target, std::max(e.prestige_place * 16, 600));
        // The recruiting score runs from 100 for above-target place 1 down to 12 for place 8.
        EXPECT_EQ(e.recr, (8 - e.above_target_place + 1) * 100 / 8);
    }
}

TEST_F(RankSeasonTest, TheUsersScoresLoseTheDifficultyDeductionBeforeTheCoachingScore) {
    // Difficulty 0 carries the largest deduction, 10.
    lg().header[CLeagueHeader::Difficulty] = 0;
    SeasonEvaluation ev = RankSeason(lg(), world.engine);
    const SchoolEvaluation before = ev.schools[0];
    const SchoolEvaluation other = ev.schools[1];
    // RecordSeasonRankings changes the evaluation in place, which is why copies of schools 0 and 1
    // are taken first.
    RecordSeasonRankings(lg(), ev);
    const SchoolEvaluation& after = ev.schools[0];
    // School 0's performance and donations scores lose 10, floored at 0, while school 1 is
    // untouched.
    EXPECT_EQ(after.perf, std::max(before.perf - 10, 0));
    EXPECT_EQ(after.don, std::max(before.don - 10, 0));
    EXPECT_EQ(ev.schools[1].perf, other.perf);
    // The coaching score is built from the reduced scores, weighting recruiting by 5 and
    // performance by 14.
    EXPECT_EQ(after.coaching_score,
              5 * after.recr + 2 * (7 * after.perf + 2 * after.acad + after.tick + after.don) + after.tv);
    // History entry 0 records the user's reduced performance grade and its recruiting class place.
    // It also holds each school's coaching score in the OverallScore run, here school 1's.
    const SeasonHistoryRecord& entry = lg().season_history[0];
    EXPECT_EQ(entry[SeasonHistoryRecord::UserPerformanceGrade], after.perf);
    EXPECT_EQ(entry[SeasonHistoryRecord::UserRecruitingRank], after.class_place);
    EXPECT_EQ(entry.raw(FieldNumber(SeasonHistoryRecord::OverallScore) + 1, RecordCodec::kPass),
              ev.schools[1].coaching_score);
}

TEST_F(RankSeasonTest, CoachOfTheYearTiesGoToTheLowerIndexAndAVacantPostGivesMinusOne) {
    SeasonEvaluation ev = RankSeason(lg(), world.engine);
    // Every score is set to 50 so the schools tie, and school 0 drops out with a performance score
    // of 0.
    for (SchoolEvaluation& e : ev.schools) e.perf = e.acad = e.recr = e.tv = e.tick = e.don = 50;
    ev.schools[0].perf = 0;  // the user's school is out of the running
    // Difficulty 4 carries no deduction, so the tie stands.
    lg().header[CLeagueHeader::Difficulty] = 4;
    // School 2's head coach is saved to check later that its slot gets recorded.
    const int coach = lg().staff_slots[2][TeamStaffSlots::HeadCoach];
    RecordSeasonRankings(lg(), ev);
    // Among the tied schools the lowest index, 1, wins. The history stores the School field of
    // that school's head-coach record.
    EXPECT_EQ(ev.coach_of_the_year_school, 1);
    const SeasonHistoryRecord& entry = lg().season_history[0];
    EXPECT_EQ(entry[SeasonHistoryRecord::CoachOfYearSchool],
              lg().head_coaches[static_cast<std::size_t>(lg().staff_slots[1][TeamStaffSlots::HeadCoach])]
                               [HeadCoachRecord::School]);

    // School 1's head-coach post is made vacant and its recorded slot cleared to 0. The second
    // call runs on the same evaluation, and with no deduction it still picks school 1.
    lg().staff_slots[1][TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    lg().season_history[0].raw(FieldNumber(SeasonHistoryRecord::HeadCoach) + 1, RecordCodec::kPass) = 0;
    RecordSeasonRankings(lg(), ev);
    // A vacant post writes -1 into the coach of the year's last name, first name and school.
    EXPECT_EQ(entry[SeasonHistoryRecord::CoachOfYearLastName], -1);
    EXPECT_EQ(entry[SeasonHistoryRecord::CoachOfYearFirstName], -1);
    EXPECT_EQ(entry[SeasonHistoryRecord::CoachOfYearSchool], -1);
    // A vacant post leaves the school's head-coach slot as it was; a filled one is recorded.
    EXPECT_EQ(entry.raw(FieldNumber(SeasonHistoryRecord::HeadCoach) + 1, RecordCodec::kPass), 0);
    EXPECT_EQ(entry.raw(FieldNumber(SeasonHistoryRecord::HeadCoach) + 2, RecordCodec::kPass), coach);
}

TEST_F(RankSeasonTest, TheUsersCoachOfTheYearIsMarked999) {
    SeasonEvaluation ev = RankSeason(lg(), world.engine);
    // Every score is 0 except school 0's performance of 100, so the user's school wins outright.
    for (SchoolEvaluation& e : ev.schools) e.perf = e.acad = e.recr = e.tv = e.tick = e.don = 0;
    ev.schools[0].perf = 100;
    lg().header[CLeagueHeader::Difficulty] = 4;
    RecordSeasonRankings(lg(), ev);
    EXPECT_EQ(ev.coach_of_the_year_school, 0);
    // When the user's school wins, 999 is stored as the coach-of-the-year school.
    EXPECT_EQ(lg().season_history[0][SeasonHistoryRecord::CoachOfYearSchool], 999);
}

}  // namespace
}  // namespace elm

/*
 * Exercises the automatic depth chart, the playing-time steps, the drawn offensive and defensive
 * tendencies, course assignment and the recommended game plan on the shared FixtureWorld league.
 * Most tests edit a few player or plan fields, run one engine call and compare plan slots, which
 * hold player ids. ScriptedWorld hands the engine a ScriptedRandom, and RawFor turns a wanted
 * RandInt outcome into the raw generator value to push. Together they let a test pick exactly
 * which table entry a drawn tendency lands on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;
using test::FixtureWorld;
using test::PlayersOf;

// Scans raw values upward and returns the first one for which lo + r * (hi - lo + 1) / 32767
// reaches value. For example, RawFor(1, 100, 5) gives 1311, since 1 + 131100 / 32767 = 5 and 1310
// only reaches 4. The product is taken in long long so that wide ranges cannot overflow.
int RawFor(int lo, int hi, int value) {
    for (int r = 0; r <= 32767; ++r)
        if (lo + (static_cast<long long>(r) * (hi - lo + 1)) / 32767 >= value) return r;
    return 32767;
}

// Plan slots store player ids, not table indexes, so comparisons go through this lookup.
int32_t IdOf(const League& lg, int i) { return lg.players[static_cast<std::size_t>(i)][PlayerRecord::Id]; }

TEST(PlayingTime, GapsBetweenStarterAndBackup) {
    struct Case {
        int gap, quarterback, unit;
    };
    // The rows sit on both sides of each step. A gap of 20 gives 6 and 5 while 21 gives 7 and 6, a
    // gap of 200 reaches 9 for both, and a negative gap falls to 1 for both.
    const Case cases[] = {{0, 3, 1},   {20, 6, 5},   {21, 7, 6}, {51, 8, 7},
                          {200, 9, 9}, {-100, 1, 1}, {14, 5, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(CLeagueEngine::QuarterbackPlayingTime(c.gap), c.quarterback) << c.gap;
        EXPECT_EQ(CLeagueEngine::UnitPlayingTime(c.gap), c.unit) << c.gap;
    }
}

TEST(AutoDepthChart, TeamWithoutAHealthyQuarterbackKeepsItsQuarterbackSlots) {
    FixtureWorld w;
    League& lg = w.league;
    for (int i : PlayersOf(lg, 0, QB))
        lg.players[static_cast<std::size_t>(i)][PlayerRecord::Status] = Injured;
    Plan& plan = lg.team_plans[0];
    plan[Plan::QB1] = 111;
    plan[Plan::QB2] = 222;
    plan[Plan::QB3] = 333;
    // With every quarterback injured, the fill must leave the hand-set ids 111, 222 and 333 in
    // place rather than clear or replace them.
    w.engine.AutoDepthChart(0);
    EXPECT_EQ(plan[Plan::QB1], 111);
    EXPECT_EQ(plan[Plan::QB2], 222);
    EXPECT_EQ(plan[Plan::QB3], 333);
    EXPECT_EQ(plan.raw(Plan::kPlayingTimeBase, RecordCodec::kPass),
              3);  // no scores on either side: a gap of 0
}

TEST(AutoDepthChart, LoneFullbackIsBackedByTheTightEnds) {
    FixtureWorld w;
    League& lg = w.league;
    const auto fbs = PlayersOf(lg, 0, FB);
    // Every fullback but the first is suspended, leaving a single healthy fullback.
    for (std::size_t k = 1; k < fbs.size(); ++k)
        lg.players[static_cast<std::size_t>(fbs[k])][PlayerRecord::Status] = Suspended;
    w.engine.AutoDepthChart(0);
    const Plan& plan = lg.team_plans[0];
    EXPECT_EQ(plan[Plan::FB1], IdOf(lg, fbs[0]));
    // The empty fullback backups are taken from the tight-end chart in reverse order: FB2 from TE3
    // and FB3 from TE2.
    EXPECT_EQ(plan[Plan::FB2], plan[Plan::TE3]);
    EXPECT_EQ(plan[Plan::FB3], plan[Plan::TE2]);
    // The id in FB2 must belong to a real tight end, not merely equal whatever TE3 holds.
    EXPECT_EQ(
        lg.players[static_cast<std::size_t>(lg.PlayerIndexById(plan[Plan::FB2]))][PlayerRecord::Position],
        TE);
}

// A school short of wide receivers fills the fourth and fifth receiver slots with its second
// and third running backs.
TEST(AutoDepthChart, ShortOfReceiversTheRunningBacksStepIn) {
    // Both counts end with WR5 taken by RB3. With three healthy receivers, WR2Backup also falls to
    // RB2; with four, it stays a receiver.
    for (const int healthy : {3, 4}) {
        FixtureWorld w;
        League& lg = w.league;
        const auto wrs = PlayersOf(lg, 0, WR);
        ASSERT_GT(static_cast<int>(wrs.size()), 5);
        for (std::size_t k = static_cast<std::size_t>(healthy); k < wrs.size(); ++k)
            lg.players[static_cast<std::size_t>(wrs[k])][PlayerRecord::Status] = Suspended;
        w.engine.AutoDepthChart(0);
        const Plan& plan = lg.team_plans[0];
        auto position_of = [&](int32_t id) {
            return lg.players[static_cast<std::size_t>(lg.PlayerIndexById(id))][PlayerRecord::Position];
        };
        for (const auto slot : {Plan::WR1, Plan::WR2, Plan::WR1Backup})
            EXPECT_EQ(position_of(plan[slot]), WR);
        if (healthy == 3) {
            EXPECT_EQ(plan[Plan::WR2Backup], plan[Plan::RB2]);
        } else {
            EXPECT_EQ(position_of(plan[Plan::WR2Backup]), WR);
        }
        EXPECT_EQ(plan[Plan::WR5], plan[Plan::RB3]);
        EXPECT_EQ(position_of(plan[Plan::RB3]), RB);
    }
}

TEST(AutoDepthChart, EqualScoresGoToTheEarlierPlayer) {
    FixtureWorld w;
    League& lg = w.league;
    const auto qbs = PlayersOf(lg, 0, QB);
    PlayerRecord& first = lg.players[static_cast<std::size_t>(qbs[1])];
    first[PlayerRecord::CurrentOverall] = 300;
    first[PlayerRecord::PotentialOverall] = 300;
    // The copy differs from the first quarterback only in its id, so no rating can break the tie
    // and table order must decide.
    PlayerRecord twin = first;
    twin[PlayerRecord::Id] = lg.players[static_cast<std::size_t>(qbs[2])][PlayerRecord::Id];
    lg.players[static_cast<std::size_t>(qbs[2])] = twin;
    w.engine.AutoDepthChart(0);
    EXPECT_EQ(lg.team_plans[0][Plan::QB1], IdOf(lg, qbs[1]));
    EXPECT_EQ(lg.team_plans[0][Plan::QB2], IdOf(lg, qbs[2]));
}

TEST(AutoDepthChart, ReturnersMayStartElsewhereButNotTwiceInOnePair) {
    FixtureWorld w;
    w.engine.AutoDepthChart(3);
    const Plan& plan = w.league.team_plans[3];
    // Only the two players within each pair are compared, so a returner who also starts at another
    // position still passes.
    EXPECT_NE(plan[Plan::PuntReturner1], plan[Plan::PuntReturner2]);
    EXPECT_NE(plan[Plan::KickReturner1], plan[Plan::KickReturner2]);
    EXPECT_NE(plan[Plan::PassRushEnd1], plan[Plan::PassRushEnd2]);
}

// ---------------------------------------------------------------------------------------

struct ScriptedWorld : FixtureWorld {
    // Once the constructor hands this generator to the engine, the values pushed here are what the
    // engine's next draws return.
    ScriptedRandom script;
    ScriptedWorld() { engine.SetRandom(script); }
};

TEST(SetOffenseTendencies, NoHeadCoachDrawsFromTheSpreadTable) {
    ScriptedWorld w;
    // With the head coach post vacant there is no style to read, so the formation comes from the
    // spread table alone.
    w.league.staff_slots[0][TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    struct Case {
        int d, formation;
    };
    // Each case pairs a 1..100 roll with the formation expected. The rolls 4 and 5, and 62 and 63,
    // sit on both sides of a table boundary, and both 97 and 100 land on the last entry, 8.
    for (const auto& c : {Case{4, 0}, Case{5, 1}, Case{62, 4}, Case{63, 5}, Case{97, 8}, Case{100, 8}}) {
        w.script.Push(RawFor(1, 100, c.d));
        w.engine.SetOffenseTendencies(0);
        EXPECT_EQ(w.league.team_plans[0][Plan::PrimaryOffense], c.formation) << c.d;
    }
}

TEST(SetOffenseTendencies, PowerCoachNeverRunsTheSpreadFormations) {
    ScriptedWorld w;
    HeadCoachRecord& hc = w.league.head_coaches[0];
    hc[HeadCoachRecord::Style1] = 60;
    hc[HeadCoachRecord::Style2] = 50;
    hc[HeadCoachRecord::Style3] = 40;
    std::set<int> seen;
    // Every roll from 1 to 100 is tried once. The formations seen must be exactly 0 to 4, 10 and
    // 11, so no roll reaches the spread formations.
    for (int d = 1; d <= 100; ++d) {
        w.script.Push(RawFor(1, 100, d));
        w.engine.SetOffenseTendencies(0);
        seen.insert(w.league.team_plans[0][Plan::PrimaryOffense]);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 10, 11}));
}

TEST(SetDefensePlan, AnswersItsOwnFormationWhenNoGameIsLeft) {
    ScriptedWorld w;
    League& lg = w.league;
    // A score in every week from 1 to 20 leaves no unplayed game, so the plan can only answer the
    // team's own Trips formation.
    for (int week = 1; week <= 20; ++week) lg.schedule_entry(0, week)[ScheduleEntry::GameScore] = 1;
    Plan& plan = lg.team_plans[0];
    plan[Plan::PrimaryOffense] = Trips;
    for (int slot = FieldNumber(Plan::LDE); slot <= FieldNumber(Plan::ROLB); ++slot)
        plan.raw(slot, RecordCodec::kPass) = 0;  // D = L = 0
    EXPECT_EQ(w.engine.NextOpponent(0), -1);
    // Weights 32, 12, 39, 7 against the spread become 0, 0, 99, 7.
    w.script.Push({RawFor(0, 105, 98), RawFor(0, 99, 37)});
    w.engine.SetDefensePlan(0);
    EXPECT_EQ(plan[Plan::PrimaryDefense], Defense34);
    EXPECT_EQ(plan[Plan::DefensiveOption], 1);
    w.script.Push({RawFor(0, 105, 99), RawFor(0, 99, 38)});
    w.engine.SetDefensePlan(0);
    EXPECT_EQ(plan[Plan::PrimaryDefense], Defense46);
    EXPECT_EQ(plan[Plan::DefensiveOption], 0);
}

TEST(SetDefensePlan, NextOpponentIsTheFirstUnplayedWeek) {
    FixtureWorld w;
    League& lg = w.league;
    // Opponent fields count schools from 1, while NextOpponent returns a table index, hence the
    // minus one.
    const int week1 = lg.schedule_entry(0, 1)[ScheduleEntry::Opponent] - 1;
    EXPECT_EQ(w.engine.NextOpponent(0), week1);
    // A score of 7 marks week 1 as played, so the answer moves on to week 2's opponent.
    lg.schedule_entry(0, 1)[ScheduleEntry::GameScore] = 7;
    EXPECT_EQ(w.engine.NextOpponent(0), lg.schedule_entry(0, 2)[ScheduleEntry::Opponent] - 1);
}

// ---------------------------------------------------------------------------------------

TEST(AssignCourses, FourDifferentCoursesBesideTheMajor) {
    FixtureWorld w;
    League& lg = w.league;
    w.engine.AssignCourses();
    for (const PlayerRecord& p : lg.players) {
        std::set<int> drawn;
        for (int k = 0; k < 4; ++k) {
            // Assigned courses take pairs of fields starting at AssignedCourses. The first field
            // of each pair holds a course number from 1 to 61, and the second is checked below to
            // stay -1.
            const int course = p.raw(FieldNumber(PlayerRecord::AssignedCourses) + 2 * k, RecordCodec::kPass);
            ASSERT_GE(course, 1);
            ASSERT_LE(course, 61);
            EXPECT_NE(course, p[PlayerRecord::Major]);
            drawn.insert(course);
            const int school = p[PlayerRecord::School];
            // Only courses above 13 are tied to the school: their department value, read at course
            // + 16, must not be negative. Players with no school skip this check.
            if (school != kNoSchool && course > 13) {
                EXPECT_GE(lg.schools[static_cast<std::size_t>(school)].department_value(course + 16), 0);
            }
        }
        EXPECT_EQ(drawn.size(), 4u);
        // The major is copied into MajorCourse and is never one of the four drawn courses.
        EXPECT_EQ(p[PlayerRecord::MajorCourse], p[PlayerRecord::Major]);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(p.raw(FieldNumber(PlayerRecord::AssignedCourses) + 2 * k + 1, RecordCodec::kPass), -1);
    }
}

TEST(AssignCourses, NoWeightLeftGivesNoCourseInsteadOfRunningOffTheTable) {
    FixtureWorld w;
    for (auto& c : w.league.fixed.courses) {
        c[CourseRecord::Weight] = 0;
        c[CourseRecord::AptitudeLevel] = 1;  // the easy group, closed to a strong student
    }
    PlayerRecord& p = w.league.players[0];
    // An aspiration of 90 makes player 0 the strong student who is shut out of every course. Each
    // of the four course fields must then read 0.
    p[PlayerRecord::Aspiration] = 90;
    w.engine.AssignCourses();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.raw(FieldNumber(PlayerRecord::AssignedCourses) + 2 * k, RecordCodec::kPass), 0);
    EXPECT_EQ(p[PlayerRecord::MajorCourse], p[PlayerRecord::Major]);
}

TEST(AssignCourses, SchoolLevelShift) {
    // Zero and 40 both give no shift while 39 gives -9. Above 40 the shift grows, with 62 giving 1
    // and 100 giving 2.
    EXPECT_EQ(CLeagueEngine::AcademicShift(39), -9);
    EXPECT_EQ(CLeagueEngine::AcademicShift(62), 1);
    EXPECT_EQ(CLeagueEngine::AcademicShift(40), 0);
    EXPECT_EQ(CLeagueEngine::AcademicShift(0), 0);
    EXPECT_EQ(CLeagueEngine::AcademicShift(100), 2);
}

// ---------------------------------------------------------------------------------------

TEST(RecommendGamePlan, VacantHeadCoachPlansWithMiddlingStyle) {
    FixtureWorld w;
    League& lg = w.league;
    w.engine.AutoDepthChart(0);
    lg.staff_slots[0][TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    lg.team_plans[0][Plan::PrimaryOffense] = WingT;  // multiplier 120
    w.engine.RecommendGamePlan(0);
    const Plan& plan = lg.team_plans[0];
    // A run share of 78 scaled by 120 is 93 after truncation. That is under the cap of 95, so the
    // result is 93 + 2 = 95.
    EXPECT_EQ(plan.run_percent(0), std::min(78 * 120 / 100, 95) + 2);
    // 48 scaled by 120 is 57.6, truncated to 57, plus 2 gives 59.
    EXPECT_EQ(plan.run_percent(3), 48 * 120 / 100 + 2);
    // 60 times the finesse factor is 26.78, cut to 26, plus 2 gives 28.
    EXPECT_EQ(plan.finesse_run_percent(0), static_cast<int>(60 * 0.4464285714285714) + 2);
    // With no coach, every style setting that follows sits at the midpoint 50, and the spare field
    // stays 0.
    EXPECT_EQ(plan[Plan::FoulRate], 50);
    EXPECT_EQ(plan[Plan::FourthDownWillingness], 50);
    EXPECT_EQ(plan[Plan::PlanSpare], 0);
    EXPECT_EQ(plan[Plan::StartersOnSpecialTeams], 50);
    EXPECT_EQ(plan[Plan::DepthWeighting], 50);
}

TEST(RecommendGamePlan, EqualLinemenAllCountAsNothing) {
    FixtureWorld w;
    League& lg = w.league;
    w.engine.AutoDepthChart(0);
    Plan& plan = lg.team_plans[0];
    for (int slot = FieldNumber(Plan::LT); slot <= FieldNumber(Plan::RT); ++slot)
        plan.raw(slot, RecordCodec::kPass) = plan[Plan::LT];
    w.engine.RecommendGamePlan(0);
    const int expected[] = {14, 13, 9, 31, 9, 12, 12};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(plan.run_direction(i), expected[i]) << i;
}

// The linebackers' blitz shares, worked out by hand: a share driven below nothing is set to
// nothing and its deficit is handed to the next linebacker as extra share; a later turn can
// still take a point off it.
TEST(LinebackerBlitzShares, FavouredRushersAndTheCarryOfANegativeShare) {
    using Shares = std::array<int, 8>;
    struct Case {
        const char* what;
        int front;
        std::array<int, 4> rushers;  // the four linebackers' pass rushing, LOLB to ROLB
        int h;                       // how far our line falls short of theirs
        Shares shares;
    };
    // The first four shares belong to LOLB through ROLB and the last four to the other blitz
    // sources. An outmatched line lowers those last four and raises the linebackers: for the 4-3,
    // 9, 9, 8, 6 becomes 6, 6, 7, 4, while 28, 24, 0, 24 becomes 32, 24, 0, 29. The 4-6 row
    // repeats the 4-3 inputs and expects the same shares.
    const Case cases[] = {
        {"3-4, all level", Defense34, {50, 50, 50, 50}, 0, {19, 16, 16, 19, 8, 8, 8, 6}},
        {"3-4, 20 above the average only once", Defense34, {80, 60, 60, 40}, 0, {22, 15, 15, 18, 8, 8, 8, 6}},
        {"5-2, one far above", Defense50, {90, 0, 0, 0}, 0, {29, 12, 12, 21, 6, 6, 8, 6}},
        {"4-3, inside man at -4 carried", Defense43, {80, 80, 20, 20}, 0, {28, 24, 0, 24, 9, 9, 8, 6}},
        {"4-3, carried then lowered again", Defense43, {60, 90, 0, 70}, 0, {24, 24, -1, 27, 9, 9, 8, 6}},
        {"4-6, carried then lowered again", Defense46, {60, 90, 0, 70}, 0, {24, 24, -1, 27, 9, 9, 8, 6}},
        {"4-3, own favour first, -1 carried", Defense43, {90, 90, 61, 0}, 0, {27, 23, 0, 20, 9, 9, 8, 6}},
        {"4-3, outmatched line", Defense43, {80, 80, 20, 20}, -1, {32, 24, 0, 29, 6, 6, 7, 4}},
        {"3-4, outmatched line", Defense34, {50, 50, 50, 50}, -20, {23, 16, 16, 24, 5, 5, 7, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLeagueEngine::LinebackerBlitzShares(c.front, c.rushers, c.h), c.shares) << c.what;
}

TEST(RecommendGamePlan, OverpoweredDefensiveLineByOpponentFactor) {
    struct Case {
        int formation, goal_line, blitz;
    };
    for (const auto& c : {Case{Flexbone, 40, 40}, Case{Pro, 30, 70}, Case{SingleBack, 0, 90}}) {
        FixtureWorld w;
        League& lg = w.league;
        // Every school gets a depth chart first, the next opponent included, and only then is
        // school 0's line emptied.
        for (int s = 0; s < lg.num_schools(); ++s) w.engine.AutoDepthChart(s);
        Plan& plan = lg.team_plans[0];
        for (int slot = FieldNumber(Plan::LDE); slot <= FieldNumber(Plan::RDE); ++slot)
            plan.raw(slot, RecordCodec::kPass) = -1;  // no line at all
        // Only the opponent's formation changes between cases. Facing an empty line, Flexbone
        // gives 40 and 40, Pro gives 30 and 70, and SingleBack gives 0 and 90.
        lg.team_plans[static_cast<std::size_t>(w.engine.NextOpponent(0))][Plan::PrimaryOffense] = c.formation;
        w.engine.RecommendGamePlan(0);
        EXPECT_EQ(plan[Plan::GoalLinePackage], c.goal_line) << c.formation;
        EXPECT_EQ(plan[Plan::BlitzTendency], c.blitz) << c.formation;
    }
}

}  // namespace
}  // namespace elm

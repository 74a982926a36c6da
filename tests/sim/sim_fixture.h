/*
 * Builds a small, fully seeded League in code for the game tests and the game benchmark.
 * MakeGameLeague creates each school's plan, roster, depth chart and staff in one pass, all
 * drawing from a single LcgRandom, so the order of the draws fixes every value: the plan draws
 * first (FillPlan through FillTendencies), then each player's ratings, then the coaches. Players
 * are appended school by school, so school s's players start at index s * kRosterSize, and each
 * depth chart is resolved against that block only. The injury table goes into league.fixed after
 * all the schools.
 */
#pragma once
// A small league for game tests and the game benchmark: a few schools with full rosters,
// hand-made depth charts, game plans, head coaches and coordinators. Seeded and built in code.

#include <cstdint>

#include "engine/league.h"
#include "files/record_codec.h"
#include "platform/random.h"

namespace elm::simtest {

// One line of the roster template: every school gets `count` players of `position`, added in the
// order the table lists them.
struct RosterSpot {
    PositionCode position;
    int count;
};

// Read in order for each school; that order sets the uniform numbers and decides which player is
// the n-th of a position for kDepth.
inline constexpr RosterSpot kRoster[] = {
    {QB, 3}, {RB, 4}, {FB, 2}, {TE, 3}, {WR, 7},  {C, 2},   {G, 4},  {T, 4},
    {P, 1},  {K, 2},  {DE, 4}, {DT, 4}, {ILB, 4}, {OLB, 4}, {CB, 6}, {S, 4},
};
// Sum of the counts, worked out at compile time: 3+4+2+3+7+2+4+4 on offence, 1+2 kickers and
// 4+4+4+4+6+4 on defence, 58 players per school.
inline constexpr int kRosterSize = [] {
    int n = 0;
    for (const RosterSpot& spot : kRoster) n += spot.count;
    return n;
}();

// Depth-chart slot k names the n-th player (1-based) of a position.
struct DepthPick {
    PositionCode position;
    int nth;
};
// Each nth stays within that position's count in kRoster, so every slot finds a player. Some
// players fill more than one slot, such as RB 4, FB 1, CB 5 and DE and DT 3 and 4.
inline constexpr DepthPick kDepth[64] = {
    {QB, 1}, {QB, 2}, {QB, 3},  {RB, 1},  {RB, 2},  {RB, 3},  {FB, 1},  {FB, 2},  {RB, 4},  {TE, 1},  {TE, 2},
    {TE, 3}, {WR, 1}, {WR, 2},  {WR, 3},  {WR, 4},  {WR, 5},  {T, 1},   {G, 1},   {C, 1},   {G, 2},   {T, 2},
    {T, 3},  {T, 4},  {G, 3},   {G, 4},   {C, 2},   {P, 1},   {K, 1},   {K, 2},   {WR, 6},  {CB, 5},  {WR, 7},
    {RB, 4}, {DE, 1}, {DT, 1},  {DT, 2},  {DE, 2},  {DE, 3},  {DE, 4},  {DT, 3},  {DT, 4},  {DE, 3},  {DE, 4},
    {DT, 3}, {DT, 4}, {OLB, 1}, {ILB, 1}, {ILB, 2}, {OLB, 2}, {OLB, 3}, {ILB, 3}, {ILB, 4}, {OLB, 4}, {CB, 1},
    {CB, 2}, {CB, 3}, {CB, 4},  {CB, 5},  {S, 1},   {S, 2},   {S, 3},   {S, 4},   {FB, 1},
};

// Uniform draw over lo through hi inclusive, by modulo; Draw(rng, 40, 70) takes Rand() % 31, so a
// raw 35 gives 40 + 4 = 44. Each call uses up one value from rng.
inline int Draw(LcgRandom& rng, int lo, int hi) { return lo + rng.Rand() % (hi - lo + 1); }

// The play-calling and defensive tendencies of a game plan (everything but the depth chart,
// playing time and formations), for leagues whose plans were not recommended by the engine.
inline void FillTendencies(TeamPlanRecord& plan, int school, LcgRandom& rng) {
    using P = TeamPlanRecord;
    // The three loops draw cell by cell in turn, so run_percent uses up kGridCells values before
    // any finesse value is drawn.
    for (int i = 0; i < P::kGridCells; ++i) plan.run_percent(i) = Draw(rng, 40, 70);
    for (int i = 0; i < P::kGridCells; ++i) plan.finesse_run_percent(i) = Draw(rng, 0, 20);
    for (int i = 0; i < P::kGridCells; ++i) plan.run_expectation(i) = Draw(rng, 35, 70);
    plan[P::FourthDownWillingness] = Draw(rng, 20, 80);
    plan[P::RedZoneRunWillingness] = Draw(rng, 40, 70);
    // Fixed shares, each set summing to 100: 10+40+30+15+5 by pass distance and
    // 10+15+15+20+15+15+10 by run direction.
    const int pass_shares[] = {10, 40, 30, 15, 5};
    for (int i = 0; i < P::kPassDistances; ++i) plan.pass_distance(i) = pass_shares[i];
    const int run_shares[] = {10, 15, 15, 20, 15, 15, 10};
    for (int i = 0; i < P::kRunDirections; ++i) plan.run_direction(i) = run_shares[i];
    plan[P::GoalLinePackage] = 40;
    // Alternates with the school index: even schools get 0, odd schools 1.
    plan[P::CornerbackOrientation] = school % 2;
    plan[P::NickelPackage] = 40;
    plan[P::DimePackage] = 30;
    for (int i = 0; i < 4; ++i) plan.coverage(i) = 20;  // the fifth coverage stays 0
    plan[P::PreventPackage] = 40;
    plan[P::BlitzTendency] = 50;
    plan[P::BlitzMultiple] = 50;
    plan[P::DoubleCoverTop] = 40;
    plan[P::DoubleCoverSecond] = 40;
    for (int i = 0; i < P::kBlitzShares; ++i) plan.blitz_share(i) = Draw(rng, 20, 60);
}

// The whole plan except the depth chart, which MakeGameLeague fills once the school's players
// exist. The tendencies come first, so their draws come before the settings below, none of which
// draw.
inline void FillPlan(TeamPlanRecord& plan, int school, LcgRandom& rng) {
    FillTendencies(plan, school, rng);
    // Writes the playing-time block by raw index from kPlayingTimeBase through RecordCodec::kPass,
    // 5 in each value.
    for (int i = 0; i < TeamPlanRecord::kPlayingTimeValues; ++i)
        plan.raw(TeamPlanRecord::kPlayingTimeBase + i, RecordCodec::kPass) = 5;
    plan[TeamPlanRecord::PracticeShare] = 15;
    plan[TeamPlanRecord::StartersOnSpecialTeams] = 40;
    plan[TeamPlanRecord::DepthWeighting] = 50;
    // The school index picks the formations; school 13, for example, gets primary offence 1 and
    // primary defence 1.
    plan[TeamPlanRecord::PrimaryOffense] = school % 12;
    plan[TeamPlanRecord::PrimaryDefense] = school % 4;
}

// A league of `schools` schools (at least 2) with rosters, depth charts and plans.
inline League MakeGameLeague(int schools = 4, uint32_t seed = 7) {
    // The same seed and school count always give the same league.
    LcgRandom rng(seed);
    League league;
    league.header[CLeagueHeader::NumSchools] = schools;
    league.header[CLeagueHeader::Week] = 3;
    league.schools.resize(static_cast<std::size_t>(schools));
    league.team_plans.resize(static_cast<std::size_t>(schools));
    league.staff_slots.resize(static_cast<std::size_t>(schools));
    // Ids run on across schools from 1000, so with 58 players per school, school 1's first player
    // is 1058; uniforms restart at 1 for each school.
    int id = 1000;
    for (int school = 0; school < schools; ++school) {
        TeamPlanRecord& plan = league.team_plans[static_cast<std::size_t>(school)];
        FillPlan(plan, school, rng);
        // Index of this school's first player. The depth search below starts here, so it never
        // picks a position match from an earlier school.
        const int first_player = static_cast<int>(league.players.size());
        int uniform = 1;
        for (const RosterSpot& spot : kRoster) {
            for (int n = 0; n < spot.count; ++n) {
                PlayerRecord p{};
                p[PlayerRecord::Id] = id++;
                p[PlayerRecord::Uniform] = uniform++;
                p[PlayerRecord::Position] = spot.position;
                p[PlayerRecord::School] = school;
                // Class cycles 1 to 4 within a position: the seven receivers get 1, 2, 3, 4, 1, 2,
                // 3.
                p[PlayerRecord::Class] = 1 + (n % 4);
                p[PlayerRecord::Status] = Active;
                for (int k = 1; k <= kDevelopedAttributes; ++k) {
                    p.development(k) = Draw(rng, 40, 90);
                    // Potential is at least the development and at most ten above it.
                    p.potential(k) = p.development(k) + Draw(rng, 0, 10);
                }
                p[PlayerRecord::Endurance] = Draw(rng, 50, 300);
                p[PlayerRecord::CurrentOverall] = Draw(rng, 45, 90);
                p[PlayerRecord::Attitude] = Draw(rng, 20, 90);
                league.players.push_back(p);
            }
        }
        // The depth chart names players by id.
        for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k) {
            const DepthPick pick = kDepth[k];
            // Counts the players of the slot's position in roster order until the nth. For {WR,
            // 3}: 12 players come before the receivers, so in school 0 it takes the player at
            // index 14, id 1014.
            int seen = 0;
            for (std::size_t i = static_cast<std::size_t>(first_player); i < league.players.size(); ++i) {
                if (league.players[i][PlayerRecord::Position] != pick.position) continue;
                if (++seen == pick.nth) {
                    plan.slot(k) = league.players[i][PlayerRecord::Id];
                    break;
                }
            }
        }
        HeadCoachRecord coach{};
        coach[HeadCoachRecord::Motivation] = Draw(rng, 30, 90);
        // Fields 12, 13 and 11 of the three coach records are set by raw index through
        // RecordCodec::kPass, each drawn from 20 to 80.
        coach.raw(12, RecordCodec::kPass) = Draw(rng, 20, 80);
        league.head_coaches.push_back(coach);
        OffensiveCoordRecord oc{};
        oc.raw(13, RecordCodec::kPass) = Draw(rng, 20, 80);
        oc[OffensiveCoordRecord::YearsWithFormation] = Draw(rng, 0, 12);
        league.offensive_coords.push_back(oc);
        DefensiveCoordRecord dc{};
        dc.raw(11, RecordCodec::kPass) = Draw(rng, 20, 80);
        league.defensive_coords.push_back(dc);
        TeamStaffSlots& slots = league.staff_slots[static_cast<std::size_t>(school)];
        // Every staff slot starts vacant. Only the head coach and the two coordinators then point
        // at this school's entries, whose index equals the school because one of each is pushed
        // per school, in school order.
        slots.ints(RecordCodec::kPass).fill(TeamStaffSlots::kVacant);
        slots[TeamStaffSlots::HeadCoach] = school;
        slots[TeamStaffSlots::OffensiveCoord] = school;
        slots[TeamStaffSlots::DefensiveCoord] = school;
    }
    // A handful of injury types from a sprain to a season-ender.
    struct Injury {
        int severity, frequency, recovery, threshold, recurring, aggravation, follow_up;
    };
    static constexpr Injury kInjuries[] = {
        {1, 30, 60, 40, 0, 1, 2}, {2, 20, 50, 50, 0, 2, 3}, {3, 15, 40, 60, 0, 2, 4},
        {4, 10, 30, 70, 0, 3, 0}, {5, 6, 20, 80, 1, 3, 6},  {6, 4, 10, 90, 0, 4, 0},
    };
    // Six injury types are appended in severity order, after all the schools' players.
    for (const Injury& in : kInjuries) {
        InjuryRecord r{};
        r[InjuryRecord::Severity] = in.severity;
        r[InjuryRecord::Frequency] = in.frequency;
        r[InjuryRecord::RecoveryPercent] = in.recovery;
        r[InjuryRecord::Threshold] = in.threshold;
        r[InjuryRecord::Recurring] = in.recurring;
        r[InjuryRecord::Aggravation] = in.aggravation;
        r[InjuryRecord::FollowUp] = in.follow_up;
        league.fixed.injuries.push_back(r);
    }
    return league;
}

}  // namespace elm::simtest

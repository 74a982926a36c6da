// A computer school's primary offensive formation follows its head coach's style; its
// defensive front answers its own front seven and the next opponent's formation.

#include <algorithm>

#include "engine/league_engine.h"

namespace elm {

namespace {

using Thresholds = std::array<int, 12>;
// Cumulative percent thresholds of formations 0..11 for each shape of the coach's style.
constexpr Thresholds kPowerBalanced = {35, 60, 75, 85, 87, 87, 87, 87, 87, 87, 89, 100};
constexpr Thresholds kPowerPassing = {25, 55, 64, 74, 84, 84, 84, 84, 84, 86, 88, 100};
constexpr Thresholds kOptionRunning = {18, 22, 32, 49, 49, 49, 49, 66, 70, 70, 85, 100};
constexpr Thresholds kOptionMixed = {12, 16, 31, 51, 51, 51, 51, 68, 79, 90, 94, 100};
constexpr Thresholds kSpreadOption = {4, 24, 34, 40, 62, 77, 96, 96, 100, 100, 100, 100};
constexpr Thresholds kSpreadPower = {12, 31, 41, 47, 72, 80, 100, 100, 100, 100, 100, 100};
constexpr Thresholds kAnything = {22, 50, 63, 72, 83, 84, 85, 86, 87, 89, 92, 100};

// Picks a formation table by ordering the three style values. For example, b=60, a=40, c=30 has a
// and c below b and c below a, so it gives kPowerBalanced. Equal values, including the 0, 0, 0 of
// a school without a head coach, reach the fourth test and give kSpreadOption.
const Thresholds& ThresholdsFor(int b, int a, int c) {
    if (a < b && c < b) return c < a ? kPowerBalanced : kPowerPassing;
    if (a >= b && c < a && c < b) return kOptionRunning;
    if (a >= b && b <= c && c < a) return kOptionMixed;
    if (c >= a && c >= b) return a >= b ? kSpreadOption : kSpreadPower;
    return kAnything;
}

using Weights = std::array<int, 4>;  // 50, 43, 34 and 46 fronts

// Formations that shift the opponent's defence toward the 34 front.
bool Spread(int formation) {
    return formation == SingleBack || formation == Trips || formation == RunAndShoot ||
           formation == DoubleWing;
}
// Formations that push the opponent's defence toward the 50 and 46 fronts.
bool PowerRun(int formation) {
    return formation == Wishbone || formation == Flexbone || formation == TFormation || formation == PowerI;
}

}  // namespace

void CLeagueEngine::SetOffenseTendencies(int school) {
    League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.team_plans.size()) return;
    int b = 0, a = 0, c = 0;
    // A missing staff record or an out-of-range coach index leaves all three styles at 0.
    const int coach = static_cast<std::size_t>(school) < lg.staff_slots.size()
                          ? lg.team_staff(school)[TeamStaffSlots::HeadCoach]
                          : -1;
    if (coach >= 0 && static_cast<std::size_t>(coach) < lg.head_coaches.size()) {
        const HeadCoachRecord& hc = lg.head_coach(coach);
        b = hc[HeadCoachRecord::Style1];
        a = hc[HeadCoachRecord::Style2];
        c = hc[HeadCoachRecord::Style3];
    }
    const Thresholds& t = ThresholdsFor(b, a, c);
    const int d = RandInt(1, 100);
    // Counts the thresholds below the roll, which gives the index of the first threshold at or
    // above it. With kPowerBalanced and d=70, only 35 and 60 are below, so the formation is 2. A
    // repeated threshold, such as the six 87s, leaves those formations no chance: d=88 gives 10.
    const int below = static_cast<int>(std::count_if(t.begin(), t.end(), [d](int x) { return x < d; }));
    lg.team_plan(school)[TeamPlanRecord::PrimaryOffense] = std::min(below, 11);
}

int CLeagueEngine::NextOpponent(int school) const {
    const League& lg = league_;
    // Finds the first week that is unplayed and not an open week. Schedule opponents are stored
    // from 1, so the result is a 0-based school index, or -1 when no such week remains.
    for (int week = 1; week <= kWeeksPerSeason; ++week) {
        const std::size_t at = static_cast<std::size_t>(ScheduleIndex(school, week));
        if (at >= lg.schedule.size()) break;
        const ScheduleEntry& e = lg.schedule[at];
        const int opponent = e[ScheduleEntry::Opponent];
        if (e.played() || opponent >= kOpenWeek) continue;
        // An opponent number outside the league is a damaged entry, not a game.
        if (opponent >= 1 && static_cast<std::size_t>(opponent) <= lg.team_plans.size()) return opponent - 1;
    }
    return -1;
}

void CLeagueEngine::SetDefensePlan(int school) {
    League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.team_plans.size()) return;
    TeamPlanRecord& plan = lg.team_plan(school);
    int linebackers = 0, line = 0;
    using Plan = TeamPlanRecord;
    for (Plan::Field slot : {Plan::LOLB, Plan::LILB, Plan::RILB, Plan::ROLB})
        linebackers += EstimatedRatingById(school, plan[slot]);
    for (Plan::Field slot : {Plan::LDE, Plan::LDT, Plan::RDT, Plan::RDE})
        line += EstimatedRatingById(school, plan[slot]);

    // Weights are ordered as the 50, 43, 34 and 46 fronts. For example, a line of 200 against
    // linebackers of 230 is above 190, so the middle set is used.
    Weights w = line > linebackers        ? Weights{2, 22, 67, 9}
                : line > linebackers - 40 ? Weights{32, 12, 39, 7}
                                          : Weights{55, 22, 18, 5};
    const int opponent = NextOpponent(school);
    const int formation = opponent >= 0 ? lg.team_plan(opponent)[TeamPlanRecord::PrimaryOffense]
                                        : plan[TeamPlanRecord::PrimaryOffense];
    // Shifts can drive a weight negative. For example, {32, 12, 39, 7} becomes {-8, -8, 99, 7},
    // and the clamp below raises both negatives to 0.
    if (Spread(formation)) {
        w[2] += 60;
        w[0] -= 40;
        w[1] -= 20;
    } else if (PowerRun(formation)) {
        if (w[0] < 45) {
            w[0] += 20;
            w[3] += 15;
        } else {
            w[0] += 5;
            w[3] += 25;
        }
        w[1] -= 15;
        w[2] -= 15;
    }
    for (int& x : w) x = std::max(x, 0);
    // Walks the weights, subtracting each one while the roll still reaches past it. With {0, 2,
    // 127, 9} and o=1, weight 0 is passed and 1<2 stops at the 43 front. The cap of 3 gives any
    // remainder to the 46 front.
    int o = RandInt(0, w[0] + w[1] + w[2] + w[3] - 1);
    int front = 0;
    while (front < 3 && o >= w[static_cast<std::size_t>(front)]) o -= w[static_cast<std::size_t>(front++)];
    plan[TeamPlanRecord::PrimaryDefense] = front;

    plan[TeamPlanRecord::DefensiveOption] = 0;
    // Gives a 62 percent chance of option 1 when the linebackers' summed estimate exceeds 30, and
    // 38 percent otherwise.
    if (RandInt(0, 99) < (linebackers > 30 ? 62 : 38)) plan[TeamPlanRecord::DefensiveOption] = 1;
}

}  // namespace elm

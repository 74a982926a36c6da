// The computer's game plan: play-calling shares scaled by the formation, the head coach's
// style and the staff's view of both lines, the backs and the secondaries, set against the
// next opponent's formation.

#include <algorithm>
#include <cstdlib>

#include "engine/league_engine.h"
#include "engine/rated_attribute.h"

namespace elm {

namespace {

using Plan = TeamPlanRecord;

constexpr std::array<int, 12> kFormationMultiplier = {100, 97, 120, 117, 83, 76, 62, 130, 114, 145, 123, 119};
constexpr std::array<int, 32> kBase = {78, 76, 63, 48, 78, 70, 50, 44, 79, 33, 24, 28, 81, 32, 19, 30,
                                       60, 65, 55, 60, 50, 45, 60, 65, 15, 40, 60, 75, 5,  40, 90, 90};

// Attribute fields the plan reads.
constexpr int kBallSecurity = AttributeField(QuarterbackRunning);   // quarterback
constexpr int kExtraYardage = AttributeField(GainingExtraYardage);  // fullback and second back
constexpr int kBackStrength = AttributeField(Endurance);            // first back
constexpr int kRunBlocking = AttributeField(RunBlocking);           // linemen
constexpr int kRushingPasser = AttributeField(RushingThePasser);    // linebackers

// Line shares f, J, K, w, B, C, D, and how each lineman's band moves them.
using LineShares = std::array<int, 7>;
constexpr LineShares kLineStart = {14, 13, 11, 28, 11, 12, 11};
constexpr LineShares kLineStartStrongLeft = {18, 16, 12, 25, 9, 11, 9};
// [lineman][band]: band 0 above 99, 1 50-99, 2 1-49, 3 below 1.
constexpr std::array<std::array<LineShares, 4>, 5> kLineShift = {{
    {{{0, 0, 0, 0, 0, 0, 0}, {2, 2, 1, -2, -1, -1, -1}, {-1, -1, -1, 0, 1, 1, 1}, {-2, -2, -1, 2, 1, 1, 1}}},
    {{{1, 3, 3, -1, -2, -2, -2},
      {1, 2, 1, -1, -1, -1, -1},
      {-1, -1, -1, 0, 1, 1, 1},
      {-1, -2, -2, 1, 2, 1, 1}}},
    {{{-2, -2, 2, 3, 2, -1, -2},
      {-1, -1, 1, 2, 1, -1, -1},
      {0, 1, -1, -1, -1, 1, 1},
      {1, 2, -2, -3, -2, 2, 2}}},
    {{{-2, -1, -2, -3, 1, 3, 4},
      {-1, -1, -1, -2, 1, 2, 2},
      {1, 1, 1, 0, -1, -1, -1},
      {1, 1, 1, 2, -1, -2, -2}}},
    {{{-2, -2, -2, -1, 3, 3, 1},
      {-1, -1, -1, -1, 1, 2, 1},
      {1, 1, 1, 0, -1, -1, -1},
      {1, 1, 2, 1, -2, -2, -1}}},
}};
int Band(int value) { return value > 99 ? 0 : value >= 50 ? 1 : value >= 1 ? 2 : 3; }

// Backfield plan by formation family.
struct Backfield {
    int b, c, e, a, j, k;
};
Backfield BackfieldFor(int formation) {
    if (formation >= SingleBack && formation <= RunAndShoot) return {10, 100, 0, 16, 0, 0};
    if (formation == Wishbone || formation == Flexbone || formation == TFormation || formation == PowerI)
        return {35, 40, 70, 25, 16, 16};
    return {20, 50, 20, 13, 12, 0};
}

// The opponent factor falls in three bands; many values come in one triple per band.
enum class Threat { Power, Balanced, Spread };
Threat ThreatOf(int s) { return s > 149 ? Threat::Power : s > 85 ? Threat::Balanced : Threat::Spread; }

// Ratio of two strengths in percent, 200 when the second is nothing or the first twice it.
int Ratio(int a, int b) {
    if (b < 1) return 200;
    return std::min(a * 100 / b, 200);
}

// Moves a negative share's deficit onto the next one.
template <std::size_t N>
void CarryNegatives(std::array<int, N>& v, std::size_t last) {
    for (std::size_t r = 0; r < last; ++r)
        if (v[r] < 0) {
            v[r + 1] += v[r];
            v[r] = 0;
        }
}

// The plan being written and how its school's staff judges the players its slots name.
struct StaffView {
    const CLeagueEngine& engine;
    int school;
    Plan& plan;
    int Rating(const Plan& of, Plan::Field slot) const {
        return engine.EstimatedRatingById(school, of[slot]);
    }
    int Attribute(Plan::Field slot, int field) const {
        return engine.EstimatedAttributeById(school, plan[slot], field);
    }
};

constexpr std::array<Plan::Field, 5> kLine = {Plan::LT, Plan::LG, Plan::OC, Plan::RG, Plan::RT};

// Scaled play-calling values around the coach's leanings.
void ScalePlayCalling(Plan& plan, int formation, int style1, int style2) {
    const int multiplier = kFormationMultiplier[static_cast<std::size_t>(formation)];
    for (int j = 0; j < Plan::kGridCells; ++j) {
        const int scaled = std::min(kBase[static_cast<std::size_t>(j)] * multiplier / 100, 95);
        plan.run_percent(j) = style1 < 50 ? scaled - 2 : scaled + 2;
    }
    for (int j = 0; j < Plan::kGridCells; ++j) {
        const int scaled = static_cast<int>(kBase[static_cast<std::size_t>(16 + j)] * 0.4464285714285714);
        plan.finesse_run_percent(j) = style2 < 50 ? scaled - 2 : scaled + 2;
    }
}

// Run directions from the linemen's run blocking, rescaled between the best and worst.
void PlanRunDirections(const StaffView& staff, int tendency) {
    Plan& plan = staff.plan;
    std::array<int, 5> line{};
    for (std::size_t k = 0; k < kLine.size(); ++k) line[k] = staff.Attribute(kLine[k], kRunBlocking);
    const auto [lo, hi] = std::minmax_element(line.begin(), line.end());
    const int low = *lo, spread = *hi - *lo;
    for (int& v : line) v = spread < 1 ? 0 : (v - low) * 100 / spread;
    LineShares shares = line[0] > 99 ? kLineStartStrongLeft : kLineStart;
    for (std::size_t k = 0; k < 5; ++k) {
        const LineShares& shift = kLineShift[k][static_cast<std::size_t>(Band(line[k]))];
        for (std::size_t i = 0; i < shares.size(); ++i) shares[i] += shift[i];
    }
    for (int i = 0; i < Plan::kRunDirections; ++i)
        plan.run_direction(i) = shares[static_cast<std::size_t>(i)];
    for (Plan::Field rate :
         {Plan::FoulRate, Plan::OffensivePenaltyRate, Plan::DefensivePenaltyRate, Plan::KickingGameRate})
        plan[rate] = 100 - tendency;
}

// Backfield: who carries and how often the quarterback keeps it.
void PlanBackfield(const StaffView& staff, int formation) {
    Plan& plan = staff.plan;
    const int q = staff.Attribute(Plan::QB1, kBallSecurity);
    const int r1 = staff.Attribute(Plan::RB1, kBackStrength);
    const int f1 = staff.Attribute(Plan::FB1, kExtraYardage);
    const int r2 = staff.Attribute(Plan::RB2, kExtraYardage);
    Backfield bf = BackfieldFor(formation);
    int a = bf.a, jj = bf.j, kk = bf.k;
    int w = bf.e * q * 2 / 100;
    if (w > 80) w = (w - 80) / 2 > 19 ? 99 : 80 + (w - 80) / 2;
    struct QbBand {
        int a, j, k;
    };
    const QbBand qb = q < 15   ? QbBand{-10, 3, 3}
                      : q < 50 ? QbBand{-5, 2, 1}
                      : q < 80 ? QbBand{6, -2, -2}
                               : QbBand{11, -3, -3};
    a += qb.a;
    if (jj > 0) jj += qb.j;
    if (kk > 0) kk += qb.k;
    if (jj > 0) jj = jj * f1 / 50;
    if (kk > 0) kk = kk * r2 / 50;
    const int x = ((r1 - 50) * bf.b * 2 / 100) * bf.c / 100;
    a -= x;
    jj -= x;
    kk -= x;
    int rest = 100 - kk - jj;
    if (a < 0)
        a = 0;
    else
        rest -= a;
    int share = rest + std::min(jj, 0) + std::min(kk, 0);
    if (share < 5) {
        a += share - 5;
        share = 5;
    } else if (share > 97) {
        a += share - 97;
        share = 97;
    }
    plan[Plan::CarryShareBack1] = share;
    plan[Plan::CarryShareBack2] = std::max(jj, 0);
    plan[Plan::CarryShareQuarterback] = a;
    plan[Plan::CarryShareWing] = std::max(kk, 0);
    plan[Plan::OptionRate] = w;
}

// The defence's run expectations start from the base values, tendencies at average; then
// five pass-distance shares from the coach's third style value.
void PlanPassDistances(Plan& plan, int style3) {
    for (int j = 0; j < Plan::kGridCells; ++j) plan.run_expectation(j) = kBase[static_cast<std::size_t>(j)];
    plan[Plan::FourthDownWillingness] = 50;
    plan[Plan::RedZoneRunWillingness] = 50;
    plan[Plan::PlanSpare] = 0;

    const int xs = style3;
    std::array<int, 5> y =
        xs < 50 ? std::array<int, 5>{(xs - 50) * 16 / 100 + 15, (xs - 50) * 50 / 100 + 40,
                                     (50 - xs) * 20 / 100 + 26, (50 - xs) * 10 / 100 + 10,
                                     (50 - xs) * 8 / 100 + 8}
                : std::array<int, 5>{(xs - 50) * 50 / 100 + 15, (xs - 50) * 70 / 100 + 40, 26, 10, 8};
    const int ysum = y[0] + y[1] + y[2] + y[3] + y[4];
    if (ysum > 0)
        for (int& v : y) v = v * 100 / ysum;
    else
        y = {20, 20, 20, 20, 20};  // a style value far outside 0..100 from a damaged file
    y[1] = 100 - y[0] - y[2] - y[3] - y[4];
    for (int i = 0; i < Plan::kPassDistances; ++i) plan.pass_distance(i) = y[static_cast<std::size_t>(i)];
}

// The next opponent's formation sets the factor of our run expectations.
Threat ExpectOpponentsRuns(Plan& plan, const Plan& opp) {
    const int opp_formation = opp[Plan::PrimaryOffense];
    const int s = (opp_formation == Flexbone || opp_formation == TFormation || opp_formation == PowerI) ? 150
                  : (opp_formation >= SingleBack && opp_formation <= RunAndShoot)                       ? 70
                                                                                                        : 108;
    for (int j = 0; j < Plan::kGridCells; ++j)
        plan.run_expectation(j) = std::clamp(s * plan.run_expectation(j) / 100, 5, 95);
    return ThreatOf(s);
}

// Their offensive line against our front, as the later steps read it.
struct FrontMatchUp {
    int their_line = 0;  // their linemen's average rating
    int h = 0;           // how far our line falls short of theirs (negative: outmatched)
    int front = 0;       // our primary defence
};

// Their offensive line against our defensive line.
FrontMatchUp PlanFront(const StaffView& staff, const Plan& opp, Threat threat) {
    Plan& plan = staff.plan;
    int their_line = 0;
    for (Plan::Field slot : kLine) their_line += staff.Rating(opp, slot);
    const int p_line = their_line / 5;
    const int front = plan[Plan::PrimaryDefense];
    const auto est = [&](Plan::Field slot) { return staff.Rating(plan, slot); };
    const int our_line = (front == Defense43 || front == Defense46)
                             ? (est(Plan::LDE) + est(Plan::LDT) + est(Plan::RDE)) / 3
                             : (est(Plan::LDE) + est(Plan::LDT) + est(Plan::RDE) + est(Plan::RDT)) / 4;
    const int a1 = (200 - Ratio(p_line, our_line)) / 5;
    const int h = a1 - 20;
    switch (threat) {
        case Threat::Power:
            plan[Plan::GoalLinePackage] = h + 60, plan[Plan::BlitzTendency] = 20 - h;
            break;
        case Threat::Balanced:
            plan[Plan::GoalLinePackage] = h + 50, plan[Plan::BlitzTendency] = 50 - h;
            break;
        case Threat::Spread:
            plan[Plan::GoalLinePackage] = a1, plan[Plan::BlitzTendency] = 70 - h;
            break;
    }
    return {p_line, h, front};
}

// Our linebackers: the pass rushers among them blitz more; then how many come at once.
void PlanBlitzes(const StaffView& staff, const FrontMatchUp& m, Threat threat) {
    Plan& plan = staff.plan;
    std::array<int, 4> rushers{};
    constexpr std::array<Plan::Field, 4> kLinebackers = {Plan::LOLB, Plan::LILB, Plan::RILB, Plan::ROLB};
    for (std::size_t k = 0; k < kLinebackers.size(); ++k)
        rushers[k] = staff.Attribute(kLinebackers[k], kRushingPasser);
    const std::array<int, 8> v = CLeagueEngine::LinebackerBlitzShares(m.front, rushers, m.h);
    for (int i = 0; i < Plan::kBlitzShares; ++i) plan.blitz_share(i) = v[static_cast<std::size_t>(i)];

    // How many come at once.
    const int avg = (rushers[0] + rushers[1] + rushers[2] + rushers[3]) / 4;
    const int n = (200 - Ratio(m.their_line, avg)) / 10 - 10;
    plan[Plan::BlitzMultiple] = n + (threat == Threat::Power ? 15 : threat == Threat::Balanced ? 52 : 72);
}

// Coverage: mismatched receivers against mismatched cornerbacks.
void PlanDoubleCoverage(const StaffView& staff, const Plan& opp) {
    Plan& plan = staff.plan;
    const int c1 = staff.Rating(plan, Plan::CB1), c2 = staff.Rating(plan, Plan::CB2);
    const int w1 = staff.Rating(opp, Plan::WR1), w2 = staff.Rating(opp, Plan::WR2);
    const int corner_gap = std::abs(c1 - c2), receiver_gap = std::abs(w1 - w2);
    plan[Plan::CornerbackOrientation] = corner_gap + receiver_gap > 63 ? 1 : 0;
    plan[Plan::DoubleCoverTop] = std::clamp(2 * receiver_gap - corner_gap + 30, 1, 99);
    plan[Plan::DoubleCoverSecond] = std::clamp(2 * corner_gap - receiver_gap + 30, 1, 99);
}

// Our secondary against their passing game: the packages, then the coverage mix.
void PlanPassDefence(const StaffView& staff, const Plan& opp, Threat threat) {
    Plan& plan = staff.plan;
    const int c1 = staff.Rating(plan, Plan::CB1), c2 = staff.Rating(plan, Plan::CB2);
    const int w1 = staff.Rating(opp, Plan::WR1), w2 = staff.Rating(opp, Plan::WR2);
    const int secondary = (c1 + staff.Rating(plan, Plan::SS) + c2 + staff.Rating(plan, Plan::FS)) / 4;
    const int passing = ((staff.Rating(opp, Plan::QB1) + w2 + w1) * 2 + staff.Rating(opp, Plan::TE1) +
                         staff.Rating(opp, Plan::WR1Backup)) /
                        8;
    const int l = (200 - Ratio(secondary, passing)) / 5 - 20;
    struct Packages {
        int nickel, dime, prevent;
    };
    const Packages t = threat == Threat::Power      ? Packages{32 - l, 22 - l, l + 22}
                       : threat == Threat::Balanced ? Packages{50 - l, 50 - l, l + 50}
                                                    : Packages{77 - l, 68 - l, l + 73};
    plan[Plan::NickelPackage] = t.nickel;
    plan[Plan::DimePackage] = t.dime;
    plan[Plan::PreventPackage] = t.prevent;

    // The coverage mix.
    const int m = l / 5;
    std::array<int, 5> z = {24 - m - l / 10, m - l / 6 + 24, l / 10 - m + 18, l / 6 + 18, m + 16};
    if (threat == Threat::Power) {
        z[1] += 4;
        z[4] = m + 14;
        z[3] = l / 6 + 17;
        z[2] -= 1;
    } else if (threat == Threat::Balanced) {
        z[4] -= 1;
        z[1] += 1;
    } else {
        z[4] += 2;
        z[3] += 1;
        z[0] -= 2;
        z[1] -= 1;
    }
    CarryNegatives(z, 4);
    for (int i = 0; i < Plan::kCoverages; ++i) plan.coverage(i) = z[static_cast<std::size_t>(i)];
}

}  // namespace

std::array<int, 8> CLeagueEngine::LinebackerBlitzShares(int front, const std::array<int, 4>& rushers, int h) {
    std::array<int, 8> v = {19, 16, 16, 19, 8, 8, 8, 6};
    if (front == Defense50) v = {23, 14, 14, 23, 6, 6, 8, 6};
    if (front == Defense43 || front == Defense46) {
        v[0] += 5;
        v[1] += 4;
        v[2] = 0;
        v[3] += 5;
        v[4] += 1;
        v[5] += 1;
    }
    const int avg = (rushers[0] + rushers[1] + rushers[2] + rushers[3]) / 4;
    for (std::size_t r = 0; r < 4; ++r) {
        // A linebacker who rushes the passer better than the rest takes blitzes from them.
        auto favour = [&] {
            v[r] += 3;
            for (std::size_t o = 0; o < 4; ++o)
                if (o != r) v[o] -= 1;
        };
        if (avg + 20 < rushers[r]) favour();
        if (avg < rushers[r]) favour();
        // A share driven below nothing is set to nothing, and the next man takes the deficit on
        // top of his own share (the coverage mix, by CarryNegatives, passes it on as a loss).
        if (v[r] < 0) {
            v[r + 1] -= v[r];
            v[r] = 0;
        }
    }
    if (h < 0) {
        // Outmatched up front: the outside linebackers come more, the secondary less.
        v[0] += 4;
        v[3] += 5;
        v[4] -= 3;
        v[5] -= 3;
        v[6] -= 1;
        v[7] -= 2;
    }
    return v;
}

const HeadCoachRecord* CLeagueEngine::HeadCoachOf(int school) const {
    const League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.staff_slots.size()) return nullptr;
    const int coach = lg.team_staff(school)[TeamStaffSlots::HeadCoach];
    if (coach < 0 || static_cast<std::size_t>(coach) >= lg.head_coaches.size()) return nullptr;
    return &lg.head_coach(coach);
}

void CLeagueEngine::RecommendGamePlan(int school) {
    League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.team_plans.size()) return;
    Plan& plan = lg.team_plan(school);
    const HeadCoachRecord* hc = HeadCoachOf(school);
    // A vacant head-coach post plans with middling values.
    const int style1 = hc ? (*hc)[HeadCoachRecord::Style1] : 50;
    const int style2 = hc ? (*hc)[HeadCoachRecord::Style2] : 50;
    const int style3 = hc ? (*hc)[HeadCoachRecord::Style3] : 50;
    const int tendency = hc ? (*hc)[HeadCoachRecord::Tendency] : 50;
    const int formation = std::clamp(plan[Plan::PrimaryOffense], 0, 11);
    const StaffView staff{*this, school, plan};

    ScalePlayCalling(plan, formation, style1, style2);
    PlanRunDirections(staff, tendency);
    PlanBackfield(staff, formation);
    PlanPassDistances(plan, style3);

    // The next opponent sets the factor; his slots are judged by this school's staff.
    const int opponent_school = NextOpponent(school);
    const Plan& opp = lg.team_plan(opponent_school >= 0 ? opponent_school : school);
    const Threat threat = ExpectOpponentsRuns(plan, opp);
    const FrontMatchUp front = PlanFront(staff, opp, threat);
    PlanBlitzes(staff, front, threat);
    PlanDoubleCoverage(staff, opp);
    PlanPassDefence(staff, opp, threat);

    plan[Plan::StartersOnSpecialTeams] = 50;
    plan[Plan::DepthWeighting] = 50;
}

}  // namespace elm

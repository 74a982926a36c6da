// Running plays: who carries, who blocks and tackles, the yards, fumbles, the foul roll, and
// then the clock, the play's text, statistics, downs and scoring.

#include <algorithm>
#include <array>
#include <string>

#include "engine/rated_attribute.h"
#include "sim/foul_roll.h"
#include "sim/game_engine.h"
#include "sim/penalty_table.h"
#include "sim/run_shift.h"
#include "sim/text_append.h"

namespace elm {

// Working values of one run, from the ratings to the yardage draw.
struct GameEngine::RunWork {
    // o is the team with the ball and d the other; ResolveRun sets them as Possession and 1 - o,
    // so the defaults never reach a run.
    int o = 0, d = 1;
    int hole = 3;  // the point of attack; a kneel counts as hole 3 until the yardage draw
    bool kneel = false;
    // Run-defence ratings of the defensive positions, indexed by position, after the
    // out-of-position deductions and floored at 0 so they can serve as draw weights.
    std::array<int, kUnitSize> D{};
    // Run-blocking values of seven blockers: 0..4 come from offensive positions 6..10, 5 from
    // position 2 and 6 from position 3, matching the seven columns of kBlockWeights.
    std::array<int, 7> B{};
    // The carrier's five consecutive attributes starting at BreakawayRunning in 0..4, with
    // AvoidingFumbles in 5, after position adjustments, the floor at 0 and any tiredness scaling.
    std::array<int, 6> R{};
    int drawn = 0;  // the key-blocker draw's blocker 0..6
    // By use below: Bk is a per-thousand chance of a 100-yard breakaway; Bs comes from the
    // blocking total A; Dd is the tackle-weighted defence's distance from 150, times 1.2; C and W
    // are the yardage draw's centre and width; T1 and T0 are its two other arguments; X is the
    // clamped yardage score; M widens W; E4 comes from R[4].
    int Bk = 0, Bs = 0, Dd = 0, T0 = 0, T1 = 0, X = 0, M = 0, C = 0, W = 0, E4 = 0;
    // Foul rates, each 30 + 0.4 × a plan value (a plan value of 50 gives 50). They weight the four
    // blocks of the penalty roll.
    int Ro = 0, Po = 0, Rd = 0, Pd = 0;
};

namespace {

// Indexes std::array with a plain int, so the many int position loops need no cast at each use.
template <class T, std::size_t N>
T& At(std::array<T, N>& a, int i) {
    return a[static_cast<std::size_t>(i)];
}
template <class T, std::size_t N>
const T& At(const std::array<T, N>& a, int i) {
    return a[static_cast<std::size_t>(i)];
}

// Blocker weights by hole, for FB and TE in, FB only, TE only, neither.
constexpr int kBlockWeights[7][4][7] = {
    {{32, 26, 18, 9, 5, 4, 6},
     {33, 28, 19, 10, 6, 4, 0},
     {33, 27, 19, 10, 5, 0, 6},
     {34, 29, 20, 11, 6, 0, 0}},
    {{25, 26, 18, 9, 8, 8, 6},
     {27, 27, 19, 10, 9, 8, 0},
     {27, 28, 20, 10, 9, 0, 6},
     {29, 29, 21, 11, 10, 0, 0}},
    {{21, 24, 18, 13, 8, 12, 4},
     {23, 24, 18, 14, 9, 12, 0},
     {24, 27, 20, 15, 10, 0, 4},
     {26, 27, 20, 16, 11, 0, 0}},
    {{12, 17, 23, 17, 12, 15, 4},
     {13, 18, 23, 18, 13, 15, 0},
     {15, 20, 26, 20, 15, 0, 4},
     {16, 21, 26, 21, 16, 0, 0}},
    {{8, 13, 18, 24, 21, 12, 4},
     {9, 14, 18, 24, 23, 12, 0},
     {10, 15, 20, 27, 24, 0, 4},
     {11, 16, 20, 27, 26, 0, 0}},
    {{8, 9, 18, 26, 25, 8, 6},
     {9, 10, 19, 27, 27, 8, 0},
     {9, 10, 20, 28, 27, 0, 6},
     {10, 11, 21, 29, 29, 0, 0}},
    {{5, 9, 18, 26, 32, 4, 6},
     {6, 10, 19, 28, 33, 4, 0},
     {5, 10, 19, 27, 33, 0, 6},
     {6, 11, 20, 29, 34, 0, 0}},
};

// Weights of defensive positions 0..10 near the ball, by alignment group and hole.
constexpr int kTackleWeights[4][7][11] = {
    {{2, 6, 12, 15, 3, 14, 20, 1, 8, 10, 9},
     {3, 8, 13, 12, 6, 14, 16, 1, 8, 10, 9},
     {5, 9, 13, 10, 8, 16, 14, 2, 4, 10, 9},
     {6, 12, 12, 6, 12, 15, 12, 3, 3, 10, 9},
     {10, 13, 9, 6, 13, 15, 8, 5, 2, 10, 9},
     {12, 13, 8, 3, 16, 14, 6, 8, 1, 10, 9},
     {15, 12, 6, 2, 20, 14, 3, 8, 1, 10, 9}},
    {{2, 7, 13, 3, 11, 16, 20, 1, 8, 10, 9},
     {4, 9, 11, 4, 11, 17, 19, 1, 7, 10, 9},
     {7, 11, 11, 5, 13, 17, 13, 2, 4, 10, 9},
     {8, 12, 8, 9, 14, 15, 9, 3, 3, 10, 9},
     {10, 11, 5, 13, 17, 13, 5, 5, 2, 10, 9},
     {11, 9, 4, 17, 17, 11, 4, 7, 1, 10, 9},
     {13, 7, 2, 20, 16, 11, 3, 8, 1, 10, 9}},
    {{2, 7, 13, 3, 9, 16, 22, 1, 8, 10, 9},
     {4, 9, 11, 3, 10, 16, 20, 1, 7, 10, 9},
     {6, 11, 11, 4, 13, 16, 15, 2, 4, 9, 9},
     {8, 11, 8, 10, 14, 14, 10, 3, 3, 10, 9},
     {11, 11, 6, 15, 16, 13, 4, 5, 2, 10, 9},
     {9, 11, 4, 20, 16, 10, 3, 7, 1, 10, 9},
     {13, 7, 2, 22, 16, 9, 3, 8, 1, 10, 9}},
    {{2, 6, 12, 14, 3, 11, 16, 20, 1, 8, 7},
     {3, 8, 12, 12, 4, 11, 17, 17, 1, 7, 8},
     {5, 9, 13, 10, 5, 13, 17, 14, 2, 4, 8},
     {6, 12, 12, 6, 9, 15, 15, 9, 3, 3, 10},
     {10, 13, 9, 5, 14, 17, 13, 5, 5, 2, 7},
     {12, 12, 8, 3, 17, 17, 11, 4, 7, 1, 8},
     {14, 12, 6, 2, 20, 16, 11, 3, 8, 1, 7}},
};

// Picks the row of kTackleWeights: 3-4 gives 1, 5-0 gives 2, eight-man gives 3, and every other
// alignment shares row 0.
int AlignmentGroup(int alignment) {
    switch (alignment) {
        case Align34:
            return 1;
        case Align50:
            return 2;
        case Align8Man:
            return 3;
        default:
            return 0;
    }
}

// Formation adjustment by offensive style: holes 0/6, 1/5, 2/4, 3, and the option column.
constexpr int kStyleAdjust[12][5] = {
    {8, 20, 35, 35, -20},    {-10, -25, -25, -25, -18}, {25, 25, 42, 5, -7},       {29, 29, 9, -10, -16},
    {-30, -22, -15, 6, -40}, {-30, -45, -25, -15, -35}, {-45, -35, -25, -19, -25}, {18, 25, 12, 6, 34},
    {35, 20, -2, -7, 27},    {45, 35, 25, 1, 22},       {15, 22, 25, 3, 5},        {5, 10, 21, 25, 17},
};

// A centre and a width for the yardage draw, both in tenths as the table below states.
struct CentreWidth {
    int centre, width;
};
// Yardage base (tenths) by down, to-go band (1-2, 3-7, 8-10, 11+) and hole.
constexpr CentreWidth kYardBase[4][4][7] = {
    {{{7, 11}, {6, 10}, {5, 9}, {5, 8}, {5, 8}, {6, 9}, {6, 10}},
     {{30, 36}, {26, 34}, {23, 29}, {22, 27}, {22, 26}, {26, 31}, {28, 34}},
     {{51, 72}, {45, 68}, {39, 57}, {38, 55}, {38, 53}, {45, 62}, {48, 68}},
     {{49, 51}, {43, 48}, {38, 41}, {37, 39}, {36, 37}, {43, 44}, {46, 48}}},
    {{{40, 59}, {35, 55}, {30, 47}, {29, 45}, {29, 43}, {35, 51}, {37, 55}},
     {{48, 67}, {42, 63}, {37, 53}, {36, 51}, {36, 49}, {42, 58}, {45, 63}},
     {{51, 74}, {45, 69}, {39, 59}, {38, 56}, {38, 54}, {45, 63}, {48, 69}},
     {{57, 62}, {50, 58}, {44, 49}, {42, 47}, {42, 45}, {50, 53}, {53, 58}}},
    {{{39, 72}, {34, 68}, {30, 58}, {29, 55}, {29, 52}, {34, 61}, {36, 57}},
     {{63, 87}, {55, 82}, {48, 69}, {47, 66}, {46, 63}, {55, 75}, {58, 82}},
     {{72, 65}, {63, 61}, {55, 52}, {54, 51}, {53, 47}, {63, 56}, {67, 61}},
     {{78, 58}, {68, 55}, {59, 47}, {58, 44}, {57, 43}, {68, 50}, {72, 55}}},
    {{{24, 35}, {21, 33}, {19, 28}, {18, 27}, {18, 26}, {21, 30}, {23, 33}},
     {{50, 57}, {44, 54}, {38, 46}, {37, 44}, {37, 41}, {44, 49}, {46, 54}},
     {{15, 50}, {13, 47}, {11, 40}, {10, 38}, {10, 36}, {13, 43}, {14, 47}},
     {{55, 44}, {48, 42}, {42, 35}, {41, 34}, {41, 32}, {48, 38}, {51, 42}}},
};

// Maps yards to go to the kYardBase band: 2 gives 0, 5 gives 1, 10 gives 2 and 11 or more gives 3.
int ToGoBand(int to_go) { return to_go <= 2 ? 0 : (to_go <= 7 ? 1 : (to_go <= 10 ? 2 : 3)); }

// The chance of a one-on-one win (per cent) for a rating difference d; 0 below -19.
int DuelChance(int d, int base, int fraction_num, int fraction_den, int low_div) {
    // Below -19 no chance; from -19 to 49 the chance rises slowly as (d + 20) / low_div, so d = 30
    // with low_div 10 gives 5.
    if (d < -19) return 0;
    // Above 49 the base plus a fractional slope applies; the runner duel's arguments give d = 111
    // as 7 + 61 × 10 / 61 = 17.
    if (d > 49) return base + static_cast<int>(static_cast<double>(d - 50) * fraction_num / fraction_den);
    return (d + 20) / low_div;
}

// Callers test the flag first, so at most one player gets the play's credit per run.
void CreditPlay(GamePlayer& p, bool& credited) {
    ++p[GamePlayer::PlayCredit];
    credited = true;
}

// Holes 0, 1, 5 and 6 count as outside; 2, 3 and 4 are inside.
bool OutsideHole(int hole) { return hole == 0 || hole == 1 || hole == 5 || hole == 6; }

}  // namespace

// Gives an empty string when the slot is out of range; otherwise the pointer is into last_names_,
// so it stays good only while that storage is unchanged.
const char* GameEngine::UnitLastName(int unit, int position) const {
    const int slot = UnitSlot(unit, position);
    if (slot < 0 || slot >= kGameSlots) return "";
    return last_names_[static_cast<std::size_t>(slot)].data();
}

void GameEngine::AppendUnitFullName(std::string& out, int unit, int position) const {
    AppendFullName(out, UnitSlot(unit, position));
}

// Writes "first last" for a slot in range; an out-of-range slot appends nothing.
void GameEngine::AppendFullName(std::string& out, int slot) const {
    if (slot < 0 || slot >= kGameSlots) return;
    out += first_names_[static_cast<std::size_t>(slot)].data();
    out += ' ';
    out += last_names_[static_cast<std::size_t>(slot)].data();
}

// --- ResolveRun ----------------------------------------------------------------------------------

void GameEngine::RunDefenseValues(RunWork& w) {
    // Run defence: each defender's DefendingTheRun rating, then deductions when the player at a
    // position lacks the expected position code.
    const int align = s_.DefensiveAlignment;
    auto is = [this](int pos, int code) { return UnitPositionCode(1, pos) == code; };
    const UnitRatings defence = RatingsOf(1);
    for (int j = 0; j < kUnitSize; ++j) At(w.D, j) = defence(j, AttributeField(DefendingTheRun));
    // A non-DE at an end spot loses 50; the second end spot is position 3 in a 4-3 and position 2
    // otherwise.
    if (!is(0, DE)) w.D[0] -= 50;
    const int end2 = align == Align43 ? 3 : 2;
    if (!is(end2, DE)) At(w.D, end2) -= 50;
    // A non-CB at a cornerback spot loses 35; spot 7 counts except in the eight-man front, spot 9
    // only in it, and spot 6 only in the light alignments below.
    if (!is(8, CB)) w.D[8] -= 35;
    if (!is(7, CB) && align != Align8Man) w.D[7] -= 35;
    if (!is(9, CB) && align == Align8Man) w.D[9] -= 35;
    const bool light =
        align == AlignNickel || align == AlignDime || align == AlignPrevent || align == Align50;
    if (!is(6, CB) && light) w.D[6] -= 35;
    // The floor keeps every weight non-negative for the tackle draws in RunPointOfAttack.
    for (int& v : w.D) v = std::max(v, 0);

    const UnitRatings offense = RatingsOf(0);
    // Line blockers come from offensive positions 6..10; positions 2 and 3 fill the two back and
    // end blocking slots.
    for (int k = 0; k < 5; ++k) At(w.B, k) = offense(6 + k, AttributeField(RunBlocking));
    w.B[5] = offense(2, AttributeField(RunBlocking));
    w.B[6] = offense(3, AttributeField(RunBlocking));
    // A -25 here is raised to 0 by the floor below, so a missing FB or a code past TE removes that
    // blocker from the weights entirely.
    if (UnitPositionCode(0, 2) != FB) w.B[5] = -25;
    if (UnitPositionCode(0, 3) > TE) w.B[6] = -25;
    // A non-tackle at either end of the line loses 55; a centre playing at 7 or 9 loses 25.
    if (UnitPositionCode(0, 6) != T) w.B[0] -= 55;
    if (UnitPositionCode(0, 10) != T) w.B[4] -= 55;
    if (UnitPositionCode(0, 7) == C) w.B[1] -= 25;
    if (UnitPositionCode(0, 9) == C) w.B[3] -= 25;
    for (int& v : w.B) v = std::max(v, 0);
}

void GameEngine::RunBallCarrier(RunWork& w) {
    const TeamPlanRecord& plan = PlanOf(w.o);
    const int style = s_.OffenseStyle;
    // flag(k) reads FormationFlags[k - 1], so flag numbers start at 1.
    auto flag = [this](int k) { return s_.FormationFlags[static_cast<std::size_t>(k - 1)] != 0; };
    // Draw weights for carriers at offensive positions 0..5: a third of the quarterback share, the
    // full first back share, half the second, nothing for 3 unless a flexbone wing, and 2 each for
    // 4 and 5.
    std::array<int, 6> wt = {plan[TeamPlanRecord::CarryShareQuarterback] / 3,
                             plan[TeamPlanRecord::CarryShareBack1],
                             plan[TeamPlanRecord::CarryShareBack2] / 2,
                             0,
                             2,
                             2};
    const int wing = plan[TeamPlanRecord::CarryShareWing] / 2;
    // Formation flags and the offensive style move the wing share onto position 5 or 3 and zero
    // out carriers who are not in a running spot.
    if ((style == Wishbone || style == TFormation || style == PowerI) && !flag(5)) wt[5] = wing;
    if (style == Flexbone && !flag(5) && !flag(2)) wt[3] = wing;
    if (style <= Veer && flag(5)) wt[2] = 0;
    if ((style == SingleBack || style == Trips) && !flag(3)) wt[2] = 0;
    if (flag(7)) wt[1] = 0;
    if (style > RunAndShoot && (flag(3) || (flag(2) && style != Flexbone))) wt[4] = 0;

    // Only end runs (holes 0 and 6) keep positions 4 and 5 as carriers; every other run, including
    // a kneel, zeroes them.
    const bool end_run = !w.kneel && (w.hole == 0 || w.hole == 6);
    if (!end_run) {
        wt[4] = wt[5] = 0;
        const int power = GetSlotPlayerRating(0, 2, AttributeField(ThirdDownRunning));
        // On third or fourth down a ThirdDownRunning rating of 90 adds (90 - 50) / 20 = 2 to
        // position 2's weight, if it already has some.
        if (power > 50 && s_.Down > 2 && wt[2] > 0) wt[2] += (power - 50) / 20;
        const int short_yard = GetSlotPlayerRating(0, 2, AttributeField(PowerRunning));
        // With 2 or fewer to go, a PowerRunning rating of 80 adds (80 - 50) / 15 = 2 to position
        // 2.
        if (short_yard >= 51 && s_.ToGo <= 2 && wt[2] >= 1) wt[2] += (short_yard - 50) / 15;
    } else {
        // On end runs a GainingExtraYardage above 60 adds 6 to positions 4 and 5, while position 2
        // loses 10, floored at 0.
        if (GetSlotPlayerRating(0, 4, AttributeField(GainingExtraYardage)) > 60) wt[4] += 6;
        if (GetSlotPlayerRating(0, 5, AttributeField(GainingExtraYardage)) > 60) wt[5] += 6;
        wt[2] = std::max(0, wt[2] - 10);
    }
    // A tiring position 1 (endurance below a 0..50 draw) loses 10 weight.
    const int keep = SlotEndurance(UnitSlot(0, 1));
    if (keep < RandInt(0, 50)) wt[1] = std::max(0, wt[1] - 10);

    int total = 0;
    for (int v : wt) total += v;
    // Weighted draw: the carrier is the count of positions whose running total is below r. With
    // weights {10, 40, 0, 0, 0, 0}, r 0..10 picks 0 and r 11..49 picks 1; the min keeps the result
    // in 0..5.
    const int r = RandInt(0, total - 1);
    int carrier = 0, running = 0;
    for (int k = 0; k < 6; ++k) {
        running += At(wt, k);
        if (running < r) ++carrier;
    }
    s_.result.BallCarrier = std::min(carrier, 5);

    // Only outside non-kneel runs can be options. An OptionRate of 60 becomes 12 for styles up to
    // Veer, 0 up to RunAndShoot, 20 for Flexbone and 40 otherwise.
    if (OutsideHole(w.hole) && !w.kneel) {
        int p = plan[TeamPlanRecord::OptionRate];
        if (style <= Veer)
            p /= 5;
        else if (style <= RunAndShoot)
            p = 0;
        else if (style == Flexbone)
            p /= 3;
        else
            p = static_cast<int>(p * 2.0 / 3.0);
        s_.result.OptionPlay = RandInt(0, 99) < p ? 1 : 0;
    }
    // The draws above are still made for a kneel; only the carrier is forced to position 0.
    if (w.kneel) s_.result.BallCarrier = 0;
}

void GameEngine::RunPointOfAttack(RunWork& w) {
    PlayResult& r = s_.result;
    const int c = r.BallCarrier;
    const int carries = UnitPlayer(0, c)[GamePlayer::Carries];
    // More than 20 carries so far marks the carrier tired, which scales every R value by 10/13
    // below (65 becomes 50).
    r.CarrierTired = carries > 20 ? 1 : 0;
    const UnitRatings offense = RatingsOf(0);
    const UnitRatings::Player carrier = offense.At(c);
    for (int k = 0; k < 5; ++k) At(w.R, k) = carrier(AttributeField(BreakawayRunning) + k);
    w.R[5] = carrier(AttributeField(AvoidingFumbles));
    // Without a C at position 8 the carrier's fumble-avoidance value loses 50.
    if (UnitPositionCode(0, 8) != C) w.R[5] -= 50;
    const int code = UnitPositionCode(0, c);
    // A carrier whose position code is past RB loses 60 from R[0] and R[3]; a FB gains 40 on R[2]
    // and loses 20 on R[4].
    if (code > RB) {
        w.R[3] -= 60;
        w.R[0] -= 60;
    }
    if (code == FB) {
        w.R[2] += 40;
        w.R[4] -= 20;
    }
    for (int& v : w.R) {
        v = std::max(v, 0);
        if (r.CarrierTired) v = static_cast<int>(v * 10.0 / 13.0);
    }

    const TeamPlanRecord& op = PlanOf(w.o);
    const TeamPlanRecord& dp = PlanOf(w.d);
    auto rate = [](int v) { return 30 + static_cast<int>(0.4 * v); };
    w.Ro = rate(op[TeamPlanRecord::OffensivePenaltyRate]);
    w.Po = rate(op[TeamPlanRecord::FoulRate]);
    w.Rd = rate(dp[TeamPlanRecord::DefensivePenaltyRate]);
    w.Pd = rate(dp[TeamPlanRecord::FoulRate]);

    const int align = s_.DefensiveAlignment;
    // The defensive read, raised by one for the eight-man front and lowered by one for light
    // fronts, sets the breakaway chance: 0 gives 3 per thousand, 1 gives 2, 2 or 3 give 1,
    // anything else 0.
    int k = s_.DefensiveRead;
    if (align == Align8Man) ++k;
    if (align == AlignNickel || align == AlignDime || align == AlignPrevent || align == Align50) --k;
    w.Bk = k == 0 ? 3 : (k == 1 ? 2 : (k == 2 || k == 3 ? 1 : 0));

    // The FB and TE checks skip the carrier, so a carrying FB does not count as a lead blocker.
    bool fb_in = false, te_in = false;
    for (int pos = 1; pos <= 5; ++pos) {
        if (pos == c) continue;
        fb_in = fb_in || UnitPositionCode(0, pos) == FB;
        te_in = te_in || UnitPositionCode(0, pos) == TE;
    }
    // Column order matches kBlockWeights: both in, FB only, TE only, neither.
    const int column = fb_in && te_in ? 0 : (fb_in ? 1 : (te_in ? 2 : 3));
    const int* weights = kBlockWeights[w.hole][column];
    // sum is the weighted blocking total; shares truncate each blocker's part separately, so
    // shares can be lower than sum / 100.
    int sum = 0, shares = 0;
    for (int i = 0; i < 7; ++i) {
        sum += weights[i] * At(w.B, i);
        shares += weights[i] * At(w.B, i) / 100;
    }
    // A kneel uses a fixed blocking total of 100.
    const int A = w.kneel ? 100 : sum / 100;
    // Same running-total draw as the carrier draw, over the truncated shares, to choose the key
    // blocker 0..6.
    const int s = RandInt(0, shares - 1);
    int drawn = 0;
    for (int i = 0, running = 0; i < 7; ++i) {
        running += weights[i] * At(w.B, i) / 100;
        if (running < s) ++drawn;
    }
    w.drawn = std::min(drawn, 6);
    // Blockers 0..4 map to positions 6..10, blocker 5 to position 1 under RunAndShoot or 2
    // otherwise, and blocker 6 to position 3; a key blocker who is the carrier is replaced by
    // position 8.
    int key = w.drawn <= 4 ? 6 + w.drawn : (w.drawn == 5 ? (s_.OffenseStyle == RunAndShoot ? 1 : 2) : 3);
    if (key == c) key = 8;
    r.KeyBlocker = key;
    // Blocking strength from A: A = 150 gives (300 + 300) / 5 = 120, which RunYardageBase turns
    // into a -20 blocking term.
    w.Bs = (2 * A + 300) / 5;

    const int* tw = kTackleWeights[AlignmentGroup(align)][w.hole];
    int dsum = 0, dshares = 0;
    for (int j = 0; j < kUnitSize; ++j) {
        dsum += tw[j] * At(w.D, j);
        dshares += tw[j] * At(w.D, j) / 100;
    }
    // The tackle-weighted defence is clamped to 0..300, so Dd lies in -180..180; Dv = 200 gives Dd
    // = 60.
    const int Dv = std::clamp(dsum / 100, 0, 300);
    w.Dd = static_cast<int>((Dv - 150) * 1.2);
    // Draws t in 0..total-1 and returns the position whose share range holds it; widen adds that
    // much to every range, and any t past the last range falls to position 5.
    auto pick = [&](int total_shares, int widen) {
        const int t = RandInt(0, total_shares - 1);
        for (int j = 0, before = 0; j < kUnitSize; ++j) {
            const int after = before + tw[j] * At(w.D, j) / 100 + widen;
            if (t >= before && t < after) return j;
            before = after;
        }
        return 5;
    };
    // Tackler and assistant are drawn independently, so they can be the same player; an assist
    // then stays unset.
    r.Tackler = pick(dshares, 0);
    r.AssistTackler = pick(dshares, 0);
    r.TackleAssisted = RandInt(0, 99) < 53 && r.AssistTackler != r.Tackler ? 1 : 0;
    // The play maker's ranges are each widened by 40 and the total raised by 442, giving lightly
    // weighted defenders a real chance and leaving a small remainder for position 5.
    r.PlayMaker = pick(dshares + 442, 40);
}

void GameEngine::RunYardageBase(RunWork& w) {
    PlayResult& r = s_.result;
    // Carrier attributes are taken at two thirds and clamped to 0..200.
    const int S0 = std::clamp(static_cast<int>(w.R[0] * 2.0 / 3.0), 0, 200);
    const int S1 = std::clamp(static_cast<int>(w.R[1] * 2.0 / 3.0), 0, 200);
    const int S4 = std::clamp(static_cast<int>(w.R[4] * 2.0 / 3.0), 0, 200);
    // R[4] = 90 gives S4 = 60 and E4 = 60 / 5 - 20 = -8, later added to the width.
    w.E4 = S4 / 5 - 20;
    // The main running value is R[3], or R[2] on third or fourth down with under 3 to go; both
    // clamp to 0..300.
    int V = std::clamp(w.R[3], 0, 300);
    if (s_.Down >= 3 && s_.ToGo < 3) V = std::clamp(w.R[2], 0, 300);
    // Only a non-zero Bk above 1 is adjusted by R[0]: S0 = 200 adds (50 - 25) / 4 = 6, S0 = 100
    // adds nothing.
    if (w.Bk > 1) w.Bk += (S0 / 4 - 25) / 4;
    const int Bt = static_cast<int>((w.Bs - 150) * 2.0 / 3.0);
    w.T1 = S1 / 4 + Bt + 25;
    // Blocking counts 1.2 times on trap plays and 0.85 times otherwise.
    const int Bt2 = static_cast<int>(Bt * (s_.TrapPlay ? 1.2 : 0.85));
    const bool end_run = w.hole == 0 || w.hole == 6;
    // Blocking and running value give the raw yardage score; with Bt2 = 0 and V = 90 it is 50 +
    // 116 = 166.
    const int X = static_cast<int>((end_run ? 0.9 : 1.1) * Bt2) + static_cast<int>(V * 5.0 / 9.0) + 116;
    w.T0 = S0 / 4 + static_cast<int>(-w.Dd * 5.0 / 9.0) + 25;
    // The tackler's own rating against 150: a rating of 260 gives (110) × 10 / 11 = 100, scaled up
    // on trap end runs and down on non-trap inside runs.
    int g = static_cast<int>((std::clamp(At(w.D, r.Tackler), 0, 300) - 150) * 10.0 / 11.0);
    if (s_.TrapPlay && end_run) g = static_cast<int>(g * 1.2);
    if (!s_.TrapPlay && !end_run) g = static_cast<int>(g * 0.85);
    // The defence deviation is added and the total clamped to ±450 before it is taken off the
    // score.
    g = std::clamp(g + w.Dd, -450, 450);
    int Y = X - g;

    // Holes mirror around the middle, so holes 0/6, 1/5 and 2/4 share a style column.
    static constexpr int kHoleColumn[7] = {0, 1, 2, 3, 2, 1, 0};
    const auto& adjust = kStyleAdjust[std::clamp(s_.OffenseStyle, 0, 11)];
    Y += adjust[kHoleColumn[w.hole]];
    if (r.OptionPlay) Y += adjust[4];

    // The play-call shift adds to the score and its width part accumulates in M for the yardage
    // width.
    const RunShift shift = RunShiftOfTheCalls(s_, end_run, r.CarrierTired != 0);
    Y += shift.value;
    w.M += shift.width;
    const int read = s_.DefensiveRead;
    w.X = std::clamp(Y, -400, 800);

    auto& shown0 = s_.FamiliarityShown[0][static_cast<std::size_t>(w.o)];
    auto& shown1 = s_.FamiliarityShown[1][static_cast<std::size_t>(w.o)];
    // A read above 3 marks this hole as seen in table 0 for the offence, raising the familiarity
    // remark 1 the first time; a read above 6 may then overwrite it with 2 the first time the hole
    // is marked in table 1.
    if (read > 3) {
        if (!At(shown0, w.hole)) r.WeatherRemarks[RemarkFamiliarity] = 1;
        At(shown0, w.hole) = 1;
    }
    if (read > 6) {
        if (!At(shown1, w.hole)) r.WeatherRemarks[RemarkFamiliarity] = 2;
        At(shown0, w.hole) = 1;
        At(shown1, w.hole) = 1;
    }
}

void GameEngine::RunDrawCentre(RunWork& w) {
    PlayResult& r = s_.result;
    // Down is clamped to 1..4 to index the yardage base; the band comes from ToGoBand.
    const CentreWidth base = kYardBase[std::clamp(s_.Down, 1, 4) - 1][ToGoBand(s_.ToGo)][w.hole];
    // Score per tenth of centre: centre 38 gives q = 26 + 18 = 44 and n = 1200 / 44 = 27, so a
    // score X of 210 moves the centre by (210 - 156) / 27 = 2. n never drops below 16.
    const int q = base.centre * 25 / 36 + 18;
    int n = q > 0 ? 1200 / q : 16;
    if (n < 16) n = 16;
    const int h = (w.X - 156) / n;
    // Options add 15 to the width and a negative shift narrows it by the same amount it lowers the
    // centre.
    w.W = base.width + (r.OptionPlay ? 15 : 0) + w.M + w.E4 + 25;
    if (h < 0) w.W += h;
    w.C = base.centre + h;
    // Run-up guard: the lead threshold is 24, or (coach - 50) / 2 + 32 for a coach value of 51 or
    // more (80 gives 47); above it both centre and width halve.
    int lead = 24;
    const int coach = CoachValue(w.o, HeadCoachRecord::RunUpScore, 0);
    if (HeadCoachOf(w.o) >= 0 && coach >= 51) lead = (coach - 50) / 2 + 32;
    if (Margin() > lead) {
        w.W /= 2;
        w.C /= 2;
    }
    // The width never goes below 10, even after halving.
    w.W = std::max(w.W, 10);
    const int read = s_.DefensiveRead;
    // Deeper defensive reads shrink the centre: 3-4 to two thirds, 5-6 to half, 7-8 to two
    // sevenths, 9 and up to a fifth; a centre of 40 at read 7 becomes 11.
    if (read == 3 || read == 4)
        w.C = 2 * w.C / 3;
    else if (read == 5 || read == 6)
        w.C /= 2;
    else if (read == 7 || read == 8)
        w.C = 2 * w.C / 7;
    else if (read >= 9)
        w.C /= 5;

    struct WeatherRow {
        int flag, remark, out_c, out_range, in_c, in_range;
    };
    // Each active weather flag shifts the centre by its outside or inside value and raises its
    // remark with chance 1 in range + 1, so rain on an outside run remarks 1 time in 31.
    static constexpr WeatherRow kWeather[] = {
        {WeatherRain, RemarkRain, -6, 30, -1, 90},  {WeatherStormy, RemarkStorm, -15, 12, -7, 33},
        {WeatherSnow, RemarkSnow, -11, 25, -6, 50}, {WeatherHot, RemarkHot, -1, 150, -2, 125},
        {WeatherCold, RemarkCold, 4, 75, -5, 70},
    };
    const bool outside = !w.kneel && OutsideHole(w.hole);
    for (const WeatherRow& row : kWeather) {
        if (!s_.WeatherFlags[static_cast<std::size_t>(row.flag)]) continue;
        w.C += outside ? row.out_c : row.in_c;
        if (RandInt(0, outside ? row.out_range : row.in_range) == 1)
            r.WeatherRemarks[static_cast<std::size_t>(row.remark)] = 1;
    }
}

void GameEngine::RunDuels(RunWork& w) {
    PlayResult& r = s_.result;
    // Hands the tackle to the play maker, records who was beaten, and drops the assist when the
    // play maker was the assistant.
    auto beat_tackler = [&r] {
        r.BeatenDefender = r.Tackler;
        if (r.PlayMaker == r.AssistTackler) r.TackleAssisted = 0;
        r.Tackler = r.PlayMaker;
    };
    // Runner move: T0 against the tackler's rating; a margin of 30 gives 3%.
    const int c_move = w.T0 - At(w.D, r.Tackler);
    if (c_move >= -19) {
        const int k = DuelChance(c_move, 7, 10, 61, 10);
        // A win needs a separate play maker to take over the tackle; it multiplies Bk by 1.4 with
        // int truncation (3 becomes 4), and a margin above 100 plus a 1-in-3 roll gives a second
        // level and another 1.4.
        if (RandInt(0, 99) < k && r.PlayMaker != r.Tackler) {
            r.RunnerMove = 1;
            beat_tackler();
            w.Bk = static_cast<int>(w.Bk * 1.4);
            if (RandInt(0, 2) == 1 && c_move > 100) {
                r.RunnerMove = 2;
                w.Bk = static_cast<int>(w.Bk * 1.4);
            }
        }
    }
    // The key-block duel is tried only when the runner made no move, pitting the drawn blocker's
    // rating against the tackler's.
    if (r.KeyBlocker != 0 && r.RunnerMove == 0) {
        const int c_block = At(w.B, w.drawn) - At(w.D, r.Tackler);
        if (c_block >= -19) {
            // Gentler curve than the runner's: a margin of 20 gives 2%, 150 gives 4 + 100 × 2 / 11
            // = 22%.
            const int k = DuelChance(c_block, 4, 2, 11, 20);
            if (RandInt(0, 99) < k && r.PlayMaker != r.Tackler) {
                r.KeyBlockLevel = 1;
                beat_tackler();
                w.Bk = static_cast<int>(w.Bk * 1.4);
                if (RandInt(0, 2) == 1 && c_block > 100) {
                    r.KeyBlockLevel = 2;
                    w.Bk = static_cast<int>(w.Bk * 1.4);
                }
            }
        }
    }
    // Penetration is tried only when neither the runner nor the blocker won: the play maker
    // against the drawn blocker, each level cutting Bk to five sevenths.
    if (r.KeyBlocker != 0 && r.RunnerMove == 0 && r.KeyBlockLevel == 0) {
        const int c_pen = At(w.D, r.PlayMaker) - At(w.B, w.drawn);
        if (c_pen >= -19) {
            const int k = DuelChance(c_pen, 4, 2, 11, 20);
            if (RandInt(0, 99) < k) {
                r.Penetration = 1;
                r.BeatenBlocker = r.KeyBlocker;
                w.Bk = static_cast<int>(w.Bk * 5.0 / 7.0);
                if (RandInt(0, 2) == 1 && c_pen > 100) {
                    r.Penetration = 2;
                    w.Bk = static_cast<int>(w.Bk * 5.0 / 7.0);
                }
            }
        }
    }
    // Tables are indexed by level 0..2; moves and blocks widen and lift the draw, penetration
    // narrows and lowers it.
    static constexpr int kLevelW[3] = {0, 5, 15}, kLevelC[3] = {0, 15, 30};
    static constexpr int kBlockW[3] = {0, 2, 10}, kBlockC[3] = {0, 10, 20};
    static constexpr int kPenW[3] = {0, -5, -15}, kPenC[3] = {0, -10, -20};
    w.W += kLevelW[r.RunnerMove] + kBlockW[r.KeyBlockLevel] + kPenW[r.Penetration];
    w.C += kLevelC[r.RunnerMove] + kBlockC[r.KeyBlockLevel] + kPenC[r.Penetration];
    // A kneel ignores every duel effect: width 2 around a centre of -10 tenths.
    if (w.kneel) {
        w.W = 2;
        w.C = -10;
    }
}

// Yards, touchdown and safety. Returns true when the run ends here.
bool GameEngine::RunSpotAndScore(RunWork& w) {
    PlayResult& r = s_.result;
    // Half of CompressMargin shifts the centre before the draw.
    r.YardsGained = engine_.RandYardsTenths(w.C + CompressMargin() / 2, w.W, w.T1, w.T0);
    // Bk is a chance per thousand: Bk = 12 gives a 1.2% run of 100 yards, which the touchdown
    // check then caps at the goal.
    if (!w.kneel && RandInt(0, 999) < w.Bk) r.YardsGained = 100;
    // Kneels and runs through holes 1..5 lose at most 3; only end runs can lose more.
    if (w.kneel || (w.hole >= 1 && w.hole <= 5)) r.YardsGained = std::max(r.YardsGained, -3);
    // Flags are trimmed to match the result: moves and key blocks under 5 yards, penetration over
    // 3 yards.
    if (r.YardsGained < 5) r.RunnerMove = r.KeyBlockLevel = 0;
    if (r.YardsGained > 3) r.Penetration = 0;

    const int to_goal = YardsToGoal();
    const int own_goal = 100 - to_goal;
    // Team 0 advances toward lower spots and team 1 toward higher ones, which fixes the sign here
    // and in every later spot sum.
    r.EndSpot = w.o == 0 ? s_.BallSpot - r.YardsGained : s_.BallSpot + r.YardsGained;
    if (r.YardsGained >= to_goal) {
        r.TouchdownScored = 1;
        r.YardsGained = to_goal;
        return true;
    }
    // A loss that reaches the own goal line: 8 times in 9 the ball stops at the 1 (to_goal 97
    // means own_goal 3, so a 5-yard loss becomes -2), otherwise a safety.
    if (-r.YardsGained > own_goal - 1) {
        if (RandInt(0, 8) != 2) {
            r.YardsGained = -(own_goal - 1);
            r.EndSpot = w.o == 0 ? 99 : 1;
            return false;
        }
        r.SafetyScored = 1;
        r.YardsGained = -own_goal;
        return true;
    }
    return false;
}

// The fumble roll. Returns true when the ball came loose (which ends the run).
bool GameEngine::RunFumble(RunWork& w) {
    PlayResult& r = s_.result;
    // Kneels never fumble.
    if (w.kneel) return false;
    const int f = RandInt(0, 999);
    // Ball security is 1.5 × R[5], clamped to 0..200.
    const int security = std::clamp(w.R[5] * 3 / 2, 0, 200);
    bool fumble = false;
    // Wet weather claims a fixed band of low draws (6, 10 or 14 per thousand); a draw outside that
    // band still reaches the normal check.
    if (s_.WeatherFlags[WeatherRain] && f >= 95 && f <= 100) {
        r.WeatherRemarks[RemarkRain] = 1;
        fumble = true;
    } else if (s_.WeatherFlags[WeatherSnow] && f >= 91 && f <= 100) {
        r.WeatherRemarks[RemarkSnow] = 1;
        fumble = true;
    } else if (s_.WeatherFlags[WeatherStormy] && f >= 87 && f <= 100) {
        r.WeatherRemarks[RemarkStorm] = 1;
        fumble = true;
    } else {
        // The normal band is 101 up to (200 - security) / 10 + 107: security 200 allows 7 draws
        // per thousand, security 0 allows 27.
        fumble = f > 100 && f < (200 - security) / 10 + 108;
    }
    if (!fumble) return false;

    r.Fumbled = 1;
    // Draws of 0..504 make the fumble lost, 505 per thousand.
    r.FumbleLost = RandInt(0, 999) <= 504 ? 1 : 0;
    int y = engine_.RandPlayResult(10, 5);
    const int d = RandInt(0, 999);
    // The recoverer is a unit position 0..10 on whichever side recovers.
    r.FumbleRecoverer = RandInt(0, 10);
    const bool teammate =
        r.FumbleRecoverer >= 1 && r.FumbleRecoverer <= 6 && r.FumbleRecoverer != r.BallCarrier;
    bool touchdown = false;
    // On 41 draws per thousand a lost fumble, or a recovery by another offensive position 1..6,
    // goes all the way: 200 yards is capped to the goal below.
    if (d < 41 && (r.FumbleLost || teammate)) {
        touchdown = true;
        y = 200;
    }
    // Draws 51..699 leave no return yards, though a touchdown already set stays set.
    if (d > 50 && d < 700) y = 0;
    // The offence may advance its own fumble only with a recoverer in 1..5, and on fourth down
    // only the carrier himself.
    if (!r.FumbleLost) {
        const bool may_advance = r.FumbleRecoverer >= 1 && r.FumbleRecoverer <= 5 &&
                                 (s_.Down != 4 || r.FumbleRecoverer == r.BallCarrier);
        if (!may_advance) {
            y = 0;
            touchdown = false;
        }
    }
    y = std::max(y, 0);
    const int side = r.FumbleLost ? w.d : w.o;
    // Distance to the goal for the side holding the ball, measured from where the run ended.
    const int to_goal = side == 0 ? r.EndSpot : 100 - r.EndSpot;
    if (y >= to_goal) {
        touchdown = true;
        y = to_goal;
    }
    r.FumbleReturnTouchdown = touchdown ? 1 : 0;
    // The new ball spot is set here, so RunRushingPlay does not move the ball again on a fumble.
    s_.BallSpot = side == 0 ? r.EndSpot - y : r.EndSpot + y;
    r.FumbleReturnYards = y;
    // A return tackler is drawn only for a return short of the goal.
    if (y > 0 && !touchdown) r.FumbleReturnTackler = RandInt(0, 10);
    return true;
}

namespace {

// The running play's foul tables, in the order of the roll's blocks.
constexpr FoulEntry kRunOffenceFouls[] = {
    {foul::kFalseStart, 243},          {foul::kIllegalFormation, 18},     {foul::kOffensiveHolding, 123},
    {foul::kIllegalUseOfTheHands, 44}, {foul::kIllegalMotion, 15},        {foul::kIllegalShift, 8},
    {foul::kDelayOfGame, 42},          {foul::kIllegalProcedure, 3},      {foul::kIllegalSnap, 2},
    {foul::kTooManyMenOnTheField, 3},  {foul::kOffensiveEncroachment, 2}, {foul::kIllegalSubstitution, 5}};
// Defensive fouls, rolled as the second block.
constexpr FoulEntry kRunDefenceFouls[] = {{foul::kDefensiveHolding, 35},
                                          {foul::kOffsides, 122},
                                          {foul::kTooManyMenOnTheField, 8},
                                          {foul::kIllegalUseOfTheHandsByTheDefense, 15},
                                          {foul::kIllegalSubstitutionByDefense, 3}};
// Personal fouls by the offence, rolled as the third block.
constexpr FoulEntry kRunOffencePersonalFouls[] = {{foul::kUnsportsmanlikeConduct, 13},
                                                  {foul::kUnnecessaryRoughness, 20},
                                                  {foul::kFaceMask, 2},
                                                  {foul::kIntentionalFaceMask, 5},
                                                  {foul::kTripping, 1},
                                                  {foul::kClipping, 2},
                                                  {foul::kContinuousContactToTheHead, 1},
                                                  {foul::kUsingObsceneLanguage, 1}};
// Personal fouls by the defence, rolled as the fourth block.
constexpr FoulEntry kRunDefencePersonalFouls[] = {{foul::kUnsportsmanlikeConduct, 13},
                                                  {foul::kUnnecessaryRoughness, 20},
                                                  {foul::kFaceMask, 4},
                                                  {foul::kIntentionalFaceMask, 14},
                                                  {foul::kTripping, 2},
                                                  {foul::kClipping, 1},
                                                  {foul::kSpearing, 3},
                                                  {foul::kPilingOn, 2},
                                                  {foul::kExcessiveCelebration, 3}};

// Built at compile time from the lists above.
constexpr FoulTable kRunOffenceTable = MakeFoulTable(kRunOffenceFouls);
constexpr FoulTable kRunDefenceTable = MakeFoulTable(kRunDefenceFouls);
constexpr FoulTable kRunOffencePersonalTable = MakeFoulTable(kRunOffencePersonalFouls);
constexpr FoulTable kRunDefencePersonalTable = MakeFoulTable(kRunDefencePersonalFouls);

}  // namespace

void GameEngine::RunPenaltyRoll(RunWork& w) {
    PlayResult& r = s_.result;
    const int y = r.YardsGained;
    // One draw in 0..7999 decides whether any foul occurs and which.
    const int draw = RandInt(0, 7999);
    // Each block pairs a table with its rate and the side charged, in the order of the tables
    // above.
    const FoulBlock blocks[] = {{kRunOffenceTable, w.Ro, w.o},
                                {kRunDefenceTable, w.Rd, w.d},
                                {kRunOffencePersonalTable, w.Po, w.o},
                                {kRunDefencePersonalTable, w.Pd, w.d}};
    // No celebration is called on a gain.
    const FoulPick pick = RollFoul(draw, blocks, y >= 1 ? foul::kExcessiveCelebration : foul::kNone);
    int code = pick.code, side = pick.side;
    // A draw landing exactly on first_end with nothing picked still becomes a signal foul, its
    // kind and side chosen by the draw's parity.
    if (!code && draw == pick.first_end) {
        code = draw % 2 == 1 ? foul::kDisconcertingOffensiveSignals : foul::kAbruptDefensiveActions;
        side = draw % 2 == 1 ? w.o : w.d;
    }
    // On the offence, contact to the head turns into spearing 2 times in 3, and obscene language
    // into hurdling 3 times in 4.
    if (code == foul::kContinuousContactToTheHead && side == w.o)
        code = RandInt(0, 2) == 1 ? foul::kContinuousContactToTheHead : foul::kSpearing;
    if (code == foul::kUsingObsceneLanguage && side == w.o)
        code = RandInt(0, 3) == 1 ? foul::kUsingObsceneLanguage : foul::kHurdlingAnOpponent;
    if (!code) return;

    r.PenaltyCode = code;
    r.PenaltySide = side;
    r.PenaltyYards = NominalPenaltyYards(code);
    // +1 for team 0, whose own goal lies toward higher spots, and -1 for team 1.
    const int back = w.o == 0 ? 1 : -1;  // toward the offence's own goal
    // Holding on a gain moves the spot back by a RandLow in -2..y/2; illegal use of the hands on a
    // gain moves it forward by one in -2..y. Other fouls keep the spot at the line.
    if (code == foul::kOffensiveHolding && y > 0)
        r.PenaltySpot = s_.BallSpot + back * engine_.RandLow(-2, y / 2);
    if (code == foul::kIllegalUseOfTheHands && y > 0)
        r.PenaltySpot = s_.BallSpot - back * engine_.RandLow(-2, y);
}

void GameEngine::ResolveRun() {
    // A fresh result per run, so flags from the previous play never leak in.
    s_.result = PlayResult{};
    PlayResult& r = s_.result;
    r.PenaltySpot = s_.BallSpot;
    RunWork w;
    w.o = s_.Possession;
    w.d = 1 - w.o;
    w.kneel = s_.PlayKind == kKneelKind;
    // PlayKind 0..6 is the hole; a kneel runs the same steps as hole 3.
    w.hole = w.kneel ? 3 : std::clamp(s_.PlayKind, 0, 6);
    // Order matters: the carrier must be chosen before the point of attack reads his ratings and
    // skips him as a blocker, and the tackler must be set before the yardage base and the duels
    // use his rating.
    RunDefenseValues(w);
    RunBallCarrier(w);
    RunPointOfAttack(w);
    RunYardageBase(w);
    RunDrawCentre(w);
    RunDuels(w);
    // A score ends the run with no fumble, out-of-bounds or foul roll.
    if (RunSpotAndScore(w)) return;
    if (RunFumble(w)) return;
    // The out-of-bounds draw is made even for kneels.
    const int o = RandInt(0, 999);
    if (!w.kneel) {
        const bool end_run = w.hole == 0 || w.hole == 6;
        // End runs go out 7% of the time; inside runs 3.5%, and only after a gain of more than 5.
        r.OutOfBounds = (end_run && o < 70) || (!end_run && o < 35 && r.YardsGained > 5) ? 1 : 0;
        RunPenaltyRoll(w);
    }
}

// --- RunRushingPlay ------------------------------------------------------------------------------

void GameEngine::TurnoverOnDowns() {
    static constexpr std::string_view kText = "The ball goes over on downs.\r\n";
    LogText(kText);
    ScreenText(kText);
    // Possession changes first; then first and ten, the goal-to-go check and the drive result
    // follow.
    ChangePossession();
    s_.Down = 1;
    s_.ToGo = 10;
    ApplyGoalToGo();
    s_.DriveResult = DriveDowns;
}

void GameEngine::RunFlourishes() {
    PlayResult& r = s_.result;
    const int c = r.BallCarrier;
    // Runner move text: the phrase index is drawn from 5 choices for a second-level move and 4
    // otherwise, with matching before and after arrays.
    if (r.RunnerMove > 0) {
        play_text_ += UnitLastName(0, c);
        const bool great = r.RunnerMove == 2;
        const int pick = great ? RandInt(0, 4) : RandInt(0, 3);
        static constexpr const char* kBefore1[] = {" made a nifty move on ", " juked ",
                                                   " executed a great move on ", " ran right past "};
        static constexpr const char* kAfter1[] = {"", " to set up the run", "", ""};
        static constexpr const char* kBefore2[] = {" left ", " juked ", " executed a terrific fake on ",
                                                   " exploded past ", " made a beautiful move on "};
        static constexpr const char* kAfter2[] = {" standing in his wake", " perfectly to set up the run", "",
                                                  "", ""};
        play_text_ += great ? kBefore2[pick] : kBefore1[pick];
        AppendUnitRef(play_text_, 1, r.BeatenDefender);
        play_text_ += great ? kAfter2[pick] : kAfter1[pick];
        play_text_ += ".\r\n";
    }
    // The key-block sentence is always logged; the play text gets it plainly at level 0 and as a
    // vivid line when the block won.
    if (r.KeyBlocker > 0) {
        log_line_ = "Key block delivered by ";
        AppendUnitRef(log_line_, 0, r.KeyBlocker);
        log_line_ += ".\r\n";
        LogText(log_line_);
        if (r.KeyBlockLevel == 0) {
            play_text_ += log_line_;
        } else {
            AppendUnitRef(play_text_, 0, r.KeyBlocker);
            play_text_ += ' ';
            const bool great = r.KeyBlockLevel == 2;
            const int pick = great ? RandInt(0, 3) : RandInt(0, 1);
            static constexpr const char* kBefore1[] = {"knocked ", "ran over "};
            static constexpr const char* kAfter1[] = {" flat to create the hole", " to open up the hole"};
            static constexpr const char* kBefore2[] = {"flattened ", "flattened ", "crushed ",
                                                       "annihilated "};
            static constexpr const char* kAfter2[] = {" to create the hole", " to create the hole",
                                                      " to open up the hole", " to set up the play"};
            play_text_ += great ? kBefore2[pick] : kBefore1[pick];
            AppendUnitRef(play_text_, 1, r.BeatenDefender);
            play_text_ += great ? kAfter2[pick] : kAfter1[pick];
            play_text_ += ".\r\n";
        }
        // log_line_ is cleared because later narration reuses it.
        log_line_.clear();
    }
    // Penetration text names the play maker and the blocker he beat.
    if (r.Penetration > 0) {
        AppendUnitRef(play_text_, 1, r.PlayMaker);
        const bool great = r.Penetration == 2;
        const int pick = RandInt(0, 3);
        static constexpr const char* kVerb1[] = {" ran right past ", " knocked down ", " drove through ",
                                                 " eluded "};
        static constexpr const char* kVerb2[] = {" cruised past ", " crushed ", " smashed through ",
                                                 " evaded "};
        static constexpr const char* kEnd1[] = {" to break up the play", " to wreck the play",
                                                " to dissolve the play", " to break up the play"};
        static constexpr const char* kEnd2[] = {" to break up the play", " to wreck the play",
                                                " to dissolve the play", " completely to trip up the play"};
        play_text_ += great ? kVerb2[pick] : kVerb1[pick];
        AppendUnitRef(play_text_, 0, r.BeatenBlocker);
        play_text_ += great ? kEnd2[pick] : kEnd1[pick];
        play_text_ += ".\r\n";
    }
}

void GameEngine::RunRemarks(int yards) {
    PlayResult& r = s_.result;
    const int c = r.BallCarrier;
    // A kneel keeps kKneelKind instead of being clamped, as the hole stored for narration.
    const int hole = s_.PlayKind == kKneelKind ? kKneelKind : std::clamp(s_.PlayKind, 0, 6);
    if (!r.TouchdownScored) {
        const auto& wr = r.WeatherRemarks;
        // Carrier remarks need the ball still in play: no lost fumble and not out of bounds.
        const bool in_play = !r.FumbleLost && !r.OutOfBounds;
        if (in_play && yards > 2 && wr[RemarkCold] && OutsideHole(hole))
            play_text_ += "The defense looked a little sluggish on this cold day.\r\n";
        // On gains under 3 every active weather remark adds its own line, so several can stack.
        if (in_play && yards < 3) {
            auto remark = [&](const char* text) {
                play_text_ += UnitLastName(0, c);
                play_text_ += text;
            };
            if (wr[RemarkCold] && hole >= 2 && hole <= 4)
                remark(" looked a little sluggish on this cold day.\r\n");
            if (wr[RemarkHot]) remark(" seems to be a little slow on this hot day.\r\n");
            if (wr[RemarkRain]) remark(" slipped a little on the wet field.\r\n");
            if (wr[RemarkSnow]) remark(" slipped on the snowy field.\r\n");
            if (wr[RemarkStorm])
                remark(yards > 0 ? " lost his footing on the wet field.\r\n"
                                 : " couldn't find any footing on the soaked field.\r\n");
        }
        // Familiarity remarks appear only on gains under 2 that stayed in bounds.
        if (!r.OutOfBounds && yards < 2) {
            if (wr[RemarkFamiliarity] == 1)
                play_text_ += "The defense looked very familiar with that play.\r\n";
            if (wr[RemarkFamiliarity] == 2)
                play_text_ += "The defense looked extremely familiar with that play.\r\n";
        }
    }
}

void GameEngine::RunNarration(int yards) {
    PlayResult& r = s_.result;
    const int c = r.BallCarrier;
    const int hole = s_.PlayKind == kKneelKind ? kKneelKind : std::clamp(s_.PlayKind, 0, 6);
    // On an option the quarterback is named first; a pitch adds "and pitched to" and the carrier
    // follows.
    if (r.OptionPlay) {
        AppendUnitRef(log_line_, 0, 0);
        log_line_ += " ran the option play ";
        if (c != 0) log_line_ += "and pitched to\r\n";
    }
    // The carrier is named unless the quarterback kept the ball on the option.
    if (!(r.OptionPlay && c == 0)) {
        AppendUnitRef(log_line_, 0, c);
        log_line_ += r.OptionPlay ? " " : " ran ";
    }
    // Indexed by hole 1, 2, 4 or 5 in the default case; entries 0 and 3 are not reached there.
    static constexpr const char* kSide[] = {"", "left tackle for ", "left guard for ",
                                            "", "right guard for ", "right tackle for "};
    switch (hole) {
        case 0:
        case 6:
            // A non-option end run by position 4 or 5 is described as a reverse.
            if ((c == 4 || c == 5) && !r.OptionPlay) log_line_ += "a reverse ";
            log_line_ += hole == 0 ? "around left end for " : "around right end for ";
            break;
        case 3:
            log_line_ += s_.TrapPlay ? "a trap up the middle for " : "up the middle for ";
            break;
        case kKneelKind:
            log_line_ += "and dropped to one knee for ";
            break;
        default:
            if (s_.TrapPlay && !r.OptionPlay)
                log_line_ += RandInt(0, 1) == 1 ? "a counterplay off " : "a trap off ";
            else
                log_line_ += "off ";
            log_line_ += kSide[hole];
            break;
    }
    // Drive plays and yards count the run's own yards; fumble return yards are added in
    // RunFumbleText.
    AppendYards(log_line_, yards);
    ScreenCopyOfLog();
    ++s_.DrivePlays;
    s_.DriveYards += yards;

    // A touchdown names no tackler; every other run names the tackler and any assistant in both
    // texts.
    if (r.TouchdownScored) {
        log_line_ += " and a touchdown";
        play_text_ += " and a touchdown!\r\n";
        s_.DriveResult = DriveTouchdown;
    } else {
        if (r.SafetyScored) {
            log_line_ += " and a safety";
            play_text_ += " and a safety";
            s_.DriveResult = DriveSafety;
        } else if (r.OutOfBounds) {
            log_line_ += " (OOB)";
            play_text_ += " (OOB)";
        }
        play_text_ += ".\r\n";
        log_line_ += ". Tackled by ";
        play_text_ += "Tackled by ";
        AppendUnitRef(log_line_, 1, r.Tackler);
        AppendUnitRef(play_text_, 1, r.Tackler);
        if (r.TackleAssisted) {
            log_line_ += ", assisted by ";
            play_text_ += ", assisted by ";
            AppendUnitRef(log_line_, 1, r.AssistTackler);
            AppendUnitRef(play_text_, 1, r.AssistTackler);
        }
        play_text_ += ".\r\n";
    }
    // The log line is closed, written and cleared before the flourishes, which build their own log
    // line.
    log_line_ += ".\r\n";
    LogText(log_line_);
    log_line_.clear();
    RunFlourishes();
    RunRemarks(yards);
}

void GameEngine::RunStatistics(int yards, int progress) {
    PlayResult& r = s_.result;
    const int o = s_.Possession;
    const bool kneel = s_.PlayKind == kKneelKind;
    const bool third_or_fourth = s_.Down >= 3;
    // Player statistics return whether someone got the play's credit, which decides whether the
    // key blocker may get it.
    RunTeamStatistics(yards, progress);
    bool credited = RunPlayerStatistics(yards);
    if (!kneel) {
        // Kneels get no scoreboard line and no key-block counts.
        RunScoreboardLine(yards);
        if (r.KeyBlocker > 0) {
            GamePlayer& blocker = UnitPlayer(0, r.KeyBlocker);
            ++blocker[GamePlayer::KeyBlocks];
            // With no credit given yet, a winning key block earns it 4 times in 5, and a third- or
            // fourth-down conversion half the time.
            if (!credited && ((r.KeyBlockLevel > 0 && RandInt(0, 4) < 4) ||
                              (third_or_fourth && yards >= s_.ToGo && RandInt(0, 3) < 2)))
                CreditPlay(blocker, credited);
        }
        // DrawnKeyBlocker keeps the drawn blocker even when RunRushingPlay has cleared KeyBlocker.
        if (r.DrawnKeyBlocker > 0) ++UnitPlayer(0, r.DrawnKeyBlocker)[GamePlayer::DrawnKeyBlocks];
    }
    for (int32_t slot : s_.OnField)
        if (slot >= 0 && slot < kGameSlots)
            ++s_.players[static_cast<std::size_t>(slot)][GamePlayer::RunPlaysOnField];
    // Rushing breakdown by team and hole row (kneels in their own row): attempts in [0], yards in
    // [1].
    auto& pair =
        s_.RushingBreakdown[static_cast<std::size_t>(o)]
                           [static_cast<std::size_t>(kneel ? kKneelRow : std::clamp(s_.PlayKind, 0, 6))];
    ++pair[0];
    pair[1] += yards;
}

void GameEngine::RunTeamStatistics(int yards, int progress) {
    const PlayResult& r = s_.result;
    const int o = s_.Possession, d = 1 - o;
    auto& team = s_.TeamGameTotals[o];
    ++team[TotalRushes];
    team[NetRushingYards] += yards;
    // Losses count separately; a gain of zero adds to gross yards.
    if (yards < 0) {
        ++team[RunsForLoss];
        team[RushYardsLost] += -yards;
    } else {
        team[GrossRushingYards] += yards;
    }
    // A third down converts when progress reaches the line to gain and the fumble was not lost.
    if (s_.Down == 3) {
        ++team[ThirdDownAttempts];
        if (progress >= s_.ToGo && !r.FumbleLost) ++team[ThirdDownConversions];
    }
    if (r.TouchdownScored) ++team[TotalTouchdowns];
    // A fumble return touchdown counts for the defence when the fumble was lost and for the
    // offence otherwise.
    if (r.Fumbled) {
        ++team[TotalFumbles];
        if (r.FumbleLost) {
            ++team[TotalFumblesLost];
            if (r.FumbleReturnTouchdown) ++s_.TeamGameTotals[d][TotalTouchdowns];
        } else if (r.FumbleReturnTouchdown) {
            ++team[TotalTouchdowns];
        }
    }
}

// The carrier's, the tacklers' and a fumble's figures; true when one of them got the play's
// credit.
bool GameEngine::RunPlayerStatistics(int yards) {
    PlayResult& r = s_.result;
    const bool third_or_fourth = s_.Down >= 3;
    bool credited = false;
    auto credit = [&credited](GamePlayer& p) { CreditPlay(p, credited); };
    GamePlayer& carrier = UnitPlayer(0, r.BallCarrier);
    GamePlayer& tackler = UnitPlayer(1, r.Tackler);
    ++carrier[GamePlayer::Carries];
    carrier[GamePlayer::RushYards] += yards;
    // The carrier gets credit on 1 in 8 long gains, a second-level move, a 1-in-4 roll, a
    // touchdown without a second-level key block, or 1 in 6 third- or fourth-down conversions.
    if ((yards > 7 && RandInt(0, 7) == 1) || r.RunnerMove == 2 || RandInt(0, 3) == 1 ||
        (r.TouchdownScored && r.KeyBlockLevel < 2) ||
        (third_or_fourth && yards >= s_.ToGo && RandInt(0, 5) == 1))
        credit(carrier);
    // The first carry sets the longest run even when it lost yards.
    if (carrier[GamePlayer::Carries] == 1 || yards > carrier[GamePlayer::LongestRun])
        carrier[GamePlayer::LongestRun] = yards;
    // A safety gives the tackler 2 points.
    if (r.SafetyScored) tackler[GamePlayer::Points] += 2;
    if (r.TouchdownScored) {
        ++carrier[GamePlayer::RushTouchdowns];
        carrier[GamePlayer::Points] += 6;
    } else {
        // Tackles, tackles for loss and no-gain runs are counted only when no touchdown was
        // scored.
        ++tackler[GamePlayer::Tackles];
        if (!credited && third_or_fourth && yards < s_.ToGo && RandInt(0, 7) == 1) credit(tackler);
        if (yards < 0) {
            ++tackler[GamePlayer::TacklesForLoss];
            if (!credited && (r.Penetration == 2 || RandInt(0, 4) < 2)) credit(tackler);
        }
        if (yards < 1) {
            ++carrier[GamePlayer::RunsNoGain];
            carrier[GamePlayer::NoGainYardsLost] += -yards;
            // A run of zero or fewer yards can credit the tackler: always after a second-level
            // penetration, otherwise 1 in 6.
            if (!credited && (r.Penetration == 2 || RandInt(0, 5) == 1)) credit(tackler);
        }
        if (r.TackleAssisted) ++UnitPlayer(1, r.AssistTackler)[GamePlayer::AssistedTackles];
        if (r.Fumbled) {
            ++carrier[GamePlayer::Fumbles];
            ++tackler[GamePlayer::ForcedFumbles];
            if (!credited && RandInt(0, 1) == 0) credit(tackler);
            // A lost fumble is recovered by the defence, so the recoverer is taken from unit 1;
            // the return tackler comes from the other unit.
            const int unit = r.FumbleLost ? 1 : 0;
            GamePlayer& rec = UnitPlayer(unit, r.FumbleRecoverer);
            ++rec[GamePlayer::FumblesRecovered];
            if (!credited) credit(rec);
            if (r.FumbleReturnTouchdown) {
                ++rec[GamePlayer::FumbleReturnTouchdowns];
                rec[GamePlayer::Points] += 6;
            } else if (r.FumbleReturnYards > 0) {
                ++UnitPlayer(1 - unit, r.FumbleReturnTackler)[GamePlayer::Tackles];
            }
            // A lost fumble marks possession change 2; a first down marks 1 in RunRushingPlay.
            if (r.FumbleLost) s_.PossessionChange = 2;
        }
    }
    return credited;
}

// The scoreboard's line after some runs: the carrier's figures, or else the tackler's. A game
// nobody reads makes the same draws and keeps the line pending, without its words.
void GameEngine::RunScoreboardLine(int yards) {
    const PlayResult& r = s_.result;
    const int o = s_.Possession, d = 1 - o;
    // A line appears after gains over 14 yards and on 3 draws in 8 otherwise.
    if (!(yards > 14 || RandInt(0, 7) < 3)) return;
    const GamePlayer& carrier = UnitPlayer(0, r.BallCarrier);
    const GamePlayer& tackler = UnitPlayer(1, r.Tackler);
    // The carrier's line is chosen on a touchdown, a long gain or 9 draws in 11; otherwise the
    // tackler's.
    const bool carrier_line = r.TouchdownScored || RandInt(0, 10) < 9 || yards > 14;
    if (text_on_ && carrier_line) {
        scoreboard_name_ = UnitLastName(0, r.BallCarrier);
        scoreboard_figures_ = ",";
        scoreboard_figures_ += setup_.abbreviations[static_cast<std::size_t>(o)];
        scoreboard_figures_ += ',';
        AppendInt(scoreboard_figures_, carrier[GamePlayer::Carries]);
        scoreboard_figures_ += '-';
        AppendInt(scoreboard_figures_, carrier[GamePlayer::RushYards]);
        scoreboard_figures_ += " yds";
    } else if (text_on_) {
        scoreboard_name_ = UnitLastName(1, r.Tackler);
        scoreboard_figures_ = ",";
        scoreboard_figures_ += setup_.abbreviations[static_cast<std::size_t>(d)];
        scoreboard_figures_ += ',';
        AppendInt(scoreboard_figures_, tackler[GamePlayer::Tackles]);
        scoreboard_figures_ += " tck";
        // Tackles for loss are added only when the tackler has any.
        if (tackler[GamePlayer::TacklesForLoss] > 0) {
            scoreboard_figures_ += ',';
            AppendInt(scoreboard_figures_, tackler[GamePlayer::TacklesForLoss]);
            scoreboard_figures_ += " tfl";
        }
    }
    s_.ScoreboardPending = 1;
}

void GameEngine::RunFumbleText() {
    const PlayResult& r = s_.result;
    // A lost fumble ends the drive; a kept fumble adds its return yards to the drive and may
    // score.
    if (r.FumbleLost) {
        s_.DriveResult = DriveFumble;
    } else {
        s_.DriveYards += r.FumbleReturnYards;
        if (r.FumbleReturnTouchdown) s_.DriveResult = DriveTouchdown;
    }
    log_line_ = "Ball was fumbled and recovered by ";
    // The recoverer is named from the defence after a lost fumble and from the offence otherwise.
    AppendUnitRef(log_line_, r.FumbleLost ? 1 : 0, r.FumbleRecoverer);
    log_line_ += " for ";
    AppendYards(log_line_, r.FumbleReturnYards);
    if (r.FumbleReturnTouchdown) {
        log_line_ += " and a touchdown!";
        play_text_ += log_line_;
        play_text_ += "\r\n";
    } else {
        log_line_ += " to the ";
        // BallSpot was already set by RunFumble, so the text shows the spot after the return.
        FormatYardLine(log_line_, s_.BallSpot);
        play_text_ += log_line_;
        play_text_ += ".\r\n";
    }
    log_line_ += "\r\n";
    LogText(log_line_);
    log_line_.clear();
    const auto& wr = r.WeatherRemarks;
    // Any rain, storm or snow remark adds the slippery-ball line.
    if (wr[RemarkRain] || wr[RemarkStorm] || wr[RemarkSnow])
        play_text_ += "The weather has definitely created a very slippery ball today.\r\n";
}

void GameEngine::RunScoringLines(int yards) {
    const PlayResult& r = s_.result;
    const int d = 1 - s_.Possession;
    // Points go to s_.Possession, which after a lost fumble RunRushingPlay has already switched to
    // the recovering side.
    if (r.TouchdownScored || r.FumbleReturnTouchdown) {
        if (setup_.box_score_on) {
            scratch_.clear();
            FormatGameClock(scratch_);
            scratch_ += setup_.abbreviations[static_cast<std::size_t>(s_.Possession)];
            scratch_ += " - ";
            if (r.TouchdownScored) {
                AppendUnitFullName(scratch_, 0, r.BallCarrier);
                scratch_ += ' ';
                AppendInt(scratch_, yards);
                scratch_ += " run.\r\n";
            } else {
                AppendUnitFullName(scratch_, r.FumbleLost ? 1 : 0, r.FumbleRecoverer);
                scratch_ += ' ';
                AppendInt(scratch_, r.FumbleReturnYards);
                scratch_ += " fumble return.\r\n";
            }
            sink_.ScoringLine(scratch_);
        }
        ScorePoints(s_.Possession, 6);
        RunConversionTry();
    } else if (r.SafetyScored) {
        if (setup_.box_score_on) {
            scratch_.clear();
            FormatGameClock(scratch_);
            scratch_ += setup_.abbreviations[static_cast<std::size_t>(d)];
            scratch_ += " - Safety: ";
            AppendUnitFullName(scratch_, 1, r.Tackler);
            scratch_ += " tackled ball carrier in end zone.\r\n";
            sink_.ScoringLine(scratch_);
        }
        // A safety scores 2 for the defence and sets up the free kick.
        ScorePoints(d, 2);
        SetupFreeKick();
    }
}

void GameEngine::RunRushingPlay() {
    const int o = s_.Possession;
    ResolveRun();
    // The first scrimmage play of each side marks who took part, then clears the flag.
    if (s_.StartersFirstPlay[o]) {
        MarkScrimmageParticipants();
        s_.StartersFirstPlay[o] = 0;
    }
    PlayResult& r = s_.result;
    // A fourth down that falls short without losing the ball will turn over, so the clock is
    // handled as a stopping play.
    const bool downs_coming = s_.Down == 4 && !r.FumbleLost && r.YardsGained + r.FumbleReturnYards < s_.ToGo;
    int seconds;
    // Scores, lost fumbles, fouls, safeties and coming turnovers stop the clock with no runoff.
    if (r.TouchdownScored || r.FumbleLost || r.PenaltyCode || r.SafetyScored || downs_coming) {
        s_.Runoff = 0;
        seconds = ScrimmagePlaySeconds(RandInt(6, 10), r.PenaltyCode, s_.Period, s_.ClockMinutes);
    } else {
        seconds = RandInt(6, 9);
        // Otherwise the runoff is a 22..47 total minus the play's seconds (30 - 7 = 23), or none
        // when the runner went out of bounds.
        s_.Runoff = r.OutOfBounds ? 0 : RandInt(22, 47) - seconds;
    }
    RunClock(seconds);
    // Fouls that replace the play are enforced at once and skip all narration, statistics and
    // downs.
    if (r.PenaltyCode && ReplacesPlay(ClassifyPlay(r.PenaltyCode))) {
        ApplyPenalty(r.PenaltySide, r.PenaltyCode);
        return;
    }

    const int yards = r.YardsGained;
    // The key blocker is kept only for fumble-free runs with a notable gain: 1st and 10 gaining 6
    // keeps him, 2nd and 10 gaining 6 clears him.
    r.DrawnKeyBlocker = r.KeyBlocker;
    if (r.Fumbled ||
        (yards < s_.ToGo && yards < 13 && (yards < 8 || s_.ToGo > 12) && (s_.Down > 1 || yards < 5)))
        r.KeyBlocker = 0;

    int progress = yards;
    // Progress toward the line to gain is 0 after a lost fumble and includes the return yards
    // after a kept one.
    if (r.Fumbled) progress = r.FumbleLost ? 0 : yards + r.FumbleReturnYards;
    RunNarration(yards);

    if (r.Fumbled) {
        RunFumbleText();
    } else {
        // Without a fumble the ball moves by the run's yards, toward lower spots for team 0.
        s_.BallSpot += o == 0 ? -yards : yards;
    }

    RunStatistics(yards, progress);

    // A conversion or a lost fumble gives first and ten, with a first down counted only when the
    // offence kept the ball.
    if (progress >= s_.ToGo || r.FumbleLost) {
        s_.Down = 1;
        s_.ToGo = 10;
        if (r.FumbleLost) {
            ChangePossession();
        } else {
            ++s_.TeamGameTotals[o][FirstDowns];
            s_.PossessionChange = 1;
        }
        ApplyGoalToGo();
    } else {
        s_.ToGo -= progress;
        ++s_.Down;
    }
    // Remaining fouls are applied after the down bookkeeping, so they act on the updated down and
    // distance.
    if (r.PenaltyCode) ApplyPenalty(r.PenaltySide, r.PenaltyCode);
    // Down 5 means a failed fourth down; lost fumbles and safeties have their own change of
    // possession.
    if (s_.Down == 5 && !r.FumbleLost && !r.SafetyScored) TurnoverOnDowns();

    // Scoring lines come last, after possession and downs are settled.
    RunScoringLines(yards);
}

}  // namespace elm

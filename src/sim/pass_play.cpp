// Passing plays: the target, coverage and rush, sacks, scrambles, throw-aways, interceptions,
// completions and incompletions, the foul roll; then the clock, text, statistics and downs.

#include <algorithm>
#include <array>
#include <string>

#include "engine/rated_attribute.h"
#include "sim/foul_roll.h"
#include "sim/game_engine.h"
#include "sim/penalty_table.h"
#include "sim/text_append.h"

namespace elm {

// The scratch state of one passing play. ResolvePass creates it, the set-up and depth steps fill
// it, and the sack, scramble, throw and foul steps read it. Nothing in it outlives the play.
struct GameEngine::PassWork {
    // o and d are the sides (0 or 1) on offence and defence. depth is the pass kind, clamped to
    // 0..kPassKinds-1, and it indexes every per-depth table.
    int o = 0, d = 1, depth = 1;
    // Per defender: V is coverage (zone or man, chosen by the scheme), U is pass rush and K is
    // intercepting. C and R are the coverage and rush weights of each defensive position.
    std::array<int, kUnitSize> V{}, U{}, K{}, C{}, R{};
    // The draw tables that DrawOver reads: coverage shares, interception shares and rush shares,
    // one per defensive position.
    std::array<int, kUnitSize> cover{}, hawk{}, rush{};
    // B holds the pass-protection ratings of offensive slots 6..10 and then slot 2. protect holds
    // the weight each of those six carries in protection.
    std::array<int, 6> B{}, protect{};
    // The quarterback's passing ratings, ScreenPassing to PassingSpread; the first five by depth.
    std::array<int, 10> Q{};
    // Maps a rating to its index in Q by offset from ScreenPassing, so the rating must be one of
    // the ten consecutive ones PassRatings copies.
    int& qb(RatedAttribute a) { return Q[static_cast<std::size_t>(a - ScreenPassing)]; }
    // The quarterback's and the target's ratings that the play reads one by one.
    int qb_extra_yardage = 0, qb_running_spread = 0, qb_avoiding_fumbles = 0;
    // Copied from the drawn target in PassTarget. target_third_down also stands for the receiver
    // in the coverage duels and in the catch-kind rolls.
    int target_catching = 0, target_after_catch = 0, target_third_down = 0;
    int target_in_traffic = 0, target_big_play = 0, target_avoiding_fumbles = 0;
    // p is the penalty from the defensive read. Bk is the per-mille chance of a big play. t5 is
    // passed to the yardage draw. P is weighted protection, Rv and Cv are the summed rush and
    // coverage strength, A is pass accuracy, M is protection against the rush and X is the
    // completion edge.
    int p = 0, Bk = 0, t5 = 0, P = 0, Rv = 0, Cv = 0, A = 0, M = 0, X = 0;
    // Defaults match the `none` results of the DrawOver calls that set these: position 10 for the
    // ballhawk and blocker 4 for the beaten blocker.
    int ballhawk = 10, beaten = 4;
    // Depth parameters.
    int c = 0, n = 0, w = 0, u = 0, a = 0, i = 0, v = 0, e = 0, z = 0, sc = 0, sw = 0;
    // catch_kind is 0 for a normal catch, 1 for a catch held short (no run after it) and 2 for a
    // catch that breaks free. air is the ball's flight in yards and catch_distance is the yards
    // where the ball was caught.
    int catch_kind = 0, air = 0, catch_distance = 0;
    // Set from CompressMargin in PassDuels. It is added both to the yardage mean and to the width
    // of the completion band.
    int margin = 0;
    // Set when a quarterback near his own goal throws the ball away. It blocks both the
    // interception and the completion branch of PassThrow.
    bool thrown_away = false;
};

namespace {

// Indexes a std::array with an int, converting it to the size_t that operator[] takes. This keeps
// the many int loop counters readable.
template <class T, std::size_t N>
T& At(std::array<T, N>& a, int i) {
    return a[static_cast<std::size_t>(i)];
}
template <class T, std::size_t N>
const T& At(const std::array<T, N>& a, int i) {
    return a[static_cast<std::size_t>(i)];
}

// Rows are pass depths 0..4 and columns are the starting target shares of offensive slots 1..5.
// PassTarget also reads columns 0, 1 and 2 as the RB, FB and TE shares and column 3 as the
// wide-receiver share.
constexpr int kTargetBase[5][5] = {
    {18, 30, 12, 19, 21}, {7, 11, 18, 31, 33}, {2, 1, 21, 35, 41}, {1, 0, 10, 42, 47}, {1, 0, 5, 41, 53}};

// Coverage weights of defensive positions 0..10 by alignment group and depth.
constexpr int kCoverWeights[4][5][11] = {
    {{4, 3, 3, 4, 18, 19, 18, 8, 8, 7, 8},
     {2, 2, 2, 2, 18, 18, 18, 9, 9, 10, 10},
     {0, 0, 0, 0, 13, 13, 14, 15, 15, 15, 15},
     {0, 0, 0, 0, 8, 8, 8, 18, 18, 20, 20},
     {0, 0, 0, 0, 7, 7, 7, 20, 20, 19, 20}},
    {{3, 3, 3, 15, 15, 15, 15, 8, 8, 7, 8},
     {2, 2, 2, 14, 14, 14, 14, 9, 9, 10, 10},
     {0, 0, 0, 10, 10, 10, 10, 15, 15, 15, 15},
     {0, 0, 0, 6, 5, 5, 6, 19, 19, 20, 20},
     {0, 0, 0, 6, 6, 6, 6, 19, 19, 29, 29}},
    {{3, 3, 3, 10, 17, 17, 10, 10, 10, 9, 8},
     {2, 2, 2, 10, 16, 16, 10, 11, 11, 10, 10},
     {0, 0, 0, 8, 11, 11, 8, 16, 16, 15, 15},
     {0, 0, 0, 3, 7, 7, 3, 20, 20, 20, 20},
     {0, 0, 0, 3, 6, 6, 3, 22, 22, 19, 19}},
    {{4, 3, 3, 4, 16, 15, 15, 16, 8, 8, 8},
     {2, 2, 2, 2, 14, 14, 14, 14, 13, 13, 10},
     {0, 0, 0, 0, 10, 12, 12, 10, 20, 20, 16},
     {0, 0, 0, 0, 7, 7, 7, 7, 25, 25, 22},
     {0, 0, 0, 0, 1, 1, 1, 1, 33, 33, 30}},
};
// Base rush weights of defensive positions 0..10 by alignment group. Only the front positions are
// non-zero, so any other defender rushes only when a blitz flag adds weight to his position.
constexpr int kRushBase[4][11] = {{13, 7, 7, 13, 0, 0, 0, 0, 0, 0, 0},
                                  {12, 8, 12, 0, 0, 0, 0, 0, 0, 0, 0},
                                  {11, 8, 11, 6, 0, 0, 6, 0, 0, 0, 0},
                                  {13, 7, 7, 13, 0, 0, 0, 0, 0, 0, 0}};
// One blitz flag's effect: the defensive position it sends and the rush weight it adds.
struct Blitz {
    int position, add;
};
// Blitz flags 0..7 by group: 34 and 50; 43, Nickel, Dime, Prevent; 8-Man Front.
constexpr Blitz kBlitz[3][8] = {
    {{3, 150}, {4, 110}, {5, 110}, {6, 150}, {7, 100}, {8, 100}, {9, 100}, {10, 100}},
    {{4, 110}, {5, 110}, {6, 110}, {6, 110}, {7, 100}, {8, 100}, {9, 100}, {10, 100}},
    {{4, 110}, {5, 110}, {6, 110}, {7, 110}, {8, 100}, {9, 100}, {9, 100}, {10, 100}},
};

// Per-depth starting values: bk is the big-play chance, c the yardage mean, n and w the start and
// width of the air-yards range, u the yardage spread, a the completion band and f the interception
// factor.
struct DepthRow {
    int bk, c, n, w, u, a, f;
};
// Depth 2, for example, starts with mean 196, air yards drawn from 100..245 tenths, spread 48 and
// completion band 478. Deeper rows raise the big-play chance and lower the completion band.
constexpr DepthRow kDepth[5] = {{0, 66, -40, 70, 82, 630, 14},
                                {4, 108, 30, 90, 43, 636, 23},
                                {8, 196, 100, 145, 48, 478, 47},
                                {37, 329, 190, 160, 63, 294, 69},
                                {45, 469, 270, 220, 70, 220, 73}};

// Maps the alignment to the first index of kCoverWeights and kRushBase. Every alignment not named
// here, including 43, Nickel, Dime and Prevent, shares group 0.
int Group(int alignment) {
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

// Percent chance that a duel with rating difference d has an effect. d of -20 or less gives 0.
// From -19 to -1 gives 0, from 0 to 19 gives 1, and from 20 to 49 gives 2 or 3. At 50 and above it
// is 4 plus two per eleven points, so d = 105 gives 4 + 10 = 14.
int DuelChance(int d) {
    if (d <= -20) return 0;
    if (d >= 50) return 4 + static_cast<int>((d - 50) * 2.0 / 11.0);
    return (d + 20) / 20;
}

}  // namespace

// A draw over a table of shares: the position whose interval holds the draw, or `none`.
static int DrawOver(CLeagueEngine& engine, const std::array<int, kUnitSize>& shares, int none) {
    int total = 0;
    for (int s : shares) total += s;
    const int t = engine.RandInt(0, total - 1);
    for (int j = 0, before = 0; j < kUnitSize; ++j) {
        const int after = before + At(shares, j);
        if (t >= before && t < after) return j;
        before = after;
    }
    return none;
}

// Fills V, U, K for the defence and B and Q for the offence from the current ratings. Players out
// of their natural position are docked, and every value is floored at zero.
void GameEngine::PassRatings(PassWork& w) {
    const int align = s_.DefensiveAlignment;
    // Schemes 2 and up are zone coverage, so V is read from ZoneDefense. Lower schemes read
    // ManToManDefense.
    const bool zone = s_.CoverageScheme >= 2;
    auto dcode = [this](int pos) { return UnitPositionCode(1, pos); };
    const UnitRatings defence = RatingsOf(1);
    for (int j = 0; j < kUnitSize; ++j) {
        const UnitRatings::Player defender = defence.At(j);
        At(w.V, j) = defender(zone ? AttributeField(ZoneDefense) : AttributeField(ManToManDefense));
        At(w.U, j) = defender(AttributeField(RushingThePasser));
        At(w.K, j) = defender(AttributeField(InterceptingPasses));
    }
    // A player whose position code does not match the role his slot plays loses rush rating: 60
    // off an end's slot and 30 off a tackle's.
    if (dcode(0) != DE) w.U[0] -= 60;
    if (dcode(1) != DT) w.U[1] -= 30;
    // In the 34 and 50 fronts slot 2 is the other end. Every other front has its second end in
    // slot 3 and a tackle in slot 2.
    if (align == Align34 || align == Align50) {
        if (dcode(2) != DE) w.U[2] -= 60;
    } else {
        if (dcode(3) != DE) w.U[3] -= 60;
        if (dcode(2) != DT) w.U[2] -= 30;
    }
    // Slots 7, 8 and 9 lose 35 coverage when not held by a cornerback. Slot 7 is exempt in the
    // 8-Man front, and slot 9 is checked only in the lighter fronts listed below.
    if (dcode(7) != CB && align != Align8Man) w.V[7] -= 35;
    if (dcode(8) != CB) w.V[8] -= 35;
    const bool light =
        align == AlignNickel || align == AlignDime || align == AlignPrevent || align == Align50;
    if (dcode(9) != CB && light) w.V[9] -= 35;
    // Floors the docked ratings at zero so later weights built from them cannot go negative.
    for (int j = 0; j < kUnitSize; ++j) {
        At(w.U, j) = std::max(0, At(w.U, j));
        At(w.V, j) = std::max(0, At(w.V, j));
    }

    const UnitRatings offense = RatingsOf(0);
    // B[0..4] are the five linemen in offensive slots 6..10. B[5] is the back in slot 2, who
    // counts only when protect gives him weight.
    for (int k = 0; k < 5; ++k) At(w.B, k) = offense(6 + k, AttributeField(PassProtection));
    w.B[5] = offense(2, AttributeField(PassProtection));
    // The outer line slots lose 50 when not held by a tackle, and a center at guard (slot 7 or 9)
    // loses 25.
    if (UnitPositionCode(0, 6) != T) w.B[0] -= 50;
    if (UnitPositionCode(0, 10) != T) w.B[4] -= 50;
    if (UnitPositionCode(0, 7) == C) w.B[1] -= 25;
    if (UnitPositionCode(0, 9) == C) w.B[3] -= 25;
    for (int& b : w.B) b = std::max(0, b);

    const UnitRatings::Player quarterback = offense.At(0);
    // Reads ten consecutive attribute fields starting at ScreenPassing. Q[0..4] are then the
    // passing ratings for depths 0..4, which At(w.Q, depth) relies on.
    for (int k = 0; k < 10; ++k) At(w.Q, k) = quarterback(AttributeField(ScreenPassing) + k);
    w.qb_extra_yardage = quarterback(AttributeField(GainingExtraYardage));
    w.qb_running_spread = quarterback(AttributeField(RunningSpread));
    w.qb_avoiding_fumbles = quarterback(AttributeField(AvoidingFumbles));
}

// Draws the receiver. Each of slots 1..5 gets the per-depth share of its role times its
// getting-open weight, and the rating copies of the drawn receiver feed the later steps.
void GameEngine::PassTarget(PassWork& w) {
    PlayResult& r = s_.result;
    std::array<int, 6> W{};
    const UnitRatings offense = RatingsOf(0);
    // The +100 keeps every weight positive, so a receiver rated zero at getting open can still be
    // chosen.
    for (int m = 1; m <= 5; ++m) At(W, m) = offense(m, AttributeField(GettingOpen)) + 100;

    // The target.
    const int depth = w.depth;
    std::array<int, 5> row{};
    for (int k = 0; k < 5; ++k) At(row, k) = kTargetBase[depth][k];
    // Adds `add` to one column and takes `wr` from each wide-receiver column. For example, at
    // depth 0 with W[1] = 120, shift(0, 12, 6) turns {18, 30, 12, 19, 21} into {30, 30, 12, 13,
    // 15}.
    auto shift = [&row](int slot, int add, int wr) {
        At(row, slot) += add;
        row[3] -= wr;
        row[4] -= wr;
    };
    // Open backs draw more short throws. The first two slots earn extra share at depths 0 and 1,
    // and both thresholds of a slot can apply together.
    if (W[1] > 80 && depth == 0) shift(0, 12, 6);
    if (W[1] > 150 && depth <= 1) shift(0, 6, 3);
    if (W[2] > 80 && depth == 0) shift(1, 14, 7);
    if (W[2] > 150 && depth <= 1) shift(1, 6, 3);
    if (depth >= 3 && W[1] > 130) shift(0, 4, 2);
    // Keeps the wide-receiver columns at least 1 after the shifts.
    row[3] = std::max(row[3], 1);
    row[4] = std::max(row[4], 1);
    // Gives each slot the share of its role, in slot order. A slot whose column was already
    // overwritten by an earlier slot's role passes on that new value. A WR in slots 1..3 gets
    // three quarters of column 3.
    for (int m = 1; m <= 5; ++m) {
        const int code = UnitPositionCode(0, m);
        if (code == RB)
            At(row, m - 1) = row[0];
        else if (code == FB)
            At(row, m - 1) = row[1];
        else if (code == TE)
            At(row, m - 1) = row[2];
        else if (code == WR && m <= 3)
            At(row, m - 1) = static_cast<int>(0.75 * row[3]);
    }
    // A QB, RB or FB in slots 1..3 has his getting-open weight reshaped. Below 180 he loses 40,
    // otherwise he gains half, so 150 becomes 110 and 200 becomes 300. The weight never drops
    // under 1.
    for (int m = 1; m <= 3; ++m) {
        const int code = UnitPositionCode(0, m);
        if (code != QB && code != RB && code != FB) continue;
        int& value = At(W, m);
        value = value < 180 ? value - 40 : value + value / 2;
        value = std::max(value, 1);
    }
    // Each slot's draw weight is its share times its getting-open weight. Negative shares are
    // zeroed first so they cannot shrink the total.
    int total = 0;
    for (int m = 1; m <= 5; ++m) {
        At(row, m - 1) = std::max(0, At(row, m - 1));
        total += At(row, m - 1) * At(W, m);
    }
    // Slot 3 is the fallback if no interval holds the draw.
    const int s = RandInt(0, total - 1);
    int target = 3;
    for (int m = 1, before = 0; m <= 5; ++m) {
        const int after = before + At(row, m - 1) * At(W, m);
        if (s >= before && s < after) {
            target = m;
            break;
        }
        before = after;
    }
    r.PassTarget = target;
    r.Receiver = target;
    const UnitRatings::Player receiver = offense.At(target);
    w.target_catching = receiver(AttributeField(CatchingTheBall));
    w.target_after_catch = receiver(AttributeField(YardageAfterTheCatch));
    w.target_third_down = receiver(AttributeField(ThirdDownReceiving));
    w.target_avoiding_fumbles = receiver(AttributeField(AvoidingFumbles));
    w.target_in_traffic = receiver(AttributeField(CatchingInTraffic));
    w.target_big_play = receiver(AttributeField(BigPlayReceiving));
}

// Turns the defence's read of the play into the read penalty p and a big-play shift. It also
// records, once per offence and depth, that the defence showed familiarity, which leaves a remark
// for the narration.
void GameEngine::PassRead(PassWork& w) {
    PlayResult& r = s_.result;
    const int align = s_.DefensiveAlignment;
    const int depth = w.depth;
    // How well the defence read the pass.
    int o = s_.DefensiveRead;
    // The alignment moves the read up or down. A 43 front nets 0 (+1 for not being 8-Man, -1 for
    // 43), while Dime nets +2.
    if (align != Align8Man) ++o;
    if (align == AlignDime || align == AlignPrevent || align == Align50) ++o;
    if (align == Align8Man || align == Align43 || align == Align34) --o;
    struct Read {
        int p, bk;
    };
    static constexpr Read kRead[6] = {{-25, 10}, {-5, 5}, {18, 0}, {35, -10}, {60, -30}, {80, -50}};
    // Reads of 6 and up use 15 * o + 5, so o = 6 gives p = 95 with bk = -80. Negative reads use
    // the first row.
    const Read rd = o >= 6 ? Read{15 * o + 5, -80} : kRead[std::max(o, 0)];
    w.p = rd.p;
    w.Bk = rd.bk;
    // Two latches per offence, indexed by 7 + depth, so each remark fires only the first time that
    // offence's pass at that depth is well read.
    auto& shown0 = s_.FamiliarityShown[0][static_cast<std::size_t>(w.o)];
    auto& shown1 = s_.FamiliarityShown[1][static_cast<std::size_t>(w.o)];
    const int flag = 7 + depth;
    // A read of 4 or more leaves remark 1. A read of 7 or more then overwrites it with remark 2,
    // but only when the second latch is new.
    if (o >= 4) {
        if (!At(shown0, flag)) r.WeatherRemarks[RemarkFamiliarity] = 1;
        At(shown0, flag) = 1;
    }
    if (o >= 7) {
        if (!At(shown1, flag)) r.WeatherRemarks[RemarkFamiliarity] = 2;
        At(shown1, flag) = 1;
    }
    // Capped at 120; passed as a parameter to the yardage draw in PassDuels.
    w.t5 = std::min(w.p + 30, 120);
}

// Builds protection, the coverage and rush weights after blitzes, and the draw shares. From these
// it draws the defenders, rusher and beaten blocker, then folds their ratings into A, M and X.
void GameEngine::PassShares(PassWork& w) {
    PlayResult& r = s_.result;
    const int align = s_.DefensiveAlignment;
    const int depth = w.depth;
    // Protection.
    const int style = s_.OffenseStyle;
    auto fflag = [this](int k) { return s_.FormationFlags[static_cast<std::size_t>(k - 1)] != 0; };
    // Decides whether the back stays in to block, from the offensive style and formation flags 3
    // and 5.
    const bool back_blocks = (style <= Veer && !fflag(5)) || style >= Flexbone ||
                             (style >= SingleBack && style <= Wishbone && fflag(3));
    // Both weight sets sum to 100, so P is a weighted average of B. The second set gives the back
    // no weight.
    w.protect =
        back_blocks ? std::array<int, 6>{21, 17, 14, 17, 21, 10} : std::array<int, 6>{23, 19, 16, 19, 23, 0};
    // With every B at 150 either way, P = 15000 / 100 = 150.
    int pr = 0;
    for (int k = 0; k < 6; ++k) pr += At(w.protect, k) * At(w.B, k);
    w.P = pr / 100;

    // Coverage and rush weights, then the blitzers.
    const int group = Group(align);
    for (int j = 0; j < kUnitSize; ++j) {
        At(w.C, j) = kCoverWeights[group][depth][j];
        At(w.R, j) = kRushBase[group][j];
    }
    // Groups 1 and 2 (34 and 50) use blitz row 0, group 0 uses row 1 and the 8-Man group uses row
    // 2.
    const int blitz_group = group == 1 || group == 2 ? 0 : (group == 0 ? 1 : 2);
    // A flagged blitzer stops covering and adds to his rush weight. A position named by an unset
    // flag has its rush weight zeroed. When two flags name the same position, the later flag's
    // outcome stands.
    for (int k = 0; k < 8; ++k) {
        const Blitz& b = kBlitz[blitz_group][k];
        if (s_.BlitzFlags[static_cast<std::size_t>(k)]) {
            At(w.C, b.position) = 0;
            At(w.R, b.position) += b.add;
        } else {
            At(w.R, b.position) = 0;
        }
    }

    // Shares and draws.
    for (int j = 0; j < kUnitSize; ++j) {
        // Ratings are shifted by 300. Rush above 400 after the shift is steepened five-fold, so
        // u300 = 450 becomes 650 in the rush share but stays 450 in Rv.
        const int v300 = At(w.V, j) + 300, u300 = At(w.U, j) + 300;
        const int u_prime = u300 > 400 ? 5 * u300 - 1600 : u300;
        At(w.cover, j) = At(w.C, j) * v300 / 100;
        // The interception share uses K + 50 times the coverage weight, so a blitzer (C = 0) can
        // never be the ballhawk.
        At(w.hawk, j) = (At(w.K, j) + 300 - 250) * At(w.C, j) / 100;
        At(w.rush, j) = At(w.R, j) * u_prime / 100;
        w.Cv += At(w.C, j) * v300 / 100;
        w.Rv += At(w.R, j) * u300 / 100;
    }
    // A first interceptor drawn from coverage. InterceptThrow and a won receiver duel both replace
    // it with the ballhawk, and the narration and statistics read it as the defender involved.
    r.Interceptor = DrawOver(engine_, w.cover, 10);
    w.ballhawk = DrawOver(engine_, w.hawk, 10);
    std::array<int, kUnitSize> beat{};
    // Weaker blockers (600 - B) with more protection weight are beaten more often. A back with
    // zero protect weight is never drawn.
    for (int k = 0; k < 6; ++k) At(beat, k) = (600 - At(w.B, k)) * At(w.protect, k) / 10;
    const int beaten = DrawOver(engine_, beat, 4);
    // Only the six blocker entries can carry weight, so the cap keeps the index within B.
    w.beaten = std::min(beaten, 5);
    // Blockers 0..4 are reported as offensive slots 6..10. The back is reported as slot 1 in Trips
    // and slot 2 otherwise.
    r.BeatenPassBlocker = w.beaten <= 4 ? 6 + w.beaten : (style == Trips ? 1 : 2);

    // Accuracy from the target's hands and the quarterback's rating at this depth. Catching 160
    // with a depth rating of 170 gives A = 30.
    w.A = w.target_catching + At(w.Q, depth) - 300;
    // On third and fourth down the third-down ratings are averaged in. Continuing the example with
    // ratings 150 and 140: (150 + 30 + 140 - 300) / 2 = 10.
    if (s_.Down >= 3) w.A = (w.target_third_down + w.A + w.qb(ThirdDownPassing) - 300) / 2;
    w.A = std::clamp(w.A, -300, 300);
    w.M = std::clamp(w.P + 300 - w.Rv, -300, 300);
    w.X = w.A - w.Cv - w.p + 450;
    // Each of the thresholds 0, 25 and 59 that p exceeds costs 10 in after-catch yards and in
    // passing spread. A read penalty of 35 costs 20 of each.
    for (int limit : {0, 25, 59}) {
        if (w.p > limit) {
            w.target_after_catch = std::max(0, w.target_after_catch - 10);
            w.qb(PassingSpread) = std::max(0, w.qb(PassingSpread) - 10);
        }
    }
    // The main and the assisting tackler are drawn independently. An assist counts 30% of the time
    // and only when they differ.
    r.PassDefender = DrawOver(engine_, w.cover, 10);
    r.PassAssistTackler = DrawOver(engine_, w.cover, 10);
    r.PassTackleAssisted = RandInt(0, 99) < 30 && r.PassAssistTackler != r.PassDefender ? 1 : 0;
    r.PassRusher = DrawOver(engine_, w.rush, 2);
    // A second rusher is drawn 3 times in 9. The sack is shared only if he differs from the first.
    if (RandInt(0, 8) < 3) {
        const int second = DrawOver(engine_, w.rush, 2);
        if (second != r.PassRusher) {
            r.SecondRusher = second;
            r.SackShared = 1;
        }
    }
    // Folds the covering defender into the completion edge and keeps it within ±700.
    w.X = std::clamp(w.X - (At(w.V, r.PassDefender) + 300) + 450, -700, 700);
    // Adds the beaten blocker against the chosen rusher, then clamps to ±600 and divides by three,
    // so M ends within ±200.
    w.M = std::clamp(w.M + At(w.B, w.beaten) - (At(w.U, r.PassRusher) + 300) + 300, -600, 600) / 3;
}

// The order matters. PassShares reads the ratings, the target's ratings and the read penalty that
// the three steps before it set.
void GameEngine::PassSetUp(PassWork& w) {
    PassRatings(w);
    PassTarget(w);
    PassRead(w);
    PassShares(w);
}

namespace {

// One adjustment to the sack value, big-play chance, completion band and interception chance.
struct PassAdjust {
    int v, bk, a, i;  // sack value, big play, completion and interception
};
// By alignment code: 8-Man, 43, 34, Nickel, Dime, Prevent, 50.
constexpr PassAdjust kAlignmentAdjust[7] = {{10, 3, 50, -10}, {2, 1, 8, -3},      {-2, 1, 12, -5},
                                            {-2, -2, -30, 6}, {-10, -3, -50, 10}, {-10, -5, 25, -10},
                                            {2, 2, 18, -8}};
// By the number of blitzers, 0 to 4 or more.
constexpr PassAdjust kBlitzCountAdjust[5] = {
    {0, 0, 0, 0}, {15, 2, 15, -5}, {30, 3, 28, -10}, {45, 4, 50, -15}, {60, 6, 80, -20}};
// Completion and interception by coverage scheme, for long passes and the others.
struct CoverAdjust {
    // Completion and interception changes for depths 3 and 4, then for the shorter depths.
    int a_long, i_long, a_short, i_short;
};
// Indexed by the coverage scheme clamped to 0..4. Scheme 3 changes nothing.
constexpr CoverAdjust kCoverAdjust[5] = {
    {15, -5, -30, 10}, {-20, 5, 20, -10}, {25, -12, -20, 7}, {0, 0, 0, 0}, {-25, 7, 25, -12}};
// Completion and interception by the read of the double coverage: 0 none, 1 or 2 as called
// on the target, 3 on another receiver.
constexpr int kDoubleCoverageA[4] = {0, -70, -40, 65}, kDoubleCoverageI[4] = {0, 10, 4, -8};

}  // namespace

// Depth base first, then the defensive call, then the players. The defensive step clamps the sack
// value before adding blitz pressure, so this order shapes the result.
void GameEngine::PassDepthParameters(PassWork& w) {
    PassDepthBase(w);
    PassDefenceAdjustments(w);
    PassPlayerAdjustments(w);
}

// The depth's row, the pressure and the defensive read.
void GameEngine::PassDepthBase(PassWork& w) {
    // Depths 3 and 4 count as long passes in every adjustment below.
    const int depth = w.depth;
    const bool long_pass = depth >= 3;
    const DepthRow& row = kDepth[depth];
    // Adds to the big-play value PassRead already set from the read.
    w.Bk += row.bk;
    w.c = row.c;
    w.n = row.n;
    w.w = row.w;
    w.u = row.u;
    w.a = row.a;
    // Interception chance from the ballhawk's hands, scaled by the depth factor. For K = 150: 40 +
    // 2/9 * 450 = 140, and at depth 2, 140 * 47 / 125 = 52.
    w.i = (40 + static_cast<int>(2.0 / 9.0 * (At(w.K, w.ballhawk) + 300))) * row.f / 125;
    // Base sack value (per mille, before the factor applied in PassSackOrScramble): 71 for depths
    // 0 and 1, 81 deeper, and 20 more on long passes.
    w.v = depth <= 1 ? 71 : 81;
    if (long_pass) w.v += 20;
    // A read penalty of 1 or more shortens the throw and raises interceptions. Above 30 it also
    // raises the sack value, and above 100 on long passes it adds 20 more to interceptions.
    if (w.p >= 1) {
        w.c -= 10;
        w.u -= 10;
        w.i += 10;
    }
    if (w.p > 30) {
        w.c -= 10;
        w.u -= 10;
        if (depth >= 2) w.i += 10;
        w.v += 10;
    }
    if (w.p > 100 && long_pass) w.i += 20;
    // X = 75 adds 50 to the completion band.
    w.a += w.X / 3 + 25;
    // High defensive reads shrink the completion band to three quarters, a half or a fifth. Read 9
    // cuts a band of 600 to 120.
    const int read = s_.DefensiveRead;
    if (read == 5 || read == 6)
        w.a = 3 * w.a / 4;
    else if (read == 7 || read == 8)
        w.a /= 2;
    else if (read >= 9)
        w.a /= 5;
    // Good protection (M positive) lowers the sack value: M = 50 takes off 20.
    w.v += static_cast<int>(-0.4 * w.M);
}

// The defence's call: alignment, coverage, double coverage, aggressiveness, key and blitzers.
void GameEngine::PassDefenceAdjustments(PassWork& w) {
    PlayResult& r = s_.result;
    const bool long_pass = w.depth >= 3;
    // Alignment codes outside 0..6 are clamped onto the table ends.
    const PassAdjust& al = kAlignmentAdjust[std::clamp(s_.DefensiveAlignment, 0, 6)];
    w.v += al.v;
    w.Bk += al.bk;
    w.a += al.a;
    w.i += al.i;
    const CoverAdjust& cv = kCoverAdjust[std::clamp(s_.CoverageScheme, 0, 4)];
    w.a += long_pass ? cv.a_long : cv.a_short;
    w.i += long_pass ? cv.i_long : cv.i_short;
    // Double coverage called on a receiver other than the target is recorded as read 3, which
    // helps the completion.
    int dc = s_.DoubleCoverage;
    if (dc > 0 && r.PassTarget != s_.DoubleCoveredReceiver) dc = 3;
    r.DoubleCoverageRead = dc;
    w.a += kDoubleCoverageA[std::clamp(dc, 0, 3)];
    w.i += kDoubleCoverageI[std::clamp(dc, 0, 3)];
    if (s_.RunAggressive) {
        w.a += 15;
        w.i -= 10;
    }
    if (s_.PassAggressive) {
        w.a -= 15;
        w.i += 10;
    }
    // Key 0 widens the completion band and key 1 narrows it. Other keys leave it alone.
    if (s_.DefensiveKey == 0) w.a += 10;
    if (s_.DefensiveKey == 1) w.a -= 10;
    // Clamped before the blitz row, so four or more blitzers (+60) can lift the sack value as high
    // as 184.
    w.v = std::clamp(w.v, 24, 124);
    const PassAdjust& bc = kBlitzCountAdjust[std::clamp(s_.BlitzCount, 0, 4)];
    w.v += bc.v;
    w.Bk += bc.bk;
    w.a += bc.a;
    w.i += bc.i;
}

// The formation, and the target's and the quarterback's ratings.
void GameEngine::PassPlayerAdjustments(PassWork& w) {
    // Applies formation flags 2, 5, 6 and 7, the over-the-middle roll, and the target's and
    // quarterback's ratings. It also sets the yardage spread and shape and the scramble values.
    PlayResult& r = s_.result;
    const int depth = w.depth;
    const bool long_pass = depth >= 3;
    auto fflag = [this](int k) { return s_.FormationFlags[static_cast<std::size_t>(k - 1)] != 0; };
    if (fflag(2)) {
        w.v -= 10;
        w.a -= 15;
    }
    if (fflag(5)) {
        w.v += 10;
        w.a += 5;
    }
    if (fflag(6)) {
        w.v += 15;
        w.a += 10;
    }
    if (fflag(7)) {
        w.v += 15;
        w.a += 10;
    }
    // Over-the-middle odds per depth: none at depth 0 (the reset result keeps 0), 2 in 5 at depth
    // 1, 3 in 7 at depth 2, 1 in 5 at depth 3 and 2 in 9 at depth 4.
    static constexpr int kMiddleRange[5] = {0, 4, 6, 4, 8}, kMiddleBelow[5] = {0, 2, 3, 1, 2};
    if (depth > 0) r.OverTheMiddle = RandInt(0, kMiddleRange[depth]) < kMiddleBelow[depth] ? 1 : 0;
    // Only throws over the middle use the catching-in-traffic rating. A rating of 190 adds 10.
    if (r.OverTheMiddle) w.a += (w.target_in_traffic - 150) / 4;
    w.Bk += (w.target_big_play - 150) / 4;
    const int timing = w.qb(TimingReceivers);
    // Timing moves the mean and, by depth, the air-yards start. A rating of 70 gives 5 - 9 = -4,
    // 200 gives 75 / 14 = 5, and 125 gives 0.
    const int g = timing < 125 ? timing / 14 - 9 : (timing - 125) / 14;
    w.c += g;
    if (long_pass)
        w.n += g;
    else if (depth == 2)
        w.n += static_cast<int>(0.75 * g);
    else if (depth == 1)
        w.n += static_cast<int>(0.45 * g);
    const int after_catch = w.target_after_catch;
    // After-catch skill moves the mean: 125 gives +5 and 90 gives 5 - 7 + 5 = 3.
    w.c += (after_catch < 125 ? after_catch / 18 - 7 : (after_catch - 125) / 18) + 5;
    // The spread stays at least 1 for the yardage draw.
    w.u = std::max(1, w.u + (w.qb(PassingSpread) - 150) / 10);
    w.e =
        (w.target_big_play - 150) / 15 + static_cast<int>((w.qb(PassingSpread) - 150) / 10 * 5.0 / 11.0) + 50;
    const int q6 = w.qb(QuarterbackRunning) / 15;
    // Per-mille scramble window. A running rating of 150 gives q6 = 10 and z = 46, while 240 gives
    // q6 = 16 and z = 97.
    w.z = q6 > 14 ? 6 * q6 + 1 : 4 * q6 + 6;
    // Mean and spread of a scramble's yards, from the quarterback's extra-yardage and
    // running-spread ratings.
    w.sc = (w.qb_extra_yardage - 150) / 6 + 37;
    w.sw = static_cast<int>(0.1333 * (w.qb_running_spread - 150)) + 63;
    // The interception cut shrinks for short passes. A rating of 210 takes 20 off a long pass's
    // chance, 10 at depths 1 and 2, and 2 at depth 0.
    const int divisor = long_pass ? 2 : (depth == 0 ? 7 : 4);
    w.i -= (w.qb(AvoidingInterceptions) - 150) / 3 / divisor;
}

// Resolves the rush and coverage duels, which shift the sack, completion and interception values,
// then clamps them. It then draws the yards of the throw, its flight and its catch kind.
void GameEngine::PassDuels(PassWork& w) {
    PlayResult& r = s_.result;
    // Returns 0 for no effect and 1 for an effect. A strong effect (2) needs d above 100 and a
    // 1-in-3 draw.
    auto duel = [this](int d) -> int {
        const int chance = DuelChance(d);
        if (d <= -20) return 0;
        if (RandInt(0, 99) >= chance) return 0;
        return RandInt(0, 2) == 1 && d > 100 ? 2 : 1;
    };
    // The chosen rusher against the beaten blocker. A hurry raises the sack value and narrows the
    // completion band.
    const int hurry = duel(At(w.U, r.PassRusher) - At(w.B, w.beaten));
    if (hurry == 1) {
        r.QuarterbackHurried = 1;
        w.v += 15;
        w.a -= 30;
    }
    if (hurry == 2) {
        r.QuarterbackHurried = 2;
        w.v += 26;
        w.a -= 45;
    }
    // Screen passes skip both coverage duels.
    if (w.depth != kScreenPass) {
        // The covering defender against the receiver's third-down rating. A win narrows the
        // completion band sharply and raises interceptions.
        const int defended = duel(At(w.V, r.PassDefender) - w.target_third_down);
        if (defended == 1) {
            r.PassDefended = 1;
            w.v += 5;
            w.i += 8;
            w.a -= 90;
        }
        if (defended == 2) {
            r.PassDefended = 2;
            w.v += 15;
            w.i += 17;
            w.a -= 150;
        }
        // The receiver against the ballhawk. A win names the ballhawk as Interceptor so the
        // completion narration can name the beaten man.
        const int beat = duel(w.target_third_down - At(w.V, w.ballhawk));
        if (beat > 0) {
            r.ReceiverBeatDefender = beat;
            r.Interceptor = w.ballhawk;
        }
        if (beat == 1) {
            w.v -= 5;
            w.i -= 7;
            w.a += 70;
        }
        if (beat == 2) {
            w.v -= 13;
            w.i -= 15;
            w.a += 120;
        }
    }
    // The completion band is capped at 800, and at 720 for depths 2 and up. It is floored at 35
    // for depth 4 and at 65 for the other depths.
    w.v = std::clamp(w.v, 10, 200);
    if (w.a > 800) w.a = 800;
    if (w.a >= 721 && w.depth >= 2) w.a = 720;
    if (w.depth == 4 && w.a < 35) w.a = 35;
    if (w.depth != 4 && w.a < 65) w.a = 65;

    // The yards of the throw.
    if (s_.WeatherFlags[WeatherCold]) w.c -= 3;
    if (s_.WeatherFlags[WeatherHot]) w.c -= 6;
    if (s_.WeatherFlags[WeatherStormy]) w.c -= 10;
    if (s_.WeatherFlags[WeatherSnow]) w.c -= 20;
    // Held-short catch: with a third-down rating of 150 it happens when the draw tops 600, 50
    // times in 651.
    if (RandInt(0, 650) > w.target_third_down + 450) {
        w.catch_kind = 1;
        w.c -= 40;
    }
    // Breakaway catch: with a rating of 150 it happens 10 times in 301. It is checked second, so
    // it can replace a held-short catch.
    if (RandInt(0, 300) < (w.target_third_down - 50) / 10) {
        w.catch_kind = 2;
        w.c += 50;
    }
    // The league year lowers the yardage mean in two steps for later seasons, and for earlier
    // seasons it lowers the interception chance of passes of depth 2 and up.
    const int year = league_.header[CLeagueHeader::Year];
    w.margin = CompressMargin();
    // The mean is floored at -10 before the margin is added.
    int y0 = std::max(w.c, -10) + w.margin;
    if (year >= 2007) y0 -= 4;
    if (year >= 2009) y0 -= 5;
    if (year < 2008 && w.depth >= 2) w.i -= 2;
    // No completion loses more than 5 yards.
    int yards = std::max(-5, engine_.RandYardsTenths(y0, w.u, w.t5, w.e));
    // At depth 1 (n = 30, w = 90) the flight is 3..12 yards and the reach is 12.
    w.air = RandInt(w.n, w.n + w.w) / 10;
    const int reach = (w.n + w.w) / 10;
    // A held-short catch cannot pass the reach, and catch_distance records the yards before any
    // breakaway is added.
    if (w.catch_kind == 1) yards = std::min(yards, reach);
    w.catch_distance = yards;
    // A breakaway catch short of the reach gains 5..100 yards one time in 11, otherwise 5..15.
    if (w.catch_kind == 2 && yards < reach) yards += RandInt(0, 10) == 1 ? RandInt(5, 100) : RandInt(5, 15);
    // A big play makes the yards 100, which CompleteThrow turns into a touchdown because it always
    // meets the yards to goal.
    if (RandInt(0, 999) < w.Bk) yards = 100;
    r.PassYards = yards;
}

namespace {

// The share (percent) of the interception chance a throw keeps in the first of these weathers
// that applies; in fair weather kFairWeatherInterception.
struct WeatherPercent {
    // The first set weather in table order decides, so hot beats cold and both beat rain.
    WeatherFlag weather;
    int percent;
};
constexpr WeatherPercent kInterceptionWeather[] = {
    {WeatherHot, 83}, {WeatherCold, 80}, {WeatherStormy, 84}, {WeatherSnow, 83}, {WeatherRain, 85}};
// The percentage of the interception value kept in fair weather.
constexpr int kFairWeatherInterception = 86;

// Why a pass fell incomplete (IncompletionKind).
enum IncompletionReason : int {
    // The order matches the weights in PickIncompletionKind, whose draw picks these values by
    // index.
    kDropped = 0,
    kBadThrow = 1,
    kDefendedPass = 2,
    kBlockedAtLine = 3,
    kHurriedThrow = 4,
    kFellIncomplete = 5
};

// How each weather in turn moves a throw's draw that lies in [limit + from, limit + to) around
// the completion limit, with the remark it leaves.
struct WeatherMove {
    // A draw in [limit + from, limit + to) gets the remark and moves by shift. For example, cold
    // moves a draw 3 below the completion limit up by 5, past the limit.
    WeatherFlag weather;
    WeatherRemark remark;
    int from, to, shift;
};
// Cold and hot push draws just under the completion limit above it. Snow and storm pull draws just
// above it down by 21 or 41, so a draw of limit + 5 in snow becomes limit - 16.
constexpr WeatherMove kCompletionWeather[] = {{WeatherCold, RemarkCold, -3, 0, 5},
                                              {WeatherHot, RemarkHot, -8, 0, 10},
                                              {WeatherSnow, RemarkSnow, 0, 11, -21},
                                              {WeatherStormy, RemarkStorm, 0, 21, -41}};

// The same moves of the fumble draw around where a sacked quarterback's fumbles begin.
constexpr WeatherMove kSackFumbleWeather[] = {{WeatherRain, RemarkRain, 0, 10, -11},
                                              {WeatherSnow, RemarkSnow, 0, 15, -16},
                                              {WeatherStormy, RemarkStorm, 0, 20, -21}};

// Side 0 attacks the low spots, so its own end zone lies beyond 99. Side 1's lies below 1.
bool InOwnEndZone(int offence, int spot) { return offence == 0 ? spot > 99 : spot < 1; }

}  // namespace

// One per-mille draw decides. Below the sack window is a sack, the next z values are a scramble,
// and anything else is a throw. Returns true when the play ended here.
bool GameEngine::PassSackOrScramble(PassWork& w) {
    PlayResult& r = s_.result;
    const int los = s_.BallSpot;
    const int draw = RandInt(0, 999);
    // A sack value of 100 gives a window of 112 per mille.
    int sack_window = w.v * 112 / 100;
    // Deep in his own end the quarterback mostly throws it away rather than be sacked there.
    const bool deep = w.o == 0 ? los > 94 : los < 6;
    // Inside his own 6-yard line, a quarterback who would be sacked throws it away 7 times in 8
    // (side 0) or 6 in 7 (side 1). The window then closes, so the draw may fall into the scramble
    // window instead.
    if (deep && draw < sack_window && (w.o == 0 ? RandInt(0, 7) : RandInt(0, 6)) != 2) {
        r.ThrownAwayNearGoal = 1;
        w.thrown_away = true;
        sack_window = 0;
    }
    if (draw < sack_window) {
        Sack(w);
        return true;
    }
    if (draw < sack_window + w.z) {
        Scramble(w);
        return true;
    }
    return false;
}

// Moves the ball back by the sack's loss. It may then roll a fumble, and it scores a safety when
// an unlost ball ends in the offence's own end zone.
void GameEngine::Sack(PassWork& w) {
    PlayResult& r = s_.result;
    const int back = w.o == 0 ? 1 : -1;  // toward the offence's own goal
    // Yards from the line of scrimmage back to the offence's own goal line: 95 yards to goal
    // leaves 5.
    const int own_goal = 100 - YardsToGoal();
    int loss = std::clamp(engine_.RandYardsTenths(66, 21, 0, 0), 1, 19);
    r.Sacked = 1;
    // A loss over 5 that would reach the goal line stops one yard short 5 times in 6. With
    // own_goal = 8 and a loss of 10, the loss becomes 7.
    if (loss > 5 && loss >= own_goal && RandInt(0, 5) != 3) loss = own_goal - 1;
    r.SackYards = loss;
    int spot = s_.BallSpot + back * loss;
    r.PassEndSpot = spot;
    s_.BallSpot = spot;
    int draw = RandInt(0, 999);
    // The fumble band begins at (200 - rating) / 2 and runs 90 draws past it. A rating of 150
    // gives draws 0..114, an 11.5% chance.
    const int fumbled_from = (200 - w.qb_avoiding_fumbles) / 2;
    for (const WeatherMove& move : kSackFumbleWeather) {
        if (s_.WeatherFlags[move.weather] && draw >= fumbled_from + move.from &&
            draw < fumbled_from + move.to) {
            r.WeatherRemarks[move.remark] = 1;
            draw += move.shift;
        }
    }
    if (draw < fumbled_from + 90) {
        spot = FumbleUnderRush(w, spot, true);
        s_.BallSpot = spot;
    }
    // For the record, a safety replaces the loss with the full distance to the goal line.
    if (!r.PassFumbleLost && InOwnEndZone(w.o, spot)) {
        r.PassSafety = 1;
        r.SackYards = own_goal;
    }
}

// Moves the ball by the scramble's yards. Reaching the goal ends in a touchdown. Otherwise a loss
// is capped at the own goal line, a fumble may follow, and an unlost ball left in the own end zone
// is a safety.
void GameEngine::Scramble(PassWork& w) {
    PlayResult& r = s_.result;
    const int los = s_.BallSpot;
    const int back = w.o == 0 ? 1 : -1;  // toward the offence's own goal
    const int own_goal = 100 - YardsToGoal();
    r.Scrambled = 1;
    // The spread passed is the scramble spread less 20.
    int yards = engine_.RandYardsTenths(w.sc, w.sw - 20, 0, 55);
    const int to_goal = YardsToGoal();
    // A scramble reaching the goal line scores, and it ends before the fumble roll.
    if (yards >= to_goal) {
        r.PassTouchdown = 1;
        r.ScrambleYards = to_goal;
        s_.BallSpot = r.PassEndSpot = los - back * to_goal;
        return;
    }
    if (-yards >= own_goal) yards = -own_goal;
    r.ScrambleYards = yards;
    int spot = los - back * yards;
    r.PassEndSpot = spot;
    s_.BallSpot = spot;
    // Per-mille fumble chance (200 - rating) / 5 + 15. A rating of 150 gives 25, or 2.5%.
    if (RandInt(0, 999) < (200 - w.qb_avoiding_fumbles) / 5 + 15) {
        spot = FumbleUnderRush(w, spot, false);
        s_.BallSpot = spot;
    }
    if (!r.PassFumbleLost && InOwnEndZone(w.o, spot)) {
        r.PassSafety = 1;
        r.ScrambleYards = -own_goal;
    }
}

// A sacked or scrambling quarterback's fumble at `at`; returns the spot where the ball ends.
int GameEngine::FumbleUnderRush(PassWork& w, int at, bool sack) {
    PlayResult& r = s_.result;
    LooseBall ball = DrawPassFumble();
    int recoverer;
    if (r.PassFumbleLost) {
        recoverer = sack ? RandInt(0, 4) : RandInt(0, 6);
        if ((sack && recoverer == 4) || (!sack && recoverer > 3)) recoverer = RandInt(0, 10);
    } else {
        // A ball kept after a sack is redrawn: 3 goes to the quarterback, 4 to slot 1 or 2, and 5
        // to any of slots 6..10.
        recoverer = RandInt(0, 10);
        if (sack) {
            if (recoverer == 3)
                recoverer = 0;
            else if (recoverer == 4)
                recoverer = RandInt(1, 2);
            else if (recoverer == 5)
                recoverer = RandInt(6, 10);
        }
    }
    r.PassFumbleRecoverer = recoverer;
    if (!r.PassFumbleLost) {
        // A kept ball is advanced only by positions 1-5: after a sack on fourth down only by
        // the target, after a scramble not in a half's last two minutes.
        bool advances = recoverer >= 1 && recoverer <= 5;
        if (sack && s_.Down == 4 && recoverer != r.PassTarget) advances = false;
        if (!sack && (s_.Period == 2 || s_.Period >= 4) && s_.ClockMinutes <= 1) advances = false;
        // A value-initialised ball carries no yards and no touchdown.
        if (!advances) ball = {};
    }
    return CarryPassFumble(w, at, ball);
}

// Marks the fumble and decides whether it is lost, 457 times in 1000. It then draws a return,
// which is a 200-yard touchdown 41 times in 1000, zero for draws 51..699, and never negative.
GameEngine::LooseBall GameEngine::DrawPassFumble() {
    PlayResult& r = s_.result;
    r.PassFumbled = 1;
    r.PassFumbleLost = RandInt(0, 999) <= 456 ? 1 : 0;
    LooseBall ball{engine_.RandPlayResult(10, 5), false};
    const int draw = RandInt(0, 999);
    if (draw < 41) {
        ball.touchdown = true;
        ball.yards = 200;
    }
    if ((draw > 50 && draw < 700) || ball.yards < 0) ball.yards = 0;
    return ball;
}

// Moves the ball for whichever side recovered. A return that reaches that side's goal is cut to
// the goal and scores, so defence side 1 recovering at spot 70 with 200 yards returns 30 to spot
// 100.
int GameEngine::CarryPassFumble(PassWork& w, int at, LooseBall ball) {
    PlayResult& r = s_.result;
    const int side = r.PassFumbleLost ? w.d : w.o;
    const int goal = std::max(0, side == 0 ? at : 100 - at);
    if (ball.yards >= goal) {
        ball.touchdown = true;
        ball.yards = goal;
    }
    r.PassFumbleReturnTouchdown = ball.touchdown ? 1 : 0;
    r.PassFumbleReturnYards = ball.yards;
    // A tackler is named only for a positive return that did not score.
    if (ball.yards > 0 && !ball.touchdown) r.PassFumbleReturnTackler = RandInt(0, 10);
    return side == 0 ? at - ball.yards : at + ball.yards;
}

// Interception, completion or incompletion of a thrown ball. Returns true when the play ended
// in a way that allows no foul (touchdown, fumble, interception, safety).
bool GameEngine::PassThrow(PassWork& w) {
    PlayResult& r = s_.result;
    const auto& wf = s_.WeatherFlags;
    // One per-mille draw decides all three outcomes: below the interception limit, inside the
    // completion band, or neither.
    int draw = RandInt(0, 999);
    int weather_percent = kFairWeatherInterception;
    for (const WeatherPercent& weather : kInterceptionWeather) {
        if (wf[weather.weather]) {
            weather_percent = weather.percent;
            break;
        }
    }
    // In fair weather an interception value of 40 gives a limit of 86 * 40 / 100 = 34.
    const int intercepted_below = weather_percent * w.i / 100;
    // A ball thrown away on purpose is never picked off.
    if (draw < intercepted_below && !w.thrown_away) {
        InterceptThrow(w);
        return true;
    }

    // The completion band starts where interceptions end and is a + margin wide.
    int completed_below = intercepted_below + w.a + w.margin;
    const int year = league_.header[CLeagueHeader::Year];
    // Later league years narrow the band by 5 and then by 5 more.
    if (year >= 2006) completed_below -= 5;
    if (year >= 2008) completed_below -= 5;
    for (const WeatherMove& move : kCompletionWeather) {
        if (wf[move.weather] && draw >= completed_below + move.from && draw < completed_below + move.to) {
            r.WeatherRemarks[move.remark] = 1;
            draw += move.shift;
        }
    }
    // A thrown-away ball lands here as an incompletion whatever the draw.
    if (draw >= intercepted_below && draw < completed_below && !w.thrown_away) return CompleteThrow(w);
    PickIncompletionKind(w);
    return false;
}

// The ballhawk picks the ball off where it was caught. The catch may lie behind the offence's goal
// (a return touchdown), past the defence's goal (a touchback), or in the field, where a return is
// drawn.
void GameEngine::InterceptThrow(PassWork& w) {
    PlayResult& r = s_.result;
    const int o = w.o, d = w.d;
    const int fwd = o == 0 ? -1 : 1;  // toward the defence's goal
    r.Intercepted = 1;
    // The ball-hawk whose hands set the chance of the pick is the one who makes it.
    r.Interceptor = w.ballhawk;
    // catch_distance is signed, so a catch behind the line moves toward the offence's own goal.
    const int catch_spot = s_.BallSpot + fwd * w.catch_distance;
    const bool behind_own_goal = o == 0 ? catch_spot > 100 : catch_spot < 0;
    const bool past_goal = o == 0 ? catch_spot < 0 : catch_spot > 100;
    r.PassEndSpot = std::clamp(catch_spot, 0, 100);
    if (behind_own_goal) {
        r.InterceptionReturnTouchdown = 1;
        s_.BallSpot = o == 0 ? 100 : 0;
        return;
    }
    if (past_goal) {
        r.InterceptionTouchback = 1;
        // The touchback puts the ball at the intercepting side's 20.
        s_.BallSpot = d == 0 ? 80 : 20;
        return;
    }
    const int return_draw = RandInt(0, 99);
    // 80% of picks are returned. The tackler is a random offensive slot half the time on a return,
    // otherwise the target.
    const bool returned = return_draw > 19;
    r.InterceptionReturnTackler = RandInt(0, 1) == 1 && returned ? RandInt(0, 10) : r.PassTarget;
    int yards = 0;
    const int dir = d == 0 ? -1 : 1;  // the intercepting side's attack
    // The intercepting side's distance to the goal it attacks.
    const int to_goal = d == 0 ? catch_spot : 100 - catch_spot;
    if (returned) {
        yards = std::max(0, engine_.RandPlayResult(18, 20));
        if (RandInt(0, 79) == 1) {
            // Holding on the return: the ball comes back near the catch, the return stands
            // in the figures, and nothing more is enforced.
            r.PenaltyCode = foul::kHoldingOnTheInterceptionReturn;
            r.PenaltySide = d;
            r.InterceptionReturnYards = yards;
            // After the holding, the ball moves 0..15 yards from the catch toward the intercepting
            // side's goal, never past that goal.
            s_.BallSpot = catch_spot + dir * std::min(RandInt(0, 15), to_goal);
            return;
        }
        const int rating =
            std::clamp(GetSlotPlayerRating(1, r.Interceptor, AttributeField(PuntReturning)), 0, 300);
        // Breakaway odds are 1 in (300 - rating) / 60 + 3: 1 in 3 for a rating of 300 and 1 in 8
        // for 0.
        if (RandInt(0, (300 - rating) / 60 + 2) == 1) yards = 100;
    }
    if (yards >= to_goal) {
        yards = to_goal;
        r.InterceptionReturnTouchdown = 1;
    }
    r.InterceptionReturnYards = yards;
    s_.BallSpot = catch_spot + dir * yards;
}

// A completed pass; true when it ended in a way that allows no foul.
bool GameEngine::CompleteThrow(PassWork& w) {
    PlayResult& r = s_.result;
    const int los = s_.BallSpot;
    const int fwd = w.o == 0 ? -1 : 1;  // toward the defence's goal
    const int own_goal = 100 - YardsToGoal();
    r.PassCompleted = 1;
    const int to_goal = YardsToGoal();
    if (r.PassYards >= to_goal) {
        r.PassTouchdown = 1;
        r.PassYards = to_goal;
        s_.BallSpot = r.PassEndSpot = los + fwd * to_goal;
        return true;
    }
    if (-r.PassYards >= own_goal) {
        r.PassSafety = 1;
        r.PassYards = -own_goal;
        s_.BallSpot = r.PassEndSpot = los + fwd * r.PassYards;
        return true;
    }
    // A held-short catch has no run after it. Otherwise the run is the yards beyond the flight,
    // never negative.
    r.YardsAfterCatch = w.catch_kind == 1 ? 0 : std::max(0, r.PassYards - w.air);
    s_.BallSpot = r.PassEndSpot = los + fwd * r.PassYards;
    // Per-mille fumble chance (300 - rating) / 30 + 6. A rating of 150 gives 11, or 1.1%.
    const bool fumbled = RandInt(0, 999) < (300 - w.target_avoiding_fumbles) / 30 + 6;
    if (fumbled) FumbleAfterCatch(w);
    // Out of bounds 112 times in 1000. RunPassingPlay then skips the runoff.
    r.PassOutOfBounds = RandInt(0, 999) < 112 ? 1 : 0;
    return fumbled;
}

// Draws who recovers after a fumbled catch. A lost ball goes to slots 4..10, or for slot 3 to the
// covering defender on gains of 10 or more and to any slot otherwise. A kept ball goes to slots
// 1..5, or for 6 to any slot on gains under 11 and to the target otherwise.
void GameEngine::FumbleAfterCatch(PassWork& w) {
    PlayResult& r = s_.result;
    LooseBall ball = DrawPassFumble();
    int recoverer;
    if (r.PassFumbleLost) {
        recoverer = RandInt(3, 10);
        if (recoverer == 3) recoverer = r.PassYards >= 10 ? r.PassDefender : RandInt(0, 10);
    } else {
        recoverer = RandInt(1, 6);
        if (recoverer == 6) recoverer = r.PassYards < 11 ? RandInt(0, 10) : r.PassTarget;
        // A kept ball is advanced only by positions 1-5, and not in a half's last two minutes.
        bool advances = recoverer >= 1 && recoverer <= 5;
        if ((s_.Period == 2 || s_.Period >= 4) && s_.ClockMinutes <= 1) advances = false;
        if (!advances) ball = {};
    }
    r.PassFumbleRecoverer = recoverer;
    // The ball moves from the catch spot, which CompleteThrow already stored in BallSpot.
    s_.BallSpot = CarryPassFumble(w, s_.BallSpot, ball);
}

// Why a pass fell incomplete: a draw over weighted reasons, then what the play already showed.
void GameEngine::PickIncompletionKind(PassWork& w) {
    PlayResult& r = s_.result;
    const std::array<int, 6> weights = {
        19 * (370 - w.target_catching) / 10,        // dropped
        28 * (300 - At(w.Q, w.depth)) / 10,         // a bad throw
        23 * (At(w.V, r.PassDefender) + 300) / 10,  // defended
        7 * (At(w.U, r.PassRusher) + 300) / 10,     // blocked at the line
        18 * (At(w.U, r.PassRusher) + 380) / 10,    // hurried
        5 * 100 / 10,                               // fell incomplete
    };
    int total = 0;
    // Negative weights count as zero in both the total and the walk.
    for (int x : weights) total += std::max(0, x);
    const int draw = RandInt(0, total - 1);
    int kind = kFellIncomplete;
    for (int k = 0, before = 0; k < 6; ++k) {
        const int after = before + std::max(0, At(weights, k));
        if (draw >= before && draw < after) {
            kind = k;
            break;
        }
        before = after;
    }
    // What the play already showed overrides the draw, in rising priority: a throw-away, then a
    // defended pass, then a hurry.
    if (w.thrown_away) kind = kBadThrow;
    if (r.PassDefended > 0) kind = kDefendedPass;
    if (r.QuarterbackHurried > 0) kind = kHurriedThrow;
    r.IncompletionKind = kind;
}

namespace {

// The passing play's foul tables, in the order of the roll's blocks.
constexpr FoulEntry kPassOffenceFouls[] = {{foul::kFalseStart, 225},
                                           {foul::kIllegalFormation, 10},
                                           {foul::kOffensiveHolding, 125},
                                           {foul::kIllegalUseOfTheHands, 35},
                                           {foul::kDisconcertingOffensiveSignals, 1},
                                           {foul::kOffensivePassInterference, 23},
                                           {foul::kIllegalMotion, 11},
                                           {foul::kIneligibleReceiverDownfield, 9},
                                           {foul::kIllegalTouchOfForwardPass, 1},
                                           {foul::kIntentionalGrounding, 16},
                                           {foul::kIllegalShift, 11},
                                           {foul::kDelayOfGame, 38},
                                           {foul::kIllegalForwardPass, 4},
                                           {foul::kIllegalSubstitution, 1},
                                           {foul::kTooManyMenOnTheField, 1},
                                           {foul::kIllegalSnap, 3}};
// Defence fouls during the pass, with the relative weight of each code within its block.
constexpr FoulEntry kPassDefenceFouls[] = {{foul::kDefensiveHolding, 29},
                                           {foul::kIllegalContactWithReceiver, 32},
                                           {foul::kDefensivePassInterference, 90},
                                           {foul::kOffsides, 114},
                                           {foul::kIllegalSubstitutionByDefense, 2},
                                           {foul::kTooManyMenOnTheField, 4}};
constexpr FoulEntry kPassOffencePersonalFouls[] = {{foul::kUnsportsmanlikeConduct, 14},
                                                   {foul::kUnnecessaryRoughness, 20},
                                                   {foul::kFaceMask, 4},
                                                   {foul::kIntentionalFaceMask, 6},
                                                   {foul::kTripping, 1},
                                                   {foul::kIllegalChopBlock, 3},
                                                   {foul::kClipping, 3},
                                                   {foul::kContinuousContactToTheHead, 1},
                                                   {foul::kExcessiveCelebration, 1},
                                                   {foul::kUsingObsceneLanguage, 1}};
constexpr FoulEntry kPassDefencePersonalFouls[] = {{foul::kUnsportsmanlikeConduct, 14},
                                                   {foul::kUnnecessaryRoughness, 20},
                                                   {foul::kFaceMask, 7},
                                                   {foul::kIntentionalFaceMask, 8},
                                                   {foul::kTripping, 2},
                                                   {foul::kClipping, 1},
                                                   {foul::kSpearing, 3},
                                                   {foul::kPilingOn, 2},
                                                   {foul::kTacklingReceiverOnUncatchablePass, 1},
                                                   {foul::kExcessiveCelebration, 1}};
constexpr FoulEntry kRoughingThePasser[] = {{foul::kRoughingThePasser, 20}};

// The five tables are built at compile time, in the block order that PassPenaltyRoll passes to
// RollFoul.
constexpr FoulTable kPassOffenceTable = MakeFoulTable(kPassOffenceFouls);
constexpr FoulTable kPassDefenceTable = MakeFoulTable(kPassDefenceFouls);
constexpr FoulTable kRoughingThePasserTable = MakeFoulTable(kRoughingThePasser);
constexpr FoulTable kPassOffencePersonalTable = MakeFoulTable(kPassOffencePersonalFouls);
constexpr FoulTable kPassDefencePersonalTable = MakeFoulTable(kPassDefencePersonalFouls);

}  // namespace

// Rolls at most one foul for a thrown pass. Each team's plan rates set the weight of its blocks,
// RollFoul picks a code from one 0..7999 draw, and a few codes are then thinned or swapped before
// the foul is recorded.
void GameEngine::PassPenaltyRoll(PassWork& w) {
    PlayResult& r = s_.result;
    const TeamPlanRecord& op = PlanOf(w.o);
    const TeamPlanRecord& dp = PlanOf(w.d);
    // A plan value of 50 gives a block rate of 30 + 20 = 50.
    auto rate = [](int v) { return 30 + static_cast<int>(0.4 * v); };
    const int offence_rate = rate(op[TeamPlanRecord::OffensivePenaltyRate]);
    const int offence_personal = rate(op[TeamPlanRecord::FoulRate]);
    const int defence_rate = rate(dp[TeamPlanRecord::DefensivePenaltyRate]);
    const int defence_personal = rate(dp[TeamPlanRecord::FoulRate]);
    (void)engine_.RandCentred(0, 8);
    // Drawn on every pass, whether or not grounding is called.
    const int grounding_yards = engine_.RandCentred(1, 17);
    const int draw = RandInt(0, 7999);
    // Roughing the passer uses the defence's personal-foul rate in its own block.
    const FoulBlock blocks[] = {{kPassOffenceTable, offence_rate, w.o},
                                {kPassDefenceTable, defence_rate, w.d},
                                {kRoughingThePasserTable, defence_personal, w.d},
                                {kPassOffencePersonalTable, offence_personal, w.o},
                                {kPassDefencePersonalTable, defence_personal, w.d}};
    constexpr int kOffencePersonalBlock = 3, kDefencePersonalBlock = 4;
    const FoulPick pick = RollFoul(draw, blocks);
    int code = pick.code;
    // When no code came out and the draw sits exactly at the first block's end, a draw with
    // remainder 1 mod 13 gives the planned loose-ball play and any other gives an illegal snap.
    if (!code && draw == pick.first_end)
        code = draw % 13 == 1 ? foul::kPlannedLooseBallPlay : foul::kIllegalSnap;
    // Disconcerting signals stand 1 time in 8. Otherwise the foul becomes offensive encroachment.
    if (code == foul::kDisconcertingOffensiveSignals)
        code = RandInt(0, 7) == 1 ? foul::kDisconcertingOffensiveSignals : foul::kOffensiveEncroachment;
    // Offensive celebration stands 1 time in 10 and the defence's 1 time in 9. Obscene language
    // stands 1 time in 5, otherwise it becomes hurdling.
    if (pick.block == kOffencePersonalBlock && code == foul::kExcessiveCelebration && RandInt(0, 9) != 1)
        code = foul::kNone;
    if (pick.block == kOffencePersonalBlock && code == foul::kUsingObsceneLanguage)
        code = RandInt(0, 4) == 1 ? foul::kUsingObsceneLanguage : foul::kHurdlingAnOpponent;
    if (pick.block == kDefencePersonalBlock && code == foul::kExcessiveCelebration && RandInt(0, 8) != 1)
        code = foul::kNone;
    if (!code) return;

    r.PenaltyCode = code;
    r.PenaltySide = pick.side;
    const int back = w.o == 0 ? 1 : -1;
    // back points toward the offence's own goal. Grounding moves the penalty spot back by the
    // drawn yards, and pass interference moves it forward by the pass's yards.
    if (code == foul::kIntentionalGrounding) r.PenaltySpot = r.PenaltySpot + back * grounding_yards;
    if (code == foul::kDefensivePassInterference) r.PenaltySpot = r.PenaltySpot - back * r.PassYards;
}

// Resolves one passing play into s_.result and the ball spot, without clock, text or statistics.
// Sacks, scrambles, interceptions, fumbles, touchdowns and safeties return before the foul roll,
// so only other thrown passes can draw a foul.
void GameEngine::ResolvePass() {
    // Starts from an empty result, since each outcome step only sets its own fields.
    s_.result = PlayResult{};
    PlayResult& r = s_.result;
    const int los = s_.BallSpot;
    // Penalty and end spots start at the line of scrimmage so later steps can move them from
    // there.
    r.PenaltySpot = los;
    r.PassEndSpot = los;
    PassWork w;
    w.o = s_.Possession;
    w.d = 1 - w.o;
    w.depth = std::clamp(s_.PlayKind, 0, kPassKinds - 1);
    PassSetUp(w);
    PassDepthParameters(w);
    PassDuels(w);
    if (PassSackOrScramble(w)) return;
    const bool ended = PassThrow(w);
    if (ended || r.PassTouchdown || r.PassSafety) return;
    PassPenaltyRoll(w);
    // A foul that replaces the play puts the ball back at the line of scrimmage for its
    // enforcement.
    if (r.PenaltyCode && ReplacesPlay(ClassifyPlay(r.PenaltyCode))) s_.BallSpot = los;
}

// --- RunPassingPlay ------------------------------------------------------------------------------

namespace {

// A foul that stands as a foul (the holding on an interception return is left in the figures).
bool PassFoul(const PlayResult& r) {
    // The holding on an interception return counts as no foul here, since InterceptThrow already
    // placed the ball for it.
    return r.PenaltyCode != foul::kNone && r.PenaltyCode != foul::kHoldingOnTheInterceptionReturn;
}

}  // namespace

void GameEngine::AppendTargetName(std::string& out) const {
    // Writes nothing when the target's slot lies outside the game roster.
    const int slot = UnitSlot(0, s_.result.PassTarget);
    if (slot < 0 || slot >= kGameSlots) return;
    AppendInt(out, s_.players[static_cast<std::size_t>(slot)][GamePlayer::Uniform]);
    out += ' ';
    out += last_names_[static_cast<std::size_t>(slot)].data();
}

void GameEngine::ScreenCopyOfLog() {
    // Copies the sentence that follows the log's play header into the play text. Callers add the
    // parts meant only for the log after calling this.
    if (log_line_.size() > play_header_size_)
        play_text_.append(log_line_, play_header_size_, std::string::npos);
}

void GameEngine::WriteLogLine() {
    LogText(log_line_);
    log_line_.clear();
}

// Adds the tackle sentence, with any assist, to both the log and the play text.
void GameEngine::AppendTackledBy(int defender) {
    const PlayResult& r = s_.result;
    log_line_ += " Tackled by ";
    play_text_ += "Tackled by ";
    AppendUnitRef(log_line_, 1, defender);
    AppendUnitRef(play_text_, 1, defender);
    if (r.PassTackleAssisted) {
        log_line_ += ", assisted by ";
        play_text_ += ", assisted by ";
        AppendUnitRef(log_line_, 1, r.PassAssistTackler);
        AppendUnitRef(play_text_, 1, r.PassAssistTackler);
    }
    log_line_ += ".\r\n";
    play_text_ += ".\r\n";
}

// Writes the sack line, credits a safety's two points to the rusher, and writes the line naming
// the beaten blocker. A hurry turns that line into a livelier sentence in the play text. Progress
// is the fumble return less the sack's loss.
void GameEngine::NarrateSack(int& progress) {
    PlayResult& r = s_.result;
    const auto& wr = r.WeatherRemarks;
    progress = r.PassFumbleReturnYards - r.SackYards;
    AppendUnitRef(log_line_, 0, 0);
    log_line_ += " sacked by ";
    AppendUnitRef(log_line_, 1, r.PassRusher);
    if (r.SackShared) {
        log_line_ += " and ";
        AppendUnitRef(log_line_, 1, r.SecondRusher);
    }
    log_line_ += " for a loss of ";
    AppendYards(log_line_, r.SackYards);
    if (r.PassSafety) {
        log_line_ += " and a safety.\r\n";
        UnitPlayer(1, r.PassRusher)[GamePlayer::Points] += 2;
        s_.DriveResult = DriveSafety;
    } else {
        log_line_ += ".\r\n";
    }
    // Drive yardage loses the sack yards here, so the statistics pass does not take them off
    // again.
    s_.DriveYards -= r.SackYards;
    ScreenCopyOfLog();
    WriteLogLine();
    log_line_ = "Sack allowed by ";
    AppendUnitRef(log_line_, 0, r.BeatenPassBlocker);
    log_line_ += ".\r\n";
    if (r.QuarterbackHurried == 0) {
        play_text_ += log_line_;
    } else {
        const bool great = r.QuarterbackHurried == 2;
        // Both verb arrays share one pick, so " flying to the ground" only ever follows " sent ".
        static constexpr const char* kVerb1[] = {" ran right past ", " bowled over ", " simply ran through ",
                                                 " put a nice spin move on "};
        static constexpr const char* kVerb2[] = {" simply blew past ", " sent ", " absolutely crushed ",
                                                 " made an incredible move on "};
        const int pick = RandInt(0, 3);
        play_text_ += UnitLastName(1, r.PassRusher);
        play_text_ += great ? kVerb2[pick] : kVerb1[pick];
        AppendUnitRef(play_text_, 0, r.BeatenPassBlocker);
        if (great && pick == 1) play_text_ += " flying to the ground";
        play_text_ += ".\r\n";
    }
    WriteLogLine();
    if (wr[RemarkFamiliarity] == 1) play_text_ += "The defense looked very well prepared for that play.\r\n";
    if (wr[RemarkFamiliarity] == 2)
        play_text_ += "The defense looked extremely well prepared for that play.\r\n";
}

// Writes the scramble line, credits a safety's points to the covering defender, and ends the drive
// on a safety or touchdown. Progress includes any fumble return.
void GameEngine::NarrateScramble(int& progress) {
    PlayResult& r = s_.result;
    progress = r.PassFumbleReturnYards + r.ScrambleYards;
    const int yards = r.ScrambleYards;
    AppendUnitRef(log_line_, 0, 0);
    // A loss always reads as a draw play, and a gain does half the time.
    log_line_ += yards < 0 || RandInt(0, 99) > 49 ? " ran a draw for " : " scrambled for ";
    AppendYards(log_line_, yards);
    s_.DriveYards += yards;
    if (r.PassSafety) {
        log_line_ += " and a safety";
        UnitPlayer(1, r.PassDefender)[GamePlayer::Points] += 2;
        s_.DriveResult = DriveSafety;
    } else if (r.PassTouchdown) {
        log_line_ += " and a touchdown";
        s_.DriveResult = DriveTouchdown;
    } else {
        log_line_ += ".";
    }
    // The play text takes the sentence before the tackle clause. AppendTackledBy then adds that
    // clause to both texts.
    ScreenCopyOfLog();
    play_text_ += "\r\n";
    if (r.PassTouchdown)
        log_line_ += ".\r\n";
    else
        AppendTackledBy(r.PassDefender);
    WriteLogLine();
}

// Writes the incompletion by reason, then adds a line for blocked or hurried throws and for a
// defended pass, plus any weather or familiarity remark. Progress is zero.
void GameEngine::NarrateIncompletion(int& progress) {
    PlayResult& r = s_.result;
    const auto& wr = r.WeatherRemarks;
    progress = 0;
    AppendUnitRef(log_line_, 0, 0);
    switch (r.IncompletionKind) {
        case kDropped:
            log_line_ += " pass was dropped by ";
            break;
        case kBadThrow:
            if (r.ThrownAwayNearGoal)
                log_line_ += " pass was thrown quickly to avoid the safety, intended for ";
            else if (RandInt(0, 1) == 1)
                log_line_ += " pass was underthrown, intended for ";
            else
                log_line_ += " pass was overthrown, intended for ";
            break;
        case kBlockedAtLine:
            log_line_ += " pass was blocked at the line, intended for ";
            break;
        default:
            log_line_ += " pass fell incomplete, intended for ";
            break;
    }
    AppendTargetName(log_line_);
    log_line_ += ".\r\n";
    ScreenCopyOfLog();
    WriteLogLine();
    const int kind = r.IncompletionKind;
    if (kind == kBlockedAtLine || kind == kHurriedThrow) {
        AppendUnitRef(log_line_, 1, r.PassRusher);
        log_line_ += kind == kBlockedAtLine ? " blocked the pass.\r\n"
                                            : " hurried the quarterback into a bad throw.\r\n";
        // Only a hurry raised in the duel gets the livelier sentence. A blocked pass or a hurry
        // from the weighted draw uses the log's sentence.
        if (kind == kBlockedAtLine || r.QuarterbackHurried == 0) {
            play_text_ += log_line_;
        } else {
            const bool great = r.QuarterbackHurried == 2;
            static constexpr const char* kVerb1[] = {" ran right over ", " raced past ",
                                                     " drove right through ",
                                                     " made a good fake to get past "};
            static constexpr const char* kVerb2[] = {" simply tossed ", " uprooted and discarded ", " drove ",
                                                     " executed a terrific move to go by "};
            const int pick = RandInt(0, 3);
            AppendUnitRef(play_text_, 1, r.PassRusher);
            play_text_ += great ? kVerb2[pick] : kVerb1[pick];
            AppendUnitRef(play_text_, 0, r.BeatenPassBlocker);
            // Each suffix belongs to the verb at the same pick in kVerb2.
            if (great && pick == 0) play_text_ += " to the side";
            if (great && pick == 2) play_text_ += " into the ground";
            play_text_ += " and hurried the quarterback.\r\n";
        }
        WriteLogLine();
    }
    if (kind == kDefendedPass) {
        AppendUnitRef(log_line_, 1, r.PassDefender);
        log_line_ += " defended the pass.\r\n";
        WriteLogLine();
        AppendUnitRef(play_text_, 1, r.PassDefender);
        static constexpr const char* kLevel1[] = {
            " batted the ball away.\r\n", " was in position to stop the play.\r\n",
            " simply beat the receiver to the ball.\r\n", " knocked the ball out of his grasp.\r\n"};
        static constexpr const char* kLevel2[] = {" defended the play with ease.\r\n",
                                                  " simply crushed the receiver as the ball arrived.\r\n",
                                                  " was in terrific position throughout the play.\r\n",
                                                  " had the receiver beaten right from scrimmage.\r\n"};
        // A pass can be marked defended by the weighted draw with no duel won. It then gets the
        // plain sentence.
        if (r.PassDefended == 0)
            play_text_ += " defended the pass.\r\n";
        else
            play_text_ += (r.PassDefended == 2 ? kLevel2 : kLevel1)[RandInt(0, 3)];
    }
    if (wr[RemarkStorm]) play_text_ += "The throw appeared to be altered significantly by the wind.\r\n";
    if (wr[RemarkSnow]) play_text_ += "Snow is making the ball difficult for the quarterback to grip.\r\n";
    if (wr[RemarkFamiliarity] == 1) play_text_ += "The defense looked very familiar with that play.\r\n";
}

// Ends the drive as an interception and writes where the ball was picked off. Unless it was a
// touchback, it also writes the return, naming the offensive tackler when the return did not
// score.
void GameEngine::NarrateInterception(int& progress) {
    PlayResult& r = s_.result;
    progress = 0;
    s_.DriveResult = DriveInterception;
    AppendUnitRef(log_line_, 0, 0);
    log_line_ += " pass was intercepted by ";
    AppendUnitRef(log_line_, 1, r.Interceptor);
    if (r.InterceptionTouchback) {
        log_line_ += " in the end zone. Touchback";
    } else {
        log_line_ += " at the ";
        FormatYardLine(log_line_, r.PassEndSpot);
    }
    log_line_ += ".\r\n";
    ScreenCopyOfLog();
    WriteLogLine();
    if (!r.InterceptionTouchback) {
        log_line_ = "The interception was returned ";
        AppendYards(log_line_, r.InterceptionReturnYards);
        if (r.InterceptionReturnTouchdown) {
            log_line_ += " for a touchdown!\r\n";
        } else {
            log_line_ += ". Tackled by ";
            AppendUnitRef(log_line_, 0, r.InterceptionReturnTackler);
            log_line_ += ".\r\n";
        }
        play_text_ += log_line_;
        WriteLogLine();
    }
}

// Writes the completion and its tackle, then adds lines for over the middle, yards after the
// catch, heat or cold, and a receiver's duel win. Progress is the pass's yards.
void GameEngine::NarrateCompletion(int& progress) {
    PlayResult& r = s_.result;
    const auto& wr = r.WeatherRemarks;
    progress = r.PassYards;
    const int yards = r.PassYards;
    AppendUnitRef(log_line_, 0, 0);
    log_line_ += " pass completed to ";
    AppendTargetName(log_line_);
    log_line_ += " for ";
    AppendYards(log_line_, yards);
    // Copied before " (OOB)" and the end of the line, so those appear only in the log.
    ScreenCopyOfLog();
    s_.DriveYards += yards;
    if (r.PassTouchdown) {
        log_line_ += " and a touchdown!\r\n";
        play_text_ += " and a touchdown!\r\n";
        s_.DriveResult = DriveTouchdown;
    } else {
        // The out-of-bounds mark is shown even when a fumble follows.
        if (r.PassOutOfBounds) log_line_ += " (OOB)";
        log_line_ += ".";
        play_text_ += ".\r\n";
        AppendTackledBy(r.PassDefender);
    }
    if (r.OverTheMiddle) {
        static constexpr const char* kMiddle[] = {
            "The receiver made his way through serious traffic for that catch.\r\n",
            "The receiver caught that ball right in the midst of the defense.\r\n",
            "The receiver ran his route right over the middle of the field.\r\n",
            "The receiver risked taking quite a hit in order to convert the play.\r\n"};
        play_text_ += kMiddle[RandInt(0, 3)];
    }
    if (r.YardsAfterCatch > 0) {
        play_text_ += "The receiver gained ";
        AppendInt(play_text_, r.YardsAfterCatch);
        play_text_ += " yards after the catch.\r\n";
    }
    if (wr[RemarkHot]) play_text_ += "The defender appeared to tire in the intense heat.\r\n";
    if (wr[RemarkCold]) play_text_ += "The defender appeared sluggish on this cold and crisp field.\r\n";
    WriteLogLine();
    if (r.ReceiverBeatDefender > 0) {
        struct Sentence {
            const char* before;
            const char* after;
        };
        static constexpr Sentence kLevel1[] = {
            {"The receiver made ", " look bad on the play\r\n"},
            {"The receiver simply beat ", " to the ball.\r\n"},
            {"The receiver put a nice move on ", ".\r\n"},
            {"The receiver sped past ", " at the line of scrimmage.\r\n"},
            {"The receiver grabbed the ball from ", " to make the catch.\r\n"}};
        static constexpr Sentence kLevel2[] = {
            {"The receiver made ", " look quite foolish on the field\r\n"},
            {"The receiver was just too good for ", " on that play.\r\n"},
            {"The receiver left ", " standing in his tracks.\r\n"},
            {"The receiver made a beautiful fake on ", " to get to the ball.\r\n"}};
        const Sentence& sentence =
            r.ReceiverBeatDefender == 2 ? kLevel2[RandInt(0, 3)] : kLevel1[RandInt(0, 4)];
        play_text_ += sentence.before;
        // Interceptor here holds the ballhawk whom PassDuels named as beaten.
        AppendUnitRef(play_text_, 1, r.Interceptor);
        play_text_ += sentence.after;
    }
}

// Writes the fumble and recovery and sets the drive result. Progress is set only for a fumbled
// catch, because sacks and scrambles already folded the return into it. A lost ball makes it zero.
void GameEngine::NarrateFumble(int& progress) {
    PlayResult& r = s_.result;
    const auto& wr = r.WeatherRemarks;
    if (!r.Sacked && !r.Scrambled) progress = r.PassFumbleLost ? 0 : r.PassFumbleReturnYards + r.PassYards;
    if (r.PassFumbleLost) {
        s_.DriveResult = DriveFumble;
    } else {
        // Only a kept ball's return counts toward the drive.
        s_.DriveYards += r.PassFumbleReturnYards;
        if (r.PassFumbleReturnTouchdown) s_.DriveResult = DriveTouchdown;
    }
    log_line_ = "Ball was fumbled and recovered by ";
    AppendUnitRef(log_line_, r.PassFumbleLost ? 1 : 0, r.PassFumbleRecoverer);
    log_line_ += " for ";
    AppendYards(log_line_, r.PassFumbleReturnYards);
    if (r.PassFumbleReturnTouchdown) {
        log_line_ += " and a touchdown!";
    } else {
        log_line_ += " to the ";
        FormatYardLine(log_line_, s_.BallSpot);
        log_line_ += ".";
    }
    log_line_ += "\r\n";
    play_text_ += log_line_;
    WriteLogLine();
    if (wr[RemarkRain] || wr[RemarkSnow] || wr[RemarkStorm])
        play_text_ += "The weather has certainly created a very slippery ball today.\r\n";
}

// Writes the play's text in order: the sack, scramble or incompletion, then any double-coverage
// line, then the interception, completion and fumble, each of which may reset progress.
void GameEngine::PassNarration(int& progress) {
    PlayResult& r = s_.result;
    const bool foul = PassFoul(r);
    if (r.Sacked) {
        NarrateSack(progress);
    } else if (r.Scrambled) {
        NarrateScramble(progress);
    } else if (!r.PassCompleted && !r.Intercepted) {
        NarrateIncompletion(progress);
    }
    // The double-coverage line appears only for thrown passes without a foul that stands.
    if (!foul && !r.Scrambled && !r.Sacked) {
        if (r.DoubleCoverageRead == 1 || r.DoubleCoverageRead == 2)
            play_text_ += "The quarterback threw into double coverage.\r\n";
        if (r.DoubleCoverageRead == 3)
            play_text_ += "The quarterback threw away from the double coverage.\r\n";
    }
    if (r.Intercepted) NarrateInterception(progress);
    if (r.PassCompleted) NarrateCompletion(progress);
    if (r.PassFumbled) NarrateFumble(progress);
}

namespace {

// One play credit per play at most: the first player named gets it.
void GiveCredit(GamePlayer& p, bool& credited) {
    ++p[GamePlayer::PlayCredit];
    credited = true;
}

}  // namespace

// Updates the offence's team totals. A scramble counts as a rush, and a sack counts both as a sack
// and as a rush for lost yards. A third down converts when progress reaches the distance and the
// ball was not lost.
void GameEngine::PassTeamStatistics(int progress) {
    PlayResult& r = s_.result;
    const int o = s_.Possession, d = 1 - o;
    auto& team = s_.TeamGameTotals[o];
    if (r.Scrambled) {
        ++team[TotalRushes];
        team[NetRushingYards] += r.ScrambleYards;
        team[GrossRushingYards] += r.ScrambleYards;
    }
    if (s_.Down == 3) {
        ++team[ThirdDownAttempts];
        if (progress >= s_.ToGo && !r.PassFumbleLost) ++team[ThirdDownConversions];
    }
    if (r.PassTouchdown) ++team[TotalTouchdowns];
    if (r.PassFumbled) {
        ++team[TotalFumbles];
        if (r.PassFumbleLost) {
            ++team[TotalFumblesLost];
            // A lost fumble returned for a score adds a touchdown to the defence's totals.
            if (r.PassFumbleReturnTouchdown) ++s_.TeamGameTotals[d][TotalTouchdowns];
        } else if (r.PassFumbleReturnTouchdown) {
            ++team[TotalTouchdowns];
        }
    }
    if (r.Sacked) {
        ++team[TotalSacked];
        team[TotalSackYards] += r.SackYards;
        ++team[TotalRushes];
        team[NetRushingYards] -= r.SackYards;
    }
    const bool thrown = !r.Scrambled && !r.Sacked;
    if (thrown) {
        ++team[TotalPassAttempts];
        if (r.PassCompleted) {
            ++team[TotalCompletions];
            team[PassingYards] += r.PassYards;
        }
        if (r.Intercepted) ++team[TotalInterceptions];
    }
}

// Records a thrown pass for the quarterback, target, covering defender and rusher, and may hand
// out the play credit. Every slot on the field gets a pass play.
void GameEngine::CreditThrow(int progress, bool& credited) {
    PlayResult& r = s_.result;
    const int o = s_.Possession;
    const bool third_or_fourth = s_.Down >= 3;
    const auto side = static_cast<std::size_t>(o);
    GamePlayer& qb = UnitPlayer(0, 0);
    GamePlayer& defender = UnitPlayer(1, r.PassDefender);
    GamePlayer& rusher = UnitPlayer(1, r.PassRusher);
    GamePlayer& receiver = UnitPlayer(0, r.PassTarget);
    // The breakdown row is the pass kind, clamped the same way ResolvePass clamps depth.
    const auto depth = static_cast<std::size_t>(std::clamp(s_.PlayKind, 0, kPassKinds - 1));
    auto& breakdown = s_.PassingBreakdown[side][depth];
    ++qb[GamePlayer::PassAttempts];
    ++receiver[GamePlayer::TimesTargeted];
    ++breakdown[0];
    for (int32_t slot : s_.OnField)
        if (slot >= 0 && slot < kGameSlots)
            ++s_.players[static_cast<std::size_t>(slot)][GamePlayer::PassPlaysOnField];
    if (r.PassCompleted) {
        const int yards = r.PassYards;
        // The credit is given on a third- or fourth-down conversion (2 in 3), a defended pass (1
        // in 3), a gain over 11 (2 in 7), or always on a touchdown.
        if (!credited && ((third_or_fourth && progress >= s_.ToGo && RandInt(0, 2) < 2) ||
                          (r.PassDefended > 0 && RandInt(0, 2) == 1) || (yards > 11 && RandInt(0, 6) < 2) ||
                          r.PassTouchdown)) {
            // Without a touchdown the beaten blocker takes the credit 1 time in 26. Otherwise an
            // undefended pass goes to the quarterback 2 times in 3, provided the run after the
            // catch was under 10 or a further 1-in-3 draw allows it. All other cases credit the
            // receiver.
            if (!r.PassTouchdown && RandInt(0, 25) == 1)
                GiveCredit(UnitPlayer(0, r.BeatenPassBlocker), credited);
            else if (r.PassDefended == 0 && RandInt(0, 2) != 1 &&
                     (r.YardsAfterCatch < 10 || RandInt(0, 2) > 1))
                GiveCredit(qb, credited);
            else
                GiveCredit(receiver, credited);
        }
        ++breakdown[1];
        breakdown[2] += yards;
        ++defender[GamePlayer::CompletionsAllowed];
        ++qb[GamePlayer::PassCompletions];
        qb[GamePlayer::PassYards] += yards;
        // The first completion always sets the longest, even a loss.
        if (qb[GamePlayer::PassCompletions] == 1 || yards > qb[GamePlayer::PassLongest])
            qb[GamePlayer::PassLongest] = yards;
        ++receiver[GamePlayer::Receptions];
        receiver[GamePlayer::ReceivingYards] += yards;
        receiver[GamePlayer::YardsAfterCatch] += r.YardsAfterCatch;
        if (receiver[GamePlayer::Receptions] == 1 || yards > receiver[GamePlayer::LongestReception])
            receiver[GamePlayer::LongestReception] = yards;
        if (r.PassTouchdown) {
            ++qb[GamePlayer::PassTouchdowns];
            ++receiver[GamePlayer::ReceivingTouchdowns];
            receiver[GamePlayer::Points] += 6;
        }
        if (r.PassFumbled) ++receiver[GamePlayer::Fumbles];
        if (yards < 0) ++defender[GamePlayer::TacklesForLoss];
    } else if (!r.Intercepted) {
        switch (r.IncompletionKind) {
            case kDropped:
                ++receiver[GamePlayer::Drops];
                ++qb[GamePlayer::Drops];
                break;
            case kBadThrow:
                ++qb[GamePlayer::YardsAfterCatch];
                break;
            case kDefendedPass:
                ++defender[GamePlayer::PassesDefended];
                ++qb[GamePlayer::PassesDefended];
                if (!credited && (RandInt(0, 3) < 2 || (r.ReceiverBeatDefender > 0 && RandInt(0, 2) < 2)))
                    GiveCredit(defender, credited);
                break;
            case kBlockedAtLine:
                ++rusher[GamePlayer::PassesBlocked];
                ++qb[GamePlayer::PassesBlocked];
                if (!credited && (RandInt(0, 4) < 2 || (r.QuarterbackHurried > 0 && RandInt(0, 2) < 2)))
                    GiveCredit(rusher, credited);
                break;
            case kHurriedThrow:
                ++rusher[GamePlayer::Hurries];
                ++qb[GamePlayer::Hurries];
                if (!credited && RandInt(0, 4) <= 1) GiveCredit(rusher, credited);
                break;
            default:
                break;
        }
        // On third and fourth down an incompletion may credit the defender held in Interceptor, 1
        // time in 3.
        if (!credited && third_or_fourth && RandInt(0, 2) == 1)
            GiveCredit(UnitPlayer(1, r.Interceptor), credited);
    }
    if (r.Intercepted) ++qb[GamePlayer::InterceptionsThrown];
}

// Records team totals, then scramble and sack figures, the throw, fumbles, tackles and
// interceptions, giving at most one play credit. progress is the value PassNarration computed.
void GameEngine::PassStatistics(int progress) {
    PlayResult& r = s_.result;
    const int o = s_.Possession;
    const bool third_or_fourth = s_.Down >= 3;
    const bool foul = PassFoul(r);
    PassTeamStatistics(progress);
    const bool thrown = !r.Scrambled && !r.Sacked;
    bool credited = false;
    auto credit = [&credited](GamePlayer& p) { GiveCredit(p, credited); };
    GamePlayer& qb = UnitPlayer(0, 0);
    GamePlayer& defender = UnitPlayer(1, r.PassDefender);
    GamePlayer& rusher = UnitPlayer(1, r.PassRusher);
    const auto side = static_cast<std::size_t>(o);
    if (r.Scrambled) {
        const int yards = r.ScrambleYards;
        // Scrambles go into rushing breakdown row 3 and sacks into the kneel row.
        auto& pair = s_.RushingBreakdown[side][3];
        ++pair[0];
        pair[1] += yards;
        if ((yards > 7 && RandInt(0, 4) == 1) || (third_or_fourth && yards >= s_.ToGo && RandInt(0, 7) < 2) ||
            r.PassTouchdown)
            credit(qb);
        ++qb[GamePlayer::Carries];
        qb[GamePlayer::RushYards] += yards;
        if (qb[GamePlayer::Carries] == 1 || yards > qb[GamePlayer::LongestRun])
            qb[GamePlayer::LongestRun] = yards;
        if (r.PassTouchdown) {
            ++qb[GamePlayer::RushTouchdowns];
            qb[GamePlayer::Points] += 6;
        }
        if (r.PassFumbled) ++qb[GamePlayer::Fumbles];
        if (yards < 1) ++qb[GamePlayer::RunsNoGain];
        if (yards < 0) ++defender[GamePlayer::TacklesForLoss];
    }
    if (r.Sacked) {
        const int hurried = r.QuarterbackHurried;
        // A sack earns the credit on third or fourth down (2 in 3), and on a hurry or a strong
        // hurry (1 in 2 each), or otherwise 1 in 9. The second rusher takes it 1 in 3 only for a
        // shared sack without a hurry.
        if (!credited && ((third_or_fourth && RandInt(0, 2) < 2) || (hurried > 0 && RandInt(0, 1) == 1) ||
                          (hurried > 1 && RandInt(0, 1) == 1) || RandInt(0, 8) == 1)) {
            if (RandInt(0, 2) == 1 && r.SackShared && hurried == 0)
                credit(UnitPlayer(1, r.SecondRusher));
            else
                credit(rusher);
        }
        auto& pair = s_.RushingBreakdown[side][kKneelRow];
        ++pair[0];
        pair[1] -= r.SackYards;
        ++UnitPlayer(0, r.BeatenPassBlocker)[GamePlayer::SacksAllowed];
        ++qb[GamePlayer::TimesSacked];
        qb[GamePlayer::SackYardsLost] += r.SackYards;
        ++qb[GamePlayer::Carries];
        qb[GamePlayer::RushYards] -= r.SackYards;
        if (r.PassFumbled) ++qb[GamePlayer::Fumbles];
        if (r.SackShared) {
            // A shared sack is half a sack each, counted in tenths, and the second rusher also
            // gets an assisted tackle.
            rusher[GamePlayer::SacksTenths] += 5;
            GamePlayer& second = UnitPlayer(1, r.SecondRusher);
            second[GamePlayer::SacksTenths] += 5;
            ++second[GamePlayer::AssistedTackles];
        } else {
            rusher[GamePlayer::SacksTenths] += 10;
        }
        ++rusher[GamePlayer::TacklesForLoss];
        ++rusher[GamePlayer::Tackles];
    }
    if (thrown) CreditThrow(progress, credited);
    if (r.PassFumbled) {
        ++defender[GamePlayer::ForcedFumbles];
        if (!credited && RandInt(0, 1) == 1) credit(defender);
        const int unit = r.PassFumbleLost ? 1 : 0;
        GamePlayer& rec = UnitPlayer(unit, r.PassFumbleRecoverer);
        ++rec[GamePlayer::FumblesRecovered];
        if (!credited) credit(rec);
        if (r.PassFumbleReturnTouchdown) {
            ++rec[GamePlayer::FumbleReturnTouchdowns];
            rec[GamePlayer::Points] += 6;
        } else if (r.PassFumbleReturnYards > 0) {
            ++UnitPlayer(1 - unit, r.PassFumbleReturnTackler)[GamePlayer::Tackles];
        }
        // A lost fumble flags the change of possession.
        if (r.PassFumbleLost) s_.PossessionChange = 2;
    }
    // The covering defender gets the tackle only for a clean completion or scramble: no fumble,
    // score, pick or foul.
    if ((r.PassCompleted || r.Scrambled) && !r.PassFumbled && !r.Sacked && !r.PassTouchdown &&
        !r.Intercepted && !foul) {
        ++defender[GamePlayer::Tackles];
        if (r.PassTackleAssisted) ++UnitPlayer(1, r.PassAssistTackler)[GamePlayer::AssistedTackles];
    }
    if (r.Intercepted) {
        GamePlayer& picker = UnitPlayer(1, r.Interceptor);
        ++picker[GamePlayer::Interceptions];
        if (!credited) credit(picker);
        picker[GamePlayer::InterceptionReturnYards] += r.InterceptionReturnYards;
        if (r.InterceptionReturnTouchdown) {
            ++picker[GamePlayer::InterceptionReturnTouchdowns];
            picker[GamePlayer::Points] += 6;
        } else if (!r.InterceptionTouchback) {
            ++UnitPlayer(0, r.InterceptionReturnTackler)[GamePlayer::Tackles];
        }
    }
}

// Sometimes queues a scoreboard line about the quarterback, rusher or receiver. It is tried 3
// times in 8, and always for gains over 20 and for sacks. Each line sets ScoreboardPending before
// its words are built.
void GameEngine::PassScoreboard() {
    const PlayResult& r = s_.result;
    const int o = s_.Possession, d = 1 - o;
    const int yards = r.PassCompleted ? r.PassYards : (r.Scrambled ? r.ScrambleYards : 0);
    if (!(RandInt(0, 7) < 3 || yards > 20 || r.Sacked)) return;
    // A game nobody reads makes the same draws and keeps the line pending, without its words.
    const GamePlayer& qb = UnitPlayer(0, 0);
    auto abbr = [this](int side) -> const std::string& {
        return setup_.abbreviations[static_cast<std::size_t>(side)];
    };
    auto quarterback_line = [&] {
        s_.ScoreboardPending = 1;
        if (!text_on_) return;
        scoreboard_name_ = UnitLastName(0, 0);
        scoreboard_figures_ = ",";
        scoreboard_figures_ += abbr(o);
        scoreboard_figures_ += ',';
        AppendInt(scoreboard_figures_, qb[GamePlayer::PassCompletions]);
        scoreboard_figures_ += '-';
        AppendInt(scoreboard_figures_, qb[GamePlayer::PassAttempts]);
        scoreboard_figures_ += ',';
        AppendInt(scoreboard_figures_, qb[GamePlayer::PassYards]);
        scoreboard_figures_ += " yds";
    };
    if (r.Sacked) {
        // After a sack the rusher's line is chosen 3 times in 5 and the quarterback's otherwise.
        // The draw comes before the text check so it is made either way.
        const bool rusher_line = RandInt(0, 4) > 1;
        s_.ScoreboardPending = 1;
        if (!text_on_) return;
        if (rusher_line) {
            const GamePlayer& rusher = UnitPlayer(1, r.PassRusher);
            scoreboard_name_ = UnitLastName(1, r.PassRusher);
            scoreboard_figures_ = ",";
            scoreboard_figures_ += abbr(d);
            scoreboard_figures_ += ", ";
            // Sacks are kept in tenths and shown as whole.tenths, so 15 reads as 1.5.
            AppendInt(scoreboard_figures_, rusher[GamePlayer::SacksTenths] / 10);
            scoreboard_figures_ += '.';
            AppendInt(scoreboard_figures_, rusher[GamePlayer::SacksTenths] % 10);
            scoreboard_figures_ += " sck,";
            AppendInt(scoreboard_figures_, rusher[GamePlayer::TacklesForLoss]);
            scoreboard_figures_ += " tfl";
        } else {
            scoreboard_name_ = UnitLastName(0, 0);
            scoreboard_figures_ = ",";
            scoreboard_figures_ += abbr(o);
            scoreboard_figures_ += ',';
            AppendInt(scoreboard_figures_, qb[GamePlayer::TimesSacked]);
            scoreboard_figures_ += "skd,";
            AppendInt(scoreboard_figures_, qb[GamePlayer::SackYardsLost]);
            scoreboard_figures_ += " yds";
        }
        return;
    }
    if (!r.PassCompleted) {
        if (RandInt(0, 8) < 2) quarterback_line();
        return;
    }
    if (RandInt(0, 6) > 3) {
        s_.ScoreboardPending = 1;
        if (!text_on_) return;
        const GamePlayer& receiver = UnitPlayer(0, r.PassTarget);
        scoreboard_name_ = UnitLastName(0, r.PassTarget);
        scoreboard_figures_ = ",";
        scoreboard_figures_ += abbr(o);
        scoreboard_figures_ += ',';
        AppendInt(scoreboard_figures_, receiver[GamePlayer::Receptions]);
        scoreboard_figures_ += '-';
        AppendInt(scoreboard_figures_, receiver[GamePlayer::ReceivingYards]);
        scoreboard_figures_ += " yds";
    } else {
        quarterback_line();
    }
}

// Writes the box-score scoring line and scores the points. A touchdown goes to the side in
// possession once the downs are applied, then the conversion is run. A safety gives 2 points to
// the other side and sets up the free kick.
void GameEngine::PassScoringLines() {
    const PlayResult& r = s_.result;
    const int o = s_.Possession;  // the side now in possession
    const bool touchdown = r.PassTouchdown || r.PassFumbleReturnTouchdown || r.InterceptionReturnTouchdown;
    if (touchdown) {
        if (setup_.box_score_on) {
            scratch_.clear();
            FormatGameClock(scratch_);
            scratch_ += setup_.abbreviations[static_cast<std::size_t>(o)];
            scratch_ += " - ";
            // A completed touchdown names the receiver. A touchdown without a completion can only
            // be the quarterback's scramble.
            if (r.PassTouchdown && r.PassCompleted) {
                AppendUnitFullName(scratch_, 0, r.PassTarget);
                scratch_ += ' ';
                AppendInt(scratch_, r.PassYards);
                scratch_ += " pass from ";
                AppendUnitFullName(scratch_, 0, 0);
                scratch_ += ".\r\n";
            } else if (r.PassTouchdown) {
                AppendUnitFullName(scratch_, 0, 0);
                scratch_ += ' ';
                AppendInt(scratch_, r.ScrambleYards);
                scratch_ += " run.\r\n";
            } else if (r.PassFumbleReturnTouchdown) {
                AppendUnitFullName(scratch_, r.PassFumbleLost ? 1 : 0, r.PassFumbleRecoverer);
                scratch_ += ' ';
                AppendInt(scratch_, r.PassFumbleReturnYards);
                scratch_ += " fumble return.\r\n";
            } else {
                AppendUnitFullName(scratch_, 1, r.Interceptor);
                scratch_ += ' ';
                AppendInt(scratch_, r.InterceptionReturnYards);
                scratch_ += " interception return.\r\n";
            }
            sink_.ScoringLine(scratch_);
        }
        ScorePoints(o, 6);
        RunConversionTry();
        return;
    }
    if (!r.PassSafety) return;
    const int d = 1 - o;
    if (setup_.box_score_on) {
        scratch_.clear();
        FormatGameClock(scratch_);
        scratch_ += setup_.abbreviations[static_cast<std::size_t>(d)];
        scratch_ += " - Safety: ";
        if (r.Sacked) {
            AppendUnitFullName(scratch_, 1, r.PassRusher);
            scratch_ += " sacked quarterback in end zone.\r\n";
        } else {
            AppendUnitFullName(scratch_, 1, r.PassDefender);
            scratch_ += " tackled ball carrier in end zone.\r\n";
        }
        sink_.ScoringLine(scratch_);
    }
    ScorePoints(d, 2);
    SetupFreeKick();
}

// Runs a passing play from resolution through clock, enforcement, text, statistics, downs and
// scoring. A foul that replaces the play ends it after enforcement, unless that enforcement left
// the down at 5.
void GameEngine::RunPassingPlay() {
    const int o = s_.Possession;
    ResolvePass();
    // Marks the participants on a side's first play from scrimmage, once.
    if (s_.StartersFirstPlay[o]) {
        MarkScrimmageParticipants();
        s_.StartersFirstPlay[o] = 0;
    }
    PlayResult& r = s_.result;
    const bool foul = PassFoul(r);

    // The clock. A fourth-down play short of the line to gain turns the ball over.
    int gained = 0;
    if (r.PassCompleted) gained = r.PassYards;
    if (r.Scrambled) gained = r.ScrambleYards;
    if (r.Sacked) gained = -r.SackYards;
    // A fourth-down play that falls short of the line to gain is treated as a stopped clock, like
    // the other clock-stopping outcomes.
    const bool downs_coming = s_.Down == 4 && !r.PassFumbleLost && r.PassFumbleReturnYards + gained < s_.ToGo;
    const bool touchdown = r.PassTouchdown != 0;
    int seconds;
    // A clean gain inside the field runs 6..10 seconds plus a runoff to the next snap. For
    // example, 8 seconds and a draw of 40 leave a runoff of 32. Going out of bounds stops the
    // runoff.
    if ((r.PassCompleted || r.Scrambled || r.Sacked) && !touchdown && !r.PassFumbleLost && !foul &&
        !r.PassSafety && !downs_coming) {
        seconds = RandInt(6, 10);
        s_.Runoff = r.PassOutOfBounds ? 0 : RandInt(25, 48) - seconds;
    } else {
        s_.Runoff = 0;
        // Every other play uses a short play time that ScrimmagePlaySeconds adjusts for the foul,
        // period and clock.
        seconds = r.Intercepted || r.Scrambled ? RandInt(7, 11) : RandInt(5, 9);
        seconds = ScrimmagePlaySeconds(seconds, foul ? r.PenaltyCode : 0, s_.Period, s_.ClockMinutes);
    }
    RunClock(seconds);

    bool nullified = false;
    // A replacing foul is enforced instead of the play. Only a fourth-down enforcement that leaves
    // the down at 5 continues, and it skips the play's text and statistics.
    if (foul && ReplacesPlay(ClassifyPlay(r.PenaltyCode))) {
        ApplyPenalty(r.PenaltySide, r.PenaltyCode);
        if (s_.Down != 5) return;
        nullified = true;
    }
    if (!nullified) {
        ++s_.DrivePlays;
        int progress = 0;
        PassNarration(progress);
        PassStatistics(progress);
        PassScoreboard();
        // Reaching the line to gain, losing a fumble or throwing a pick starts a fresh set of
        // downs. Only the offence's own first down is counted and flagged.
        if (progress >= s_.ToGo || r.PassFumbleLost || r.Intercepted) {
            s_.Down = 1;
            s_.ToGo = 10;
            if (r.PassFumbleLost || r.Intercepted) {
                ChangePossession();
            } else {
                ++s_.TeamGameTotals[o][FirstDowns];
                s_.PossessionChange = 1;
            }
            // Applied after any change of possession, so the new set of downs uses the current
            // side's distance to goal.
            ApplyGoalToGo();
        } else {
            s_.ToGo -= progress;
            ++s_.Down;
        }
        // A foul that does not replace the play is enforced after the downs have moved.
        if (foul) ApplyPenalty(r.PenaltySide, r.PenaltyCode);
    }
    // A down of 5 turns the ball over, unless it has already changed hands or a safety gave it
    // away.
    if (s_.Down == 5 && !r.PassFumbleLost && !r.Intercepted && !r.PassSafety) TurnoverOnDowns();
    // Scoring uses the possession as it stands after any change, so an interception or fumble
    // returned for a score counts for the side that now holds the ball.
    if (!nullified) PassScoringLines();
}

}  // namespace elm

// A recruit's high-school game: no opponent and no score, only his own line of statistics,
// drawn by position from his rating.

#include <algorithm>

#include "engine/league_engine.h"
#include "engine/rated_attribute.h"

namespace elm {

namespace {

using R = RecruitRecord;

// Simulates one high-school game for a recruit by adding statistics to his record.
// SimulateRecruitGame first draws whether he plays at all, then fills a RecruitGame with the
// engine, his record, a third of his value, his playing-time input and his position. LinesFor
// picks which line functions run, always in the order passing, rushing, receiving, defence,
// kicking. Each line draws its counts and then per-play outcomes from the engine's generator and
// adds them to the record's Hs fields, so the order of calls fixes the sequence of draws. TruncMul
// truncates the product toward zero.
int TruncMul(double k, int n) { return static_cast<int>(k * n); }

// Which lines a position draws. A conditional line whose attribute test fails still makes
// its draws, with centre and spread 0, so the generator advances the same way.
struct GameLines {
    bool passing, rushing, receiving, defence, kicking;
};

// Maps a position to its lines, so a QB draws passing and rushing and an unknown position draws
// nothing.
GameLines LinesFor(int position) {
    switch (position) {
        case QB:
            return {true, true, false, false, false};
        case RB:
        case FB:
            return {false, true, true, true, false};
        case TE:
        case WR:
            return {false, false, true, true, false};
        case C:
        case G:
        case T:
            return {false, false, false, true, false};
        case P:
        case K:
            return {false, false, false, false, true};
        case DE:
        case DT:
            return {false, false, false, true, false};
        case ILB:
        case OLB:
            return {false, false, true, true, false};
        case CB:
        case S:
            return {false, true, true, true, false};
        default:
            return {false, false, false, false, false};
    }
}

struct CountDraw {
    int centre, spread;
};

struct DefenceLine {
    CountDraw tackles, sacks;
    int interception_class;
};

// Tackle and sack draws rise with v. For example, a DE with v = 60 has tackles {3 + 4, 4}, giving
// draws of 3..11, and sacks {2, 2}. interception_class indexes the base and divisor tables in
// DefensiveLine.
DefenceLine DefenceFor(int position, int v) {
    switch (position) {
        case DE:
            return {{3 + TruncMul(0.08, v), 4}, {TruncMul(0.04, v), 2}, 1};
        case DT:
            return {{3 + TruncMul(0.08, v), 4}, {TruncMul(0.03, v), 2}, 0};
        case ILB:
            return {{5 + TruncMul(0.09, v), 4}, {TruncMul(0.02, v), 1}, 2};
        case OLB:
            return {{4 + TruncMul(0.09, v), 4}, {TruncMul(0.03, v), 2}, 2};
        case CB:
            return {{2 + TruncMul(0.05, v), 3}, {TruncMul(0.02, v), 1}, 3};
        case S:
            return {{3 + TruncMul(0.07, v), 3}, {TruncMul(0.02, v), 1}, 3};
        case RB:
        case FB:
        case TE:
            return {{3 + TruncMul(0.06, v), 3}, {TruncMul(0.02, v), 1}, 1};
        case WR:
            return {{2 + TruncMul(0.05, v), 2}, {TruncMul(0.02, v), 1}, 2};
        default:
            return {{2 + TruncMul(0.06, v), 3}, {TruncMul(0.03, v), 1}, 0};  // C, G, T
    }
}

// A recruit's game lines, one function a line; each draws from the engine's generator.
struct RecruitGame {
    CLeagueEngine& engine;
    R& r;
    int v;      // a third of his value: the yardstick of every line
    int input;  // his playing-time input
    int position;
    int RandInt(int lo, int hi) { return engine.RandInt(lo, hi); }
    bool Chance(int percent) { return engine.Chance(percent); }
    // Draws within centre ± spread and floors the result at 0, so {1, 2} yields -1..3 and a -1
    // becomes 0. A {0, 0} draw still uses the generator.
    int count(CountDraw c) { return std::max(0, RandInt(c.centre - c.spread, c.centre + c.spread)); }
    // RandInt(0, 100) has 101 outcomes, so p gives a chance slightly below p percent.
    bool wide_try(int p) { return RandInt(0, 100) < p; }
};

void PassingLine(RecruitGame& g) {
    R& r = g.r;
    const int v = g.v, input = g.input;
    // For non-negative input, a is 0..29. For example, input 4 gives 92 % 30 = 2, so attempts fall
    // in 4..20.
    const int a = (23 * input) % 30;
    const int attempts = g.RandInt(a + 2, a + 18);
    r[R::HsPassAttempts] += attempts;
    const int c = 30 + TruncMul(0.4, v);
    // Completion percent is c ± 15 and integer division truncates. With v = 60, c = 54, so 39..69
    // percent of attempts are completions.
    const int completions = attempts * g.RandInt(c - 15, c + 15) / 100;
    r[R::HsPassCompletions] += completions;
    const int b = 8 + TruncMul(0.12, v);
    for (int i = 0; i < completions; ++i) {
        if (g.Chance(3 + TruncMul(0.08, v))) ++r[R::HsPassTouchdowns];
        // The interception chance falls as AvoidingInterceptions rises. An attribute of 300 gives
        // 100 / 3 scaled, which is 5, for a 1 percent chance.
        if (g.Chance(6 - TruncMul(0.05, r.attribute(AvoidingInterceptions) / 3))) ++r[R::HsPassInterceptions];
        r[R::HsPassYards] += g.RandInt(b - 10, b + 10);
    }
}

void RushingLine(RecruitGame& g) {
    R& r = g.r;
    const int v = g.v, position = g.position;
    CountDraw carries{0, 0};
    if (position == QB) {
        const int x = r.attribute(QuarterbackRunning) / 3;
        // Carries grow with running skill. With x = 70, the draw is 16 ± 6.
        if (x >= 50)
            carries = {(x - 50) / 5 + 12, 6};
        else if (x >= 20)
            carries = {TruncMul(0.4, x - 20), 4};
        else
            carries = {0, 2};
    } else if (position == RB) {
        carries = {17 + TruncMul(0.15, v), 8};
    } else if (position == FB) {
        carries = {4 + TruncMul(0.08, v), 4};
    } else if (const int y = r.attribute(GainingExtraYardage) / 3;
               y >= 50) {  // CB, S with extra-yardage skill
        // This branch is reached only by CB and S, the other rushing positions, and only when
        // their extra-yardage skill is 50 or more.
        carries = {2 + TruncMul(0.11, y - 50), 2};
    }
    const int n = g.count(carries);
    r[R::HsRushes] += n;
    const int k = TruncMul(0.055, v);
    const int td = 2 + TruncMul(0.06, v);
    const int long_run = 3 + TruncMul(0.1, r.attribute(BreakawayRunning) / 3);
    for (int i = 0; i < n; ++i) {
        if (g.wide_try(td)) ++r[R::HsRushTouchdowns];
        // A non-long carry ranges from k - 7, but never below -2, up to k + 7. With v = 60, k = 3,
        // giving -2..10 yards.
        r[R::HsRushYards] += g.wide_try(long_run) ? g.RandInt(10, 40) : g.RandInt(std::max(k - 7, -2), k + 7);
    }
}

void ReceivingLine(RecruitGame& g) {
    R& r = g.r;
    const int v = g.v, position = g.position;
    const int z = r.attribute(GettingOpen) / 3;
    CountDraw catches{0, 0};
    switch (position) {
        case WR:
            catches = {3 + TruncMul(0.07, v), 4};
            break;
        case RB:
        case FB:
            catches = {1 + TruncMul(0.06, v), 2};
            break;
        case TE:
            catches = {2 + TruncMul(0.03, v), 2};
            break;
        case ILB:
        case OLB:
            if (z >= 50) catches = {1 + TruncMul(0.03, z - 50), 1};
            break;
        default:
            if (z >= 50) catches = {1 + TruncMul(0.04, z - 50), 2};
            break;  // CB, S
    }
    const int n = g.count(catches);
    r[R::HsReceptions] += n;
    // Wide receivers and corners use a larger per-catch base.
    const int B = (position == WR || position == CB) ? 12 + TruncMul(0.12, v) : 6 + TruncMul(0.08, v);
    for (int i = 0; i < n; ++i) {
        if (g.wide_try(8 + TruncMul(0.1, v))) ++r[R::HsReceivingTouchdowns];
        r[R::HsReceivingYards] +=
            g.wide_try(5 + TruncMul(0.12, v)) ? g.RandInt(30, 70) : g.RandInt(std::max(B - 6, -2), B + 6);
    }
}

// Tackles, sacks and interceptions; a back or receiver who is no good against the run makes
// the draws of none.
void DefensiveLine(RecruitGame& g) {
    R& r = g.r;
    const int v = g.v, position = g.position;
    const int run_attr = r.attribute(DefendingTheRun) / 3;
    const bool always = IsDefender(position);
    DefenceLine d = DefenceFor(position, v);
    // The zeroed draws still run, which keeps the generator in step.
    if (!always && run_attr < 50) d = {{0, 0}, {0, 0}, 0};
    r[R::HsTackles] += g.count(d.tackles);
    // Each drawn sack adds five tenths.
    r[R::HsSacksTenths] += 5 * g.count(d.sacks);
    static constexpr int kClassBase[] = {0, 0, 5, 15};
    static constexpr int kClassDivisor[] = {1, 15, 10, 4};
    const int c = d.interception_class;
    // With class 3 and v = 60, p = 60 / 4 + 15 = 30 percent for each of four chances. Class 0
    // never intercepts.
    const int p = c == 0 ? 0 : v / kClassDivisor[c] + kClassBase[c];
    for (int i = 0; i < 4; ++i)
        if (g.Chance(p)) ++r[R::HsInterceptions];
}

void KickingLine(RecruitGame& g) {
    R& r = g.r;
    const int v = g.v, input = g.input, position = g.position;
    const bool punter = position == P;
    // For these punters RandInt(0, 0) still makes a draw but yields no tries.
    const int tries = (punter && (41 * input) % 5 < 2) ? g.RandInt(0, 0) : g.RandInt(0, 5);
    for (int i = 0; i < tries; ++i)
        if (g.Chance(v / 2 + 40)) ++r[R::HsFieldGoals];
    int punts = g.RandInt(2, 9);
    // Punts are drawn before being zeroed for the skipped kickers, so the draw count does not
    // change.
    if (!punter && (43 * input) % 7 < 3) punts = 0;
    r[R::HsPunts] += punts;
    // With v = 70, each punt gains 37..52 yards.
    for (int i = 0; i < punts; ++i) r[R::HsPuntYards] += g.RandInt(v / 7 + 27, v / 7 + 42);
}

}  // namespace

void CLeagueEngine::SimulateRecruitGame(int recruit) {
    League& lg = league_;
    R& r = lg.recruit(recruit);
    const int hs = r[R::HighSchool];
    // The high-school index is 1-based. An index out of range gives level 0.
    const int level = (hs >= 1 && hs <= static_cast<int>(lg.high_schools.size()))
                          ? lg.high_school(hs - 1)[HighSchoolRecord::PlayingLevel]
                          : 0;
    const int input = r[R::PlayingTimeInput];
    const int m = ((level + input) * 13) % 400;
    // The game is skipped with chance 1/(m + 1). When m = 0 it is always skipped, because
    // RandInt(0, 0) returns 0.
    if (RandInt(0, m) == 0) return;
    r[R::HsGames] += 1;

    const int position = r[R::Position];
    // Each line's yardstick is ValueBase / 3.
    RecruitGame game{*this, r, r[R::ValueBase] / 3, input, position};
    const GameLines lines = LinesFor(position);
    if (lines.passing) PassingLine(game);
    if (lines.rushing) RushingLine(game);
    if (lines.receiving) ReceivingLine(game);
    if (lines.defence) DefensiveLine(game);
    if (lines.kicking) KickingLine(game);
}

}  // namespace elm

#include "engine/draws.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace elm {

// The generator is seeded once per run, not here: reseeding from the clock on every Draws
// made two screens opened within one second replay the same random stream.
Draws::Draws(RandomSource& rng) : rng_(&rng), lcg_(dynamic_cast<LcgRandom*>(&rng)) {}

// ---------------------------------------------------------------------------------------
// Random draws. Products that could pass 32 bits are taken in 64 bits; where the 32-bit
// product fitted, the result is the same.

namespace {
int64_t Trunc(double x) {
    // Truncation toward zero, kept inside range so that a degenerate argument (a negative
    // base under pow, say) cannot turn into undefined behaviour.
    if (!(x == x)) return 0;  // NaN
    if (x >= 9.0e18) return INT64_C(9000000000000000000);
    if (x <= -9.0e18) return -INT64_C(9000000000000000000);
    return static_cast<int64_t>(x);
}

// Trunc(q^E) for a skewed draw. E follows from the steepness alone, and the draws of a game
// ask for the same few steepnesses and small q again and again, so the powers are kept per
// steepness as they are first worked out (each by the same pow call as before). The tables
// are shared and hold power + 1, 0 for one not yet worked out; relaxed atomics keep two
// threads that work out the same power at once well defined.
int64_t SkewPower(int64_t q, int steepness, double E) {
    constexpr int64_t kKept = 1 << 14;
    constexpr int kMildest = 10, kSteepest = 24;  // E <= 1 here, so every power fits below kKept
    if (q < 0 || q >= kKept || steepness < kMildest || steepness > kSteepest)
        return Trunc(std::pow(static_cast<double>(q), E));
    static std::array<std::array<std::atomic<int32_t>, kKept>, kSteepest - kMildest + 1> kept;
    std::atomic<int32_t>& cell =
        kept[static_cast<std::size_t>(steepness - kMildest)][static_cast<std::size_t>(q)];
    int32_t power = cell.load(std::memory_order_relaxed);
    if (power == 0) {
        power = static_cast<int32_t>(Trunc(std::pow(static_cast<double>(q), E))) + 1;
        cell.store(power, std::memory_order_relaxed);
    }
    return power - 1;
}
}  // namespace

int Draws::RandCentred(int lo, int hi) {
    const int64_t e = (static_cast<int64_t>(hi) - lo + 1) / 2 + 1;
    const int64_t coin = (static_cast<int64_t>(Rand()) * 2) / 32767;
    const int64_t s = Trunc(std::sqrt(static_cast<double>((Rand() * e * e) / 32767)));
    int64_t v = coin == 1 ? hi - s + 1 : lo + s - 1;
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int>(v);
}

int Draws::RandLow(int lo, int hi) {
    const int64_t n = static_cast<int64_t>(hi) - lo + 1;
    const int64_t s = Trunc(std::sqrt(static_cast<double>((Rand() * n * n) / 32767)));
    int64_t v = hi - s + 1;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return static_cast<int>(v);
}

// Shared core of SkewHigh and SkewLow: redraws x until it lands in the top w values of
// [0, S]. Returns x and hands back S. A degenerate call (empty range, no steepness) makes
// no draw at all; the redraw is capped so that a stuck generator cannot hang the game
// (with a working generator the cap is never reached).
int Draws::SkewDraw(int lo, int hi, int steepness, int spread, int& S) {
    const int64_t w = static_cast<int64_t>(hi) - lo + 1;
    S = static_cast<int>(w * spread);
    if (w <= 0 || spread <= 0 || steepness <= 0) return -1;
    const SkewTerms& terms = SkewTermsFor(w, steepness, spread, S);
    const int64_t floor_x = S - w;
    constexpr int kMaxRedraws = 100000;
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        const int64_t q = (Rand() * terms.M) / 32767;
        if (q >= 0 && q < terms.lowest_kept) continue;
        const int64_t x = SkewPower(q, steepness, terms.E);
        if (x >= floor_x) return static_cast<int>(x);
    }
    return static_cast<int>(floor_x);
}

const Draws::SkewTerms& Draws::SkewTermsFor(int64_t width, int steepness, int spread, int S) {
    SkewTerms& t = skew_terms_[static_cast<std::size_t>((width * 31 + steepness * 7 + spread) & 255)];
    if (t.width == width && t.steepness == steepness && t.spread == spread) return t;
    t.width = width;
    t.steepness = steepness;
    t.spread = spread;
    t.M = Trunc(std::pow(static_cast<double>(S), steepness * 0.1));
    t.E = (100.0 / steepness) * 0.1;
    // The first q in 0..M whose power is kept (M + 1 when none is): from the root of the kept
    // bound, stepped until the power itself agrees.
    const int64_t floor_x = S - width;
    const double E = t.E;
    auto kept = [floor_x, steepness, E](int64_t q) { return SkewPower(q, steepness, E) >= floor_x; };
    const double root = std::ceil(std::pow(static_cast<double>(std::max<int64_t>(floor_x, 0)), 1.0 / E));
    int64_t first = std::clamp<int64_t>(Trunc(root), 0, t.M + 1);
    while (first > 0 && kept(first - 1)) --first;
    while (first <= t.M && !kept(first)) ++first;
    t.lowest_kept = first;
    return t;
}

int Draws::SkewHigh(int lo, int hi, int steepness, int spread) {
    int S = 0;
    const int x = SkewDraw(lo, hi, steepness, spread, S);
    if (x < 0) return lo;
    int v = x + hi - S + 1;
    if (v < lo) v = lo;
    return v;
}

int Draws::SkewLow(int lo, int hi, int steepness, int spread) {
    int S = 0;
    const int x = SkewDraw(lo, hi, steepness, spread, S);
    if (x < 0) return lo;
    int v = lo + S - x - 1;
    if (v > hi) v = hi;
    return v;
}

int Draws::RandPlayResult(int a, int b) {
    const int c = RandInt(0, 999);
    if (c <= 90) return SkewHigh(a - 2 * b, a - b, 18);
    if (c <= 617) return SkewHigh(a - b, a, 16);
    if (c <= 872) return SkewLow(a, a + b, 16);
    if (c <= 981) return SkewLow(a + b, a + 2 * b, 15);
    if (c <= 987) return SkewLow(a + 2 * b, a + 3 * b, 14);
    if (c <= 991) return SkewLow(a + 3 * b, a + 4 * b, 13);
    if (c <= 994) return SkewLow(a + 4 * b, a + 5 * b, 13);
    if (c <= 996) return SkewLow(a + 5 * b, a + 6 * b, 12);
    if (c == 997) return SkewLow(a + 6 * b, a + 7 * b, 12);
    if (c == 998) return SkewLow(a + 7 * b, a + 8 * b, 12);
    return SkewLow(a + 8 * b, a + 9 * b, 12);
}

int Draws::RandYardsA(int a, int b, int low_mode, int high_mode) {
    const int c = RandInt(0, 999);
    const int t = RandInt(0, 99);
    const bool t_low = t <= 49;

    // A high mode wins where both modes claim a roll.
    if (high_mode == 1 && c >= 998 && t_low) return SkewLow(a, a + b, 18);
    if (high_mode == 2 && c == 998 && t_low) return SkewLow(a + b, a + 2 * b, 17);
    if (high_mode == 3 && c == 998 && t_low) return SkewLow(a + 2 * b, a + 3 * b, 16);

    if (low_mode == 1 && c <= 498) return SkewHigh(a - b, a, 18);
    if (low_mode == 2 && (c <= 21 || (c == 999 && t_low))) return SkewHigh(a - 2 * b, a - b, 17);
    if (low_mode == 3 && c == 999 && t_low) return SkewHigh(a - 3 * b, a - 2 * b, 16);

    if (c <= 21) return SkewHigh(a - 3 * b, a - 2 * b, 16);
    if (c <= 156) return SkewHigh(a - 2 * b, a - b, 17);
    if (c <= 498) return SkewHigh(a - b, a, 18);
    if (c <= 840) return SkewLow(a, a + b, 18);
    if (c <= 975) return SkewLow(a + b, a + 2 * b, 17);
    if (c <= 997) return SkewLow(a + 2 * b, a + 3 * b, 16);
    if (t <= 3) return SkewHigh(a - 5 * b, a - 4 * b, 14);
    if (t <= 49) return SkewHigh(a - 4 * b, a - 3 * b, 15);
    if (t <= 96) return SkewLow(a + 3 * b, a + 4 * b, 15);
    return SkewLow(a + 4 * b, a + 5 * b, 14);
}

int Draws::RandYardsTenths(int a, int b, int low_shift, int high_shift) {
    int e = RandInt(0, 999);
    const int f = RandInt(0, 99);
    if (b > 100) b = 100;
    const int h = b / 2;

    bool short_gain_lost = false;
    if (e < 212 && f < 50 - low_shift) {
        e = 212;  // a loss turns into a short gain
    } else if (e >= 212 && e <= 421 && f < low_shift - 50) {
        e = 211;  // a short gain turns into a loss
        short_gain_lost = true;
    }
    if (!short_gain_lost) {
        if (e > 900 && f < 50 - high_shift) {
            e = 900;
        } else if (e >= 803 && e <= 900 && f < high_shift - 50) {
            e = RandInt(901, 999);
        }
    }

    int v;
    if (e <= 3)
        v = SkewHigh(a - 4 * h, a - 3 * h, 14);
    else if (e <= 30)
        v = SkewHigh(a - 3 * h, a - 2 * h, 16);
    else if (e <= 211)
        v = SkewHigh(a - 2 * h, a - h, 18);
    else if (e <= 588)
        v = SkewHigh(a - h, a, 12);
    else if (e <= 900)
        v = SkewLow(a, a + b, 20);
    else if (e <= 965)
        v = SkewLow(a + b, a + 2 * b, 19);
    else if (e <= 984)
        v = SkewLow(a + 2 * b, a + 3 * b, 18);
    else if (e <= 990)
        v = SkewLow(a + 3 * b, a + 4 * b, 18);
    else if (e <= 993)
        v = SkewLow(a + 4 * b, a + 5 * b, 17);
    else if (e <= 995)
        v = SkewLow(a + 5 * b, a + 6 * b, 17);
    else if (e == 996)
        v = SkewLow(a + 6 * b, a + 7 * b, 16);
    else if (e == 997)
        v = SkewLow(a + 7 * b, a + 8 * b, 16);
    else {
        const int g = RandInt(0, 99);
        if (g <= 6)
            v = SkewHigh(a - 5 * h, a - 4 * h, 12);
        else if (g == 7)
            v = SkewHigh(a - 6 * h, a - 5 * h, 12);
        else if (g == 8)
            v = SkewHigh(a - 7 * h, a - 6 * h, 12);
        else if (g == 9)
            v = SkewHigh(a - 8 * h, a - 7 * h, 12);
        else if (g <= 31)
            v = SkewLow(a + 8 * b, a + 9 * b, 15);
        else if (g <= 47)
            v = SkewLow(a + 9 * b, a + 10 * b, 15);
        else if (g <= 59)
            v = SkewLow(a + 10 * b, a + 11 * b, 14);
        else if (g <= 67)
            v = SkewLow(a + 11 * b, a + 12 * b, 14);
        else if (g <= 75)
            v = SkewLow(a + 12 * b, a + 13 * b, 13);
        else if (g <= 83)
            v = SkewLow(a + 13 * b, a + 14 * b, 13);
        else if (g <= 91)
            v = SkewLow(a + 14 * b, a + 15 * b, 12);
        else
            v = SkewLow(a + 15 * b, a + 16 * b, 12);
    }
    // Tenths to whole units, rounding toward minus infinity.
    return v < 0 ? (v - 9) / 10 : v / 10;
}

int Draws::RandAroundPivot(int lo, int hi, int p, int q, int c1, int c2) {
    const int roll = static_cast<int>((static_cast<int64_t>(Rand()) * 100) / 32767);
    const bool below = roll < q;
    const int64_t N = below ? static_cast<int64_t>(p) - lo : static_cast<int64_t>(hi) - p + 1;
    const int c = below ? c1 : c2;
    const int64_t M = Trunc(std::pow(static_cast<double>(N), c * 0.1));
    const int64_t x = Trunc(std::pow(static_cast<double>((Rand() * M) / 32767), (100.0 / c) * 0.1));
    if (below) {
        int64_t v = lo + x;
        if (v > p - 1) v = p - 1;
        return static_cast<int>(v);
    }
    int64_t v = hi - x;
    if (v < p) v = p;
    return static_cast<int>(v);
}

}  // namespace elm

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/league_engine.h"

namespace elm {
namespace {

// The smallest generator value that makes RandInt(lo, hi) come out as `value`.
int RawFor(int lo, int hi, int value) {
    for (int r = 0; r <= 32767; ++r)
        if (lo + (static_cast<long long>(r) * (hi - lo + 1)) / 32767 >= value) return r;
    return 32767;
}

struct ScriptedEngine {
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    Draws engine{rng};
};

TEST(RandInt, BoundaryValues) {
    struct Case {
        int lo, hi, raw, expected;
    };
    const Case cases[] = {
        {0, 99, 32439, 98},   {0, 99, 32440, 99},       {0, 99, 32767, 99}, {0, 99, 0, 0},
        {7, 3, 0, 7},         {7, 3, 32767, 7},         {5, 5, 0, 5},       {5, 5, 32767, 5},
        {-10, 10, 32767, 10}, {0, 65535, 32767, 65535},
    };
    for (const auto& c : cases) {
        ScriptedEngine s;
        s.rng.Push(c.raw);
        EXPECT_EQ(s.engine.RandInt(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi << " raw " << c.raw;
    }
}

// The draw as plain signed arithmetic, scaled and then cut to the range.
int PlainRandInt(int raw, int lo, int hi) {
    int64_t v = lo + (int64_t{raw} * (int64_t{hi} - lo + 1)) / 32767;
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int>(v);
}

TEST(RandInt, EveryGeneratorValueMatchesThePlainFormula) {
    constexpr int kMax = 2147483647, kMin = -2147483647 - 1;
    const std::pair<int, int> ranges[] = {
        {0, 99},     {1, 6},    {0, 0},       {-50, 50}, {9, 3},       {0, 32767},       {0, 32766},
        {-1, 40000}, {0, kMax}, {kMin, kMax}, {kMin, 0}, {kMax, kMin}, {kMax - 2, kMax}, {kMin, kMin + 3}};
    for (const auto& [lo, hi] : ranges) {
        ScriptedEngine s;
        for (int raw = 0; raw <= 32767; ++raw) s.rng.Push(raw);
        for (int raw = 0; raw <= 32767; ++raw)
            ASSERT_EQ(s.engine.RandInt(lo, hi), PlainRandInt(raw, lo, hi))
                << lo << ".." << hi << " raw " << raw;
        EXPECT_EQ(s.rng.calls(), 32768) << "every call draws, an empty range too";
    }
}

TEST(SkewDraws, RareTopValueLeavesTheRangeByOne) {
    ScriptedEngine s;
    s.rng.Push(32767);
    EXPECT_EQ(s.engine.SkewLow(10, 20, 20, 2), 9);
    s.rng.Push(32767);
    EXPECT_EQ(s.engine.SkewHigh(10, 20, 20, 2), 21);
}

TEST(SkewDraws, DegenerateBoundsAndStuckGeneratorsTerminate) {
    ScriptedEngine s;  // every draw 0: x is always 0 and never reaches the top band
    EXPECT_EQ(s.engine.SkewHigh(3, 9, 18), 3);
    EXPECT_EQ(s.engine.SkewLow(3, 9, 18), 9);
    const int before = s.rng.calls();
    EXPECT_EQ(s.engine.SkewHigh(9, 3, 18), 9);  // empty range: no draw at all
    EXPECT_EQ(s.engine.SkewLow(9, 3, 18), 9);
    EXPECT_EQ(s.rng.calls(), before);
}

TEST(SkewDraws, StayInRangeAndLeanTheRightWay) {
    LcgRandom rng(7);
    ScriptedPrompt prompt;
    Draws e(rng);
    long high_sum = 0, low_sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const int h = e.SkewHigh(0, 99, 18);
        const int l = e.SkewLow(0, 99, 18);
        ASSERT_GE(h, 0);
        ASSERT_LE(h, 100);
        ASSERT_GE(l, -1);
        ASSERT_LE(l, 99);
        high_sum += h;
        low_sum += l;
    }
    EXPECT_GT(high_sum / n, 52);
    EXPECT_LT(low_sum / n, 47);
}

// SkewHigh worked out with every power, on its own copy of the stream.
int PlainSkewHigh(LcgRandom& rng, int lo, int hi, int steepness, int spread) {
    const int64_t w = static_cast<int64_t>(hi) - lo + 1;
    const auto S = static_cast<int>(w * spread);
    if (w <= 0 || spread <= 0 || steepness <= 0) return lo;
    const auto M = static_cast<int64_t>(std::pow(static_cast<double>(S), steepness * 0.1));
    const double E = (100.0 / steepness) * 0.1;
    for (int attempt = 0; attempt < 100000; ++attempt) {
        const auto x =
            static_cast<int64_t>(std::pow(static_cast<double>((int64_t{rng.Rand()} * M) / 32767), E));
        if (x >= S - w) return std::max(lo, static_cast<int>(x) + hi - S + 1);
    }
    return std::max(lo, static_cast<int>(S - w) + hi - S + 1);
}

// The draws turned down without their power are exactly those the power turns down: the
// values and the stream's position match the plain formula, steepness and widths at their
// edges included, and again once each key's terms and powers are kept.
TEST(SkewDraws, KeptTermsGiveThePlainDraws) {
    struct Case {
        int lo, hi, steepness, spread;
    };
    const Case cases[] = {{0, 0, 18, 2},   {0, 1, 12, 2},   {-5, 5, 20, 2},  {0, 99, 18, 2},
                          {0, 50, 1, 2},   {0, 50, 30, 2},  {10, 20, 14, 1}, {10, 20, 14, 3},
                          {0, 200, 12, 2}, {-80, 0, 16, 2}, {0, 999, 19, 2}, {3, 9, 17, 2}};
    LcgRandom rng(2004), plain(2004);
    ScriptedPrompt prompt;
    Draws e(rng);
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            for (int i = 0; i < 200; ++i) {
                ASSERT_EQ(e.SkewHigh(c.lo, c.hi, c.steepness, c.spread),
                          PlainSkewHigh(plain, c.lo, c.hi, c.steepness, c.spread))
                    << c.lo << ".." << c.hi << " steepness " << c.steepness << " spread " << c.spread;
                ASSERT_EQ(rng.state(), plain.state());
            }
        }
    }
}

TEST(ShapedDraws, StayInRangeOverWideRanges) {
    LcgRandom rng(99);
    ScriptedPrompt prompt;
    Draws e(rng);
    for (int i = 0; i < 20000; ++i) {
        // Wide ranges would overflow a 32-bit product inside the formulas.
        const int c = e.RandCentred(0, 20000);
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 20000);
        const int l = e.RandLow(-500, 30000);
        ASSERT_GE(l, -500);
        ASSERT_LE(l, 30000);
        const int p = e.RandAroundPivot(0, 100, 40, 30, 15, 15);
        ASSERT_GE(p, 0);
        ASSERT_LE(p, 100);
    }
}

TEST(PlayResults, ZeroWidthGivesTheMean) {
    LcgRandom rng(3);
    ScriptedPrompt prompt;
    Draws e(rng);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(e.RandPlayResult(4, 0), 4);
        ASSERT_EQ(e.RandYardsTenths(-5, 0, 50, 50), -1);
        ASSERT_EQ(e.RandYardsTenths(35, 0, 50, 50), 3);
    }
}

TEST(PlayResults, BandRollPicksTheBand) {
    // RandPlayResult(50, 10): roll c picks the band; fallback 16384 lands mid-band.
    struct Case {
        int c, lo, hi;
    };
    const Case cases[] = {{0, 30, 40}, {91, 40, 50}, {700, 50, 60}, {900, 60, 70}, {999, 130, 140}};
    for (const auto& c : cases) {
        ScriptedEngine s;
        s.rng.SetFallback(30000);
        s.rng.Push(RawFor(0, 999, c.c));
        const int v = s.engine.RandPlayResult(50, 10);
        EXPECT_GE(v, c.lo - 1) << c.c;
        EXPECT_LE(v, c.hi + 1) << c.c;
    }
}

TEST(RandYardsA, ModesReplaceTheirBands) {
    // a = 50, b = 10. Each case scripts c and t, then checks the band of the result.
    struct Case {
        int low, high, c, t, lo, hi;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 20, 30},                              // base far loss band
        {1, 0, 0, 0, 40, 50},                              // low 1 pulls every loss band to the first one
        {2, 0, 10, 0, 30, 40},                             // low 2 replaces c 0-21
        {2, 0, 999, 10, 30, 40},                           // ... and c 999 with t 0-49
        {3, 0, 999, 10, 20, 30}, {0, 1, 998, 10, 50, 60},  // high 1 turns the freak rolls into short gains
        {3, 1, 999, 10, 50, 60},                           // high wins where both match
        {0, 2, 998, 10, 60, 70}, {0, 3, 998, 10, 70, 80},
        {0, 3, 999, 10, 10, 20},  // high 3 leaves c 999 on the base table (t 4-49)
        {1, 1, 998, 80, 80, 90},  // far gains are never replaced
    };
    for (const auto& c : cases) {
        ScriptedEngine s;
        s.rng.SetFallback(30000);
        s.rng.Push(RawFor(0, 999, c.c));
        s.rng.Push(RawFor(0, 99, c.t));
        const int v = s.engine.RandYardsA(50, 10, c.low, c.high);
        EXPECT_GE(v, c.lo - 1) << c.low << "/" << c.high << " c" << c.c << " t" << c.t;
        EXPECT_LE(v, c.hi + 1) << c.low << "/" << c.high << " c" << c.c << " t" << c.t;
    }
}

TEST(RandYardsTenths, ShiftsMoveLossesAndLongGains) {
    // e = 100 is a loss band; a low shift of 0 makes f < 50 turn it into a short gain.
    ScriptedEngine s;
    s.rng.SetFallback(30000);
    s.rng.Push({RawFor(0, 999, 100), RawFor(0, 99, 10)});
    EXPECT_GE(s.engine.RandYardsTenths(100, 40, 0, 50), 7);  // band [a - h, a] in tenths

    // e = 850 with a high shift of 100 and f < 50 jumps to a third roll in 901-999.
    ScriptedEngine t;
    t.rng.SetFallback(30000);
    t.rng.Push({RawFor(0, 999, 850), RawFor(0, 99, 10), RawFor(901, 999, 950)});
    EXPECT_GE(t.engine.RandYardsTenths(100, 40, 50, 100), 13);  // [a + b, a + 2b]
}

}  // namespace
}  // namespace elm

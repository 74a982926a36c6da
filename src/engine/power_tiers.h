#pragma once
// Tiers of the power table's matrix values: a value links two schools through `tier` other
// schools. The linking passes keep every cell's tier beside the matrix and look them up
// instead of decoding values.

#include <bit>
#include <cstdint>
#include <cstring>

namespace elm::power_matrix {

// The tier of a value, or -1 when it is none: a tier-f value is above 0 and its part below
// 10000 lies in [1000 f, 1000 f + 998].
inline int8_t TierOf(int v) {
    if (v <= 0) return -1;
    const int t = v % 10000;
    return t % 1000 == 999 ? -1 : static_cast<int8_t>(t / 1000);
}

// TierOf of the value the linking passes build as avg + 10000 x steps + 1000 x tier, with
// steps >= 1 and tier 0..9, before it is cut to 32 bits: the tier itself whenever the average
// is an ordinary score, which is nearly always, without the divisions.
inline int8_t BuiltTier(int avg, int64_t built, int tier) {
    if (avg >= 0 && avg <= 998 && built <= INT32_MAX) return static_cast<int8_t>(tier);
    return TierOf(static_cast<int32_t>(built));
}

// The tier the linking passes keep for an empty cell (value 0), to find the empty cells
// without reading values; TierOf gives it -1 as any other value without a tier.
inline constexpr int8_t kEmpty = -2;

// A set of cells of one matrix row, up to 128: cell j is bit j % 64 of word j / 64.
struct RowMask {
    uint64_t word[2] = {};

    // Cells 0 to n - 1 (n up to 128).
    static RowMask FirstCells(int n) {
        RowMask m;
        m.word[0] = n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
        m.word[1] = n >= 128 ? ~uint64_t{0} : (n > 64 ? (uint64_t{1} << (n - 64)) - 1 : 0);
        return m;
    }
    bool has(int j) const { return ((word[j >> 6] >> (j & 63)) & 1) != 0; }
    void add(int j) { word[j >> 6] |= uint64_t{1} << (j & 63); }
    void remove(int j) { word[j >> 6] &= ~(uint64_t{1} << (j & 63)); }
    int count() const { return std::popcount(word[0]) + std::popcount(word[1]); }
    RowMask operator|(const RowMask& o) const { return {{word[0] | o.word[0], word[1] | o.word[1]}}; }
    RowMask operator&(const RowMask& o) const { return {{word[0] & o.word[0], word[1] & o.word[1]}}; }
    // Calls visit(j) for each cell j in index order.
    template <class Visit>
    void each(Visit&& visit) const {
        for (int h = 0; h < 2; ++h)
            for (uint64_t bits = word[h]; bits != 0; bits &= bits - 1) visit(64 * h + std::countr_zero(bits));
    }
};

// The cells of a row (n <= 128) that hold the given tier. The row is read eight tiers at a
// time: which cells qualify is close to random, and the scan runs dozens of times per
// rating. `tiers` must be readable up to the next multiple of eight.
inline RowMask TierMask(const int8_t* tiers, int n, int tier) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t wanted = 0x0101010101010101ull * static_cast<uint8_t>(tier);
    RowMask mask;
    for (int base = 0; base < n; base += 8) {
        uint64_t word = 0;
        std::memcpy(&word, tiers + base, sizeof word);
        // The high bit of each byte that equals the tier (its xor is zero), and of no other.
        const uint64_t x = word ^ wanted;
        uint64_t found = ~(((x & kLow7) + kLow7) | x | kLow7);
        if (n - base < 8) found &= (uint64_t{1} << (8 * (n - base))) - 1;
        // Gather the eight high bits into the low byte: byte i's bit lands on bit 56 + i of
        // the product, with no carries between the partial products.
        const uint64_t bits = ((found >> 7) * 0x0102040810204080ull) >> 56;
        mask.word[base >> 6] |= bits << (base & 63);
    }
    return mask;
}

}  // namespace elm::power_matrix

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

// The columns of a matrix row that hold tier-f values, in index order; returns how many.
// The row is read eight tiers at a time: which cells qualify is close to random, and the
// scan runs dozens of times per rating. `tiers` holds n values and must be readable up to
// the next multiple of eight.
inline int TierColumns(const int8_t* tiers, int n, int f, int* out) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t wanted = 0x0101010101010101ull * static_cast<uint8_t>(f);
    int count = 0;
    for (int base = 0; base < n; base += 8) {
        uint64_t word = 0;
        std::memcpy(&word, tiers + base, sizeof word);
        // The high bit of each byte that equals f (its xor is zero), and of no other.
        const uint64_t x = word ^ wanted;
        uint64_t found = ~(((x & kLow7) + kLow7) | x | kLow7);
        if (n - base < 8) found &= (uint64_t{1} << (8 * (n - base))) - 1;
        for (; found != 0; found &= found - 1) out[count++] = base + std::countr_zero(found) / 8;
    }
    return count;
}

}  // namespace elm::power_matrix

#pragma once
// Division by a small divisor known only at run time, done as a multiplication by a
// reciprocal from a table. The power table's linking loops divide once per cell by a count
// of steps; a hardware division there cost more than the rest of the cell's work.

#include <array>
#include <cstdint>

namespace elm {

namespace small_divisor_detail {
inline constexpr int kLargest = 63;
constexpr std::array<uint64_t, kLargest + 1> MakeReciprocals() {
    std::array<uint64_t, kLargest + 1> r{};
    for (uint64_t d = 1; d <= kLargest; ++d) r[d] = (uint64_t{1} << 32) / d + 1;
    return r;
}
inline constexpr std::array<uint64_t, kLargest + 1> kReciprocals = MakeReciprocals();
}  // namespace small_divisor_detail

class SmallDivisor {
public:
    static constexpr int kLargest = small_divisor_detail::kLargest;

    // num / d, truncated toward zero as the built-in division is.
    static int Divide(int num, int d) { return Quick(num, d) ? QuickDivide(num, d) : num / d; }

    // Whether num / d is done as a multiplication: d from 1 to kLargest and num from 0 to
    // below 2^25. With the reciprocal rounded up, num * d below 2^32 keeps the product's error
    // under one part in d, so the quotient is exact.
    static bool Quick(int num, int d) {
        return static_cast<unsigned>(d) - 1u < static_cast<unsigned>(kLargest) &&
               static_cast<unsigned>(num) < static_cast<unsigned>(kLargestNumerator);
    }
    // num / d for a pair that Quick accepts.
    static int QuickDivide(int num, int d) {
        return static_cast<int>(
            (static_cast<uint64_t>(num) * small_divisor_detail::kReciprocals[static_cast<std::size_t>(d)]) >>
            32);
    }

private:
    static constexpr int kLargestNumerator = 1 << 25;
};

}  // namespace elm

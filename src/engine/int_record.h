#pragma once
// Every game-state record is a fixed run of signed 32-bit ints addressed by index: that is
// how the saved game writes them, field by field. Each record type names its fields in an
// enum so that rule code never carries a bare index.

#include <array>
#include <cstdint>

namespace elm {

template <int N>
struct IntRecord {
    static constexpr int kSize = N;
    std::array<int32_t, N> v{};

    // Index access for the file readers and writers, which walk a record int by int.
    int32_t& raw(int i) { return v[static_cast<std::size_t>(i)]; }
    int32_t raw(int i) const { return v[static_cast<std::size_t>(i)]; }
    void Clear() { v.fill(0); }
    friend bool operator==(const IntRecord&, const IntRecord&) = default;
};

// Gives a record `rec[Record::Field]` access through its own field enum.
#define ELM_RECORD_FIELDS(Type)                                             \
    int32_t& operator[](Field f) { return v[static_cast<std::size_t>(f)]; } \
    int32_t operator[](Field f) const { return v[static_cast<std::size_t>(f)]; }

}  // namespace elm

#pragma once
// Every game-state record is a fixed run of signed 32-bit ints addressed by index: that is
// how the saved game writes them, field by field. Each record type names its fields in an
// enum so that rule code never carries a bare index.

#include <algorithm>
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

// Gives a record `rec[Record::Field]` access through its own field enum, and helpers over a
// run of named fields.
#define ELM_RECORD_FIELDS(Type)                                                                          \
    int32_t& operator[](Field f) { return v[static_cast<std::size_t>(f)]; }                              \
    int32_t operator[](Field f) const { return v[static_cast<std::size_t>(f)]; }                         \
    /* Sets the fields from `first` to `last`, both included, to 0. */                                   \
    void ClearFields(Field first, Field last) { std::fill(v.begin() + first, v.begin() + last + 1, 0); } \
    /* Calls fn(value) for each field from `first` to `last`, both included. */                          \
    template <typename Fn>                                                                               \
    void ForEachField(Field first, Field last, Fn&& fn) {                                                \
        for (int i = first; i <= last; ++i) fn(v[static_cast<std::size_t>(i)]);                          \
    }                                                                                                    \
    /* Copies the fields from `first` to `last`, both included, from `from`. */                          \
    void CopyFields(const Type& from, Field first, Field last) {                                         \
        std::copy(from.v.begin() + first, from.v.begin() + last + 1, v.begin() + first);                 \
    }

}  // namespace elm

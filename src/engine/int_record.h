#pragma once
// Every game-state record is a fixed run of signed 32-bit ints addressed by index: that is
// how the saved game writes them, field by field. Each record type names its fields in an
// enum, and rule code reaches a field only by that name or through a range helper of the
// record. Reaching an int by its number takes an IntPass, which only the file readers and
// writers hold (files/record_codec.h): anywhere else a bare index does not compile.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace elm {

// A ranged helper of a record was asked for an item outside its run: a fault in the caller,
// which must not quietly reach the field next door.
[[noreturn, gnu::cold, gnu::noinline]] inline void FieldRangeFault(int k, int lo, int hi) {
    throw std::out_of_range("record field range: item " + std::to_string(k) + " is outside " +
                            std::to_string(lo) + ".." + std::to_string(hi));
}

// The number of named field f in its record's layout, for code that walks a layout by number:
// loops, sums, tables and slot offsets. (The way back, from a number to a field, belongs to the
// record headers alone.)
template <typename F>
requires std::is_enum_v<F>
constexpr int FieldNumber(F f) { return static_cast<int>(f); }

class RecordCodec;

// The pass that opens a record's ints by number. Only RecordCodec can make one.
class IntPass {
    constexpr IntPass() = default;
    friend class RecordCodec;
};

template <int N>
class IntRecord {
public:
    static constexpr int kSize = N;

    // Int i, for the readers and writers that walk a record int by int.
    int32_t& raw(int i, IntPass) { return v[static_cast<std::size_t>(i)]; }
    int32_t raw(int i, IntPass) const { return v[static_cast<std::size_t>(i)]; }
    std::array<int32_t, N>& ints(IntPass) { return v; }
    const std::array<int32_t, N>& ints(IntPass) const { return v; }

    void Clear() { v.fill(0); }
    // Appends the first `count` fields, in order, to `out`: a key that changes when one of them
    // changes (the power table's cache compares such keys).
    void AppendTo(std::vector<int32_t>& out, int count = N) const {
        out.insert(out.end(), v.begin(), v.begin() + std::clamp(count, 0, N));
    }
    friend bool operator==(const IntRecord&, const IntRecord&) = default;

protected:
    // The record headers below reach their own ints by number through these, and nothing else
    // can: the array itself is private to this class.
    int32_t& at(int i) { return v[static_cast<std::size_t>(i)]; }
    int32_t at(int i) const { return v[static_cast<std::size_t>(i)]; }
    template <typename F>
    requires std::is_enum_v<F> int32_t& at(F f) { return at(static_cast<int>(f)); }
    template <typename F>
    requires std::is_enum_v<F> int32_t at(F f)
    const { return at(static_cast<int>(f)); }

    // Int `base + stride x k` for a ranged helper whose items k run from `lo` to `hi`.
    int32_t& ranged(int base, int lo, int hi, int k, int stride = 1) {
        if (k < lo || k > hi) FieldRangeFault(k, lo, hi);
        return v[static_cast<std::size_t>(base + stride * k)];
    }
    int32_t ranged(int base, int lo, int hi, int k, int stride = 1) const {
        if (k < lo || k > hi) FieldRangeFault(k, lo, hi);
        return v[static_cast<std::size_t>(base + stride * k)];
    }

    // Items 0 to `count - 1` of a ranged helper whose items run from 0 to `max - 1` (int
    // `base + k` for item k), as one run checked here once: a loop over the run reads its items
    // without a check of its own.
    std::span<int32_t> ranged_run(int base, int max, int count) {
        if (count < 0 || count > max) FieldRangeFault(count - 1, 0, max - 1);
        return {v.data() + base, static_cast<std::size_t>(count)};
    }
    std::span<const int32_t> ranged_run(int base, int max, int count) const {
        if (count < 0 || count > max) FieldRangeFault(count - 1, 0, max - 1);
        return {v.data() + base, static_cast<std::size_t>(count)};
    }
    template <typename F>
    requires std::is_enum_v<F> std::span<int32_t> ranged_run(F base, int max, int count) {
        return ranged_run(static_cast<int>(base), max, count);
    }
    template <typename F>
    requires std::is_enum_v<F> std::span<const int32_t> ranged_run(F base, int max, int count)
    const { return ranged_run(static_cast<int>(base), max, count); }

    // The same from a named field of the record's layout.
    template <typename F>
    requires std::is_enum_v<F> int32_t& ranged(F base, int lo, int hi, int k, int stride = 1) {
        return ranged(static_cast<int>(base), lo, hi, k, stride);
    }
    template <typename F>
    requires std::is_enum_v<F> int32_t ranged(F base, int lo, int hi, int k, int stride = 1)
    const { return ranged(static_cast<int>(base), lo, hi, k, stride); }

    // The ints from `first` to `last`, both included.
    void FillRun(int first, int last, int32_t value) {
        std::fill(v.begin() + first, v.begin() + last + 1, value);
    }
    void CopyRun(const IntRecord& from, int first, int last) {
        std::copy(from.v.begin() + first, from.v.begin() + last + 1, v.begin() + first);
    }
    void AddRun(const IntRecord& from, int first, int last) {
        for (int i = first; i <= last; ++i)
            v[static_cast<std::size_t>(i)] += from.v[static_cast<std::size_t>(i)];
    }

private:
    std::array<int32_t, N> v{};
};

// The named fields from `first` to `last`, both included, in layout order: a loop over a run
// of a record's fields (`for (auto f : FieldRun(S::GamesPlayed, S::PointsScored))`) that
// never holds a field's number.
template <typename F>
requires std::is_enum_v<F>
class FieldRun {
public:
    constexpr FieldRun(F first, F last) : first_(static_cast<int>(first)), end_(static_cast<int>(last) + 1) {}
    class iterator {
    public:
        constexpr explicit iterator(int i) : i_(i) {}
        constexpr F operator*() const { return static_cast<F>(i_); }
        constexpr iterator& operator++() {
            ++i_;
            return *this;
        }
        constexpr bool operator==(const iterator&) const = default;

    private:
        int i_;
    };
    constexpr iterator begin() const { return iterator(first_); }
    constexpr iterator end() const { return iterator(end_ < first_ ? first_ : end_); }
    constexpr int size() const { return end_ < first_ ? 0 : end_ - first_; }

private:
    int first_, end_;
};

// Gives a record `rec[Record::Field]` access through its own field enum, and helpers over a
// run of named fields.
#define ELM_RECORD_FIELDS(Type)                                                              \
    int32_t& operator[](Field f) { return at(f); }                                           \
    int32_t operator[](Field f) const { return at(f); }                                      \
    /* Sets the fields from `first` to `last`, both included, to 0. */                       \
    void ClearFields(Field first, Field last) {                                              \
        FillRun(static_cast<int>(first), static_cast<int>(last), 0);                         \
    }                                                                                        \
    /* Calls fn(value) for each field from `first` to `last`, both included. */              \
    template <typename Fn>                                                                   \
    void ForEachField(Field first, Field last, Fn&& fn) {                                    \
        for (Field f : FieldRun<Field>(first, last)) fn(at(f));                              \
    }                                                                                        \
    /* Copies the fields from `first` to `last`, both included, from `from`. */              \
    void CopyFields(const Type& from, Field first, Field last) {                             \
        CopyRun(from, static_cast<int>(first), static_cast<int>(last));                      \
    }                                                                                        \
    /* Adds the fields from `first` to `last`, both included, of `from` to this record's. */ \
    void AddFields(const Type& from, Field first, Field last) {                              \
        AddRun(from, static_cast<int>(first), static_cast<int>(last));                       \
    }                                                                                        \
    /* The record's last int, for a run that goes to the end of the record. */               \
    static constexpr Field kLastField = static_cast<Field>(kSize - 1);

}  // namespace elm

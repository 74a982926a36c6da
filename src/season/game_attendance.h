#pragma once
// The crowd of one game and the gate money it brings: at the home school's stadium by the
// teams' records, star players, weather and the home school's stadium settings; at a neutral
// site by the schools' standing and the weather, in the host city's stadium.

#include <array>
#include <cstdint>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// The block the game-day screen shows: total, shortfall, six (sold, capacity) pairs in
// hundreds, two unused values, temperature, condition and the capacity.
struct AttendanceBlock {
    enum class Field : int {
        Total = 0,
        Shortfall = 1,
        Sections = 2,  // section k (1..6): sold at 2k, capacity at 2k + 1
        Temperature = 16,
        Condition = 17,
        Capacity = 18,
    };
    static constexpr Field Total = Field::Total;
    static constexpr Field Shortfall = Field::Shortfall;
    static constexpr Field Sections = Field::Sections;
    static constexpr Field Temperature = Field::Temperature;
    static constexpr Field Condition = Field::Condition;
    static constexpr Field Capacity = Field::Capacity;
    static constexpr int kSections = 6;
    using Ints = std::array<int32_t, 19>;

    int32_t& operator[](Field f) { return v[static_cast<std::size_t>(f)]; }
    int32_t operator[](Field f) const { return v[static_cast<std::size_t>(f)]; }
    // Seats sold and seats (hundreds) of section 1..6.
    int32_t& sold(int section) { return v[SectionAt(section)]; }
    int32_t sold(int section) const { return v[SectionAt(section)]; }
    int32_t& capacity(int section) { return v[SectionAt(section) + 1]; }
    int32_t capacity(int section) const { return v[SectionAt(section) + 1]; }
    // The block whole, as the game-day screen takes it.
    const Ints& ints() const { return v; }

private:
    static std::size_t SectionAt(int section) {
        if (section < 1 || section > kSections) FieldRangeFault(section, 1, kSections);
        return static_cast<std::size_t>(static_cast<int>(Sections) + 2 * (section - 1));
    }
    Ints v{};
};

// A game at the home school's stadium in week `week` (the header's week); adds the gate money
// of both schools and the home school's premium-section money.
AttendanceBlock ComputeAttendance(League& league, CLeagueEngine& engine, int visitor, int home, int week);
// A game whose visitor's site value is above 1; both schools share the gate.
AttendanceBlock ComputeNeutralSiteAttendance(League& league, int visitor, int home, int week);

// The stadium a neutral-site game uses in a 1-based host city: the last school at home there
// when the city has a school stadium, else one made up from the city's size and place.
struct NeutralStadium {
    int capacity = 0;       // hundreds
    int luxury_boxes = 0;   // section 6, quarters
    int student_seats = 0;  // section 5, hundreds
};
NeutralStadium NeutralSiteStadium(const League& league, int city);

}  // namespace elm

#pragma once
// Offering a game's figures to the record book's single-game tables.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/history_records.h"

namespace elm {

// Field order of an individual single-game entry, and of a team single-game entry.
enum GameRecordField : int {
    GrLastName = 0,
    GrFirstName = 1,
    GrValue = 2,
    GrYear = 3,
    GrSchool = 4,
    GrOpponent = 5
};
enum TeamGameRecordField : int { TgrValue = 0, TgrYear = 1, TgrSchool = 2, TgrOpponent = 3 };

// Enters `entry` into one scope and category when its value is above the last entry's, and
// moves it up past every entry with a smaller value. An equal value stays out. Returns
// whether it entered.
template <typename Shape>
bool OfferRecord(std::vector<int32_t>& table, int scope, int category,
                 const std::array<int32_t, Shape::kFields>& entry, int value_field) {
    if (scope < 0 || scope >= RecordBook::kScopes) return false;
    if (table.size() < static_cast<std::size_t>(RecordBook::kScopes * Shape::kScopeSize)) return false;
    // Each field's entries lie in a row of kEntries values.
    auto row = [&](int field) { return &RecordBook::At<Shape>(table, scope, category, field, 0); };
    const int last = Shape::kEntries - 1;
    const int32_t value = entry[static_cast<std::size_t>(value_field)];
    const int32_t* values = row(value_field);
    if (value <= values[last]) return false;
    int pos = last;
    while (pos > 0 && values[pos - 1] < value) --pos;
    // The entries from `pos` on move down one place (the last drops out) and the new entry
    // takes `pos`.
    for (int f = 0; f < Shape::kFields; ++f) {
        int32_t* r = row(f);
        for (int e = last; e > pos; --e) r[e] = r[e - 1];
        r[pos] = entry[static_cast<std::size_t>(f)];
    }
    return true;
}

// The record-book scope of a conference by its name index (0..12).
constexpr int ConferenceScope(int name_index) { return RecordBook::kFirstConferenceScope + name_index; }

}  // namespace elm

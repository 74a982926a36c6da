#pragma once
// What a record-book page lists: its scope and category choices, its columns, and the text of
// every row, for each of the five tables. The Qt pages show what this gives them.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/history_records.h"

namespace elm {

enum class RecordTable { Career, Season, Game, TeamSeason, TeamGame };

inline constexpr const char* kRecordBookTitle = "Elmsworth Record Book";
inline constexpr const char* kNoQualifiers = "No Qualifiers";
inline constexpr const char* kNoEntry = "---";
inline constexpr const char* kEntireDivision = "Entire Division";
inline constexpr int kScopeConferenceEntries = 13;

struct RecordColumn {
    const char* heading;
    bool right;  // right-aligned
    int share;   // share of the list's width, out of the page's whole
};

// The names a page shows. A school outside `school_names` / `school_abbrevs` reads "---".
struct RecordBookNames {
    std::vector<std::string> school_names;
    std::vector<std::string> school_abbrevs;
    // Person names by string id (the first-name and last-name libraries); the team pages use
    // neither.
    std::function<std::string(int)> first_name;
    std::function<std::string(int)> last_name;
};

using RecordRow = std::vector<std::string>;  // one text per column

class RecordBookPage {
public:
    explicit RecordBookPage(RecordTable table) : table_(table) {}

    RecordTable table() const { return table_; }
    const char* TabCaption() const;
    int DialogId() const;
    bool individual() const {
        return table_ == RecordTable::Career || table_ == RecordTable::Season || table_ == RecordTable::Game;
    }

    int CategoryCount() const;
    int EntryCount() const;
    // The category's own name, as the tables know it.
    std::string_view CategoryName(int category) const;
    // The category combo: "All Records" (the team-season page "All Records (Per Game)"), then
    // every category in table order.
    std::vector<std::string> CategoryEntries() const;

    std::span<const RecordColumn> Columns() const;
    int WholeWidth() const;

    // The scope combo: "Entire Division", the 13 conference names (missing ones empty), then
    // `schools` school names.
    static std::vector<std::string> ScopeEntries(const std::vector<std::string>& conference_names,
                                                 const std::vector<std::string>& school_names, int schools);
    // Scope combo entry -> record-book scope: 0 the division (138), 1 to 13 conference scopes
    // 125 to 137, from 14 on school entry - 14.
    static int ScopeOfEntry(int entry);

    // The rows for a scope combo entry and a category combo entry (0 "All Records": each
    // category's best entry; c: category c - 1's entries above 0).
    std::vector<RecordRow> Rows(const RecordBook& book, int scope_entry, int category_entry,
                                const RecordBookNames& names) const;
    // The same for a record-book scope and a category (-1 for "All Records").
    std::vector<RecordRow> RowsForScope(const RecordBook& book, int scope, int category,
                                        const RecordBookNames& names) const;

    // The "Record" text of a stored value of `category`.
    std::string FormatValue(int category, int stored) const;

private:
    RecordRow EntryRow(const RecordBook& book, int scope, int category, int entry, bool all_records,
                       const RecordBookNames& names) const;
    int EntryValue(const RecordBook& book, int scope, int category, int field, int entry) const;
    bool Tenths(int category) const;
    bool Allowed(int category) const;

    RecordTable table_;
};

// Whole numbers: below 1000 as they are, from 1000 on with a comma before the last three
// digits (1,024; 12,005).
std::string FormatRecordCount(int value);
// Tenths: 85 shows as 8.5, without a thousands comma.
std::string FormatRecordTenths(int value);

}  // namespace elm

/*
 * Serves the record book screen's five tabs from one RecordBookPage. Its table_ decides, in each
 * switch, the caption, the dialog id, the category count and names, the column set, and which
 * stored fields hold the value, year, school and opponent. Rows turns a scope combo entry into a
 * book scope and a category combo entry into a category, with the first entry meaning all
 * categories. It then builds either the top entry of every category or every filled entry of one
 * category, each through EntryRow. EntryRow reads stored ints via EntryValue and formats them with
 * FormatValue and the names supplied. Reads out of range give 0 and show as empty entries.
 */
#include "records/record_book_page.h"

#include <cstdlib>

#include "records/record_categories.h"
#include "shell/list_rules.h"
#include "sim/game_records.h"

namespace elm {

namespace {

// WholeWidth sums these shares. Career and Season use this same set.
constexpr RecordColumn kPlayerColumns[] = {{"Category", false, 190},
                                           {"Player", false, 210},
                                           {"Record", true, 70},
                                           {"Team", true, 70},
                                           {"Year", true, 70}};
constexpr RecordColumn kGameColumns[] = {{"Category", false, 190}, {"Player", false, 210},
                                         {"Record", true, 60},     {"Year", true, 60},
                                         {"Team", true, 60},       {"Opp", true, 60}};
constexpr RecordColumn kTeamGameColumns[] = {{"Category", false, 190},
                                             {"Team", false, 180},
                                             {"Record", true, 70},
                                             {"Opp", true, 70},
                                             {"Year", true, 70}};
constexpr RecordColumn kTeamSeasonColumns[] = {
    {"Category", false, 190}, {"Team", false, 180}, {"Record", true, 70}, {"Year", true, 70}};

// Which stored field fills the year, school and opponent columns of each table.
struct TableFields {
    // -1 marks a field the table lacks. EntryValue returns 0 for it, so a team table never reads a
    // player name.
    int value, year, school, opponent, last_name, first_name;
};
constexpr TableFields FieldsOf(RecordTable t) {
    switch (t) {
        case RecordTable::Career:
        case RecordTable::Season:
            return {PrValue, PrYear, PrSchool, -1, PrLastName, PrFirstName};
        case RecordTable::Game:
            return {GrValue, GrYear, GrSchool, GrOpponent, GrLastName, GrFirstName};
        case RecordTable::TeamSeason:
            return {TsrValue, TsrYear, TsrSchool, -1, -1, -1};
        case RecordTable::TeamGame:
            return {TgrValue, TgrYear, TgrSchool, TgrOpponent, -1, -1};
    }
    return {};
}

template <typename Shape>
int StoredField(const std::vector<int32_t>& table, int scope, int category, int field, int entry) {
    // The index is the scope times the shape's per-scope size, plus the shape's index within the
    // scope. An index past the table's end reads as 0, so a short table shows empty entries.
    const std::size_t i =
        static_cast<std::size_t>(scope * Shape::kScopeSize + Shape::Index(category, field, entry));
    return i < table.size() ? table[i] : 0;
}

const std::string& NameAt(const std::vector<std::string>& names, int school, const std::string& none) {
    // The fallback is returned by reference, so it must outlive the use. Both callers copy the
    // result at once.
    if (school < 0 || static_cast<std::size_t>(school) >= names.size()) return none;
    return names[static_cast<std::size_t>(school)];
}

}  // namespace

std::string FormatRecordCount(int value) {
    // Only one comma is inserted, with the last three digits zero-padded: 12005 gives "12" + "," +
    // "005".
    if (value < 1000) return std::to_string(value);
    std::string rest = std::to_string(value % 1000);
    return std::to_string(value / 1000) + "," + std::string(3 - rest.size(), '0') + rest;
}

std::string FormatRecordTenths(int value) { return TenthsText(value); }

const char* RecordBookPage::TabCaption() const {
    switch (table_) {
        case RecordTable::Career:
            return "Career Records";
        case RecordTable::Season:
            return "Season Records";
        case RecordTable::Game:
            return "Single-Game Records";
        case RecordTable::TeamSeason:
            return "Season (Team)";
        case RecordTable::TeamGame:
            return "Single-Game (Team)";
    }
    return "";
}

int RecordBookPage::DialogId() const {
    switch (table_) {
        case RecordTable::Career:
            return 207;
        case RecordTable::Season:
            return 208;
        case RecordTable::Game:
            return 209;
        case RecordTable::TeamSeason:
            return 218;
        case RecordTable::TeamGame:
            return 219;
    }
    return 0;
}

int RecordBookPage::CategoryCount() const {
    switch (table_) {
        case RecordTable::Career:
            return CareerRecordShape::kCategories;
        case RecordTable::Season:
            return SeasonRecordShape::kCategories;
        case RecordTable::Game:
            return GameRecordShape::kCategories;
        case RecordTable::TeamSeason:
            return TeamSeasonRecordShape::kCategories;
        case RecordTable::TeamGame:
            return TeamGameRecordShape::kCategories;
    }
    return 0;
}

int RecordBookPage::EntryCount() const {
    // There is one count per kind: the career shape's when individual() holds, otherwise the
    // team-season shape's. RowsForScope reads that many entries.
    return individual() ? CareerRecordShape::kEntries : TeamSeasonRecordShape::kEntries;
}

std::string_view RecordBookPage::CategoryName(int category) const {
    if (category < 0 || category >= CategoryCount()) return {};
    const auto c = static_cast<std::size_t>(category);
    switch (table_) {
        case RecordTable::Career:
            return kCareerCategoryNames[c];
        case RecordTable::Season:
            return kSeasonCategoryNames[c];
        case RecordTable::Game:
            return kGameCategoryNames[c];
        case RecordTable::TeamSeason:
            return kTeamSeasonCategoryNames[c];
        case RecordTable::TeamGame:
            return kTeamGameCategoryNames[c];
    }
    return {};
}

std::vector<std::string> RecordBookPage::CategoryEntries() const {
    std::vector<std::string> out;
    // This first entry stands for all categories, which is why Rows subtracts 1 from the category
    // entry.
    out.emplace_back(table_ == RecordTable::TeamSeason ? "All Records (Per Game)" : "All Records");
    for (int c = 0; c < CategoryCount(); ++c) out.emplace_back(CategoryName(c));
    return out;
}

std::span<const RecordColumn> RecordBookPage::Columns() const {
    switch (table_) {
        case RecordTable::Career:
        case RecordTable::Season:
            return kPlayerColumns;
        case RecordTable::Game:
            return kGameColumns;
        case RecordTable::TeamSeason:
            return kTeamSeasonColumns;
        case RecordTable::TeamGame:
            return kTeamGameColumns;
    }
    return {};
}

int RecordBookPage::WholeWidth() const {
    int whole = 0;
    for (const RecordColumn& c : Columns()) whole += c.share;
    return whole;
}

std::vector<std::string> RecordBookPage::ScopeEntries(const std::vector<std::string>& conference_names,
                                                      const std::vector<std::string>& school_names,
                                                      int schools) {
    std::vector<std::string> out{kEntireDivision};
    const std::string none;
    for (int c = 0; c < kScopeConferenceEntries; ++c) out.push_back(NameAt(conference_names, c, none));
    for (int s = 0; s < schools; ++s) out.push_back(NameAt(school_names, s, none));
    return out;
}

int RecordBookPage::ScopeOfEntry(int entry) {
    // The order matches ScopeEntries: entry 0 is the division, entries 1 to
    // kScopeConferenceEntries are conference scopes starting at kFirstConferenceScope, and later
    // entries are schools. So entry kScopeConferenceEntries + 1 is school 0.
    if (entry <= 0) return RecordBook::kDivisionScope;
    if (entry <= kScopeConferenceEntries) return RecordBook::kFirstConferenceScope - 1 + entry;
    return entry - (kScopeConferenceEntries + 1);
}

bool RecordBookPage::Tenths(int category) const {
    switch (table_) {
        case RecordTable::Career:
            return category == kCareerSacksCategory;
        case RecordTable::Season:
            return category == kSeasonSacksCategory || category == kQuarterbackRatingCategory ||
                   category == kYardsPerCarryCategory;
        case RecordTable::Game:
            return category == kGameSacksCategory;
        case RecordTable::TeamSeason:
            return true;  // per-game averages
        case RecordTable::TeamGame:
            return false;
    }
    return false;
}

bool RecordBookPage::Allowed(int category) const {
    // A team category named "...Allowed" is stored as kAllowedBase minus the figure, and
    // FormatValue subtracts it back. A smaller figure therefore stores as a larger value.
    return (table_ == RecordTable::TeamSeason || table_ == RecordTable::TeamGame) &&
           CategoryName(category).ends_with("Allowed");
}

std::string RecordBookPage::FormatValue(int category, int stored) const {
    const int shown = Allowed(category) ? kAllowedBase - stored : stored;
    return Tenths(category) ? FormatRecordTenths(shown) : FormatRecordCount(shown);
}

int RecordBookPage::EntryValue(const RecordBook& book, int scope, int category, int field, int entry) const {
    // A field of -1 from FieldsOf, or a scope outside the book, gives 0.
    if (field < 0 || scope < 0 || scope >= RecordBook::kScopes) return 0;
    switch (table_) {
        case RecordTable::Career:
            return StoredField<CareerRecordShape>(book.career, scope, category, field, entry);
        case RecordTable::Season:
            return StoredField<SeasonRecordShape>(book.season, scope, category, field, entry);
        case RecordTable::Game:
            return StoredField<GameRecordShape>(book.game, scope, category, field, entry);
        case RecordTable::TeamSeason:
            return StoredField<TeamSeasonRecordShape>(book.team_season, scope, category, field, entry);
        case RecordTable::TeamGame:
            return StoredField<TeamGameRecordShape>(book.team_game, scope, category, field, entry);
    }
    return 0;
}

RecordRow RecordBookPage::EntryRow(const RecordBook& book, int scope, int category, int entry,
                                   bool all_records, const RecordBookNames& names) const {
    const TableFields f = FieldsOf(table_);
    auto get = [&](int field) { return EntryValue(book, scope, category, field, entry); };
    const int value = get(f.value);
    // Any value of 0 or less counts as an empty entry.
    const bool empty = value <= 0;

    std::string category_text(CategoryName(category));
    // The "s" is added only when one category is listed, not in the all-records list.
    if (table_ == RecordTable::Season && category == kQuarterbackRatingCategory && !all_records)
        category_text += "s";
    // The game pass-attempts category always shows "Pass Attempts" instead of its stored name.
    if (table_ == RecordTable::Game && category == kGamePassAttemptsCategory) category_text = "Pass Attempts";

    const std::string none = kNoEntry;
    std::string who = kNoQualifiers;
    if (!empty && individual()) {
        // The name is "First Last". A missing name function leaves that part blank but keeps the
        // space.
        who = (names.first_name ? names.first_name(get(f.first_name)) : std::string()) + " " +
              (names.last_name ? names.last_name(get(f.last_name)) : std::string());
    } else if (!empty) {
        who = NameAt(names.school_names, get(f.school), none);
    }
    // An empty player entry still shows a formatted 0 as its record, while an empty team entry
    // shows kNoEntry. Its who column stays kNoQualifiers.
    const std::string record = empty && !individual() ? none : FormatValue(category, empty ? 0 : value);
    const std::string year = empty ? none : std::to_string(get(f.year));
    const std::string team = empty ? none : NameAt(names.school_abbrevs, get(f.school), none);
    const std::string opponent = empty ? none : NameAt(names.school_abbrevs, get(f.opponent), none);

    // Each row's order must match its table's column array above.
    switch (table_) {
        case RecordTable::Career:
        case RecordTable::Season:
            return {category_text, who, record, team, year};
        case RecordTable::Game:
            return {category_text, who, record, year, team, opponent};
        case RecordTable::TeamSeason:
            return {category_text, who, record, year};
        case RecordTable::TeamGame:
            return {category_text, who, record, opponent, year};
    }
    return {};
}

std::vector<RecordRow> RecordBookPage::RowsForScope(const RecordBook& book, int scope, int category,
                                                    const RecordBookNames& names) const {
    std::vector<RecordRow> rows;
    if (category < 0) {
        // With all categories, each category shows its top entry even when it is empty, so every
        // category has a line.
        for (int c = 0; c < CategoryCount(); ++c) rows.push_back(EntryRow(book, scope, c, 0, true, names));
        return rows;
    }
    if (category >= CategoryCount()) return rows;
    const int value_field = FieldsOf(table_).value;
    // With one category, only entries with a positive value become rows, so an unfilled category
    // yields fewer rows or none.
    for (int e = 0; e < EntryCount(); ++e)
        if (EntryValue(book, scope, category, value_field, e) > 0)
            rows.push_back(EntryRow(book, scope, category, e, false, names));
    return rows;
}

std::vector<RecordRow> RecordBookPage::Rows(const RecordBook& book, int scope_entry, int category_entry,
                                            const RecordBookNames& names) const {
    // The two entries are positions in the combos built by ScopeEntries and CategoryEntries.
    return RowsForScope(book, ScopeOfEntry(scope_entry), category_entry - 1, names);
}

}  // namespace elm

#pragma once
// Individual Statistics: the season leaders among all players in nine categories, for every
// school, one conference or one school, qualifiers only or (for one school) every player with
// a figure in the category; sortable and printable.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/league.h"

namespace elm {

namespace indstat {

enum class Format { Integer, Tenths, Hundredths };

// One part of a value: `weight` times season-block int `block`.
struct Term {
    int weight;
    PlayerSeasonRecord::Field block;
};

// What a column shows and sorts on. A plain column is one block int; a derived one is the
// weighted sum of its terms times `scale`, divided by the sum of its divisor ints (the value is
// 0 when that sum is 0 or less), plus `offset`. The passer rating has a formula of its own.
struct Value {
    enum Kind { Block, Derived, PasserRating };
    Kind kind = Block;
    std::vector<Term> terms;
    int scale = 1;
    std::vector<PlayerSeasonRecord::Field> divisors;
    int offset = 0;
};

struct Column {
    const char* heading;
    int share;
    Value value;
    Format format;
    int print_width;
};

// A player qualifies when one of these block ints reaches `per_game` times his school's games
// played (the product cut toward zero).
struct Mark {
    PlayerSeasonRecord::Field block;
    double per_game;
};

struct Category {
    const char* button;
    const char* title;
    int whole;  // the shares' whole
    int player_share;
    int team_share;
    int default_sort;
    std::vector<PlayerSeasonRecord::Field> listed_by;  // listed when one of these block ints is not 0
    std::vector<Mark> qualifies_by;
    bool marks_at_least_one;      // a mark below 1 counts as 1
    std::vector<Column> columns;  // columns 4 onward
    int first_block_last;         // the last column printed in the first block
    const char* first_heading;
    const char* second_heading;  // null when every column fits the first block
    std::vector<const char*> legend;
};

}  // namespace indstat

inline constexpr int kIndStatCategories = 9;
inline constexpr int kIndStatFixedColumns = 4;  // Player, Team, GP, GS
inline constexpr int kIndStatMaxColumns = 15;
inline constexpr int kIndStatPositionIconBase = 29;
inline constexpr int kIndStatNameLength = 20;  // last and first name together, before cutting
inline constexpr int kIndStatNamePartLength = 10;
inline constexpr const char* kIndStatNoSchool = "---";

enum class IndStatScope { AllTeams = 1, OneConference = 2, OneTeam = 3 };

// Category 1 (Passing) to 9 (Misc.).
const indstat::Category& IndStatCategory(int category);

// What the screen names: this game's schools (names and abbreviations as stored, by school
// index), the 13 conference names, and the name libraries' first and last names by string id.
struct IndividualStatsNames {
    std::vector<std::string> school_names;
    std::vector<std::string> school_abbrevs;
    std::vector<std::string> conference_names;
    std::function<std::string(int)> first_name;
    std::function<std::string(int)> last_name;
};

// "Last, First" with the cut that keeps a list row narrow: when the two parts are longer than
// 20 together and the last name is longer than 10, the first name is cut to 10 and the last
// name to what is left of the 20.
std::string IndStatDisplayName(const std::string& last, const std::string& first);

class IndividualStatistics {
public:
    struct Row {
        int data = 0;  // player index
        int icon = 0;
        std::vector<std::string> cells;  // Player, Team, GP, GS, then the category's columns
    };

    // The display names, abbreviations and games played are taken once, here; the libraries
    // behind `names` are not read afterwards.
    IndividualStatistics(const League& league, const IndividualStatsNames& names);

    int category() const { return category_; }
    IndStatScope scope() const { return scope_; }
    int chosen_school() const { return school_; }
    int chosen_conference() const { return conference_; }
    bool qualifiers_only() const { return qualifiers_only_; }
    int sort_column() const { return sort_column_; }
    int games_played(int school) const;
    const std::string& display_name(int player) const { return names_[static_cast<std::size_t>(player)]; }
    const std::vector<std::string>& school_names() const { return school_names_; }
    const std::vector<std::string>& conference_names() const { return conference_names_; }

    // The choices on the screen: each returns true when the list must be filled again.
    bool OnCategory(int category);
    bool OnScope(IndStatScope scope);
    bool OnSelectConference(const std::string& text);
    bool OnSelectTeam(const std::string& text);
    bool OnQualifiersOnly();
    bool OnAllPlayers();  // only one school's list can show every player
    void OnColumnClick(int column) { sort_column_ = column; }

    // The rows of the current choices, sorted by the sort column; stores the sort keys.
    std::vector<Row> FillList();
    // -1, 0 or 1: how two players' rows order under `column` after the last fill.
    int CompareRows(int a, int b, int column) const;
    std::vector<std::string> PrintReport(const std::vector<Row>& rows) const;

private:
    using Keys = std::array<int, kIndStatMaxColumns>;

    bool HasSchool(int player) const;
    bool Shown(int player) const;
    bool Qualifies(const PlayerRecord& p, int school) const;

    const League& league_;
    std::vector<std::string> school_names_;
    std::vector<std::string> abbrevs_;       // as stored, blanks kept
    std::vector<std::string> sort_abbrevs_;  // blanks removed
    std::vector<std::string> conference_names_;
    std::vector<int> conference_of_;  // name index by school, -1 none
    std::vector<int> games_;          // games played by school
    std::vector<std::string> names_;  // display name by player
    std::vector<Keys> keys_;          // sort keys by player, from the last fill
    int schools_ = 0;
    int user_ = -1;
    int category_ = 1;
    IndStatScope scope_ = IndStatScope::AllTeams;
    int school_ = 0;
    int conference_ = 0;
    bool qualifiers_only_ = true;
    int sort_column_ = 14;
};

}  // namespace elm

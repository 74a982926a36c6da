#pragma once
// Team Statistics: every school's season team statistics in seven categories, with per-
// conference and division totals computed from sums, sortable and printable.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"

namespace elm {

namespace teamstat {

// The values of a statistics row: the stored statistics, then the derived ones.
enum Value : int {
    GP,
    RA,
    RY,
    PA,
    PC,
    PY,
    FL,
    IT,
    C3,
    A3,
    PTS,
    PEN,
    PENY,
    oRA,
    oRY,
    oPA,
    oPC,
    oPY,
    oFL,
    oIT,
    oC3,
    oA3,
    oPTS,
    RZ,
    RZTD,
    RZFG,
    oRZ,
    oRZTD,
    oRZFG,
    SKD,
    SKY,
    SK,
    oSKY,
    kStored,
    RushYardsPerGame = kStored,
    YardsPerCarry,
    RushPlays,
    RushYardsNoSacks,
    YardsPerCarryNoSacks,
    oRushYardsPerGame,
    oYardsPerCarry,
    oRushPlays,
    oRushYardsNoSacks,
    oYardsPerCarryNoSacks,
    CompletionRate,
    YardsPerCompletion,
    YardsPerAttempt,
    PassYardsPerGame,
    oCompletionRate,
    oYardsPerCompletion,
    oYardsPerAttempt,
    oPassYardsPerGame,
    PointsPerGame,
    oPointsPerGame,
    TurnoversLost,
    TurnoversGained,
    TurnoverMargin,
    ThirdDownRate,
    oThirdDownRate,
    RedZonePoints,
    oRedZonePoints,
    kValues
};

enum class Format { Integer, Margin, Tenths, Thousandths };

struct Column {
    const char* heading;
    int share;
    Value value;
    Format format;
    int print_width;
};

struct Category {
    const char* button;
    const char* title;
    int whole;  // the shares' whole
    int default_sort;
    std::vector<Column> columns;  // columns 1 onward
    const char* heading_line;
    std::vector<const char*> legend;
};

}  // namespace teamstat

inline constexpr int kTeamStatRows = 139;
inline constexpr int kTeamStatFirstTotal = 125;
inline constexpr int kTeamStatDivisionRow = 138;
inline constexpr int kTeamStatCategories = 7;
inline constexpr int kTeamStatTotalsOffset = 1000000;

// Category 1 to 7.
const teamstat::Category& TeamStatCategory(int category);
std::string ThousandthsText(int thousandths);

class TeamStatistics {
public:
    using Values = std::array<int, 64>;
    struct Row {
        int data = 0;  // school index or totals row
        int icon = 81;
        std::vector<std::string> cells;  // Team, then the category's columns
    };

    TeamStatistics(const League& league, std::vector<std::string> school_names,
                   std::vector<std::string> conference_names);

    int category() const { return category_; }
    int filter() const { return filter_; }
    int sort_column() const { return sort_column_; }
    const Values& values(int row) const { return table_[static_cast<std::size_t>(row)]; }

    // A category button: true when the list must be filled again.
    bool OnCategory(int category);
    bool OnSelectConference(const std::string& text);
    void OnColumnClick(int column) { sort_column_ = column; }

    std::vector<Row> FillList() const;
    int CompareRows(int a, int b, int column) const;
    std::vector<std::string> PrintReport(const std::vector<Row>& rows) const;
    int ScheduleSchool(const Row& row) const { return row.data < schools_ ? row.data : -1; }

private:
    std::string Cell(int row, const teamstat::Column& column) const;

    std::vector<std::string> school_names_;
    std::vector<std::string> conference_names_;
    std::vector<int> conference_of_;
    std::array<Values, kTeamStatRows> table_{};
    std::array<std::string, kTeamStatRows> labels_;
    int schools_ = 0;
    int user_ = -1;
    int category_ = 1;
    int filter_ = 0;
    int sort_column_ = 4;
};

}  // namespace elm

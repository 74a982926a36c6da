#pragma once
// Season / Power Ratings and Polls: every school's place in the ranking system in three modes
// (overall, computer ratings, voter polls), sortable by any column. The ratings are the
// engine's; this arranges, formats and sorts them for the screen and its printed report.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/universe_files.h"

namespace elm {

// One school's figures as the screen receives them after ComputePowerRatings.
struct PowerRatingRow {
    int wins = 0, losses = 0, ties = 0;
    int percentage = 0;                   // thousandths
    std::array<int, 5> computer_ranks{};  // Tarnwick, Tovrel, Vask, Yardage, He-Man; 1 best
    int coach_place = 0;                  // Coaches' Reputation Poll
    int fan_place = 0;                    // National Fan Voter Poll
    int loss_value = 0;                   // losses x 100
    int schedule_value = 0;               // strength-of-schedule rank x 4
    int computer_average = 0;             // hundredths: the four best computer ranks averaged
    int poll_average = 0;                 // hundredths
    int total = 0;                        // hundredths
    int final_rank = 0;
};

// The engine's results for the league's schools; run ComputeStandings and ComputePowerRatings first.
std::vector<PowerRatingRow> PowerRatingRows(const CLeagueEngine& engine, int schools);

// "12.34", "0.05": a value kept in hundredths.
std::string HundredthsText(int hundredths);

enum class PowerMode : int { Overall = 0, Computer = 1, Polls = 2 };

struct PowerColumn {
    const char* heading;
    int share;  // of 650
    enum Align { Left, Centre, Right } align;
};

struct PowerListRow {
    int school = 0;
    std::vector<std::string> cells;  // one per column of the mode
};

class PowerRatingsView {
public:
    static constexpr int kIcon = 81;
    static constexpr int kShareWhole = 650;

    // The view keeps references to the league and the names; `conference_abbrevs` by
    // conference name index.
    PowerRatingsView(const League& league, std::vector<PowerRatingRow> rows,
                     const std::vector<std::string>& names,
                     const std::vector<std::string>& conference_abbrevs);

    PowerMode mode() const { return mode_; }
    int sort_column() const { return sort_column_; }
    // A mode button: the mode's columns, its default sort column (8, 8 or 5) and the rows in
    // school order sorted by it.
    void SetMode(PowerMode mode);
    // A header click: sorts the rows as they stand by `column`; rows that compare equal keep
    // their present order.
    void SortBy(int column);

    std::vector<PowerColumn> Columns() const;
    std::string Legend() const;
    // The rows in list order.
    std::vector<PowerListRow> Rows() const;
    std::vector<std::string> PrintLines() const;

    // The compare routine of the list: negative when school a sorts before school b.
    int Compare(int a, int b, int column) const;
    const std::vector<int>& order() const { return order_; }
    const std::vector<PowerRatingRow>& ratings() const { return rows_; }

private:
    // The mode's columns from 3 on: how many, and value i (0-based) of school s.
    int ModeColumns() const;
    int ModeValue(int s, int i) const;
    std::vector<std::string> Cells(int s) const;
    const std::string& Abbrev(int s) const;

    const League& league_;
    std::vector<PowerRatingRow> rows_;
    const std::vector<std::string>& names_;
    const std::vector<std::string>& abbrevs_;
    PowerMode mode_ = PowerMode::Overall;
    int sort_column_ = 8;
    std::vector<int> order_;
};

}  // namespace elm

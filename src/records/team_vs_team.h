#pragma once
// Team vs Team Records: one school's all-time record against every other school, by conference,
// with a totals row for the set shown, sortable and printable.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"

namespace elm {

inline constexpr int kTeamVsTeamRows = 139;  // 125 schools, 13 conferences, all schools
inline constexpr int kFirstConferenceTotalRow = 125;
inline constexpr int kAllConferencesRow = 138;
inline constexpr int kTotalsOffset = 1000000;
inline constexpr int kTeamVsTeamSchoolIcon = 81;
inline constexpr int kTeamVsTeamTotalIcon = 83;
inline constexpr int kTeamVsTeamFirstSort = 4;

// ".750", "1.000", ".083" for a percentage in thousandths.
std::string PercentText(int thousandths);

// The conference name index (0-12) of each of the league's first `schools` schools; -1 for a
// school outside the 13 named conferences.
std::vector<int> ConferenceNameIndexes(const League& league, int schools);

class TeamVsTeam {
public:
    struct Row {
        int data = 0;  // a school index, or the record-table row (125-138) of a totals row
        int icon = kTeamVsTeamSchoolIcon;
        std::array<std::string, 5> cells;  // Team, Wins, Losses, Ties, Pct.
    };

    // `school_names` are the game's school names, `conference_names` the 13 conference names.
    TeamVsTeam(const League& league, std::vector<std::string> school_names,
               std::vector<std::string> conference_names);

    int chosen() const { return chosen_; }
    int filter() const { return filter_; }
    int sort_column() const { return sort_column_; }
    // The conference name index of a school (-1 for a school outside the 13 named conferences).
    int ConferenceOf(int school) const { return conference_of_[static_cast<std::size_t>(school)]; }

    // The combo choices: true when the list must be refilled.
    bool OnSelectTeam(const std::string& text);
    bool OnSelectConference(const std::string& text);
    void OnColumnClick(int column) { sort_column_ = column; }

    // The record table of the chosen school and the rows shown, sorted by the sort column.
    std::vector<Row> FillList();
    // -1, 0 or 1: how two rows (by item data) order under `column`.
    int CompareRows(int a, int b, int column) const;
    std::vector<std::string> PrintReport(const std::vector<Row>& rows) const;

    const std::array<std::array<int, 4>, kTeamVsTeamRows>& records() const { return records_; }
    // The school a double-click opens the schedule of, or -1 for a totals row.
    int ScheduleSchool(const Row& row) const { return row.data < schools_ ? row.data : -1; }

private:
    const League& league_;
    std::vector<std::string> school_names_;
    std::vector<std::string> conference_names_;
    std::vector<int> conference_of_;
    std::array<std::string, kTeamVsTeamRows> sort_names_;
    std::array<std::array<int, 4>, kTeamVsTeamRows> records_{};
    int schools_ = 0;
    int chosen_ = 0;
    int filter_ = 0;
    int sort_column_ = kTeamVsTeamFirstSort;
};

}  // namespace elm

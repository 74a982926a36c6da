#pragma once
// The Roster screen's list: one school's players in one of six views, the sort of any column,
// the printed report and when Induce Transfer may be pressed. Rows are built afresh on every
// fill, as many as the school has players.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "team/player_names.h"

namespace elm {

struct RosterColumn {
    std::string header;
    int width = 0;  // parts of a whole of 500
    int kind = 0;   // list cell kind
};

struct RosterRow {
    int player = 0;  // table index
    int icon = 0;
    std::vector<std::string> cells;  // one per column of the view
    std::string name_key;
    std::string text_key;
    std::array<int, 12> keys{};  // key c sorts column c
};

struct RosterFill {
    std::string title;
    std::string legend;  // empty when no row was added (the screen keeps the previous legend)
    std::vector<RosterRow> rows;
    int scholarships_left = 0;
};

class RosterView {
public:
    enum View : int {
        kStandard = 0,
        kScoutOverview = 1,
        kAcademic = 2,
        kInjuryReport = 3,
        kTimeManagement = 4,
        kAttitudeAdvisory = 5,
    };
    static constexpr int kViews = 6;
    static constexpr int kColumnWhole = 500;

    // `engine` is bound to `league`; a fill sets its default region to the shown school's.
    RosterView(const League& league, CLeagueEngine& engine, const PlayerNameBook& names);

    static std::vector<RosterColumn> Columns(int view);
    // The view's column count as the sort and the printout know it.
    static int ColumnCount(int view);
    static const char* ViewName(int view);
    // The sort column kept across views, held to the view's last column.
    static int ClampSortColumn(int column, int view) { return std::min(column, ColumnCount(view) - 1); }

    // The rows of `school` in table order (not yet sorted), with the title and legend.
    RosterFill FillList(int school, int view, int scouting_school) const;

    // < 0 when row a goes before row b, > 0 after, 0 when the list keeps no order between them.
    static int CompareItems(const RosterRow& a, const RosterRow& b, int column, int view);
    // Sorts the rows as the list does on a column click.
    static void Sort(std::vector<RosterRow>& rows, int column, int view);

    // The printed report, every line ending "\r\n" (the page header is the printer's).
    std::vector<std::string> PrintRoster(const RosterFill& fill, int school, int view) const;

    // Induce Transfer may be pressed only with a row chosen during staff hiring on another
    // school's roster.
    static bool InduceTransferEnabled(const League& league, bool row_selected, int shown_school);

private:
    // The scout whom the scouting school keeps in the shown school's region (-1 for none); the
    // engine's estimates are taken for that region from here on.
    int ScoutFor(int school, int scouting_school) const;
    std::string Title(int school, int view, int scout, int scouting_school) const;
    // Name, uniform, position picture and class: the cells every view starts with.
    void AddFixedCells(RosterRow& row, const PlayerRecord& p, bool failing_marks) const;
    void AddHometownCells(RosterRow& row, const PlayerRecord& p) const;
    void AddAcademicCells(RosterRow& row, const PlayerRecord& p, bool grades_shown) const;
    void AddInjuryCells(RosterRow& row, const PlayerRecord& p, int index) const;
    static void AddTimeCells(RosterRow& row, const PlayerRecord& p);

    const League& league_;
    CLeagueEngine& engine_;
    const PlayerNameBook& names_;
};

}  // namespace elm

#pragma once
// The rules of the Team History and Bowl History screens: every school's all-time record with
// its sort keys, one school's post-season games season by season, the playoff round names and
// the printed lines.

#include <array>
#include <string>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

struct TeamHistoryRow {
    std::vector<std::string> cells;  // nine columns
    int school = 0;
    std::array<int, 9> keys{};  // columns 1 to 8 (column 0 sorts by name)
};

struct HistoryColumn {
    std::string heading;
    int part;
};

// In the 24-team playoff the post-season games are rounds; otherwise they are bowls.
bool PlayoffMode(const League& league);

class TeamHistory {
public:
    static constexpr int kWhole = 570;
    static constexpr int kRowIcon = 98;
    static constexpr int kPrestigeColumn = 8;

    static std::vector<HistoryColumn> Columns(const League& league);
    // One row per school in index order ("**" before the user's school), sorted by `column`.
    static std::vector<TeamHistoryRow> Rows(const League& league,
                                            const std::vector<std::string>& school_names, int column = 1);
    // Column 0 by name without regard to case, A first; every other column larger first.
    static void Sort(std::vector<TeamHistoryRow>& rows, const std::vector<std::string>& school_names,
                     int column);
    static std::vector<std::string> PrintLines(const League& league, const std::vector<TeamHistoryRow>& rows);
};

struct BowlHistoryRow {
    std::string year, game, opponent, result;
};

class BowlHistory {
public:
    static constexpr int kWhole = 390;
    static constexpr int kRowIcon = 99;

    // `bowl_names` are the view's bowl names (slot j is bowl j); in playoff mode the rounds
    // take their place.
    BowlHistory(const League& league, std::vector<std::string> school_names,
                std::vector<std::string> bowl_names, int school);

    // The name of post-season slot j (0..22): a playoff round, or bowl j.
    static std::string RoundName(int slot);
    std::string GameName(int slot) const;

    int school() const { return school_; }
    // The school the combo's text names (the last of equal names); true when the shown school
    // changed, so the screen refills.
    bool ChooseSchool(const std::string& name);

    std::string Caption() const;
    std::vector<HistoryColumn> Columns() const;
    std::string OverallText() const;
    std::string PostSeasonText() const;
    // Every game the school played in a post-season slot, the season in progress first.
    std::vector<BowlHistoryRow> Rows() const;
    std::vector<std::string> PrintLines(const std::vector<BowlHistoryRow>& rows) const;

private:
    const League& league_;
    std::vector<std::string> school_names_;
    std::vector<std::string> bowl_names_;
    bool playoff_;
    int school_;
};

}  // namespace elm

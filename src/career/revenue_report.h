#pragma once
// The rules of the Revenue Summary and School Revenue screens: which of the two stored seasons
// they show, the money and change texts, the rows, their order and the printed lines. The
// screens only show what these return.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

// One row of either list: its cells as shown and what it sorts on.
struct RevenueRow {
    std::vector<std::string> cells;
    int school = 0;                    // the Revenue Summary's item data
    std::array<int64_t, 2> amounts{};  // TV and total revenue (units of $10,000)
};

struct RevenueColumn {
    std::string heading;
    int part = 0;  // of the list's width (the screen knows the whole)
    bool right = false;
};

class RevenueReport {
public:
    static constexpr int kSummaryWhole = 380;
    static constexpr int kSchoolWhole = 400;
    static constexpr int kCategories = 4;

    // Revenue is kept in units of $10,000 and shown as whole dollars ("$12,340,000"); a loss
    // shows whole behind a minus ("-$120,000").
    static std::string RevenueText(int64_t amount);
    // "+ 20%" or "- 10%": the change from `previous` to `current`; 0% when there was nothing
    // before, or when the two lie on opposite sides of zero.
    static std::string ChangeText(int64_t current, int64_t previous);

    // While coaches and staff are hired the first integer of each pair still holds the season
    // just closed, so the screens compare it with the one before; from scheduling on it is
    // cleared and the second integer holds the last closed season.
    static bool ComparesSeasons(const League& league);
    // 0 for the first integer of the pairs, 1 for the second.
    static int ShownEntry(const League& league);
    // One category's stored amount of `school` (entry 0 current, 1 previous).
    static int64_t Amount(const League& league, int category, int school, int entry);
    static int64_t Total(const League& league, int school, int entry);
    // At End Season the season just played is not counted yet (the year end counts it), so the
    // screens still show the one before: what a view says about that, empty at other stages.
    static std::string UncountedSeasonNote(const League& league);
    // True when no school has any amount in the entry the screens show.
    static bool NothingCounted(const League& league);

    // --- Revenue Summary ---------------------------------------------------------------------
    static std::vector<RevenueColumn> SummaryColumns(const League& league);
    // One row per school in index order ("**" before the user's school), before sorting.
    static std::vector<RevenueRow> SummaryRows(const League& league, const std::vector<std::string>& names);
    // Column 0 by name without the marker, A first; columns 1 and 2 by amount, larger first.
    // Equal rows keep their order.
    static void SortSummary(std::vector<RevenueRow>& rows, int column);
    // The school a double-click on `row` opens; -1 for a row outside the list or the league.
    static int SchoolOfRow(const League& league, const std::vector<RevenueRow>& rows, int row);
    static std::vector<std::string> SummaryLines(const League& league, const std::vector<RevenueRow>& rows);

    // --- School Revenue ----------------------------------------------------------------------
    static std::vector<RevenueColumn> SchoolColumns(const League& league);
    // The four categories and "$$Total Revenue".
    static std::vector<RevenueRow> SchoolRows(const League& league, int school);
    static std::string SchoolTitle(const std::string& school_name);
    static std::vector<std::string> SchoolLines(const League& league, const std::string& school_name,
                                                const std::vector<RevenueRow>& rows);
};

}  // namespace elm

#pragma once
// The rules of the Past Team Rankings screen: the nine year-end measures, the seasons offered,
// each school's cell text and sort key, the order and the printed lines.

#include <string>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

struct PastRankingRow {
    std::string name;   // "**" before the user's school
    std::string value;  // "---" for a season not evaluated
    int school = 0;
    int key = 0;
};

class PastRankings {
public:
    static constexpr int kMeasures = 9;
    static constexpr int kFirstValueMeasure = 6;  // the measures from here on are values, not ranks
    static constexpr int kRowIcon = 81;

    static const char* MeasureName(int measure);
    static const char* ColumnHeading(int measure);
    static bool IsRanking(int measure) { return measure < kFirstValueMeasure; }

    // The season combo: the year of each entry of the history, the season in progress first;
    // it opens on the season just ended when there is one.
    static std::vector<std::string> SeasonEntries(const League& league);
    static int OpeningSeason(const League& league);

    // A value of the measure as the list shows it: ranks plain, GPA "2.96", attendance
    // "100,500", percent of capacity "98.7".
    static std::string CellText(int measure, int value);

    // Every school's row for the measure in season entry `season`, sorted: ranks smaller first,
    // values larger first, equal keys in index order. A season the evaluation has not reached
    // shows "---" with key 0.
    static std::vector<PastRankingRow> Rows(const League& league,
                                            const std::vector<std::string>& school_names, int measure,
                                            int season);
    static std::vector<std::string> PrintLines(const League& league, int measure, int season,
                                               const std::vector<PastRankingRow>& rows);
};

}  // namespace elm

#pragma once
// The rules of the Your Record as Coach screen: one row per finished season of the user's
// career, newest first, with the six evaluation scores and their weighted total, and the
// printed lines.

#include <string>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

struct CoachingColumn {
    const char* heading;
    int part;  // of kWhole
    bool right;
};

class CoachingBreakdown {
public:
    static constexpr int kWhole = 690;
    static constexpr int kRowIcon = 81;
    static const std::vector<CoachingColumn>& Columns();

    // (8 Perf + 6 Acad + 2 Recr + 3 TV + 4 Tick + 5 Don) / 28, truncated.
    static int Score(int performance, int academic, int recruiting, int tv, int tickets, int donations);
    // Whether `school` played in one of the season's post-season games.
    static bool ReachedPostSeason(const League& league, int entry, int school);

    // One row of twelve cells per season of history but the one in progress, newest first.
    static std::vector<std::vector<std::string>> Rows(const League& league,
                                                      const std::vector<std::string>& school_names);
    static std::string Title(const std::string& coach_name) { return coach_name + " Coaching Record"; }
    static std::vector<std::string> PrintLines(const std::string& coach_name,
                                               const std::vector<std::vector<std::string>>& rows);
    static constexpr const char* kLegend =
        "Post = Post-Season Appearance, Perf = Team Performance Score, Acad = Academic Performance Score, Recr = Recruiting Score, TV = Television Revenue Score, Tick = Ticket Revenue Score, Don = Alumni Donations Score.";
};

}  // namespace elm

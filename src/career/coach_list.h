#pragma once
// The Coach List and the Coaching Record: every head coach who has coached a game, with his
// team, record, winning percentage, post-season appearances, titles and the year he took over
// his team, and one coach's career traits and season-by-season record from the history.

#include <functional>
#include <string>
#include <vector>

#include "engine/league_fwd.h"
#include "shell/list_cell.h"

namespace elm {

// The names the two screens show.
struct CoachNames {
    std::function<std::string(int)> first_name;  // FNames by name id
    std::function<std::string(int)> last_name;   // LNames by name id
    std::vector<std::string> school_names;       // by school index
    std::string user_name;                       // the user's full name, "First Last"
};

struct CoachListRow {
    static constexpr int kIcon = 83;
    static constexpr int kUnemployedSince = 9999;  // sorts the unemployed first by "Since"
    int coach = 0;
    bool user = false;
    std::string name;  // as shown: "**" and the user's name for the user's own coach
    std::string team;  // "Unemployed" without a school
    std::string record;
    std::string pct;
    std::string post;
    std::string titles;
    std::string since;  // "---" for the unemployed
    // Sort keys.
    std::string name_key;
    int wins = 0;
    int pct_value = 0;
    int post_value = 0;
    int titles_value = 0;
    int since_value = 0;
};

struct CoachTraitRow {
    std::string label;
    ListCell value;  // text, or one of the five traits as a rating
};

struct CoachSeasonRow {
    static constexpr int kIcon = 81;
    int entry = 0;  // history entry, 1 the season just finished
    std::string year;
    std::string team;
    std::string record;
    std::string post;  // "Yes" or "No"
    std::string rank;
    std::string score;
};

class CoachList {
public:
    enum Column : int {
        CoachColumn = 0,
        TeamColumn = 1,
        RecordColumn = 2,
        PctColumn = 3,
        PostColumn = 4,
        TitlesColumn = 5,
        SinceColumn = 6
    };
    static constexpr int kInitialSort = RecordColumn;

    // Winning percentage in thousandths, 0 without a game; ".667", ".050", "1.000".
    static int Pct(int wins, int losses);
    static std::string PctText(int wins, int losses);

    // One row per head coach with a win or a loss, in table order (sort afterwards).
    static std::vector<CoachListRow> Rows(const League& league, const CoachNames& names);
    // Names and teams ascending without regard to case; the numbers descending. Rows that
    // compare equal keep their order.
    static void Sort(std::vector<CoachListRow>& rows, int column);

    // The first year of the coach's unbroken run at his present school, walking back through
    // the finished seasons; kUnemployedSince for a coach without a school.
    static int Since(const League& league, int coach);

    // The Coaching Record's name field, traits and seasons (newest first).
    static std::string FullName(const League& league, int coach, const CoachNames& names);
    static std::vector<CoachTraitRow> TraitRows(const League& league, int coach, const CoachNames& names);
    static std::vector<CoachSeasonRow> SeasonRows(const League& league, int coach, const CoachNames& names);
};

}  // namespace elm

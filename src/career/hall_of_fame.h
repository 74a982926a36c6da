#pragma once
// The player Hall of Fame: the inductees of the overall hall or of one school's hall, their
// sort orders and printed list, and one inductee's profile and career statistics.

#include <functional>
#include <string>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

struct HallOfFameRecord;

// The names the two screens show.
struct HallOfFameNames {
    std::function<std::string(int)> first_name;        // FNames
    std::function<std::string(int)> last_name;         // LNames
    std::function<std::string(int)> high_school_name;  // HSNames, 1-based high school
    std::function<std::string(int)> high_school_town;  // HCNames, 1-based high school
    std::function<std::string(int)> state_name;        // SNames by string id
    std::function<std::string(int)> major;             // MNames by subject id
    std::vector<std::string> school_names;             // by school index
};

struct HallOfFameRow {
    static constexpr int kIcon = 23;
    int record = 0;  // index into the hall-of-fame table
    std::string name;
    std::string pos;
    std::string team;
    std::string year;
    std::string vote;  // "62%" in the overall hall, "---" in a school's
    // Sort keys.
    int position = 0;
    int year_value = 0;
    int vote_value = 0;
};

struct HallOfFameLine {
    std::string label;
    std::string value;
};

class HallOfFame {
public:
    static constexpr int kOverallHall = 125;
    static constexpr int kInitialSort = 3;  // by year, most recent first
    static constexpr int kProfileIcon = 98;
    static constexpr int kStatisticsIcon = 86;
    static constexpr const char* kOverallChoice = " Overall Hall of Fame";
    enum Column : int { NameColumn = 0, PosColumn = 1, TeamColumn = 2, YearColumn = 3, VoteColumn = 4 };

    // The combo box's entries: the overall hall (its leading blank sorts it first) and every
    // school, alphabetically; and the hall an entry chooses (kOverallHall when no school's
    // name matches exactly).
    static std::vector<std::string> HallChoices(const std::vector<std::string>& school_names);
    static int HallOf(const std::string& choice, const std::vector<std::string>& school_names);

    // The inductees of `hall` already inducted by the league's current year, in table order.
    static std::vector<HallOfFameRow> Rows(const League& league, int hall, const HallOfFameNames& names);
    // Name and team A to Z without regard to case, position ascending, year and vote highest
    // first; rows that compare equal keep their order.
    static void Sort(std::vector<HallOfFameRow>& rows, int column);

    // The printed list: title, a line of three blanks, the heading, then each row's five cells
    // cut or padded to 25, 8, 25, 10 and 10 characters; every line ends with CR LF.
    static std::vector<std::string> PrintedLines(const std::vector<HallOfFameRow>& rows, int hall,
                                                 const std::vector<std::string>& school_names);

    // "First Last", with " Jr." for a son of a Hall of Fame player.
    static std::string FullName(const HallOfFameRecord& r, const HallOfFameNames& names);
    static std::vector<HallOfFameLine> ProfileRows(const League& league, const HallOfFameRecord& r,
                                                   const HallOfFameNames& names);
    // The eight career figures as his position family shows them.
    static std::vector<HallOfFameLine> StatisticsRows(const HallOfFameRecord& r);

    static const char* PositionAbbrev(int position);  // "QB" .. "S"; "" outside 1..16
    static const char* PositionName(int position);    // "Quarterback" .. "Safety"
};

}  // namespace elm

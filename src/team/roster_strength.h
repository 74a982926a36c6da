#pragma once
// Roster Strength: every school's starters and reserves at one position as the user's scouts
// see them, scaled so that the strongest school shows 100 and the weakest 0.

#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

struct StrengthRow {
    int school = 0;
    std::string name;  // "**" before the user's school
    std::string plain_name;
    int starters = 0;
    int reserves = 0;
};

class RosterStrength {
public:
    static constexpr const char* kNoScout = "No Scout Available at this time";
    static constexpr const char* kNoScoutCaption = "Request Failed";

    static int Starters(int position);
    // "Quarterbacks" .. "Safeties" for positions 1..16.
    static const char* GroupName(int position);
    // The user's school has no scout for its own region: the screen cannot open.
    static bool NoScout(const League& league, int user_region);
    static int UserRegion(const League& league);

    // The rows in school order, values scaled, unsorted. `engine` is bound to `league`.
    static std::vector<StrengthRow> FillList(const League& league, CLeagueEngine& engine,
                                             const std::vector<std::string>& school_names, int position);
    // The unscaled starters and reserves values of one school.
    static std::pair<int, int> SchoolValues(const League& league, const CLeagueEngine& engine, int school,
                                            int position);
    // Makes the largest value 100 and the smallest 0; with no spread every positive value is 100.
    static void Scale(std::vector<int>& values);

    static int CompareItems(const StrengthRow& a, const StrengthRow& b, int column);
    static void Sort(std::vector<StrengthRow>& rows, int column);
    static std::vector<std::string> PrintReport(const std::vector<StrengthRow>& rows, int position);
};

}  // namespace elm

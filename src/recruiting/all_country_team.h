#pragma once
// The All-Country team's rows: the recruits named to it, position by position, with their high
// school and the colleges they are visiting or have committed to.

#include <string>
#include <vector>

#include "engine/league.h"
#include "recruiting/recruiting_board.h"

namespace elm {

struct AllCountryRow {
    int recruit = 0;  // item data
    int icon = 30;    // 29 + position
    std::string player;
    std::string high_school;
    std::string visiting;
};

// "Last, First" with a red "**" (committed to the user's school) or blue "$$" (visiting it)
// marker; long names are cut so the column keeps its width.
std::vector<AllCountryRow> AllCountryTeam(const League& league, const RecruitingNames& names);
// The cut of the list's names: with more than 25 letters together and a last name over 15,
// at most 10 of the first name and 25 less that of the last name.
void CutListName(std::string& last, std::string& first);

}  // namespace elm

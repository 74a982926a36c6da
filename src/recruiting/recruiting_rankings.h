#pragma once
// The newspaper's ranking of every school's signed recruiting class, and the 100 strongest
// high schools. Both only read the league.

#include <functional>
#include <string>
#include <vector>

#include "engine/league.h"

namespace elm {

struct ClassRanking {
    std::vector<int> order;  // school index per rank (rank 1 first)
    std::vector<int> score;  // class score per school index; smaller is better
};

// Ranks every school's class: nine picks of its best ranks at the positions (punters never
// count, a recruit ranked below 100th at his position neither), 200 for each pick it lacks.
ClassRanking RankRecruitingClasses(const League& league);
// Icon of a ranking row: 85 the top ten, 86 ranks 11-25, 98 the rest.
int ClassRankingIcon(int rank);

struct TopHighSchoolRow {
    int high_school = 0;  // 0-based table index (the item data)
    int rank = 0;
    std::string name;
    std::string home_city;  // "Town, State"
};

struct HighSchoolNames {
    std::function<std::string(int)> name;        // HSNames by 1-based high school
    std::function<std::string(int)> home_town;   // HCNames by 1-based high school
    std::function<std::string(int)> state_name;  // SNames by state number 1..51
};

// The strongest high schools, strongest first, equal strengths in table order; at most 100
// rows and never more than the table holds.
std::vector<TopHighSchoolRow> TopHighSchools(const League& league, const HighSchoolNames& names);

}  // namespace elm

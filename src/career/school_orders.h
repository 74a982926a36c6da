#pragma once
// The orders of schools the career steps walk and compare: by prestige, by academic
// reputation, and the staff-hiring order that weighs both.

#include <vector>

#include "engine/league_fwd.h"

namespace elm {

// Schools by descending prestige; equal prestige keeps the lower index first.
std::vector<int> PrestigeOrder(const League& league);
// Schools by descending academic reputation, the lower index first on a tie.
std::vector<int> AcademicOrder(const League& league);
// Schools by descending prestige, then descending academic reputation, then index.
std::vector<int> StaffHiringOrder(const League& league);
// Each school's place (0-based) in `order`: the inverse of the list.
std::vector<int> PlacesIn(const std::vector<int>& order);

}  // namespace elm

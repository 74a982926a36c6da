#pragma once
// The schools' names as the screens and reports show them: a regular school's from the team
// names read at start-up, an elite school's from its home city.

#include <string>

#include "engine/league_fwd.h"
#include "files/universe_files.h"

namespace elm {

// A school's name: a regular school's from the team names, an elite school's from its home city.
std::string SchoolName(const League& league, const TeamNames& teams, const CityNames& cities, int school);

// The names and abbreviations of every school of the league, regular and elite, built when a
// game is begun or loaded. The start-up team names stay as read: their count is the number of
// regular schools a new game gets.
TeamNames SchoolNameTable(const League& league, const TeamNames& teams, const CityNames& cities);

}  // namespace elm

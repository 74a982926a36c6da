/*
 * Builds school names and abbreviations from a league: a school below the elite block that the
 * start-up team names cover takes its team name, any other school takes its home city's.
 * SchoolNameTable calls SchoolName for each school and picks the abbreviation by the same rule.
 */
#include "files/school_names.h"

#include <algorithm>

#include "engine/league.h"

namespace elm {

std::string SchoolName(const League& league, const TeamNames& teams, const CityNames& cities, int school) {
    if (school >= 0 && school < teams.count() && school < league.num_schools() - kEliteSchools)
        return teams.names[static_cast<std::size_t>(school)];
    // A school outside the league's records, or with a home city outside the city list, gets an
    // empty name rather than failing.
    if (school < 0 || static_cast<std::size_t>(school) >= league.schools.size()) return {};
    const int city = league.school(school)[SchoolRecord::HomeCity];
    if (city < 1 || city > cities.count()) return {};
    // HomeCity is 1-based: city 1 reads cities.names[0].
    return cities.names[static_cast<std::size_t>(city - 1)];
}

TeamNames SchoolNameTable(const League& league, const TeamNames& teams, const CityNames& cities) {
    TeamNames table;
    // A negative school count gives an empty table.
    const int n = std::max(league.num_schools(), 0);
    for (int s = 0; s < n; ++s) {
        table.names.push_back(SchoolName(league, teams, cities, s));
        std::string abbrev;
        if (s < teams.count() && s < n - kEliteSchools) {
            abbrev = teams.abbrevs[static_cast<std::size_t>(s)];
        } else if (static_cast<std::size_t>(s) < league.schools.size()) {
            const int city = league.school(s)[SchoolRecord::HomeCity];
            // Checked against the abbreviation list's own size, which need not match
            // cities.count().
            if (city >= 1 && city <= static_cast<int>(cities.abbrevs.size()))
                abbrev = cities.abbrevs[static_cast<std::size_t>(city - 1)];
        }
        table.abbrevs.push_back(abbrev);
    }
    return table;
}

}  // namespace elm

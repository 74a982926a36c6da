/*
 * Reads a new league's data files from the install folder into one NewLeagueFiles bundle:
 * conferences, school rows split into school and coach records, high-school map points, and a
 * schedule sized for the regular schools plus kEliteSchools. BuildNewLeague reads them, then
 * passes them and a name source to the BuildNewLeague overload that takes them. SchoolName and
 * SchoolNameTable give a regular school its team name and any other school its home city's name.
 */
#include "files/new_league_files.h"

#include <algorithm>

namespace elm {

// Sums three city-band counts over every state, e.g. bands 2, 1, 0 and 3, 0, 0 give 6; this many
// locations are read.
int NewLeagueHighSchools(const FixedTables& fixed) {
    int count = 0;
    for (const StateRecord& st : fixed.states)
        count += st[StateRecord::CityBand1Count] + st[StateRecord::CityBand2Count] +
                 st[StateRecord::CityBand3Count];
    return count;
}

NewLeagueFiles ReadNewLeagueFiles(const std::filesystem::path& install, const FixedTables& fixed,
                                  int regular) {
    NewLeagueFiles f;
    f.conferences = ReadNewLeagueConferences(install / kNewLeagueConferencesFile);
    const auto rows = ReadNewLeagueSchools(install / kNewLeagueSchoolsFile, regular);
    f.schools.assign(rows.size(), {});
    f.coaches.assign(rows.size(), {});
    // Row i fills the school and the coach at the same index, so both vectors are sized to the
    // rows first.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].ApplyTo(f.schools[i], f.coaches[i]);
    for (const HighSchoolLocation& loc :
         ReadHighSchoolLocations(install / kHighSchoolsFile, NewLeagueHighSchools(fixed)))
        f.high_school_locations.push_back({loc.latitude, loc.longitude});
    f.schedule = ReadNewLeagueSchedule(install / kNewLeagueScheduleFile, regular + kEliteSchools);
    return f;
}

void BuildNewLeague(const NewGameChoices& choices, const StartupResult& startup,
                    const std::filesystem::path& install, CLeagueEngine& engine, Progress& progress) {
    LibraryNameSource names(startup.name_counts);
    const NewLeagueFiles files = ReadNewLeagueFiles(install, startup.fixed, startup.universe.schools.count());
    BuildNewLeague(choices, files, startup.fixed, engine, names, progress);
}

std::string SchoolName(const League& league, const TeamNames& teams, const CityNames& cities, int school) {
    // Only a regular school (below num_schools minus kEliteSchools, and within the team list)
    // takes its team name.
    if (school >= 0 && school < teams.count() && school < league.num_schools() - kEliteSchools)
        return teams.names[static_cast<std::size_t>(school)];
    if (school < 0 || static_cast<std::size_t>(school) >= league.schools.size()) return {};
    const int city = league.school(school)[SchoolRecord::HomeCity];
    // HomeCity counts from 1; 0 or past the list gives an empty name.
    if (city < 1 || city > cities.count()) return {};
    return cities.names[static_cast<std::size_t>(city - 1)];
}

TeamNames SchoolNameTable(const League& league, const TeamNames& teams, const CityNames& cities) {
    TeamNames table;
    const int n = std::max(league.num_schools(), 0);
    for (int s = 0; s < n; ++s) {
        table.names.push_back(SchoolName(league, teams, cities, s));
        std::string abbrev;
        // Abbreviations are chosen as SchoolName chooses; one left empty still keeps the two lists
        // the same length.
        if (s < teams.count() && s < n - kEliteSchools) {
            abbrev = teams.abbrevs[static_cast<std::size_t>(s)];
        } else if (static_cast<std::size_t>(s) < league.schools.size()) {
            const int city = league.school(s)[SchoolRecord::HomeCity];
            if (city >= 1 && city <= static_cast<int>(cities.abbrevs.size()))
                abbrev = cities.abbrevs[static_cast<std::size_t>(city - 1)];
        }
        table.abbrevs.push_back(abbrev);
    }
    return table;
}

}  // namespace elm

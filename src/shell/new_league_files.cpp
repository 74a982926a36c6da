/*
 * Reads the shipped new-league files into one NewLeagueFiles and passes it to the league builder,
 * together with a name source made from the start-up's name counts. The start-up universe supplies
 * the number of regular schools, which sets how many school rows are read and how many schools the
 * schedule covers.
 */
#include "shell/new_league_files.h"

namespace elm {

// Each state contributes one high school per city in its three bands, so this sum is the number of
// location rows the high-school file must supply.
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
    // Each row fills a school and its head coach at the same index, so schools[i] and coaches[i]
    // always describe the same school.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].ApplyTo(f.schools[i], f.coaches[i]);
    for (const HighSchoolLocation& loc :
         ReadHighSchoolLocations(install / kHighSchoolsFile, NewLeagueHighSchools(fixed)))
        f.high_school_locations.push_back({loc.latitude, loc.longitude});
    // The schedule covers the elite schools as well as the regular ones, so its school count is
    // larger than the number of school rows.
    f.schedule = ReadNewLeagueSchedule(install / kNewLeagueScheduleFile, regular + kEliteSchools);
    return f;
}

void BuildNewLeague(const NewGameChoices& choices, const StartupResult& startup,
                    const std::filesystem::path& install, CLeagueEngine& engine, Progress& progress) {
    LibraryNameSource names(startup.name_counts);
    const NewLeagueFiles files = ReadNewLeagueFiles(install, startup.fixed, startup.universe.schools.count());
    BuildNewLeague(choices, files, startup.fixed, engine, names, progress);
}

}  // namespace elm

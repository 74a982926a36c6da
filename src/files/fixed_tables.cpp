/*
 * Reads the start-up tables, with each universe-folder file chosen by ChooseUniverseFile. City
 * names are read first because their count sizes the city information. Bowl names are read last so
 * that their host cities can be applied to the bowls already read.
 */
#include "files/fixed_tables.h"

#include "files/universe_files.h"

namespace elm {

FixedTables ReadFixedTables(const RunFolders& folders) {
    FixedTables t;
    const auto city_names = ReadCityNames(ChooseUniverseFile(folders, UniverseFile::CityNames));
    t.cities =
        ReadCityInformation(ChooseUniverseFile(folders, UniverseFile::CityInformation), city_names.count());
    t.states = ReadStates(folders.install / kStatesFile);
    t.courses = ReadCourses(folders.install / kCoursesFile);
    t.injuries = ReadInjuries(folders.install / kInjuriesFile);
    t.bowls = ReadBowlInformation(folders.install / kBowlInformationFile);
    ApplyBowlHostCities(ReadBowlNames(ChooseUniverseFile(folders, UniverseFile::BowlNames)), t.bowls);
    return t;
}

}  // namespace elm

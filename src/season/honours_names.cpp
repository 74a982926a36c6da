/*
 * Builds the names an honours screen shows. School names and abbreviations come from
 * SchoolNameTable over the league and the universe's schools and cities, and conference, bowl and
 * city names are copied from the universe. The coach name is taken from the league, and
 * name-library readers are attached only for the flags set in `libraries`.
 */
#include "season/honours_names.h"

#include "shell/new_league_files.h"

namespace elm {

HonoursNames MakeHonoursNames(const League& league, const UniverseNames& universe,
                              const NameLibraries& name_libraries, int libraries) {
    HonoursNames names;
    const TeamNames schools = SchoolNameTable(league, universe.schools, universe.cities);
    names.schools = schools.names;
    names.school_abbrevs = schools.abbrevs;
    names.conferences = universe.conferences.names;
    names.conference_abbrevs = universe.conferences.abbrevs;
    names.bowls = universe.bowls.names;
    names.cities = universe.cities.names;
    names.coach_name = league.coach_name.str();
    // kPeopleNames attaches both the first- and last-name readers. Without it those functions stay
    // empty, so First and Last return empty text.
    if (libraries & kPeopleNames) {
        names.first_name = name_libraries.Reader(NameLibraryKind::FirstNames);
        names.last_name = name_libraries.Reader(NameLibraryKind::LastNames);
    }
    if (libraries & kStateNames) names.state_name = name_libraries.Reader(NameLibraryKind::StateNames);
    return names;
}

}  // namespace elm

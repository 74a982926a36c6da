#include "season/honours_names.h"

#include <memory>

#include "files/name_library.h"
#include "files/new_league_files.h"

namespace elm {

namespace {
std::function<std::string(int)> Reader(const std::filesystem::path& path) {
    auto library = std::make_shared<NameLibrary>(NameLibrary::Load(path));
    return [library](int id) { return library->String(id); };
}
}  // namespace

HonoursNames MakeHonoursNames(const League& league, const UniverseNames& universe,
                              const std::filesystem::path& install, int libraries) {
    HonoursNames names;
    const TeamNames schools = SchoolNameTable(league, universe.schools, universe.cities);
    names.schools = schools.names;
    names.school_abbrevs = schools.abbrevs;
    names.conferences = universe.conferences.names;
    names.conference_abbrevs = universe.conferences.abbrevs;
    names.bowls = universe.bowls.names;
    names.cities = universe.cities.names;
    names.coach_name = league.coach_name.str();
    if (libraries & kPeopleNames) {
        names.first_name = Reader(install / kFirstNamesLibrary);
        names.last_name = Reader(install / kLastNamesLibrary);
    }
    if (libraries & kStateNames) names.state_name = Reader(install / kStateNamesLibrary);
    return names;
}

}  // namespace elm

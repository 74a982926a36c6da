#include "cli/cli_names.h"

#include <memory>

#include "files/name_library.h"
#include "files/new_league_files.h"
#include "platform/fatal_error.h"

namespace elm::cli {

namespace {

// Ids of the state-names library: state k (1-based) is string k + 51.
constexpr int kStateNameIdOffset = 51;

std::shared_ptr<NameLibrary> TryLibrary(const std::filesystem::path& path) {
    try {
        return std::make_shared<NameLibrary>(NameLibrary::Load(path));
    } catch (const FatalError&) {
        return nullptr;
    }
}

template <typename Names>
std::function<std::string(int)> Lookup(const Names& names, int first) {
    return [names, first](int k) {
        const int i = k - first;
        return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                            : std::string();
    };
}

}  // namespace

WeekNames LoadWeekNames(CliGame& game, const League& league) {
    const UniverseNames& universe = game.startup().universe;
    WeekNames names;
    names.schools = SchoolNameTable(league, universe.schools, universe.cities);
    names.conference_abbrev = Lookup(universe.conferences.abbrevs, 0);
    names.city_name = Lookup(universe.cities.names, 1);
    names.bowl_name = Lookup(universe.bowls.names, 1);
    const auto install = game.folders().install;
    if (const auto first = TryLibrary(install / kFirstNamesLibrary))
        names.first_name = [first](int id) { return first->String(id); };
    if (const auto last = TryLibrary(install / kLastNamesLibrary))
        names.last_name = [last](int id) { return last->String(id); };
    if (const auto states = TryLibrary(install / kStateNamesLibrary))
        names.state_name = [states](int state) { return states->String(state + kStateNameIdOffset); };
    return names;
}

}  // namespace elm::cli

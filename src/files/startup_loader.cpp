#include "files/startup_loader.h"

#include "files/atomic_file.h"
#include "files/saved_game_list.h"
#include "platform/fatal_error.h"

namespace elm {
namespace {

void ReadSettingsAndColours(const RunFolders& folders, StartupResult& r) {
    r.color_scheme = StartColorScheme();
    auto settings = ReadSettingsFile(folders.universe / kSettingsFileName);
    r.settings = settings.settings;
    r.settings_existed = settings.existed;
    r.names.game_number = settings.existed ? r.settings.saved_game_counter : 0;
    ApplyColorScheme(r.settings.options, r.settings.custom_colors, r.color_scheme);
}

void ReadSavedGameListState(const RunFolders& folders, StartupResult& r) {
    const auto list = ReadSavedGameList(folders.universe / kSavedGameListFileName);
    if (list.status == ListStatus::Corrupted)
        throw FatalError(kSavedGameListCorrupted, fatal::kReinstallCaption);
    r.state.saved_games_exist = list.status == ListStatus::Ok && list.count > 0;
    // Without the settings file the counter restarts at 1: keep it clear of every saved game.
    r.settings.saved_game_counter = CounterPastSavedGames(r.settings.saved_game_counter, list.entries);
}

// The universe's names and the fixed tables, each name file from the user's copy when it opens.
void ReadUniverse(const RunFolders& folders, StartupResult& r) {
    r.universe.conferences = ReadConferenceNames(ChooseUniverseFile(folders, UniverseFile::ConferenceNames));
    r.fixed.bowls = ReadBowlInformation(folders.install / kBowlInformationFile);
    r.universe.bowls = ReadBowlNames(ChooseUniverseFile(folders, UniverseFile::BowlNames));
    ApplyBowlHostCities(r.universe.bowls, r.fixed.bowls);
    r.universe.cities = ReadCityNames(ChooseUniverseFile(folders, UniverseFile::CityNames));
    r.fixed.cities = ReadCityInformation(ChooseUniverseFile(folders, UniverseFile::CityInformation),
                                         r.universe.cities.count());
    r.city_marks.clear();
    for (const auto& city : r.fixed.cities) r.city_marks.push_back(city[CityRecord::Mark]);
    r.universe.schools = ReadTeamNames(ChooseUniverseFile(folders, UniverseFile::TeamNames));
    r.fixed.states = ReadStates(folders.install / kStatesFile);
    r.fixed.courses = ReadCourses(folders.install / kCoursesFile);
    r.fixed.injuries = ReadInjuries(folders.install / kInjuriesFile);
}

}  // namespace

StartupResult StartupLoader::Load() const {
    StartupResult r;
    // A copy of the game killed while saving left its temporary file behind; nothing else
    // would ever remove it.
    RemoveStaleTemporaries(folders_.universe);
    ReadSettingsAndColours(folders_, r);
    ReadSavedGameListState(folders_, r);
    ReadUniverse(folders_, r);
    r.name_libraries = NameLibraries(folders_.install);
    r.name_counts = ReadNameCounts(r.name_libraries);
    return r;
}

}  // namespace elm

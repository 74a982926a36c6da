#include "files/startup_loader.h"

#include <initializer_list>
#include <string>

#include "files/atomic_file.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "platform/fatal_error.h"

namespace elm {
namespace {

// The settings file's counters name files: taken as written, one out of the eight digits (a
// damaged file) would name files that hold other games, or none at all. Each goes on from the
// first number that names no file of its kind; one that was out of range is said.
void KeepCountersOnFreeNumbers(const RunFolders& folders, const std::vector<SavedGameEntry>& listed,
                               StartupResult& r) {
    Settings& s = r.settings;
    bool out_of_range = false;
    for (const int32_t counter : {s.saved_game_counter, s.game_log_counter, s.box_score_counter})
        out_of_range = out_of_range || counter < 1 || counter > kMaxFileNumber;
    // Without the settings file the counter restarts at 1: keep it clear of every saved game.
    int32_t saved = s.saved_game_counter;
    if (saved >= 1 && saved <= kMaxFileNumber) saved = CounterPastSavedGames(saved, listed);
    s.saved_game_counter = NextFreeFileNumber(
        saved, [&](int32_t number) { return SavedGameNumberInUse(folders.universe, listed, number); });
    s.game_log_counter = NextFreeFileNumber(s.game_log_counter, [&](int32_t number) {
        return FileNumberInUse(folders.universe, number, {".flg"});
    });
    s.box_score_counter = NextFreeFileNumber(s.box_score_counter, [&](int32_t number) {
        return FileNumberInUse(folders.universe, number, {".fbx"});
    });
    if (out_of_range) r.notices.emplace_back(kSettingsCounterOutOfRange);
}

void ReadSettingsAndColours(const RunFolders& folders, StartupResult& r) {
    r.color_scheme = StartColorScheme();
    auto settings = ReadSettingsFile(folders.universe / kSettingsFileName);
    r.settings = settings.settings;
    r.settings_existed = settings.existed;
    if (settings.cut_short) r.notices.emplace_back(kSettingsCutShort);
    r.names.game_number = settings.existed ? r.settings.saved_game_counter : 0;
    ApplyColorScheme(r.settings.options, r.settings.custom_colors, r.color_scheme);
}

void ReadSavedGameListState(const RunFolders& folders, StartupResult& r) {
    const auto list = ReadSavedGameList(folders.universe / kSavedGameListFileName);
    if (list.status == ListStatus::Corrupted)
        throw FatalError(kSavedGameListCorrupted, fatal::kReinstallCaption);
    if (list.cut_short) r.notices.emplace_back(kSavedGameListCutShort);
    r.state.saved_games_exist = list.status == ListStatus::Ok && list.count > 0;
    KeepCountersOnFreeNumbers(folders, list.entries, r);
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

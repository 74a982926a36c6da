#include "files/startup_loader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <string>

#include "files/atomic_file.h"
#include "files/index_file.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/school_names.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/progress.h"

namespace elm {
namespace {

// The settings file's counters name files: taken as written, one out of the eight digits (a
// damaged file) would name files that hold other games, or none at all. Each goes on from the
// first number that names no file of its kind; one that was out of range is said.
void KeepCountersOnFreeNumbers(const RunFolders& folders, const std::vector<SavedGameEntry>& listed,
                               StartupResult& r) {
    Settings& s = r.settings.own();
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
    const std::filesystem::path path = folders.universe / kSettingsFileName;
    auto settings = ReadSettingsFile(path);
    r.settings = ProgramSettings(settings.settings, path);
    r.settings_existed = settings.existed;
    if (settings.cut_short) r.notices.emplace_back(kSettingsCutShort);
    const Settings& own = r.settings.own();
    r.names.game_number = settings.existed ? own.saved_game_counter : 0;
    ApplyColorScheme(own.options, own.custom_colors, r.color_scheme);
}

void ReadSavedGameListState(const RunFolders& folders, StartupResult& r) {
    const auto list = ReadSavedGameList(SavedGameListPath(folders.universe));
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

// The keys of the saved games among `names` (the universe folder's) that `listed` does not name:
// a game file and a record book under an eight-digit key, and no commit of them left unfinished.
std::vector<std::string> UnlistedSavedGames(const std::filesystem::path& universe,
                                            const std::vector<std::string>& names,
                                            const std::vector<SavedGameEntry>& listed) {
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        if (name.size() != kKeyLength + 4 || name.compare(kKeyLength, 4, ".fga") != 0) continue;
        const std::string key = name.substr(0, kKeyLength);
        if (!IsGameKey(key) || FindSavedGame(listed, key) ||
            std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        const std::filesystem::path base = universe / key;
        std::error_code exists;
        if (std::filesystem::is_regular_file(SavedGamePath(base, ".frc"), exists) &&
            !std::filesystem::exists(
                std::filesystem::symlink_status(CommitRecordPath(SavedGamePath(base, ".fga")), exists)))
            keys.push_back(key);
    }
    return keys;
}

// A saved game that loads whole but that the list does not name (a new game or a Save As killed
// between its save and its list entry, or a list whose count was lowered) is listed again, as Save
// As would describe it on the day it was saved: nothing else would ever offer it to the player.
// The list is held from its read to its write; one that cannot be read then is left as it is,
// and the player is told.
void RelistUnlistedSavedGames(const RunFolders& folders, const std::vector<std::string>& names,
                              StartupResult& r) {
    const std::filesystem::path list_path = SavedGameListPath(folders.universe);
    // Most starts find every game listed, and take no lock (nor make its file) for that.
    if (UnlistedSavedGames(folders.universe, names, ReadSavedGameList(list_path).entries).empty()) return;
    const SavedGameListLock lock(folders.universe);
    // Only a program that is no copy of the game can hold the list now (every copy waits for this
    // start): the games are left to the next start, and the player is told.
    if (lock.held_elsewhere()) {
        r.notices.push_back(SavedGameListHeldText(list_path));
        return;
    }
    const auto list = ReadSavedGameList(list_path);
    if (list.status == ListStatus::Corrupted) {
        r.notices.emplace_back(kSavedGameListCorrupted);
        return;
    }
    std::vector<SavedGameEntry> found;
    for (const std::string& key : UnlistedSavedGames(folders.universe, names, list.entries)) {
        NullProgress progress;
        const LoadedGame game = ReadSavedGame(folders.universe / key, folders.install, r.fixed, progress);
        struct stat st {};
        if (!game.ok() || stat(SavedGamePath(folders.universe / key, ".fga").c_str(), &st) != 0) continue;
        const int user = game.league->header[CLeagueHeader::UserSchool];
        const std::string school = SchoolName(*game.league, r.universe.schools, r.universe.cities, user);
        found.push_back({key, DefaultSaveDescription(school, FixedClock(st.st_mtime))});
    }
    if (found.empty() || !lock.held() || !AddSavedGameEntries(list_path, found)) return;
    r.notices.emplace_back(kSavedGamesRelisted);
    r.state.saved_games_exist = true;
}

}  // namespace

UniverseLock::UniverseLock(const std::filesystem::path& universe) {
    fd_ = open(universe.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    alone_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
    if (!alone_)
        while (flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
        }
}

UniverseLock::~UniverseLock() {
    if (fd_ >= 0) close(fd_);
}

void UniverseLock::Share() {
    if (!alone_) return;
    while (flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
    }
    alone_ = false;
}

StartupResult StartupLoader::Load() const {
    StartupResult r;
    r.universe_lock = std::make_shared<UniverseLock>(folders_.universe);
    // What killed runs left is cleared only by a start that holds the universe folder alone: a
    // program still running might yet rename its temporary files or list its own game logs. The
    // folder is read once for all of it.
    std::vector<std::string> names;
    if (r.universe_lock->alone()) {
        names = FolderNames(folders_.universe);
        // A delete stopped part-way is finished first: what it had still to remove (the record
        // book, what its commits left, its game logs when they went with it) is said to the
        // player only when it stays.
        for (const std::filesystem::path& left : FinishInterruptedDeletes(folders_.universe, names))
            r.notices.push_back(GameFileNotDeleted(left, false));
        // A copy of the game killed while saving left its temporary file behind; nothing else
        // would ever remove it.
        RemoveStaleTemporaries(folders_.universe, names);
        // Nor would anything remove the game logs and box scores of games a killed run played,
        // which no index lists.
        RemoveUnlistedGameFiles(folders_.universe, names);
    }
    ReadSettingsAndColours(folders_, r);
    ReadSavedGameListState(folders_, r);
    ReadUniverse(folders_, r);
    if (r.universe_lock->alone()) RelistUnlistedSavedGames(folders_, names, r);
    r.universe_lock->Share();
    r.name_libraries = NameLibraries(folders_.install);
    r.name_counts = ReadNameCounts(r.name_libraries);
    return r;
}

}  // namespace elm

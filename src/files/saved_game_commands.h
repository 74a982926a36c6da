#pragma once
// The Game menu's Save, Save As, Load and Delete commands as operations on the open league.
// The screens (the Save As description, the list to pick from, the delete confirmation) come
// in front of these and hand over what the player chose; messages go through the Prompt.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/league.h"
#include "files/game_lock.h"
#include "files/program_settings.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "files/settings_store.h"
#include "files/universe_files.h"
#include "files/view_state.h"
#include "platform/paths.h"

namespace elm {

class CheckedOutput;
class KeptMessages;
class Progress;
class Prompt;

inline constexpr const char* kLoadConfirmText =
    "Loading a game will end your current game. Are you sure you want to load this game?";
inline constexpr const char* kLoadConfirmCaption = "Load Game";
inline constexpr const char* kDeleteConfirmCaption = "Delete Saved Game";
inline constexpr const char* kDeleteConfirmText =
    "Are you sure you want to delete this saved game? This choice cannot be reversed.";
inline constexpr const char* kDeleteWithLogsConfirmText =
    "Are you sure you want to delete this saved game? In addition, deleting associated box scores, "
    "game logs and game profiles will delete them from all saved games that include the game that "
    "generated them. This choice cannot be reversed.";

// Save As wraps the counter back to 1 past this.
constexpr int32_t kMaxSavedGameCounter = 10000000;

// The view's record of where the open game lives on disk.
struct GameFileNames {
    std::filesystem::path current_base;  // universe/<key> of the open game
    std::filesystem::path next_base;     // what the next Save As will use
    int32_t game_number = 0;             // the id the head-coach records carry
};

enum class SaveResult { Saved, NeedsName, Failed, NoGame };
enum class LoadResult { Loaded, Cancelled, Failed };

// A delete that could not remove `file`: the saved game is kept (its game file stayed, and its
// list entry is put back) or is deleted with that file left.
std::string GameFileNotDeleted(const std::filesystem::path& file, bool game_kept);
// A delete that could not remove the game file `file` nor put the game's list entry back: the
// game is kept, and the list no longer names it.
std::string GameFileNotDeletedUnlisted(const std::filesystem::path& file);

// The name a game's file takes while the game is deleted, once its list entry is gone: a hidden
// name beside it that says whether the game logs and box scores go too (".00000001.fga.deleted",
// ".00000001.fga.deleted-with-logs"). It is removed last, so a delete stopped part-way leaves it.
std::filesystem::path DeletingGamePath(const std::filesystem::path& universe, std::string_view key,
                                       bool with_logs);

// Finishes the deletes of `universe` that were stopped part-way: for every game file left under
// its deletion name among `names` (the folder's names as FolderNames read them, read again when a
// delete was finished), the files the delete would still have removed, then that file. When the
// list names its key again, or a game file stands at its key (a new game took it since), only the
// old game file goes; nothing at all when the list cannot be read or is cut short. For a start
// that holds the universe folder alone (UniverseLock). Returns the files that could not be removed.
std::vector<std::filesystem::path> FinishInterruptedDeletes(const std::filesystem::path& universe,
                                                            std::vector<std::string>& names);

struct DeleteResult {
    bool ok = false;            // the game and all its files are gone
    bool game_deleted = false;  // its entry and its game file are gone, even when a later file stays
    bool deleted_open_game = false;
    bool list_now_empty = false;
};

class SavedGameCommands {
public:
    // `settings` are the program's (StartupResult::settings), which a save, a Save As and a load
    // write, for as long as the program runs.
    SavedGameCommands(RunFolders folders, ProgramSettings& settings, ViewState& state, GameFileNames& names,
                      const FixedTables& fixed, CheckedOutput& output, Prompt& prompt, Progress& progress);

    std::filesystem::path list_path() const { return SavedGameListPath(folders_.universe); }
    std::filesystem::path BaseOf(std::string_view key) const { return folders_.universe / std::string(key); }

    // The open game is held (GameLock) from its load or its Save As until another game is loaded,
    // a new one begun (ReleaseGame) or these commands end: no other program loads, saves or
    // deletes it meanwhile. HoldGame holds `key` from now on; false, after telling the player under
    // `caption`, when another program has it (the game held before is then still held), or when
    // it is held to be changed and its lock file cannot be used (GameLock::unusable).
    bool HoldGame(std::string_view key, const char* caption, LockUse use = LockUse::Change);
    void ReleaseGame() { open_game_lock_.Release(); }

    // Game / Save Game: a named game is written under its key; an unnamed one needs Save As.
    // Settings a write refused before are written first (ProgramSettings::WriteKept); a refusal
    // is told unless it is `told`, the one the player was told of just before (the year end's, at
    // the autosave that follows it).
    SaveResult SaveGame(const League* league, SettingsStored told = SettingsStored::Written);
    // After `league` was saved as `key`: a description the list made from a school's name
    // follows the school the user now coaches (a job change), as FollowSchoolInDescription.
    ListChange FollowSchoolInList(const League& league, std::string_view key, const TeamNames& teams,
                                  const CityNames& cities);

    // Game / Save As, after the player confirmed a description: holding the saved-game list,
    // takes the next key (or the first free one after it when another program has taken it since),
    // carries the index files over to it, writes the game under it and records the list entry
    // last; then, the list let go, moves the counter on and writes the settings (a refusal is
    // told with no list held). Failed (the player has been told) when the list cannot take the
    // entry or the game's files could not be written; the new key's files are removed again then,
    // and the game, the counter and the settings stay as they were. A key another program holds
    // is refused before anything is written. A refusal of the settings is not told again when it
    // is `told`, as for SaveGame.
    SaveResult SaveGameAs(const League& league, std::string_view description,
                          SettingsStored told = SettingsStored::Written);

    // The list as a screen or a command shows it. A list that is damaged or cannot be read is
    // fatal, as at start-up, and never passes for a list of fewer games.
    SavedGameListRead ReadList() const;

    // The list the Load and Delete screens offer. nullopt (after telling the player) when there
    // are no saved games; a damaged list is fatal, as at start-up.
    std::optional<std::vector<SavedGameEntry>> ListForLoad();

    // Game / Load Game with the chosen key. An open game is given up only after the player says
    // Yes and only when the saved game loads: a damaged file, or a game another program holds,
    // leaves the open game as it was. A game that does not load is let go before the player is
    // told why.
    LoadResult LoadGame(std::string_view key, std::unique_ptr<League>& open_league);

    // Game / Delete Game with the chosen key, after the player confirmed. Removes the list
    // entry and the game's files; with `with_logs` also its game logs and box scores. A game
    // another program holds, or a list another program holds, is refused and left whole. A file
    // that cannot be removed is named to the player (GameFileNotDeleted): when it is the game file
    // the entry is put back and the game stays (GameFileNotDeletedUnlisted when the entry could not
    // be put back); later ones leave the game deleted, the file in place and `ok` false. The player
    // is told with the list and the game let go. A delete stopped once the game file went is
    // finished by the next start (FinishInterruptedDeletes).
    DeleteResult DeleteGame(std::string_view key, bool with_logs);

    // The program's name tables: a loaded game makes its table of every school's name from the
    // regular schools' names and, for its elite schools, the names of their home cities.
    void SetNameTables(const TeamNames* regular_schools, const CityNames* city_names,
                       TeamNames* game_schools) {
        regular_schools_ = regular_schools;
        city_names_ = city_names;
        game_schools_ = game_schools;
    }

private:
    RunFolders folders_;
    ProgramSettings& settings_;
    ViewState& state_;
    GameFileNames& names_;
    const FixedTables& fixed_;
    CheckedOutput& output_;
    Prompt& prompt_;
    Progress& progress_;
    const TeamNames* regular_schools_ = nullptr;
    const CityNames* city_names_ = nullptr;
    TeamNames* game_schools_ = nullptr;
    GameLock open_game_lock_;
};

// A loaded game's eight elite schools (the last eight of the school table) carry the names and
// abbreviations of their home cities, as a saved game keeps no team names. `school_names`
// grows to the league's number of schools.
void NameEliteSchoolsAfterCities(const League& league, const CityNames& cities, TeamNames& school_names);

// Start-up: a missing settings file starts the counter at 1 again, so it is moved past every
// key in the list to keep Save As from writing over an existing game.
int32_t CounterPastSavedGames(int32_t counter, const std::vector<SavedGameEntry>& entries);

// Whether `folder` holds anything (a link too) named by `number`'s eight digits and one of
// `extensions`.
bool FileNumberInUse(const std::filesystem::path& folder, int32_t number,
                     std::initializer_list<const char*> extensions);

// Whether saved-game number `number` names a game: one `listed`, or a game's files in the
// universe folder, which a Save As under that number would write over.
bool SavedGameNumberInUse(const std::filesystem::path& universe, const std::vector<SavedGameEntry>& listed,
                          int32_t number);

}  // namespace elm

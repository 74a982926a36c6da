#pragma once
// The saved-game list (universe/zebrun.fff): an eight-digit key and a description of up to 48
// characters for every saved game, plus the rules the Save As, Load and Delete screens follow.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elm {

class CheckedOutput;
class Clock;

inline constexpr const char* kSavedGameListFileName = "zebrun.fff";
// The saved-game list of the universe folder `universe`.
inline std::filesystem::path SavedGameListPath(const std::filesystem::path& universe) {
    return universe / kSavedGameListFileName;
}
inline constexpr const char* kSavedGameListTag = "SaveGmDataFile11";
inline constexpr const char* kSavedGameListCorrupted = "The Saved Game database has been corrupted";
inline constexpr const char* kSavedGameListCutShort =
    "The list of saved games was cut short. Only the saved games it held whole are listed.";
inline constexpr const char* kSavedGamesRelisted =
    "The list of saved games left out saved games that are whole. They are listed again.";
inline constexpr const char* kNoSavedGames = "There are no saved games files available";
inline constexpr const char* kNoSavedGamesCaption = "Please Begin a New Game";
inline constexpr const char* kCannotCreateGameFile = "Unable to create game file";
inline constexpr const char* kSaveGameErrorCaption = "Save Game Error";
inline constexpr const char* kCannotAlterList = "Can not alter saved game manager";
inline constexpr const char* kDeleteGameErrorCaption = "Delete Game Error";

constexpr int kKeyLength = 8;
constexpr int kDescriptionLength = 48;
constexpr int kListHeaderBytes = 18;
constexpr int kListEntryBytes = kKeyLength + kDescriptionLength;
// The count is a signed 16-bit word: one entry more would read back negative.
constexpr int kMaxListEntries = 32767;

struct SavedGameEntry {
    std::string key;          // eight characters as stored (checked before use as a file name)
    std::string description;  // up to 48 characters
    friend bool operator==(const SavedGameEntry&, const SavedGameEntry&) = default;
};

// True when `key` is exactly eight ASCII digits: only then may it become a file name.
bool IsGameKey(std::string_view key);

// The eight-digit form of a counter: 42 gives "00000042".
std::string FormatGameKey(int32_t number);

// The number a key names ("00000042" gives 42).
int32_t GameKeyNumber(std::string_view key);

enum class ListStatus { Ok, Missing, Corrupted };

struct SavedGameListRead {
    ListStatus status = ListStatus::Missing;
    std::vector<SavedGameEntry> entries;
    int32_t count = 0;       // the entries it holds whole (its count field unless cut short)
    bool cut_short = false;  // the file ended before its count's last entry (or inside its head)
};

// Reads the list. A missing file is Missing; a wrong tag or a negative count is Corrupted. A
// list cut short (also an empty file, or one cut inside its tag) is read with the entries it
// holds whole and `cut_short`; the next change writes it back with only those.
SavedGameListRead ReadSavedGameList(const std::filesystem::path& path);

// The Save As screen's default description: the school's name, " on ", the weekday, month and
// day of today's date, ", " and the year ("Tarnwick on Tue Sep 14, 2004").
std::string DefaultSaveDescription(std::string_view school_name, const Clock& clock);

// Every program that changes the list holds it from its read to its write, with whatever must
// happen with it (a new game's number, files and entry; a deleted game's entry and files), so that
// no change is lost or doubled by another program's. The lock is the system's advisory lock on a
// hidden file beside the list, ".zebrun.lck", which the holder removes as it lets go (one killed
// leaves it, empty and harmless, for the next to take). Taken again by a program
// that holds it, it is held already. It is waited for as a game's lock is (TryWithinLockWait):
// one that another program still holds then holds nothing and is `held_elsewhere`, and what would
// have changed the list refuses with SavedGameListHeldText, having changed nothing. A folder where
// no lock file can be made (read-only, or something that is no file at its name) gives a lock
// that holds nothing too: the list cannot be changed there.
inline constexpr const char* kSavedGameListLockFileName = ".zebrun.lck";

// What a program that would change the list `list` is told when another program still holds it
// after the wait ("The list of saved games is in use by another program (.../zebrun.fff).").
std::string SavedGameListHeldText(const std::filesystem::path& list);

class SavedGameListLock {
public:
    // Waits a short while for another program that holds the list.
    explicit SavedGameListLock(const std::filesystem::path& universe);
    ~SavedGameListLock();
    SavedGameListLock(const SavedGameListLock&) = delete;
    SavedGameListLock& operator=(const SavedGameListLock&) = delete;
    bool held() const { return held_; }
    // Another program still held the list when the wait ran out.
    bool held_elsewhere() const { return held_elsewhere_; }

private:
    std::string path_;
    bool held_ = false;
    bool held_elsewhere_ = false;
};

struct ListChange {
    bool ok = false;
    std::string message;  // the game's message when !ok
    std::string caption;
};

// Appends an entry (the description is cut to 48 bytes on a character boundary and padded with
// zeros), creating the list when there is none, under the list's lock. A list that cannot be
// read, is not ours, already names `key`, is full or cannot be replaced (or locked) gives "Unable
// to create game file"; one another program holds, SavedGameListHeldText. So do the changes below
// (with their own message otherwise). Each says a full disk through `output` only once it has let
// the list go: no other program waits for the list while the player reads it.
ListChange AddSavedGameEntry(const std::filesystem::path& path, std::string_view key,
                             std::string_view description, CheckedOutput& output);

// Appends `entries` as AddSavedGameEntry does each, for a program that has no game open to report
// through, leaving out the keys the list already names: false, and the list as it was, when it
// could not take them all (or could not be read).
bool AddSavedGameEntries(const std::filesystem::path& path, const std::vector<SavedGameEntry>& entries);

struct ListDelete : ListChange {
    bool list_now_empty = false;
};

// Removes the entry of `key` (every one, in a list an earlier version left naming it twice), under
// the list's lock: the later entries move down, the freed records after the last one are zeroed,
// and the file keeps its length. A list that does not name `key` is left as it is and gives
// kCannotAlterList.
ListDelete DeleteSavedGameEntry(const std::filesystem::path& path, std::string_view key,
                                CheckedOutput& output);

// Puts `entry` back at position `index` (or last, when the list is shorter now), under the list's
// lock: a deletion taken back. Nothing is written when the list names its key already.
ListChange PutBackSavedGameEntry(const std::filesystem::path& path, int index, const SavedGameEntry& entry,
                                 CheckedOutput& output);

// The entry of `key`, when its description was made from a school's name ("Tarnwick on Tue Sep
// 14, 2004": one of `school_names`, then " on "), is given the name `school` in its place: the
// description follows the school the player coaches. Any other description is the player's
// own and stays. Nothing is written when nothing changes; a list that cannot be read or
// written gives kCannotAlterList.
ListChange FollowSchoolInDescription(const std::filesystem::path& path, std::string_view key,
                                     const std::vector<std::string>& school_names, const std::string& school,
                                     CheckedOutput& output);

// Finds the entry whose key equals `key`.
std::optional<int> FindSavedGame(const std::vector<SavedGameEntry>& entries, std::string_view key);

// The highest number among the list's well-formed keys, 0 when there is none.
int32_t HighestGameKey(const std::vector<SavedGameEntry>& entries);

}  // namespace elm

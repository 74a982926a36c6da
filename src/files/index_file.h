#pragma once
// What a load may trust of a saved game's game-log and box-score index files, and which of
// their entries the saved league holds. An entry is listed only when it is whole and was
// written: its number and its description are all in the file and its number is not blank,
// whatever the count in its head says, so no blank entry is listed and the next entry never
// lands on one that is there.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/league.h"
#include "files/saved_game.h"

namespace elm {

class CheckedOutput;

// The text files the index files list by the same eight-digit numbers, in the universe folder.
inline constexpr const char* kGameLogExtension = ".flg";
inline constexpr const char* kBoxScoreExtension = ".fbx";

struct IndexEntry {
    std::string number;       // eight characters as stored
    std::string description;  // up to 36 characters
};
// The entries of an index file; nullopt when it is missing, wrongly tagged, or its count names
// more entries than it holds whole (cut short, or blank rows).
std::optional<std::vector<IndexEntry>> ReadIndexEntries(const std::filesystem::path& path, const char* tag);

// The short round label of an index entry: "Week 03", "1st Rnd", "MinrBwl", "Champns".
std::string IndexRoundLabel(int week, bool playoffs);

struct IndexFileRead {
    enum class Kind {
        Missing,   // no file: no entries
        Read,      // its whole entries
        Damaged,   // no file that can be read as an index (empty, cut inside its head, a folder)
        WrongTag,  // another file's tag
    };
    Kind kind = Kind::Missing;
    std::vector<IndexEntry> entries;  // the whole entries, in the order played
    int32_t count = 0;                // what the head says
    std::uintmax_t size = 0;          // bytes in the file
    // The head counts entries the file does not hold whole (cut short, or blank rows).
    bool lost_entries() const { return count > static_cast<int32_t>(entries.size()); }
    // The file holds anything but its head and its entries, or a count that is not theirs.
    bool needs_repair() const;
};
IndexFileRead ReadIndexFile(const std::filesystem::path& path, const char* tag);

// How many leading entries describe games the league holds: every game of an earlier year or
// of an earlier week of its year, and the games of its current week that it has played. The
// entries are in the order played, so the first game it does not hold ends them: that game and
// every later one were played after the league was saved. An entry whose description cannot
// be read is taken as held.
std::size_t EntriesTheLeagueHolds(const std::vector<IndexEntry>& entries, const League& league);

// Leaves the index file with its first `count` entries: the count in its head, then the file
// cut after them. False when it could not be written.
bool CutIndexFile(const std::filesystem::path& path, int32_t count);

// The number of whole entries of a game-log or box-score index file: 0 when it is missing,
// nullopt when its tag is wrong or it is cut inside its head.
std::optional<int32_t> ReadIndexCount(const std::filesystem::path& path, const char* tag);

// Adds an entry to a game-log or box-score index file: the eight-digit number of the text
// file and its description, cut at 36 characters. The file is created with its tag when
// `count` (the entries the open game knows of) is 0. Otherwise the entry goes after the whole
// entries the file holds, whatever its count says, so that it never lands on a listed entry
// nor leaves blank ones before it; a file with another tag or no head takes none
// (CannotOpen). Only a regular file at `path` is written: a link there is never followed and a
// pipe or a socket never waited on (CannotCreate, or CannotOpen when `count` is above 0). The
// entry is written before the count, so a write that fails halfway leaves a file whose count
// still matches its entries.
enum class IndexAppend { Appended, CannotCreate, CannotOpen, WriteFailed };
IndexAppend AppendIndexEntry(const std::filesystem::path& path, const char* tag, int32_t count,
                             int32_t file_number, std::string_view description, CheckedOutput& output);

// The numbers of the game logs and of the box scores that some index file of `universe` (the
// .flo and .fbo of any key) lists, whole entries or not. Nullopt when an index file there cannot
// be read (damaged, another's tag, entries lost): what it lists is then unknown.
struct ListedGameFiles {
    std::set<std::string> game_logs;
    std::set<std::string> box_scores;
};
std::optional<ListedGameFiles> ReadListedGameFiles(const std::filesystem::path& universe);
// The same over `names`, the folder's names as FolderNames read them.
std::optional<ListedGameFiles> ReadListedGameFiles(const std::filesystem::path& universe,
                                                   const std::vector<std::string>& names);

// Removes the game logs and box scores of `universe` that no index file there lists (games played
// by a run that was killed before its save, or cut from an index by a load). Only regular files
// named by eight digits and ".flg" or ".fbx" are ours to remove, and none goes while what an index
// file lists is unknown (ReadListedGameFiles). Returns how many were removed.
int RemoveUnlistedGameFiles(const std::filesystem::path& universe);
// The same over `names`, the folder's names as FolderNames read them (a start reads them once).
int RemoveUnlistedGameFiles(const std::filesystem::path& universe, const std::vector<std::string>& names);
// The same for the text files of `entries` only, which an index file with `tag` (a game-log or a
// box-score index) no longer holds.
int RemoveUnlistedGameFiles(const std::filesystem::path& universe, const char* tag,
                            const std::vector<IndexEntry>& entries);

}  // namespace elm

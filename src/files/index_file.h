#pragma once
// What a load may trust of a saved game's game-log and box-score index files, and which of
// their entries the saved league holds. An entry is listed only when it is whole and was
// written: its number and its description are all in the file and its number is not blank,
// whatever the count in its head says, so no blank entry is listed and the next entry never
// lands on one that is there.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/saved_game.h"

namespace elm {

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

}  // namespace elm

#pragma once
// What the fuzz targets share: a private scratch folder for the readers that take a path, a
// league engine whose prompts go nowhere, and the small league the saved-game target and its
// seed are built from.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "platform/random.h"

namespace elm::fuzz {

// A folder of this process's own, removed when the process ends.
const std::filesystem::path& ScratchFolder();

// Writes `data` to ScratchFolder() / name (replacing it) and returns the path.
std::filesystem::path WriteScratch(const char* name, const uint8_t* data, std::size_t size);

// An engine with its own generator and a prompt that answers everything at once.
struct QuietEngine {
    LcgRandom rng{1};
    ScriptedPrompt prompt;
    NullProgress progress;
    CheckedOutput output{prompt};
};

// The saved game's fixed tables: cities and states (the reader takes the economy values of
// kSmallLeagueCities cities).
constexpr int kSmallLeagueCities = 10;
FixedTables SmallFixedTables();

// Eight schools, about two hundred players, one season of history: a saved game of it is a
// few hundred kilobytes, so a fuzz run goes fast.
League SmallLeague();

// The bytes WriteSavedGame gives for `league`.
std::vector<uint8_t> SavedGameBytes(const League& league);

}  // namespace elm::fuzz

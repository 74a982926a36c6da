#pragma once
// Run-time folders. The install folder holds the shipped data files, name libraries and
// pictures; the universe folder holds everything the game writes (settings, name edits,
// saved games, game logs and box scores).

#include <filesystem>
#include <string>

namespace elm {

struct RunFolders {
    std::filesystem::path install;   // shipped files
    std::filesystem::path universe;  // user-writable game files
};

// Install folder: `data_override` (the CLI's --data) when given, else $ELMSWORTH_DATA when
// set, else the folder of the running executable.
std::filesystem::path InstallFolder(const std::string& data_override = {});

// Universe folder: $ELMSWORTH_HOME/universe, else $XDG_DATA_HOME/elmsworth/universe,
// else ~/.local/share/elmsworth/universe. `home_override` (the CLI's --home) wins over both.
std::filesystem::path UniverseFolder(const std::string& home_override = {});

// Resolves both folders and creates the universe folder when it does not exist yet.
// Throws FatalError ("Data File Creation Error") when it cannot be created.
RunFolders ResolveRunFolders(const std::string& home_override = {}, const std::string& data_override = {});

}  // namespace elm

#pragma once
// Pieces the universe-file and universe-editor tests build their scratch universe from.

#include <filesystem>

#include "engine/school_record.h"
#include "platform/paths.h"

namespace elm::test {

// Empty install and universe folders made under `dir`.
inline RunFolders EmptyRunFolders(const std::filesystem::path& dir) {
    RunFolders folders;
    folders.install = dir / "install";
    folders.universe = dir / "universe";
    std::filesystem::create_directories(folders.install);
    std::filesystem::create_directories(folders.universe);
    return folders;
}

// A state's bounding box.
inline void SetStateBox(StateRecord& s, int north, int south, int east, int west) {
    s[StateRecord::North] = north;
    s[StateRecord::South] = south;
    s[StateRecord::East] = east;
    s[StateRecord::West] = west;
}

}  // namespace elm::test

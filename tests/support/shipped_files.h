#pragma once
// A test's own copy of the shipped data files, without the programs that sit beside them.

#include <sys/stat.h>

#include <filesystem>

namespace elm::test {

// Copies the regular files of `from` (the build's bin/ by default) into `install`, leaving out
// the programs: a test reads the data, and a copy of two debug builds per test filled small disks.
inline void CopyShippedFiles(const std::filesystem::path& install,
                             const std::filesystem::path& from = std::filesystem::path(ELMSWORTH_BUILD_DIR) /
                                                                 "bin") {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(install, ec);
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file()) continue;
        const auto perms = entry.status().permissions();
        if ((perms & fs::perms::owner_exec) != fs::perms::none) continue;
        fs::copy_file(entry.path(), install / entry.path().filename(), ec);
    }
}

}  // namespace elm::test

#pragma once
// Golden files of the printed reports: kept beside the test that reads them, compared byte for
// byte, and written afresh when ELMSWORTH_UPDATE_GOLDEN is set (read the new files before
// committing them).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace elm::test {

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder golden/<name> beside `source` (the test's __FILE__, which the compiler may name
// relative to the build folder; ctest runs elsewhere).
inline std::filesystem::path GoldenFolder(const char* source, const char* name) {
    std::filesystem::path file(source);
    if (file.is_relative()) file = std::filesystem::path(ELMSWORTH_BUILD_DIR) / file;
    return file.parent_path() / "golden" / name;
}

inline void ExpectGolden(const std::filesystem::path& file, const std::string& text,
                         const std::string& what) {
    if (std::getenv("ELMSWORTH_UPDATE_GOLDEN") != nullptr) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    EXPECT_EQ(text, ReadText(file)) << what;
}

}  // namespace elm::test

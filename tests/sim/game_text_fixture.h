#pragma once
// Saved-game index files and game texts written in code for the chooser and viewer tests.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/data_file.h"
#include "platform/prompt.h"
#include "platform/random.h"

namespace elm::simtest {

// An index file with the given tag and (number, description) entries.
inline void WriteGameTextIndex(const std::filesystem::path& path, const char* tag,
                               const std::vector<std::pair<std::string, std::string>>& entries) {
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    {
        DataFileWriter w(output, f);
        w.Tag(tag);
        w.Long(static_cast<int32_t>(entries.size()));
        for (const auto& [number, description] : entries) {
            std::string n = number, d = description;
            n.resize(8, '0');
            d.resize(36, '\0');
            w.Bytes(n.data(), n.size());
            w.Bytes(d.data(), d.size());
        }
        w.Flush();
    }
    std::fclose(f);
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace elm::simtest

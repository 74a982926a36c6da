#pragma once
// A shipped file that is not there: the game's fatal error, which keeps the file's path for a
// reader that can show more than the game's message box (the command line names it).

#include <filesystem>
#include <string>

#include "platform/fatal_error.h"

namespace elm {

class MissingFileError final : public FatalError {
public:
    explicit MissingFileError(const std::filesystem::path& file)
        : FatalError(fatal::kMissingShippedFile, fatal::kReinstallCaption), file_(file.string()) {}
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

}  // namespace elm

#pragma once
// A shipped file that is not there: the game's fatal error, shown with the file's path after the
// game's sentence, in the window's message box as on the command line.

#include <filesystem>
#include <string>

#include "platform/fatal_error.h"

namespace elm {

class MissingFileError final : public FatalError {
public:
    explicit MissingFileError(const std::filesystem::path& file)
        : FatalError(fatal::kMissingShippedFile, fatal::kReinstallCaption, file.string()) {}
};

}  // namespace elm

#pragma once
// A fatal data error: a shipped file missing or damaged, or a file the game must create
// that cannot be created. Thrown by the core, caught in each main(), shown, exit code 1.

#include <stdexcept>
#include <string>

namespace elm {

class FatalError : public std::runtime_error {
public:
    FatalError(std::string message, std::string caption)
        : std::runtime_error(message), message_(std::move(message)), caption_(std::move(caption)) {}
    // An error about one file, which the player is shown after the message.
    FatalError(std::string message, std::string caption, std::string file)
        : FatalError(std::move(message), std::move(caption)) {
        file_ = std::move(file);
    }
    const std::string& message() const { return message_; }
    const std::string& caption() const { return caption_; }
    const std::string& file() const { return file_; }
    // What the player is shown: the message, then the file when the error names one
    // ("Check to ensure there is adequate hard disk space available. (/games/FNames.str)").
    std::string shown() const { return file_.empty() ? message_ : message_ + " (" + file_ + ")"; }

private:
    std::string message_;
    std::string caption_;
    std::string file_;
};

// The game's standard fatal texts.
namespace fatal {
inline constexpr const char* kReinstallCaption = "Please Reinstall Game";
inline constexpr const char* kMissingShippedFile = "A data file shipped with the game is missing";
inline constexpr const char* kCreationCaption = "Data File Creation Error";
inline constexpr const char* kCannotCreate =
    "Unable to create data files. Please restart system and/or reinstall game.";
inline constexpr const char* kLibraryCaption = "Unable to Load Library";
inline constexpr const char* kLibraryMessage = "Check to ensure there is adequate hard disk space available.";
// Anything else that reaches main() ends the program the same way, with what went wrong.
inline constexpr const char* kUnexpectedCaption = "Elmsworth";
inline std::string UnexpectedErrorText(const char* what) {
    return std::string("The program stopped on an unexpected error: ") + what;
}
}  // namespace fatal

constexpr int kFatalExitCode = 1;

}  // namespace elm

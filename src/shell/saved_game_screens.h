#pragma once
// The rules of the saved-game screens that are not file operations: the delete confirmation,
// the exit choice, and the fixed colours of the exit screen.

#include <string>

#include "files/game_options.h"
#include "files/saved_game_commands.h"

namespace elm {

inline constexpr const char* kLoadGameCaption = "Load Saved Game";
inline constexpr const char* kSaveGameAsCaption = "Save Game As";
inline constexpr const char* kDeleteGameCaption = "Delete Saved Game";
inline constexpr const char* kExitProgramCaption = "Exit Program";

// What the Exit Program screen returns. Cancel counts as returning to the game.
enum class ExitChoice : int { None = -1, SaveAndExit = 0, ExitWithoutSaving = 1, ReturnToGame = 2 };

// The confirmation the Delete screen asks before it deletes, by the state of its check box.
inline std::string DeleteConfirmation(bool with_logs) {
    return with_logs ? kDeleteWithLogsConfirmText : kDeleteConfirmText;
}

// Said after the exit screen's save failed (the failure itself has been told): the program does not
// close, so that the player can save again or choose to exit without saving.
inline constexpr const char* kExitNotSavedText =
    "The game was not saved, so Elmsworth stays open. Save again once the trouble is put right, or "
    "exit without saving game.";

// Asked after the settings a write refused were refused again at Exit (SettingsNotStoredText said
// why, before this): Yes closes the program without them, No keeps it open to exit again once the
// trouble is put right.
inline constexpr const char* kExitSettingsNotWrittenText =
    "If Elmsworth exits now, the settings it kept to write again are lost. Exit anyway?";

// Written to standard error after the settings a write refused were refused again as the program
// was ended from outside, where nobody may be there to answer a box (SettingsNotStoredText said
// why, before this).
inline constexpr const char* kQuitSettingsLostText =
    "Elmsworth ends without the settings it kept to write again.";

// Whether the program may close after the exit screen: a save that was cancelled or failed keeps
// it running.
inline bool ExitAllowed(ExitChoice choice, bool saved) {
    switch (choice) {
        case ExitChoice::ExitWithoutSaving:
            return true;
        case ExitChoice::SaveAndExit:
            return saved;
        case ExitChoice::None:
        case ExitChoice::ReturnToGame:
            break;
    }
    return false;
}

}  // namespace elm

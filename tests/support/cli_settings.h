#pragma once
// What a test sets for the elmsworth-cli runs it starts: how long they wait for a lock another
// program holds, and a home whose settings save the logs and box scores of the user's games.
//
//   const test::LockWait short_wait("200");   // the runs started meanwhile wait 0.2 s
//   ASSERT_TRUE(test::SaveLogsAndBoxScores(folder / "home"));
//   ASSERT_TRUE(test::SaveLogsAndBoxScoresOf(folder / "home", 2));   // of every game

#include <cstdlib>
#include <filesystem>

#include "files/checked_output.h"
#include "files/game_options.h"
#include "files/settings_file.h"
#include "platform/prompt.h"

namespace elm::test {

// How long the elmsworth-cli runs started while it lives wait for a game or list another program
// holds.
class LockWait {
public:
    explicit LockWait(const char* milliseconds) { setenv("ELMSWORTH_GAME_LOCK_WAIT_MS", milliseconds, 1); }
    ~LockWait() { unsetenv("ELMSWORTH_GAME_LOCK_WAIT_MS"); }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;
};

// Has the settings of the home `home` save the logs and box scores of `games`: 1 the user's
// games, 2 every game.
inline bool SaveLogsAndBoxScoresOf(const std::filesystem::path& home, int games) {
    const std::filesystem::path settings = home / "universe" / kSettingsFileName;
    SettingsRead read = ReadSettingsFile(settings);
    read.settings.options[GameOptions::SaveGameLogs] = games;
    read.settings.options[GameOptions::SaveBoxScores] = games;
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    return WriteSettingsFile(read.settings, settings, output);
}

// Has the settings of the home `home` save the logs and box scores of the user's games.
inline bool SaveLogsAndBoxScores(const std::filesystem::path& home) {
    return SaveLogsAndBoxScoresOf(home, 1);
}

}  // namespace elm::test

#pragma once
// What every game command of elmsworth-cli starts from: the run folders and the program's
// start-up load, a league engine whose messages go to standard error, and the saved-game
// operations.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/saved_game.h"
#include "files/saved_game_commands.h"
#include "files/startup_loader.h"
#include "platform/clock.h"
#include "platform/progress.h"
#include "platform/prompt.h"

namespace elm::cli {

class CliGame {
public:
    // Resolves the folders and runs the start-up load; throws FatalError as the game would.
    explicit CliGame(const CliContext& context);

    SavedGameCommands& commands() { return commands_; }
    const RunFolders& folders() const { return folders_; }
    StartupResult& startup() { return startup_; }
    const NameLibraries& name_libraries() const { return startup_.name_libraries; }
    // Draws that belong to no league: the new-game offer.
    CLeagueEngine& engine() { return engine_; }
    // Every file the run writes goes through this, so a full disk is reported once.
    CheckedOutput& output() { return output_; }
    // The rules for a league of this run, on the game's one stream of draws.
    CLeagueEngine EngineFor(League& league) { return CLeagueEngine(&league, engine_.rng()); }
    Prompt& prompt() { return prompt_; }
    Progress& progress() { return progress_; }
    const Clock& clock() const { return clock_; }

    // Loads the saved game `key` into a fresh league; on failure prints "Game Load Error: ..."
    // and returns null.
    std::unique_ptr<League> Load(const std::string& key);
    // Entries of the last loaded game's game-log and box-score index files.
    int32_t game_log_count() const { return game_log_count_; }
    int32_t box_score_count() const { return box_score_count_; }

private:
    RunFolders folders_;
    StartupResult startup_;
    const Clock& clock_;
    StderrPrompt prompt_;
    TerminalProgress progress_;
    CheckedOutput output_;
    CLeagueEngine engine_;
    SavedGameCommands commands_;
    int32_t game_log_count_ = 0;
    int32_t box_score_count_ = 0;
};

// Prints "usage: elmsworth-cli USAGE" to standard error and gives the usage exit code.
int UsageError(const char* usage);

// True when `school` is one of the league's schools; otherwise says which there are on standard
// error, so the command can stop with the usage exit code.
bool CheckSchoolArg(const League& league, int school);

// True when `key` is a saved game's eight-digit key; otherwise says so on standard error, so
// the command can stop with the usage exit code before it reads or writes anything.
bool CheckGameKey(const std::string& key);

// A whole decimal number within [low, high] as typed on the command line; nothing (or false)
// for an empty word, trailing characters or a value outside the range.
std::optional<int> ParseNumber(const std::string& text, long low, long high);
bool ParseNumber(const std::string& text, long low, long high, int& out);

}  // namespace elm::cli

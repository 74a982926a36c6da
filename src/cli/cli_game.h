#pragma once
// What every game command of elmsworth-cli starts from: the run folders and the program's
// start-up load, the draws of the run, the game the command works on (a GameSession) and the
// saved-game operations.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "engine/draws.h"
#include "engine/game_session.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/game_lock.h"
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
    // The command's settings (StartupResult::settings).
    Settings& settings() { return startup_.settings.own(); }
    const NameLibraries& name_libraries() const { return startup_.name_libraries; }
    // Draws that belong to no game: the new-game offer. Every game of the run draws from the
    // same stream.
    Draws& draws() { return draws_; }
    RandomSource& rng() { return draws_.rng(); }
    // The engine of the game this command opened (Load or Open); there is no other.
    CLeagueEngine& engine();
    // Every file the run writes goes through this, so a full disk is reported once.
    CheckedOutput& output() { return output_; }
    Prompt& prompt() { return prompt_; }
    Progress& progress() { return progress_; }
    const Clock& clock() const { return clock_; }

    // Loads the saved game `key` as the command's game, holding it (SavedGameCommands::HoldGame)
    // until the command ends, and returns its league, which lives as long as this CliGame; on
    // failure (also when another program holds it, or when a command that will change the game
    // finds its lock file unusable) prints "Game Load Error: ..." and returns null. `use` is
    // Change for a command that will write the game.
    League* Load(const std::string& key, LockUse use = LockUse::Read);
    // Makes `league` (a new game about to be built) the command's game.
    GameSession& Open(std::unique_ptr<League> league);
    // Writes `settings` (the command's settings, or a copy with a change of their own) to the
    // settings file, under its lock and on the file as it stands then (ProgramSettings::Store):
    // once written they are the command's settings, with what other programs wrote meanwhile.
    // When the system does not replace the file, or another program holds it past the wait, says
    // why on standard error (SettingsNotWrittenMessage) and returns false (its old counters stay,
    // and the next run passes over the files this one wrote).
    bool WriteSettings(const Settings& settings);
    // The same without a word when it fails, for a caller that says so itself.
    bool WriteSettingsQuietly(const Settings& settings);
    // Why the last write of the settings file failed: the file not replaced, or held elsewhere.
    std::string SettingsNotWrittenMessage() const;
    // False when the command's last write of the settings file failed: it ends with exit code 1.
    // A write the command's save made again counts too (ProgramSettings::kept).
    bool settings_written() const { return !startup_.settings.kept(); }
    // After `league` was saved as `key`: a description the list made from a school's name
    // follows the school the user now coaches; a list that cannot be changed says so.
    void FollowSchoolInList(const League& league, const std::string& key);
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
    Draws draws_;
    std::unique_ptr<GameSession> session_;
    SavedGameCommands commands_;
    int32_t game_log_count_ = 0;
    int32_t box_score_count_ = 0;
    SettingsStored settings_outcome_ = SettingsStored::Written;
};

// The command line's answer, made up before the command ran, to every question the rules ask:
// writes each message as "CAPTION: text" and each question as "CAPTION: question (answered
// Yes)" (or No) to `out`.
class PrintingPrompt final : public Prompt {
public:
    explicit PrintingPrompt(bool yes, std::FILE* out = stdout) : yes_(yes), out_(out) {}
    PromptAnswer Ask(const PromptRequest& request) override;

private:
    bool yes_;
    std::FILE* out_;
};

// Prints "usage: elmsworth-cli USAGE" to standard error and gives the usage exit code; with
// a `why` that is not empty, "elmsworth-cli: WHY" comes first, to say what in the command line was wrong.
int UsageError(const char* usage);
int UsageError(const char* usage, const std::string& why);

// True when `school` is one of the league's schools; otherwise says which there are on standard
// error, so the command can stop with the usage exit code.
bool CheckSchoolArg(const League& league, int school);

// True when `key` is a saved game's eight-digit key; otherwise says so on standard error, so
// the command can stop with the usage exit code before it reads or writes anything.
bool CheckGameKey(const std::string& key);

// A whole number within [low, high] as typed on the command line: plain digits and nothing else;
// nothing (or false) for any other word (" 1", "+1", "-0", "1x") or a value outside the range.
// Every number the command line takes is read with it.
std::optional<int> ParseNumber(const std::string& text, long low, long high);
bool ParseNumber(const std::string& text, long low, long high, int& out);

// A school's number as typed: plain digits; a number past every league's schools, however
// long, comes back as kMaxSchools, for CheckSchoolArg to tell the league's range.
std::optional<int> ParseSchoolNumber(const std::string& text);

// What an option or argument that takes a number in [low, high] says of a word it refused:
// "--weeks takes a number from 1 to 21, in plain digits".
std::string TakesNumber(const std::string& what, long low, long high);

// What a school's number says of a word it refused: "SCHOOL takes a number from 0 to 124, in
// plain digits" (a league's own range is told once it is read, by CheckSchoolArg).
std::string TakesSchool(const std::string& what = "SCHOOL");

// ParseNumber for the option or argument `what`: false, with TakesNumber's words in `why`,
// when `text` is refused.
bool ReadNumber(const std::string& what, const std::string& text, long low, long high, int& out,
                std::string& why);

// What an option or argument that takes one of `words` says of another: "--mode takes overall,
// computer or polls, not 'best'".
std::string TakesWords(const std::string& what, const std::vector<std::string>& words,
                       const std::string& given);

// "there is no option '--fast'": a word the command does not take.
std::string NoOption(const std::string& word);

// "--bet takes a value": an option given last, without the value it takes.
std::string TakesValue(const std::string& option);

}  // namespace elm::cli

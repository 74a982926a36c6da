/*
 * Builds and runs the object each elmsworth-cli game command starts from, and holds the command
 * line's shared parsing and error helpers. The constructor resolves the run folders, performs the
 * start-up load and wires the saved-game commands to the shared output, prompt and progress. Load
 * checks the key, holds the game's lock, reads the saved pair and opens a GameSession whose league
 * it hands back; engine() throws until Load or Open has made a session. Each settings write
 * records its outcome in settings_outcome_, which SettingsNotWrittenMessage turns into text.
 * ParseNumber takes plain digits only, and ReadNumber, TakesNumber and TakesSchool give the
 * refusal wording around it.
 */
#include "cli/cli_game.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/career_rules.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "shell/new_league_files.h"

namespace elm::cli {

CliGame::CliGame(const CliContext& context)
    : folders_(ResolveRunFolders(context.home, context.data)),
      startup_(StartupLoader(folders_).Load()),
      clock_(*context.clock),
      output_(prompt_),
      draws_(*context.rng),
      commands_(folders_, startup_.settings, startup_.state, startup_.names, startup_.fixed, output_, prompt_,
                progress_) {
    startup_.settings.SetKeptText(kCommandSettingsKeptText);
    // Each start-up notice goes out on its own line, as "CAPTION: notice", before the command does
    // anything.
    for (const std::string& notice : startup_.notices)
        std::fprintf(stderr, "%s: %s\n", kUniverseFileDamagedCaption, notice.c_str());
}

CLeagueEngine& CliGame::engine() {
    // Commands that never call Load or Open have no session, and reaching the engine is then a
    // programming error rather than a user's.
    if (session_ == nullptr) throw std::logic_error("the command opened no game");
    return session_->engine();
}

GameSession& CliGame::Open(std::unique_ptr<League> league) {
    // Any earlier session is destroyed here along with its league; every session draws from the
    // one draws_ stream.
    session_ = std::make_unique<GameSession>(std::move(league), draws_.rng());
    return *session_;
}

League* CliGame::Load(const std::string& key, LockUse use) {
    // The key's form is checked before any lock is taken or file touched.
    if (!IsGameKey(key)) {
        std::fprintf(stderr, "%s: %s\n", kGameLoadErrorCaption, kGameMissing);
        return nullptr;
    }
    // Held to the end of the command, past its last save; both files of the pair are read under it.
    if (!commands_.HoldGame(key, kGameLoadErrorCaption, use)) return nullptr;
    // Only runs once the lock is held; if the read fails, the lock is still kept until the command
    // ends.
    auto loaded = ReadSavedGame(folders_.universe / key, folders_.install, startup_.fixed, progress_);
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s: %s\n", kGameLoadErrorCaption, loaded.message.c_str());
        return nullptr;
    }
    for (const std::string& notice : loaded.notices)
        std::fprintf(stderr, "%s: %s\n", kIndexDamagedCaption, notice.c_str());
    // These counts come from the index files just read and stay until the next Load replaces them.
    game_log_count_ = loaded.game_log_count;
    box_score_count_ = loaded.box_score_count;
    RecomputeCoachPerformanceAfterLoad(*loaded.league);
    // The league is owned by the session, so the pointer lasts until this CliGame is destroyed or
    // another Open replaces the session.
    return &Open(std::move(loaded.league)).league();
}

bool CliGame::WriteSettings(const Settings& settings) {
    if (WriteSettingsQuietly(settings)) return true;
    std::fprintf(stderr, "%s: %s\n", kSettingsNotWrittenCaption, SettingsNotWrittenMessage().c_str());
    return false;
}

bool CliGame::WriteSettingsQuietly(const Settings& settings) {
    // The outcome is stored on success too, so SettingsNotWrittenMessage always describes the
    // latest write.
    settings_outcome_ = startup_.settings.Store(settings, output_);
    return settings_outcome_ == SettingsStored::Written;
}

std::string CliGame::SettingsNotWrittenMessage() const {
    return SettingsNotStoredText(settings_outcome_, startup_.settings.path());
}

PromptAnswer PrintingPrompt::Ask(const PromptRequest& request) {
    // A plain message is printed and counts as acknowledged; only a question uses the answer fixed
    // at construction.
    if (!IsQuestion(request)) {
        std::fprintf(out_, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return PromptAnswer::Ok;
    }
    const PromptAnswer answer = yes_ ? PromptAnswer::Yes : PromptAnswer::No;
    std::fprintf(out_, "%s\n", AnsweredQuestion(request, answer).c_str());
    return answer;
}

void CliGame::FollowSchoolInList(const League& league, const std::string& key) {
    const UniverseNames& universe = startup_.universe;
    const ListChange changed = commands_.FollowSchoolInList(league, key, universe.schools, universe.cities);
    // A failure without a message stays silent.
    if (!changed.ok && !changed.message.empty())
        std::fprintf(stderr, "%s: %s\n", changed.caption.c_str(), changed.message.c_str());
}

int UsageError(const char* usage) {
    std::fprintf(stderr, "usage: elmsworth-cli %s\n", usage);
    return kExitUsage;
}

int UsageError(const char* usage, const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "elmsworth-cli: %s\n", why.c_str());
    return UsageError(usage);
}

bool CheckSchoolArg(const League& league, int school) {
    // Only the upper bound is checked, so callers pass non-negative numbers, as ParseNumber gives;
    // a league of 120 schools prints "0 to 119".
    if (school < league.num_schools()) return true;
    std::fprintf(stderr, "elmsworth-cli: the league has schools 0 to %d\n", league.num_schools() - 1);
    return false;
}

bool CheckGameKey(const std::string& key) {
    if (IsGameKey(key)) return true;
    std::fprintf(stderr, "elmsworth-cli: a KEY is the eight digits of a saved game (see 'list')\n");
    return false;
}

std::optional<int> ParseNumber(const std::string& text, long low, long high) {
    // Plain digits only: strtol would also take leading blanks, a plus and a minus ("-0").
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    // strtol sets errno only on failure, so a stale ERANGE from earlier would otherwise refuse a
    // good number.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Leading zeros pass ("007" is 7); twenty nines overflow long, set ERANGE and are refused.
    if (errno == ERANGE || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

bool ParseNumber(const std::string& text, long low, long high, int& out) {
    const std::optional<int> value = ParseNumber(text, low, high);
    if (value) out = *value;
    return value.has_value();
}

std::optional<int> ParseSchoolNumber(const std::string& text) {
    if (const auto number = ParseNumber(text, 0, kMaxSchools)) return number;
    // Any all-digit text past the range, even one too long for strtol, comes back as kMaxSchools,
    // so the user hears the league's real range from CheckSchoolArg instead of a parse error.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) return kMaxSchools;
    return std::nullopt;
}

std::string TakesNumber(const std::string& what, long low, long high) {
    return what + " takes a number from " + std::to_string(low) + " to " + std::to_string(high) +
           ", in plain digits";
}

std::string TakesSchool(const std::string& what) { return TakesNumber(what, 0, kMaxSchools - 1); }

bool ReadNumber(const std::string& what, const std::string& text, long low, long high, int& out,
                std::string& why) {
    if (ParseNumber(text, low, high, out)) return true;
    why = TakesNumber(what, low, high);
    return false;
}

std::string TakesWords(const std::string& what, const std::vector<std::string>& words,
                       const std::string& given) {
    std::string text = what + " takes ";
    // The last of two or more words follows " or " and the others ", ": {"overall", "computer",
    // "polls"} gives "overall, computer or polls".
    for (std::size_t k = 0; k < words.size(); ++k)
        text += (k == 0 ? "" : k + 1 == words.size() ? " or " : ", ") + words[k];
    return text + ", not '" + given + "'";
}

std::string NoOption(const std::string& word) { return "there is no option '" + word + "'"; }

std::string TakesValue(const std::string& option) { return option + " takes a value"; }

}  // namespace elm::cli

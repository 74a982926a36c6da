#include "cli/cli_game.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "career/career_rules.h"
#include "files/saved_game_list.h"

namespace elm::cli {

CliGame::CliGame(const CliContext& context)
    : folders_(ResolveRunFolders(context.home, context.data)),
      startup_(StartupLoader(folders_).Load()),
      clock_(*context.clock),
      output_(prompt_),
      engine_(nullptr, *context.rng),
      commands_(folders_, startup_.settings, startup_.state, startup_.names, startup_.fixed, output_, prompt_,
                progress_) {
    for (const std::string& notice : startup_.notices)
        std::fprintf(stderr, "%s: %s\n", kUniverseFileDamagedCaption, notice.c_str());
}

std::unique_ptr<League> CliGame::Load(const std::string& key) {
    if (!IsGameKey(key)) {
        std::fprintf(stderr, "%s: %s\n", kGameLoadErrorCaption, kGameMissing);
        return nullptr;
    }
    auto loaded = ReadSavedGame(folders_.universe / key, folders_.install, startup_.fixed, progress_);
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s: %s\n", kGameLoadErrorCaption, loaded.message.c_str());
        return nullptr;
    }
    for (const std::string& notice : loaded.notices)
        std::fprintf(stderr, "%s: %s\n", kIndexDamagedCaption, notice.c_str());
    game_log_count_ = loaded.game_log_count;
    box_score_count_ = loaded.box_score_count;
    RecomputeCoachPerformanceAfterLoad(*loaded.league);
    return std::move(loaded.league);
}

int UsageError(const char* usage) {
    std::fprintf(stderr, "usage: elmsworth-cli %s\n", usage);
    return kExitUsage;
}

bool CheckSchoolArg(const League& league, int school) {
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
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

bool ParseNumber(const std::string& text, long low, long high, int& out) {
    const std::optional<int> value = ParseNumber(text, low, high);
    if (value) out = *value;
    return value.has_value();
}

}  // namespace elm::cli

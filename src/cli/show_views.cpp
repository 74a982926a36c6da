#include "cli/show_views.h"

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "files/league_views.h"

namespace elm::cli {

namespace {
constexpr const char* kUsage = "show KEY standings|power|recruits|staff SCHOOL";
}

bool IsShowView(std::string_view name) {
    for (std::string_view v : kLeagueViews)
        if (v == name) return true;
    return false;
}

int RunShowView(const CliContext& context, const CliArgs& args) {
    const std::string& view = args[1];
    const bool with_school = ViewTakesSchool(view);
    if (args.size() != (with_school ? 3u : 2u)) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    int school = -1;
    if (with_school) {
        char* end = nullptr;
        const long value = std::strtol(args[2].c_str(), &end, 10);
        if (args[2].empty() || *end != '\0' || value < 0 || value >= kMaxSchools) return UsageError(kUsage);
        school = static_cast<int>(value);
    }
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    if (with_school && school >= league->num_schools()) {
        std::fprintf(stderr, "elmsworth-cli: the league has schools 0 to %d\n", league->num_schools() - 1);
        return kExitUsage;
    }
    CLeagueEngine& engine = game.engine();
    engine.Bind(league.get());
    const auto text = LeagueViewText(engine, view, school);
    engine.Bind(nullptr);
    if (!text) return UsageError(kUsage);
    std::fputs(text->c_str(), stdout);
    return 0;
}

}  // namespace elm::cli

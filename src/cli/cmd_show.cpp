// elmsworth-cli show: prints a table of a saved game as tab-separated rows.

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "cli/show_views.h"
#include "files/league_tables.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "show KEY header|schools|conferences|mail|players SCHOOL";

int RunShow(const CliContext& context, const CliArgs& args) {
    if (args.size() < 2) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    const std::string& table = args[1];
    // Views the engine computes (standings, power, recruits, staff SCHOOL) live in show_views.cpp.
    if (IsShowView(table)) return RunShowView(context, args);
    const bool players = table == "players";
    if (args.size() != (players ? 3u : 2u)) return UsageError(kUsage);
    int school = -1;
    if (players) {
        char* end = nullptr;
        const long value = std::strtol(args[2].c_str(), &end, 10);
        if (args[2].empty() || *end != '\0' || value < 0 || value >= kMaxSchools) return UsageError(kUsage);
        school = static_cast<int>(value);
    }
    if (!LeagueTableText(League{}, table, school)) return UsageError(kUsage);

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    if (players && school >= league->num_schools()) {
        std::fprintf(stderr, "elmsworth-cli: the league has schools 0 to %d\n", league->num_schools() - 1);
        return kExitUsage;
    }
    std::fputs(LeagueTableText(*league, table, school)->c_str(), stdout);
    return 0;
}

const CliRegistration kRegistration(
    "show",
    "show KEY TABLE\n"
    "      print a table of a saved game as tab-separated rows under a heading line\n"
    "      (named fields first, then 'int N' columns); TABLE is header, schools,\n"
    "      conferences, mail (the e-mail slots in use) or 'players SCHOOL' (school index from 0);\n"
    "      or a computed view: standings, power, recruits or 'staff SCHOOL'",
    &RunShow);

}  // namespace
}  // namespace elm::cli

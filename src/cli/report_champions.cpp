// elmsworth-cli report KEY champions: the national champions list as it is printed.

#include <cstdio>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "files/saved_game_commands.h"
#include "records/champion_trophy.h"

namespace elm::cli {
namespace {

int RunChampions(const CliContext& context, const CliArgs& args) {
    // Exactly KEY and the word "champions", with no options.
    if (args.size() != 2u) return UsageError("report KEY champions");
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    // A copy, so the elite schools are renamed after their cities for this league only before
    // ChampionRows reads the names.
    TeamNames schools = game.startup().universe.schools;
    NameEliteSchoolsAfterCities(*league, game.startup().universe.cities, schools);
    PrintReportLines(ChampionPrintLines(ChampionRows(*league, schools.names)));
    return 0;
}

// Built during static initialisation, so "champions" is among the report views before main() runs;
// the second text is its help line.
const ReportViewRegistration kChampions(
    "champions",
    "champions\n"
    "  the national champions list, newest first ('**' marks the user's titles)",
    &RunChampions);

}  // namespace
}  // namespace elm::cli

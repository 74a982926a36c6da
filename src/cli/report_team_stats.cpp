// elmsworth-cli report KEY team-stats CATEGORY [--conference N]: the season's team statistics
// of one category as Team Statistics prints them.

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "files/saved_game_commands.h"
#include "records/team_statistics.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "report KEY team-stats CATEGORY [--conference N]";

int RunTeamStats(const CliContext& context, const CliArgs& args) {
    // conference -1 means no conference is selected and every school is listed; category is
    // overwritten by ReadNumber.
    int category = 1, conference = -1;
    // args are KEY, the view word, CATEGORY and optionally --conference N, so three to five items.
    if (args.size() < 3u || args.size() > 5u) return UsageError(kUsage);
    std::string why;
    if (!ReadNumber("CATEGORY", args[2], 1, kTeamStatCategories, category, why))
        return UsageError(kUsage, why);
    if (args.size() >= 4u && args[3] != "--conference") return UsageError(kUsage, NoOption(args[3]));
    // Four items means --conference came without its value.
    if (args.size() == 4u) return UsageError(kUsage, TakesValue(args[3]));
    if (args.size() == 5u && !ReadNumber("--conference", args[4], 0, 12, conference, why))
        return UsageError(kUsage, why);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    TeamNames schools = game.startup().universe.schools;
    // schools is a copy of the startup table, so this renaming leaves the shared names as they
    // were.
    NameEliteSchoolsAfterCities(*league, game.startup().universe.cities, schools);
    const std::vector<std::string>& conferences = game.startup().universe.conferences.names;
    TeamStatistics screen(*league, schools.names, conferences);
    screen.OnCategory(category);
    // N is read in 0 to 12, but an index at or past the number of conference names is ignored, and
    // all schools are listed.
    if (conference >= 0 && conference < static_cast<int>(conferences.size()))
        screen.OnSelectConference(conferences[static_cast<std::size_t>(conference)]);
    // PrintReport formats the list that FillList builds after the category and conference were
    // chosen.
    PrintReportLines(screen.PrintReport(screen.FillList()));
    return 0;
}

const ReportViewRegistration kTeamStats(
    "team-stats",
    "team-stats CATEGORY [--conference N]\n"
    "  the season's team statistics: CATEGORY 1 rushing offense, 2 rushing defense, 3 scoring and\n"
    "  turnovers, 4 third downs and penalties, 5 red zone, 6 passing offense, 7 passing defense;\n"
    "  N a conference's name index 0-12 (default all schools)",
    &RunTeamStats);

}  // namespace
}  // namespace elm::cli

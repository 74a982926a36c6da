// elmsworth-cli report KEY team-vs-team SCHOOL [--conference N]: a school's all-time record
// against the others as Team vs Team Records prints it.

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "files/saved_game_commands.h"
#include "records/team_vs_team.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "report KEY team-vs-team SCHOOL [--conference N]";

int RunTeamVsTeam(const CliContext& context, const CliArgs& args) {
    // conference -1 means no conference is selected, and the record against every school is
    // listed.
    int school = 0, conference = -1;
    if (args.size() < 3u || args.size() > 5u) return UsageError(kUsage);
    // SCHOOL is parsed against kMaxSchools before the game loads; CheckSchoolArg then checks it
    // against the loaded league.
    if (!ParseNumber(args[2], 0, kMaxSchools - 1, school)) return UsageError(kUsage, TakesSchool());
    std::string why;
    if (args.size() >= 4u && args[3] != "--conference") return UsageError(kUsage, NoOption(args[3]));
    // Four items means --conference came without its value.
    if (args.size() == 4u) return UsageError(kUsage, TakesValue(args[3]));
    if (args.size() == 5u && !ReadNumber("--conference", args[4], 0, 12, conference, why))
        return UsageError(kUsage, why);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    if (!CheckSchoolArg(*league, school)) return kExitUsage;
    TeamNames schools = game.startup().universe.schools;
    // The renaming runs on this copy of the names before the screen is built, so the name selected
    // below matches the screen's list.
    NameEliteSchoolsAfterCities(*league, game.startup().universe.cities, schools);
    const std::vector<std::string>& conferences = game.startup().universe.conferences.names;
    TeamVsTeam screen(*league, schools.names, conferences);
    // The team is handed to the screen by the name at index SCHOOL, not by the index.
    screen.OnSelectTeam(schools.names[static_cast<std::size_t>(school)]);
    // An N in 0 to 12 at or past the number of conference names is ignored, leaving every school
    // listed.
    if (conference >= 0 && conference < static_cast<int>(conferences.size()))
        screen.OnSelectConference(conferences[static_cast<std::size_t>(conference)]);
    PrintReportLines(screen.PrintReport(screen.FillList()));
    return 0;
}

const ReportViewRegistration kTeamVsTeam(
    "team-vs-team",
    "team-vs-team SCHOOL [--conference N]\n"
    "  SCHOOL's all-time record against every other school (index from 0), or\n"
    "  against conference N's schools (its name index 0-12), sorted by Pct.",
    &RunTeamVsTeam);

}  // namespace
}  // namespace elm::cli

// elmsworth-cli report KEY team-summary SCHOOL: one school's season on one page as Team
// Summary prints it.

#include "cli/cli_game.h"
#include "cli/team_views.h"
#include "cli/views.h"
#include "files/name_libraries.h"
#include "records/team_summary.h"
#include "season/power_ratings_view.h"
#include "shell/new_league_files.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "report KEY team-summary SCHOOL";

int RunTeamSummary(const CliContext& context, const CliArgs& args) {
    int school = 0;
    if (args.size() != 3u) return UsageError(kUsage);
    // SCHOOL is first bounded by kMaxSchools before loading; CheckSchoolArg then checks it against
    // the loaded league.
    if (!ParseNumber(args[2], 0, kMaxSchools - 1, school)) return UsageError(kUsage, TakesSchool());
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    // kExitUsage, not 1: the game loaded and only SCHOOL is outside it.
    if (!CheckSchoolArg(*league, school)) return kExitUsage;
    const UniverseNames& universe = game.startup().universe;
    const TeamNames schools = SchoolNameTable(*league, universe.schools, universe.cities);
    // The ranks are the power ratings as they stand, as the screen opens with them.
    CLeagueEngine& engine = game.engine();
    // Standings are computed before power ratings, as LoadRanked does for the season lists, and
    // each row's coach_place becomes one rank, in row order.
    engine.ComputeStandings();
    engine.ComputePowerRatings();
    std::vector<int> ranks;
    for (const PowerRatingRow& r : PowerRatingRows(engine, league->num_schools()))
        ranks.push_back(r.coach_place);
    // ranks is moved into the screen and is not used here again.
    TeamSummary screen(*league, schools.names, schools.abbrevs, std::move(ranks),
                       game.name_libraries().Reader(NameLibraryKind::LastNames));
    // The school is chosen before Fill, which builds the page that PrintReport then formats.
    screen.ChooseSchool(school);
    screen.Fill();
    PrintReportLines(screen.PrintReport());
    return 0;
}

const ReportViewRegistration kTeamSummary(
    "team-summary",
    "team-summary SCHOOL\n"
    "  SCHOOL's season on one page (index from 0): record, rank, team and opponents' statistics\n"
    "  with national ranks, schedule and the passing, rushing, receiving and defense leaders",
    &RunTeamSummary);

}  // namespace
}  // namespace elm::cli

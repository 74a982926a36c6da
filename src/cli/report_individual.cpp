// elmsworth-cli report KEY individual CATEGORY [--conference N | --team S] [--all]: the season's
// leaders of one category as Individual Statistics prints them.

#include <algorithm>
#include <cstdio>
#include <optional>

#include "cli/cli_game.h"
#include "cli/team_views.h"
#include "cli/views.h"
#include "files/name_libraries.h"
#include "files/saved_game_commands.h"
#include "records/individual_statistics.h"

namespace elm::cli {
namespace {

// Printed by UsageError when the words cannot be read, in the same shape as the help text
// registered below.
constexpr const char* kUsage = "report KEY individual CATEGORY [--conference N | --team S] [--all]";

// What the command line asked for. The defaults (category 1, conference -1, no team, not --all)
// make RunIndividual list the qualifiers of every school in category 1.
struct Choices {
    int category = 1;
    // -1 means no --conference was given; ParseChoices stores only 0 to 12 here.
    int conference = -1;
    // Kept as the words typed, because it may be an index or a name, and the names are known only
    // once the game is loaded.
    std::optional<std::string> team;
    bool all = false;
};

// False when the words are not understood, with `why` saying what (empty for too few of them).
bool ParseChoices(const CliArgs& args, Choices& c, std::string& why) {
    // args[0] is the KEY and args[1] the view name, so CATEGORY is args[2]; with fewer words `why`
    // stays empty and only the usage is printed.
    if (args.size() < 3u) return false;
    if (!ReadNumber("CATEGORY", args[2], 1, kIndStatCategories, c.category, why)) return false;
    for (std::size_t i = 3; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool has_value = i + 1 < args.size();
        if (a == "--conference" || a == "--team") {
            // Only one scope is allowed: a second --conference, a second --team, or one of each
            // all end here.
            if (c.conference >= 0 || c.team) {
                why = "give --conference or --team, once";
                return false;
            }
            if (!has_value) {
                why = TakesValue(a);
                return false;
            }
            // The value word is taken with ++i, so the loop resumes at the word after it.
            if (a == "--team")
                c.team = args[++i];
            else if (!ReadNumber(a, args[++i], 0, 12, c.conference, why))
                return false;
        } else if (a == "--all" && !c.all) {
            c.all = true;
        } else {
            // A repeated --all gets its own message; any other unknown word goes to NoOption.
            why = a == "--all" ? "--all is given once" : NoOption(a);
            return false;
        }
    }
    return true;
}

int RunIndividual(const CliContext& context, const CliArgs& args) {
    Choices c;
    std::string why;
    if (!ParseChoices(args, c, why)) return UsageError(kUsage, why);
    // --all needs a school, so 'individual 2 --all' is refused here before any game is loaded.
    if (c.all && !c.team) {
        std::fprintf(stderr, "elmsworth-cli: --all lists every player of one school; give it with --team\n");
        return kExitUsage;
    }
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    // A copy, so renaming elite schools after their cities changes only this table and not the
    // startup's.
    TeamNames schools = game.startup().universe.schools;
    NameEliteSchoolsAfterCities(*league, game.startup().universe.cities, schools);
    // S is a school's index or its name, as the screen's team list names it.
    const int count = std::min(league->num_schools(), static_cast<int>(schools.names.size()));
    int school = -1;
    // A number in 0..count-1 is taken as an index first: '7' is school 7 even if some school is
    // named '7'. Otherwise the first school whose name equals the text is used.
    if (c.team && !ParseNumber(*c.team, 0, count - 1, school)) {
        const auto end = schools.names.begin() + std::max(count, 0);
        const auto named = std::find(schools.names.begin(), end, *c.team);
        if (named == end) {
            std::fprintf(stderr, "elmsworth-cli: no school '%s'; give a school index 0 to %d or its name\n",
                         c.team->c_str(), count - 1);
            return kExitUsage;
        }
        school = static_cast<int>(named - schools.names.begin());
    }
    const std::vector<std::string>& conferences = game.startup().universe.conferences.names;
    // The libraries are read while the display names are built, as the screen opens.
    std::optional<IndividualStatistics> screen;
    screen.emplace(*league, IndividualStatsNames{schools.names, schools.abbrevs, conferences,
                                                 game.name_libraries().Reader(NameLibraryKind::FirstNames),
                                                 game.name_libraries().Reader(NameLibraryKind::LastNames)});
    screen->OnCategory(c.category);
    // A conference index past the loaded conference names leaves the scope at every school.
    if (c.conference >= 0 && c.conference < static_cast<int>(conferences.size())) {
        screen->OnScope(IndStatScope::OneConference);
        screen->OnSelectConference(conferences[static_cast<std::size_t>(c.conference)]);
    }
    // A school was resolved only when --team was given, and --all only takes effect inside this
    // one-team scope.
    if (school >= 0) {
        screen->OnScope(IndStatScope::OneTeam);
        screen->OnSelectTeam(schools.names[static_cast<std::size_t>(school)]);
        if (c.all) screen->OnAllPlayers();
    }
    // FillList builds the rows for the category and scope chosen above, and PrintReport turns
    // those rows into the printed lines.
    PrintReportLines(screen->PrintReport(screen->FillList()));
    return 0;
}

const ReportViewRegistration kIndividual(
    "individual",
    "individual CATEGORY [--conference N | --team S] [--all]\n"
    "  the season's individual statistics: CATEGORY 1 passing, 2 rushing, 3 receiving, 4 returns,\n"
    "  5 kicking, 6 defense, 7 pass cover, 8 blocking, 9 misc.; qualifiers of every school, of\n"
    "  conference N (its name index 0-12) or of school S (index from 0 or name); --all with\n"
    "  --team lists every player of S with a figure in the category",
    &RunIndividual);

}  // namespace
}  // namespace elm::cli

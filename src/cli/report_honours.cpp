// elmsworth-cli report KEY bowls | awards | coach-of-year | player-of-year | players-of-week:
// the season honours screens' printed lines, or the list's rows where the screen prints none.

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "season/awards_view.h"
#include "season/bowl_list.h"
#include "season/honours_names.h"
#include "season/players_of_week.h"
#include "season/trophy_screens.h"

namespace elm::cli {
namespace {

// These usage strings are what UsageError prints when the arguments of a view are wrong.
constexpr const char* kBowlsUsage = "report KEY bowls";
constexpr const char* kAwardsUsage =
    "report KEY awards [--season S] [--team major|first|second|academic|freshman|senior] [--conference C]";
constexpr const char* kCoachUsage = "report KEY coach-of-year";
constexpr const char* kPlayerUsage = "report KEY player-of-year";
constexpr const char* kWeekUsage = "report KEY players-of-week [--sort COLUMN]";

// The position of a word here is its category number: "academic" selects 3, and the number goes to
// view.OnCategory.
constexpr const char* kTeamWords[kAwardCategories] = {"major",    "first",    "second",
                                                      "academic", "freshman", "senior"};

// Loads the game and its names; null (after the message) when the game does not load.
struct Loaded {
    // Held on the heap, so moving Loaded into the optional leaves the CliGame at one address, and
    // the league pointer it returned still points at the same object.
    std::unique_ptr<CliGame> game;  // holds the game's session
    League* league = nullptr;
    HonoursNames names;
};
// `libraries` picks which name libraries MakeHonoursNames reads: RunBowls passes kStateNames, and
// the other views pass kPeopleNames.
std::optional<Loaded> Load(const CliContext& context, const std::string& key, int libraries) {
    Loaded loaded;
    loaded.game = std::make_unique<CliGame>(context);
    CliGame& game = *loaded.game;
    loaded.league = game.Load(key);
    if (!loaded.league) return std::nullopt;
    loaded.names =
        MakeHonoursNames(*loaded.league, game.startup().universe, game.name_libraries(), libraries);
    return loaded;
}

int RunBowls(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2) return UsageError(kBowlsUsage);
    const auto loaded = Load(context, args[0], kStateNames);
    if (!loaded) return 1;
    PrintReportLines(BowlListPrintLines(BuildBowlList(*loaded->league, loaded->names)));
    return 0;
}

int RunAwards(const CliContext& context, const CliArgs& args) {
    std::optional<int> season, team, conference;
    // Options start after KEY and the view word and are read in pairs. In "KEY awards --season 3
    // --team first", args[2] is "--season" and args[3] is "3".
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& name = args[i];
        std::optional<int>* option = name == "--season"       ? &season
                                     : name == "--team"       ? &team
                                     : name == "--conference" ? &conference
                                                              : nullptr;
        if (option == nullptr) return UsageError(kAwardsUsage, NoOption(name));
        // Giving the same option twice is a usage error, not "the later one wins".
        if (option->has_value()) return UsageError(kAwardsUsage, name + " is given once");
        if (i + 1 >= args.size()) return UsageError(kAwardsUsage, TakesValue(name));
        const std::string& value = args[i + 1];
        if (option == &team) {
            for (int t = 0; t < kAwardCategories; ++t)
                if (value == kTeamWords[t]) team = t;
            // No word matched, so team is still empty; the message lists every accepted word.
            if (!team)
                return UsageError(kAwardsUsage,
                                  TakesWords(name, {std::begin(kTeamWords), std::end(kTeamWords)}, value));
        } else {
            *option = ParseNumber(value, 0, 32767);
            if (!*option) return UsageError(kAwardsUsage, TakesNumber(name, 0, 32767));
        }
    }
    const auto loaded = Load(context, args[0], kPeopleNames);
    if (!loaded) return 1;
    const League& league = *loaded->league;
    // Only seasons kept in both histories can be shown: 5 season entries and 4 award entries allow
    // seasons 0 to 3.
    const int kept = static_cast<int>(std::min(league.season_history.size(), league.awards_history.size()));
    if (season && *season >= kept) {
        std::fprintf(stderr, "elmsworth-cli: the game keeps seasons 0 to %d\n", kept - 1);
        return kExitUsage;
    }
    // The conference numbers come from the view's own entry list, where 0 is the whole league.
    const int entries = static_cast<int>(AwardsView::ConferenceEntries(loaded->names).size());
    if (conference && *conference >= entries) {
        std::fprintf(stderr, "elmsworth-cli: the conferences are 0 (the league) to %d\n", entries - 1);
        return kExitUsage;
    }
    AwardsView view(league);
    if (season) view.OnSelectYear(*season);
    if (conference) view.OnSelectConference(*conference);
    // The category defaults to kMajorAwards when --team is not given; year and conference keep the
    // view's own choice unless they are given.
    view.OnCategory(team.value_or(kMajorAwards));
    PrintReportLines(view.PrintLines(loaded->names));
    return 0;
}

int RunCoachOfYear(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2) return UsageError(kCoachUsage);
    const auto loaded = Load(context, args[0], kPeopleNames);
    if (!loaded) return 1;
    PrintReportLines(CoachOfYearPrintLines(CoachOfYearRows(*loaded->league, loaded->names)));
    return 0;
}

int RunPlayerOfYear(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2) return UsageError(kPlayerUsage);
    const auto loaded = Load(context, args[0], kPeopleNames);
    if (!loaded) return 1;
    PrintReportLines(PlayerOfYearPrintLines(PlayerOfYearRows(*loaded->league, loaded->names)));
    return 0;
}

int RunPlayersOfWeek(const CliContext& context, const CliArgs& args) {
    // The sort column defaults to kPlayersOfWeekFirstSort when --sort is absent; OptionalNumber
    // fills `why` when the value is out of range.
    int column = kPlayersOfWeekFirstSort;
    std::string why;
    if (!OptionalNumber(args, "--sort", 0, kPlayersOfWeekColumns - 1, column, why))
        return UsageError(kWeekUsage, why);
    const auto loaded = Load(context, args[0], kPeopleNames);
    if (!loaded) return 1;
    auto lines = BuildPlayersOfWeek(*loaded->league, loaded->names);
    // The rows are sorted before printing, so the order follows the chosen column rather than the
    // order BuildPlayersOfWeek gives.
    SortPlayersOfWeek(lines, column);
    // One tab-separated line per player with five fields, in the order the help text names them.
    for (const PlayerOfWeekLine& l : lines)
        std::printf("%s\t%s\t%s\t%s\t%s\n", l.name.c_str(), l.position_text.c_str(), l.team.c_str(),
                    l.conference.c_str(), l.statistics.c_str());
    return 0;
}

// Each registration adds its view under its name when the program starts; the second text is its
// usage and help line for `report`.
const ReportViewRegistration kBowls(
    "bowls", "bowls\n  the printed bowl or playoff list: matchups, then sites and payoffs", &RunBowls);
const ReportViewRegistration kAwards(
    "awards",
    "awards [--season S] [--team major|first|second|academic|freshman|senior] [--conference C]\n"
    "  the printed award table; S seasons back (0 the season in progress; by default last\n"
    "  season until week 21), C 0 the league or the conference-name number from 1",
    &RunAwards);
const ReportViewRegistration kCoach("coach-of-year", "coach-of-year\n  the printed Coach of the Year list",
                                    &RunCoachOfYear);
const ReportViewRegistration kPlayer("player-of-year",
                                     "player-of-year\n  the printed Player of the Year list",
                                     &RunPlayerOfYear);
const ReportViewRegistration kWeek(
    "players-of-week",
    "players-of-week [--sort COLUMN]\n"
    "  the players of the week, tab-separated (name, position, team, conference, statistics),\n"
    "  sorted by column 0-4 (default 4, the statistics); ** and $$ mark the week's best",
    &RunPlayersOfWeek);

}  // namespace
}  // namespace elm::cli

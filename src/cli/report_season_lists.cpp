// elmsworth-cli report KEY schedule|standings|power: the printed lines of the schedule viewer,
// the standings and the power ratings, as their Print buttons send them.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "season/list_text.h"
#include "season/power_ratings_view.h"
#include "season/schedule_view.h"
#include "season/standings_view.h"
#include "shell/new_league_files.h"

namespace elm::cli {
namespace {

// Each usage line names the words after KEY; UsageError reports it when that command's arguments
// don't fit.
constexpr const char* kScheduleUsage = "report KEY schedule SCHOOL";
constexpr const char* kStandingsUsage = "report KEY standings [--season S] [--conference C]";
constexpr const char* kPowerUsage = "report KEY power [--mode overall|computer|polls]";

// Number accepts only text that ParseNumber reads within 0 to kHighestNumber. The real bounds (the
// school count, kConferences, the kept seasons) are checked after parsing, and RunSchedule takes
// an empty result as a school name, not as an error.
constexpr long kHighestNumber = 1000000;
std::optional<int> Number(const std::string& text) { return ParseNumber(text, 0, kHighestNumber); }

// A loaded league with the standings and power ratings the screens are opened with.
struct RankedLeague {
    // Both pointers lead into the CliGame given to LoadRanked, so a RankedLeague is used only
    // while that game lives; each caller keeps the game as a local beside it.
    League* league = nullptr;         // the CliGame's
    CLeagueEngine* engine = nullptr;  // the game's own
    TeamNames schools;
};

// Empty when the game cannot load KEY, and callers then return 1. Otherwise it names the schools
// and runs standings, then power ratings, on the game's engine, so the rows read from that engine
// later reflect the loaded league.
std::optional<RankedLeague> LoadRanked(CliGame& game, const std::string& key) {
    RankedLeague ranked;
    ranked.league = game.Load(key);
    if (!ranked.league) return std::nullopt;
    const UniverseNames& universe = game.startup().universe;
    ranked.schools = SchoolNameTable(*ranked.league, universe.schools, universe.cities);
    ranked.engine = &game.engine();
    ranked.engine->ComputeStandings();
    ranked.engine->ComputePowerRatings();
    return ranked;
}

// Copies each row's coach_place in row order: rows whose coach_place are 3, 0 and 12 give {3, 0,
// 12}, the ranks list the schedule view is built with.
std::vector<int> PollRanks(const std::vector<PowerRatingRow>& rows) {
    std::vector<int> ranks;
    for (const PowerRatingRow& r : rows) ranks.push_back(r.coach_place);
    return ranks;
}

int RunSchedule(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kScheduleUsage);
    CliGame game(context);
    auto ranked = LoadRanked(game, args[0]);
    if (!ranked) return 1;
    const League& league = *ranked->league;
    const std::vector<int> ranks = PollRanks(PowerRatingRows(*ranked->engine, league.num_schools()));
    ScheduleView view(league, ranked->schools.names, ranks);
    // A school by its index or by its name, as the team chooser offers it.
    const std::optional<int> index = Number(args[2]);
    bool found = false;
    // Text that parses as a number is always taken as an index, never as a name: with 120 schools,
    // '119' picks the last one and '120' ends in the not-found message.
    if (index) {
        found = *index >= 0 && *index < view.schools();
        view.SetTeam(*index);
    } else {
        // Names are compared case-insensitively in index order, and the loop stops at the first
        // match, so of two schools sharing a name only the lower index can be reached by name.
        for (int s = 0; s < view.schools() && !found; ++s) {
            if (CompareNoCase(SchoolNameOf(ranked->schools.names, s), args[2]) != 0) continue;
            view.SetTeam(s);
            found = true;
        }
    }
    // The league loaded and only SCHOOL was wrong, so this exits with kExitUsage; the top index
    // shown is schools() - 1, e.g. 119 for 120 schools.
    if (!found) {
        std::fprintf(stderr,
                     "elmsworth-cli: no school '%s'; give a school index 0 to %d or a school's name\n",
                     args[2].c_str(), view.schools() - 1);
        return kExitUsage;
    }
    PrintReportLines(view.PrintLines());
    return 0;
}

int RunStandings(const CliContext& context, const CliArgs& args) {
    std::optional<int> season, conference;
    // Options come as name/value pairs starting at args[2]; a repeated option overwrites the
    // earlier one, so --season 1 --season 2 leaves 2.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (name != "--season" && name != "--conference") return UsageError(kStandingsUsage, NoOption(name));
        if (i + 1 >= args.size()) return UsageError(kStandingsUsage, TakesValue(name));
        const std::optional<int> value = Number(args[i + 1]);
        if (!value) return UsageError(kStandingsUsage, TakesNumber(name, 0, kHighestNumber));
        (name == "--season" ? season : conference) = value;
    }
    // The conference bound is a constant, so it is checked before the game is loaded, and a wrong
    // value reads nothing.
    if (conference && (*conference < 0 || *conference >= kConferences)) {
        std::fprintf(stderr, "elmsworth-cli: conferences are 0 to %d\n", kConferences - 1);
        return kExitUsage;
    }
    CliGame game(context);
    auto ranked = LoadRanked(game, args[0]);
    if (!ranked) return 1;
    const League& league = *ranked->league;
    StandingsView view(league, CurrentStandings(*ranked->engine, league.num_schools()), ranked->schools.names,
                       game.startup().universe.conferences);
    if (season) {
        // S counts seasons back from the header's year: with Year 50, --season 0 selects 50 and
        // --season 2 selects 48.
        const int year = league.header[CLeagueHeader::Year];
        if (!view.SelectYear(year - *season)) {
            // The range comes from the number of year labels, ending at the current year: Year 50
            // with 5 labels prints 46 to 50.
            const int kept = static_cast<int>(view.YearLabels().size());
            std::fprintf(stderr, "elmsworth-cli: the game keeps the seasons %d to %d\n", year - kept + 1,
                         year);
            return kExitUsage;
        }
    }
    if (conference) view.SelectConference(*conference);
    PrintReportLines(view.PrintLines());
    return 0;
}

int RunPower(const CliContext& context, const CliArgs& args) {
    PowerMode mode = PowerMode::Overall;
    const std::string* word = nullptr;
    std::string why;
    // When OptionalOption succeeds, a null word counts as overall, the same as --mode overall; any
    // other word is refused with the three accepted ones.
    if (!OptionalOption(args, "--mode", word, why)) return UsageError(kPowerUsage, why);
    if (word == nullptr || *word == "overall")
        mode = PowerMode::Overall;
    else if (*word == "computer")
        mode = PowerMode::Computer;
    else if (*word == "polls")
        mode = PowerMode::Polls;
    else
        return UsageError(kPowerUsage, TakesWords("--mode", {"overall", "computer", "polls"}, *word));
    CliGame game(context);
    auto ranked = LoadRanked(game, args[0]);
    if (!ranked) return 1;
    const League& league = *ranked->league;
    PowerRatingsView view(league, PowerRatingRows(*ranked->engine, league.num_schools()),
                          ranked->schools.names, game.startup().universe.conferences.abbrevs);
    view.SetMode(mode);
    PrintReportLines(view.PrintLines());
    return 0;
}

const ReportViewRegistration kSchedule(
    "schedule",
    "schedule SCHOOL\n"
    "  the schedule viewer's printed schedule of SCHOOL (an index from 0 or "
    "a name)",
    &RunSchedule);
const ReportViewRegistration kStandings("standings",
                                        "standings [--season S] [--conference C]\n"
                                        "  the printed standings of season S (a year the history keeps; "
                                        "default the\n  current one) for conference record C (0-15; default "
                                        "the user's)",
                                        &RunStandings);
const ReportViewRegistration kPower("power",
                                    "power [--mode overall|computer|polls]\n"
                                    "  the printed power ratings and polls in one mode (default overall), in "
                                    "its\n  default order",
                                    &RunPower);

}  // namespace
}  // namespace elm::cli

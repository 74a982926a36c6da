// elmsworth-cli report KEY roster SCHOOL and report KEY roster-strength: the printed reports of
// the Roster and Roster Strength screens.

#include <algorithm>
#include <cstdio>

#include "cli/team_views.h"
#include "cli/views.h"
#include "season/list_text.h"
#include "team/roster_strength.h"
#include "team/roster_view.h"

namespace elm::cli {
namespace {

constexpr const char* kRosterUsage = "report KEY roster SCHOOL [--view V] [--sort C]";
constexpr const char* kStrengthUsage = "report KEY roster-strength [--position P] [--sort C]";

// Reads "--NAME VALUE" pairs from args[first] on; false on anything it does not know, with `why`
// saying what.
struct Options {
    // Defaults: view 0 (Standard), sort -1 meaning no --sort was given, and position 1.
    int view = 0;
    int sort = -1;
    int position = 1;
};

// Options come in name/value pairs, so i steps by 2. `roster` picks the accepted set: --view and
// --sort for the Roster, or --position and --sort for Roster Strength. A repeated option is read
// again, and its last value wins.
bool ParseOptions(const CliArgs& args, std::size_t first, bool roster, Options& o, std::string& why) {
    for (std::size_t i = first; i < args.size(); i += 2) {
        const std::string& name = args[i];
        const bool known = name == "--sort" || (roster ? name == "--view" : name == "--position");
        if (!known) {
            why = NoOption(name);
            return false;
        }
        // A known name as the last word has no value after it.
        if (i + 1 >= args.size()) {
            why = TakesValue(name);
            return false;
        }
        const std::string& value = args[i + 1];
        // Ranges: view 0 to kViews-1; sort 0 to 9 on the Roster and 0 to 2 on Roster Strength;
        // position 1 to kPositionCount.
        const bool read = name == "--view"   ? ReadNumber(name, value, 0, RosterView::kViews - 1, o.view, why)
                          : name == "--sort" ? ReadNumber(name, value, 0, roster ? 9 : 2, o.sort, why)
                                             : ReadNumber(name, value, 1, kPositionCount, o.position, why);
        if (!read) return false;
    }
    return true;
}

int RunRoster(const CliContext& context, const CliArgs& args) {
    Options o;
    int school = 0;
    if (args.size() < 3) return UsageError(kRosterUsage);
    // A first range check against kMaxSchools is made before loading; CheckSchoolArg then checks
    // the school against the loaded league.
    if (!ParseNumber(args[2], 0, kMaxSchools - 1, school)) return UsageError(kRosterUsage, TakesSchool());
    std::string why;
    if (!ParseOptions(args, 3, true, o, why)) return UsageError(kRosterUsage, why);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    if (!CheckSchoolArg(*league, school)) return kExitUsage;
    const PlayerNameBook names = LoadTeamNames(game, *league);
    CLeagueEngine& engine = game.engine();
    const RosterView roster(*league, engine, names);
    RosterFill fill = roster.FillList(school, o.view, league->header[CLeagueHeader::UserSchool]);
    // The screen opens sorted by the player's name and keeps a column that the view has.
    RosterView::Sort(fill.rows, RosterView::ClampSortColumn(o.sort < 0 ? 0 : o.sort, o.view), o.view);
    std::vector<std::string> lines = roster.PrintRoster(fill, school, o.view);
    // The printed page with each player's id in front, the id manage-player, show player and
    // induce-transfer take: the title and a blank line, the heading, then one line per row.
    constexpr std::size_t kFirstRow = 3;
    constexpr std::size_t kIdWidth = 8;
    // Ids are prefixed only when the page holds the title, the blank line, the heading and every
    // row; otherwise the lines print unchanged.
    if (lines.size() >= kFirstRow + fill.rows.size()) {
        // The heading gets '  Id' in an 8-wide field, so it lines up with the ids below it.
        lines[kFirstRow - 1] = PrintField("  Id", kIdWidth) + lines[kFirstRow - 1];
        for (std::size_t r = 0; r < fill.rows.size(); ++r) {
            // fill.rows is in the order Sort left it, which is also the order of the printed row
            // lines.
            const PlayerRecord& p = league->player(fill.rows[r].player);
            std::string id = "  " + std::to_string(p[PlayerRecord::Id]);
            // Pads to 8 columns, or adds one blank when the id is longer. Id 42 gives '  42' plus
            // four blanks; id 1234567 is 9 characters with its lead and becomes 10.
            id.resize(std::max<std::size_t>(id.size() + 1, kIdWidth), ' ');
            lines[kFirstRow + r] = id + lines[kFirstRow + r];
        }
    }
    PrintReportLines(lines);
    return 0;
}

int RunStrength(const CliContext& context, const CliArgs& args) {
    Options o;
    std::string why;
    if (!ParseOptions(args, 2, false, o, why)) return UsageError(kStrengthUsage, why);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    // Without a scout for the user's region, the screen shows only its caption and message; the
    // command prints them and exits with 1.
    if (RosterStrength::NoScout(*league, RosterStrength::UserRegion(*league))) {
        std::printf("%s: %s\n", RosterStrength::kNoScoutCaption, RosterStrength::kNoScout);
        return 1;
    }
    const PlayerNameBook names = LoadTeamNames(game, *league);
    CLeagueEngine& engine = game.engine();
    auto rows = RosterStrength::FillList(*league, engine, names.school_names, o.position);
    // With no --sort, column 1 (Starters) is used.
    RosterStrength::Sort(rows, o.sort < 0 ? 1 : o.sort);
    PrintReportLines(RosterStrength::PrintReport(rows, o.position));
    return 0;
}

const ReportViewRegistration kRoster(
    "roster",
    "roster SCHOOL [--view V] [--sort C]\n"
    "  the printed Roster of school SCHOOL in view V (0 Standard, 1 Scout Overview, 2 Academic,\n"
    "  3 Injury Report, 4 Time Management, 5 Attitude Advisory), sorted by column C (default 0)",
    &RunRoster);

const ReportViewRegistration kStrength(
    "roster-strength",
    "roster-strength [--position P] [--sort C]\n"
    "  the printed Roster Strength of position P (1 Quarterbacks .. 16 Safeties, default 1),\n"
    "  sorted by column C (0 Team, 1 Starters, the default, 2 Reserves)",
    &RunStrength);

}  // namespace
}  // namespace elm::cli

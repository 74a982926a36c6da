// elmsworth-cli show: prints a table of a saved game as tab-separated rows.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_game.h"
#include "cli/recruiting_views.h"
#include "cli/show_evaluation.h"
#include "cli/show_records.h"
#include "cli/show_views.h"
#include "cli/views.h"
#include "files/league_tables.h"

namespace elm::cli {
namespace {

// The league's own tables, which take no view of a screen: their rows as the saved game holds
// them.
int RunTable(const CliContext& context, const CliArgs& args) {
    // args[0] is the game key and args[1] the registered view name, which RunTable takes as the
    // table name. This is why every view registered with RunTable below must be named as
    // LeagueTableText knows the table.
    const std::string& table = args[1];
    const std::string usage = "show KEY " + table +
                              (table == "players"    ? " SCHOOL"
                               : table == "schedule" ? " [SCHOOL]"
                                                     : "");
    const bool players = table == "players";
    const bool schedule = table == "schedule";
    // Each table has its own argument count. "players" needs exactly a school (three args),
    // "schedule" takes an optional school (two or three), and every other table takes none
    // (exactly two). For example, "show KEY schedule 5" has three args and passes.
    if (players ? args.size() != 3u : schedule ? args.size() > 3u : args.size() != 2u)
        return UsageError(usage.c_str());
    // -1 stands for "no school given" and is passed on to LeagueTableText unchanged.
    int school = -1;
    bool past_the_schools = false;  // a school number no league has: said once the league is read
    if (args.size() == 3u) {
        const std::optional<int> value = ParseSchoolNumber(args[2]);
        if (!value) return UsageError(usage.c_str(), TakesSchool());
        // A number at or above kMaxSchools is kept as 0 for the table calls, so they get an index
        // in range. CheckSchoolArg is later handed kMaxSchools instead, so the bad number is
        // refused only once the league's real school count is known.
        past_the_schools = *value >= kMaxSchools;
        school = past_the_schools ? 0 : *value;
    }
    // This is a dry run on an empty League that checks the table name and school before the saved
    // game is opened. Any name or combination that LeagueTableText refuses becomes a usage error
    // without touching the file.
    if (!LeagueTableText(League{}, table, school)) return UsageError(usage.c_str());

    CliGame game(context);
    const auto league = game.Load(args[0]);
    // A failed load exits with 1, not with the usage code.
    if (!league) return 1;
    // The number the user typed, or kMaxSchools for one past the limit, is checked against the
    // loaded league.
    if (!CheckSchoolArg(*league, past_the_schools ? kMaxSchools : school)) return kExitUsage;
    // The table text goes to stdout as it is, with no newline added.
    std::fputs(LeagueTableText(*league, table, school)->c_str(), stdout);
    return 0;
}

// "show KEY VIEW [ARGS]" with every view's name, for a usage error.
std::string ShortUsage() {
    std::vector<std::string> names;
    for (const CliView& v : ShowViews()) names.push_back(v.name);
    // The names are sorted, so the list reads alphabetically however the registration objects
    // happen to be constructed.
    std::sort(names.begin(), names.end());
    std::string text = "show KEY VIEW [ARGS]; VIEW is one of:";
    for (const std::string& name : names) text += " " + name;
    return text + " ('elmsworth-cli show --help' says what each takes)";
}

int RunShow(const CliContext& context, const CliArgs& args) {
    // With fewer than two args there is either no key or no view name.
    if (args.size() < 2) return UsageError(ShortUsage().c_str());
    // The key is checked before the view name, so a bad key is reported even when the view name is
    // also unknown.
    if (!CheckGameKey(args[0])) return kExitUsage;
    // Every view registers itself (cli/views.h), the tables below as well.
    if (const CliView* view = FindView(ShowViews(), args)) return view->run(context, args);
    // The unknown name is reported first, then the usage lists every valid name.
    std::fprintf(stderr, "elmsworth-cli: no view named '%s'\n", args[1].c_str());
    return UsageError(ShortUsage().c_str());
}

// The views whose code is shared with others: the saved game's raw tables, the views the engine
// computes (show_views.cpp), the recruiting rankings, the record book and the evaluation.
const ShowViewRegistration kHeader(
    "header",
    "header\n"
    "  the league's global record, one row under named columns: Year, Stage (0-5, explained under\n"
    "  'show --help'), Week, SchedulingStage, UserSchool (the user's school) and the other named\n"
    "  fields, then every other int under its number (int 10, int 12, ...)",
    &RunTable);
// This registration and those up to kSchedule dispatch to RunTable, which reads args[1] as the
// table name.
const ShowViewRegistration kSchools("schools", "schools\n  one row per school", &RunTable);
const ShowViewRegistration kConferences("conferences", "conferences\n  one row per conference", &RunTable);
const ShowViewRegistration kMail("mail", "mail\n  the e-mail slots in use", &RunTable);
const ShowViewRegistration kPlayers("players", "players SCHOOL\n  the players of SCHOOL (index from 0)",
                                    &RunTable);
const ShowViewRegistration kSchedule(
    "schedule", "schedule [SCHOOL]\n  one row per school and week (SCHOOL's weeks alone)", &RunTable);
// From here on, each view is handled by the function named in its registration; the text argument
// is only its usage line.
const ShowViewRegistration kStandings("standings", "standings\n  the standings as the engine ranks them",
                                      &RunShowView);
const ShowViewRegistration kPower("power", "power\n  the power ratings", &RunShowView);
const ShowViewRegistration kRecruits("recruits", "recruits\n  the high-school class", &RunShowView);
const ShowViewRegistration kStaff("staff", "staff SCHOOL\n  SCHOOL's staff (index from 0)", &RunShowView);
const ShowViewRegistration kAwards(
    "awards",
    "awards [SEASON]\n"
    "  the season's award rows as the awards table keeps them (row, player id,\n"
    "  last-name id, first-name id, school; 0, the season in progress, is the default)",
    &RunShowView);
const ShowViewRegistration kClassRankings("class-rankings",
                                          "class-rankings\n  the newspaper's recruiting-class ranking",
                                          &RunRecruitingView);
const ShowViewRegistration kTopHighSchools("top-high-schools", "top-high-schools\n  the Top 100 high schools",
                                           &RunRecruitingView);
// Records and history share RunShowRecordView, which tells them apart by the view name.
const ShowViewRegistration kRecords(
    "records",
    "records TABLE [--scope N] [--category C]\n"
    "  the rows of a record-book page, TABLE career, season, game, team-season or team-game,\n"
    "  N the scope (0-124 a school, 125-137 a conference by name index, 138 the division, the\n"
    "  default), C a category from 0 in the page's order (default: each category's best,\n"
    "  'All Records')",
    &RunShowRecordView);
const ShowViewRegistration kHistory(
    "history",
    "history [ENTRY]\n"
    "  a season-history entry's fields (0, the season in progress, is the default;\n"
    "  entry k is the season k years ago)",
    &RunShowRecordView);
const ShowViewRegistration kEvaluation(
    "evaluation",
    "evaluation\n"
    "  the year-end evaluation of the season in progress, one row per school (places, scores,\n"
    "  the prestige and academic level it leaves), worked out on a copy: the saved game is not\n"
    "  changed",
    &RunShowEvaluation);
// The help text says that scores count lower as better and that -1 marks a coach who is not
// eligible.
const ShowViewRegistration kOffers(
    "offers",
    "offers\n"
    "  per school its head coach's three season scores (newest first) and combined\n"
    "  score (lower is better, -1 not eligible), and the schools it offers its\n"
    "  head-coach post to ('##' marks the user's school, in both columns: '##40' is an\n"
    "  offer to the user)",
    &RunShowOffers);

// The help heading is followed by ViewUsage's listing of every registered view.
std::string ShowUsage() {
    std::string text =
        "show KEY TABLE [ARGS]\n"
        "      print a table or a screen's view of a saved game as tab-separated rows under a heading\n"
        "      line (a raw table's named fields first, then 'int N' columns); TABLE is one of:\n" +
        ViewUsage(ShowViews());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// The final string explains the Stage numbers that the header view prints; the sim command's help
// ends with the same text.
const CliHelp kShowHelp = {
    "  TABLE [ARGS]   the view and what it takes (listed above)", "nothing.", "show 00000001 standings",
    "The stage (the Stage column of 'show KEY header') is 0 season begins (before week 1), 1 regular "
    "season (the weeks and the post-season), 2 end of season (the games over, End Season next), 3 "
    "coach hiring, 4 staff hiring, 5 scheduling (SchedulingStage then counts the scheduling stages, "
    "11 done)."};

// The usage is passed as a function rather than a string, so the view list is built from
// ShowViews() each time it is called.
const CliRegistration kRegistration("show", "", &RunShow, kShowHelp, &ShowUsage);

}  // namespace
}  // namespace elm::cli

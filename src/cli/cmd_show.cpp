// elmsworth-cli show: prints a table of a saved game as tab-separated rows.

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "cli/recruiting_views.h"
#include "cli/show_evaluation.h"
#include "cli/show_records.h"
#include "cli/show_views.h"
#include "cli/views.h"
#include "files/league_tables.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage =
    "show KEY header|schools|conferences|mail|players SCHOOL|schedule [SCHOOL]|records TABLE|history|awards|"
    "evaluation|offers";

int RunShow(const CliContext& context, const CliArgs& args) {
    if (args.size() < 2) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    const std::string& table = args[1];
    // The screens' own views register themselves (cli/views.h).
    if (const CliView* view = FindView(ShowViews(), args)) return view->run(context, args);
    // Views the engine computes (standings, power, recruits, staff SCHOOL) live in show_views.cpp.
    if (IsShowView(table)) return RunShowView(context, args);
    if (table == "offers") return RunShowOffers(context, args);
    if (IsRecruitingView(table)) return RunRecruitingView(context, args);
    // The record book's pages and the season history live in show_records.cpp.
    if (IsRecordView(table)) return RunShowRecordView(context, args);
    if (IsEvaluationView(table)) return RunShowEvaluation(context, args);
    const bool players = table == "players";
    const bool schedule = table == "schedule";
    if (players ? args.size() != 3u : schedule ? args.size() > 3u : args.size() != 2u)
        return UsageError(kUsage);
    int school = -1;
    bool past_the_schools = false;  // a school number no league has: said once the league is read
    if (args.size() == 3u) {
        char* end = nullptr;
        const long value = std::strtol(args[2].c_str(), &end, 10);
        if (args[2].empty() || *end != '\0' || value < 0) return UsageError(kUsage);
        past_the_schools = value >= kMaxSchools;
        school = past_the_schools ? 0 : static_cast<int>(value);
    }
    if (!LeagueTableText(League{}, table, school)) return UsageError(kUsage);

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    if (!CheckSchoolArg(*league, past_the_schools ? kMaxSchools : school)) return kExitUsage;
    std::fputs(LeagueTableText(*league, table, school)->c_str(), stdout);
    return 0;
}

constexpr const char* kShowHelp =
    "show KEY TABLE\n"
    "      print a table of a saved game as tab-separated rows under a heading line\n"
    "      (named fields first, then 'int N' columns); TABLE is header, schools,\n"
    "      conferences, mail (the e-mail slots in use), 'players SCHOOL' (school index from 0)\n"
    "      or 'schedule [SCHOOL]' (one row per school and week);\n"
    "      or a computed view: standings, power, recruits, 'staff SCHOOL', class-rankings\n"
    "      (the newspaper's recruiting-class ranking) or top-high-schools;\n"
    "      'records TABLE [--scope N] [--category C]': the rows of a record-book page, TABLE\n"
    "      career, season, game, team-season or team-game, N the scope (0-124 a school,\n"
    "      125-137 a conference by name index, 138 the division, the default), C a category\n"
    "      from 0 in the page's order (default: each category's best, 'All Records');\n"
    "      'history [ENTRY]': a season-history entry's fields (0, the season in progress,\n"
    "      is the default; entry k is the season k years ago);\n"
    "      'awards [SEASON]': the season's award rows as the awards table keeps them (row,\n"
    "      player id, last-name id, first-name id, school; 0, the season in progress, is the\n"
    "      default);\n"
    "      'evaluation': the year-end evaluation of the season in progress, one row per\n"
    "      school (places, scores, the prestige and academic level it leaves), worked out\n"
    "      on a copy: the saved game is not changed;\n"
    "      'offers': per school its head coach's three season scores (newest first) and\n"
    "      combined score (lower is better, -1 not eligible), and the schools it offers its\n"
    "      head-coach post to ('##' marks the user's school)";

std::string ShowUsage() {
    std::string text = kShowHelp;
    if (!ShowViews().empty()) text += "\n      the screens' views:\n" + ViewUsage(ShowViews());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

const CliRegistration kRegistration("show", "", &RunShow, &ShowUsage);

}  // namespace
}  // namespace elm::cli

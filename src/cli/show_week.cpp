// elmsworth-cli show KEY week [--week W]: the week screen's rows of a saved game.

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "cli/views.h"
#include "season/week_list.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "show KEY week [--week W]";

int RunShowWeek(const CliContext& context, const CliArgs& args) {
    // The week asked for, 1..20; 0 when none was given.
    int wanted = 0;
    std::string why;
    if (!OptionalNumber(args, "--week", 1, kWeeksPerSeason, wanted, why)) return UsageError(kUsage, why);
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    // The screen is opened on a copy of the game's state; nothing is saved, so the first
    // week's weather it may prepare is shown and then forgotten.
    WeekSetup setup;
    setup.options = game.settings().options;
    NullProgress progress;
    WeekSimulator week(game.engine(), setup,
                       MakeWeekNames(*league, game.startup().universe, game.name_libraries()), game.prompt(),
                       progress);
    week.OnInitDialog();
    if (wanted > 0) {
        while (week.displayed_week() + 1 > wanted) week.OnPreviousWeek();
        while (week.displayed_week() + 1 < wanted) week.OnNextWeek();
    }
    std::printf("%s\n", week.caption().c_str());
    std::fputs(WeekListText(*league, week).c_str(), stdout);
    return 0;
}

const ShowViewRegistration kWeek(
    "week",
    "week [--week W]\n"
    "  the week screen's rows for week W (1-20, default the current week) under the\n"
    "  screen's caption: Sim state (0, 1, or 2 played or not playable), the game text,\n"
    "  the site (away or neutral), the television level and the conference column",
    &RunShowWeek);

}  // namespace
}  // namespace elm::cli

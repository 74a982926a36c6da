#include "cli/cli_names.h"

#include "season/week_list.h"

namespace elm::cli {

WeekNames LoadWeekNames(CliGame& game, const League& league) {
    return MakeWeekNames(league, game.startup().universe, game.name_libraries());
}

}  // namespace elm::cli

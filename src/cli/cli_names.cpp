/*
 * Builds the names a week's games show from the league, the universe names loaded at startup and
 * the name libraries, and words the line told after a depth chart stops a game. That line is the
 * slot's name followed by its player's last name and injury weeks, or by "no player".
 */
#include "cli/cli_names.h"

#include <string>

#include "season/week_list.h"
#include "team/depth_chart_editor.h"

namespace elm::cli {

WeekNames LoadWeekNames(CliGame& game, const League& league) {
    return MakeWeekNames(league, game.startup().universe, game.name_libraries());
}

std::string DepthChartStopLine(const League& league, const WeekSimulator& week) {
    const std::string text = DepthSlotName(week.stop_slot());
    const int player = week.stop_player();
    if (player < 0) return text + ": no player";
    const PlayerRecord& p = league.player(player);
    // kOpenEndedInjury replaces the count with a phrase, and 1 takes "week" rather than "weeks".
    // When the names carry no last_name lookup, the name part stays empty.
    const int weeks = InjuryWeeksLeft(p[PlayerRecord::InjuryWeeks]);
    const std::string name = week.names().last_name ? week.names().last_name(p[PlayerRecord::LastName]) : "";
    return text + ": " + name + ", out " +
           (weeks == kOpenEndedInjury ? std::string("with no return foreseen")
                                      : std::to_string(weeks) + (weeks == 1 ? " week" : " weeks"));
}

}  // namespace elm::cli

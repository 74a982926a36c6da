/*
 * Bodies for the year-end steps of the season; each takes the league, and all but the template
 * loader take its engine and progress too.
 */
#include "season/year_end.h"

#include "engine/league.h"
#include "engine/league_engine.h"
#include "platform/progress.h"

namespace elm {

void EvaluateSeason(League&, CLeagueEngine&, Progress&) {}
void ProcessPlayerDepartures(League&, CLeagueEngine&, Progress&) {}
void RebuildPlayerTable(League&, CLeagueEngine&, Progress&) {}
void LoadScheduleTemplate(League&, const std::filesystem::path&) {}

}  // namespace elm

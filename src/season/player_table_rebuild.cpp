#include "engine/league.h"
#include "engine/league_engine.h"
#include "platform/progress.h"
#include "season/year_end.h"

namespace elm {

void RebuildPlayerTable(League&, CLeagueEngine&, Progress&) {}

}  // namespace elm

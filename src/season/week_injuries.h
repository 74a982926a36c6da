#pragma once
// The weekly player step after the games: injuries heal (every new week up to 21). The grading
// weeks' step is season/week_academics.h.

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// How much a school's coordinators speed recovery: each week an injured player loses an
// extra week with odds 1 in (help + 1). A vacant post helps most (48), as the trainers then
// work without a coordinator's demands.
struct RecoveryHelp {
    int offense = 48;  // positions 1 to 10
    int defense = 48;  // positions 11 to 16
};
RecoveryHelp SchoolRecoveryHelp(const League& league, int school);

// Counts down every injured player's time out, applies lasting damage, heals and posts the
// user's mail for each of his players who is back.
void UpdateInjuries(League& league, CLeagueEngine& engine);

}  // namespace elm

#pragma once
// The head-coach carousel: computer schools hire one another's head coaches. Its first pass
// runs when coach hiring opens, once the job offers are made; the second when Begin Staff
// Hiring closes coach hiring, after the user has answered his own offers. Both are skipped
// under the job-security option.

#include "engine/league_fwd.h"

namespace elm {

class CLeagueEngine;

// Coach hiring opens: each school with offers out, in prestige order, hires the best coach it
// offered its post to (unless it waits for the user's answer); a school that loses its coach
// makes offers of its own, which wait for the second pass.
void StartCoachCarousel(League& league, CLeagueEngine& engine);
// Begin Staff Hiring at coach hiring: the schools still hiring make their moves, then every
// post left vacant takes an unemployed coach.
void FinishCoachCarousel(League& league, CLeagueEngine& engine);

}  // namespace elm

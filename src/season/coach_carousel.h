#pragma once
// The first pass of the head-coach carousel, run when coach hiring opens.

#include "engine/league_fwd.h"

namespace elm {

class CLeagueEngine;

void StartCoachCarousel(League& league, CLeagueEngine& engine);

}  // namespace elm

/*
 * Defines the entry point of the head-coach carousel's first pass.
 */
#include "season/coach_carousel.h"

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

void StartCoachCarousel(League&, CLeagueEngine&) {}

}  // namespace elm

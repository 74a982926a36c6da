#pragma once
// The record book's weekly update, which the season flow runs after each week's games.

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// For weeks up to 21 (`CLeagueHeader` week): offers every player, in table order, to his
// three scopes' career tables (his career line's values, as `CLeagueEngine::CareerLine` adds
// them up) and season tables; in week 21 also every school, in index order, to the team
// season tables. Year and week come from the header. Allocates nothing. `engine` keeps its
// binding.
void OfferWeekRecords(League& league, CLeagueEngine& engine);

}  // namespace elm

#pragma once
// The league's weekly bookkeeping after the games: the teammates' reaction to a violation,
// the schools' academic ranks, the recruits' answers, who is expected to play this week and
// the record book's offers. The week runs it for every new week up to 21; the academics
// step follows it in the grading weeks.

#include <array>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// Players of each PositionCode (index 1 to 16) a school expects to play. A front of 0 or 2
// (the 5-2 and 3-4) plays two tackles and three inside linebackers, any other the reverse.
std::array<int, kPositionCount + 1> PlayingTimeQuota(int defensive_front);

// Clears every player's playing-time flag and sets it again, per school and position, for
// the best-scoring healthy players (fewer than 3 injury weeks); the score is the rating plus
// the table index mod 29, and a score of 0 is never flagged. Every candidate is considered,
// however many players a school has at one position.
void SetPlayingTimeFlags(League& league);

// Everything of the weekly update but the academics step, in its fixed order.
void RunWeeklyUpdate(League& league, CLeagueEngine& engine);

}  // namespace elm

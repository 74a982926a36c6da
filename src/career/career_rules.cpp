#include "career/career_rules.h"

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

void MakeJobOffers(League&, CLeagueEngine&) {}
void RecomputeCoachPerformance(League&) {}
void FinishCoachCarousel(League&, CLeagueEngine&) {}
void HireComputerStaff(League&, CLeagueEngine&, bool) {}
void ProcessPlayerTransfers(League&, CLeagueEngine&) {}
void UpdateGMRecords(League&, Settings&, const Clock&) {}
void AgeAndRetireStaff(League&, CLeagueEngine&) {}

}  // namespace elm

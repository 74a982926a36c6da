/*
 * Defines the year-turn career steps with bodies that change nothing they are given;
 * UpdateGMRecords returns false, so its caller writes no settings file.
 */
#include "career/career_rules.h"

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

void MakeJobOffers(League&, CLeagueEngine&) {}
void RecomputeCoachPerformance(League&) {}
void FinishCoachCarousel(League&, CLeagueEngine&) {}
void HireComputerStaff(League&, CLeagueEngine&, bool) {}
void ProcessPlayerTransfers(League&, CLeagueEngine&) {}
bool UpdateGMRecords(League&, Settings&, const Clock&, const GMRecordOwner&) { return false; }
void AgeAndRetireStaff(League&, CLeagueEngine&, NameSource&) {}

}  // namespace elm

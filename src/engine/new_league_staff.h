#pragma once
// New staff people and the scores the hiring uses. Each generator rewrites one record of its
// table with a new random person; the new league hires them out, the year end calls them on
// the index of someone who leaves.

#include "engine/league_engine.h"
#include "engine/new_league_names.h"

namespace elm {

// Head coach i: the coach of school i when i is below the number of schools (the user's own
// coach gets ratings set by the difficulty), otherwise unattached. The three style values
// (ints 18-20) are left as they are: they come from the schools file or the builder.
void GenerateHeadCoach(CLeagueEngine& engine, NameSource& names, int i);
void GenerateScout(CLeagueEngine& engine, NameSource& names, int i);
void GenerateOffensiveCoordinator(CLeagueEngine& engine, NameSource& names, int i);
void GenerateDefensiveCoordinator(CLeagueEngine& engine, NameSource& names, int i);
void GenerateSyndicateCoordinator(CLeagueEngine& engine, NameSource& names, int i);

// The user's head coach's six ratings by difficulty 0..4.
int UserCoachRating(int difficulty);

// -1 when the school's post for the scout's region is taken.
int ScoutHiringScore(const League& league, int scout, int school);
int OffensiveCoordinatorScore(const OffensiveCoordRecord& oc);
int OffensiveCoordinatorFitScore(const League& league, int oc, int school);
int DefensiveCoordinatorScore(const DefensiveCoordRecord& dc);

}  // namespace elm

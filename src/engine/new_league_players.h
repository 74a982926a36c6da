#pragma once
// A complete college population: players made, given classes and development, handed out
// to the schools by a prestige lottery, and each school's scholarship players marked.

#include <array>
#include <vector>

#include "engine/league_engine.h"
#include "engine/new_league_names.h"
#include "platform/progress.h"

namespace elm {

// Players of each position made per 137 slots, and each school's roster places per position
// before its extra players (index = PositionCode).
inline constexpr std::array<int, 17> kPlayerGenerationQuota = {0, 8, 10, 7, 8, 13, 6,  9, 9,
                                                               6, 6, 10, 8, 8, 10, 10, 9};
inline constexpr std::array<int, 17> kRosterQuotaPerSchool = {0, 4, 5, 3, 4, 7, 2, 4, 4,
                                                              2, 2, 5, 4, 4, 5, 5, 4};
inline constexpr int kMaxScholarshipPlayers = 52;

// Fills player slots first..last (inclusive; the table must hold them). Ids come from the
// header's id counter. Progress runs from 180 to 880.
void GenerateCollegePlayers(CLeagueEngine& engine, NameSource& names, int first, int last,
                            Progress* progress = nullptr);

// A home state drawn by its weight among the states inside (or outside) `region`: a 1-based
// state number, 0 when none of them carries any weight.
int DrawStateByWeight(CLeagueEngine& engine, const std::vector<StateRecord>& states, bool inside, int region);

// The school's number of extra players beyond the roster quotas (1..16).
int ExtraPlayers(int prestige);
// The weight a school of prestige p has in the roster lottery when the best school with
// open places has prestige s; 0 when it is out of reach.
int LotteryWeight(int p, int s);

}  // namespace elm

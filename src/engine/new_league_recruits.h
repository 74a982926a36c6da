#pragma once
// A new class of high-school seniors: made, given four high-school games, ranked nationally,
// by position and by state, and the best of them lift their high schools' standing.

#include <array>

#include "engine/league_engine.h"
#include "engine/new_league_names.h"
#include "platform/progress.h"

namespace elm {

// Recruits of each position per 140, and how a position weighs in the ranking score.
inline constexpr std::array<int, 17> kRecruitGenerationQuota = {0, 8, 10, 6, 8, 12, 7,  10, 10,
                                                                6, 6, 10, 8, 8, 10, 10, 11};
inline constexpr std::array<int, 17> kRecruitRankingWeight = {0,  116, 110, 96,  98,  106, 104, 108, 111,
                                                              91, 93,  113, 109, 103, 101, 105, 100};
inline constexpr int kUnranked = 9999;

// Rewrites every record of the recruit table. Progress runs 90-180 in a new game and
// 480-1000 at the end of a season.
void GenerateHighSchoolClass(CLeagueEngine& engine, NameSource& names, Progress* progress = nullptr);

// The score the rankings order recruits by.
int RecruitRankingScore(const League& league, const RecruitRecord& recruit);
// Ranks ints 80-83 of every recruit from the scores (9999 for the unranked).
void RankRecruits(League& league, Progress* progress = nullptr, bool end_of_season = false);

}  // namespace elm

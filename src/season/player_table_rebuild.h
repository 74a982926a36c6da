#pragma once
// The year-end rebuild of the player table (RebuildPlayerTable in year_end.h): the players who
// stay have their year off the field and their season filed away, the recruits become
// freshmen, every school fills its roster and a new high-school class is drawn. The pieces are
// here so that each rule can be checked on its own.

#include <array>
#include <vector>

#include "engine/league.h"

namespace elm {

class CLeagueEngine;
class NameSource;

// How far a freshman of each position group (1..6) may have developed, at most.
inline constexpr std::array<int, 7> kFreshmanDevelopmentBar = {0, 20, 30, 35, 25, 28, 50};

// A mail the rebuild posts once the new table is in place.
struct PendingMail {
    int type = 0;
    int a = 0, b = 0, c = 0, d = 0;
};

// His year off the field: social life, a partner found or lost, and the discontent that
// follows. `school_value` is his school's social value (0 without a school); mail for a player
// of the user's school goes to `mail`.
void UpdateSocialLife(PlayerRecord& p, CLeagueEngine& engine, NameSource& names, int school_value, bool users,
                      std::vector<PendingMail>& mail);

// The chance (of 801) that a player with this discontent is suspended over the summer.
int SuspensionBar(int discontent);
// Draws whether he is suspended; returns the weeks, 0 when he is not.
int DrawSuspension(PlayerRecord& p, CLeagueEngine& engine);

// Copies his earlier seasons into `blocks` (the new season table), files the season just
// played as a new block, and opens the season of `year` + 1.
void FileSeasonBlocks(PlayerRecord& p, const std::vector<PlayerSeasonRecord>& old_blocks,
                      std::vector<PlayerSeasonRecord>& blocks, int year);

// Whether a recruit's potential in `attribute` (1..40) is scaled by his surprise multiplier:
// the attributes his rating group's talent shows in (those a new class draws from talent),
// except that attributes 37-39 are copied as they are for every position before the
// linebackers.
bool PotentialScaled(int position, int attribute);
// A potential scaled by multiplier `m` (percent): above 100 it closes in on 300, below it shrinks.
int ScalePotential(int value, int m);

// Whether any school still wants the recruit, and the school he signed with (kNoSchool when none).
bool RecruitWanted(const RecruitRecord& r, int schools);
int RecruitSchool(const RecruitRecord& r, int schools);

// The freshman a recruit becomes, with id `id`; his overall ratings are set, his uniform number
// is not (that needs his teammates).
PlayerRecord PlayerFromRecruit(const League& league, CLeagueEngine& engine, const RecruitRecord& r, int id);

}  // namespace elm

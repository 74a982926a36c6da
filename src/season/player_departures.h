#pragma once
// The year-end pass over every player (ProcessPlayerDepartures in year_end.h): injuries heal,
// the class moves up, a year of eligibility or the red-shirt year is spent, who leaves and why
// is decided, each player develops for the next season, and the departing players are scored
// for the halls of fame. The pieces are here so that each rule can be checked on its own.

#include <array>

#include "engine/league.h"

namespace elm {

class CLeagueEngine;

// Why a player leaves (his DepartureReason once his status is Gone).
enum DepartureReasonCode : int {
    kEligibilityUsedUp = 0,
    kLongInjury = 1,
    kSuspension = 2,
    kAcademics = 3,
    kUnhappy = 4,
    kEarlyToProfessionals = 5,
    kSatOutYear = 6,
};

// What the year has done to a player's eligibility and how likely he is to go.
struct DepartureOutlook {
    int chance = 0;  // percent
    int reason = kEligibilityUsedUp;
    bool redshirted = false;  // spent his red-shirt year this season
    bool sat_out = false;     // played no game and lost a year all the same
};

// Per position (PositionCode 1..16; index 0 unused).
inline constexpr std::array<int, 17> kFirstTimeNorm = {0,  10, 16, 27, 25, 15, 29, 31, 33,
                                                       18, 16, 27, 29, 24, 22, 16, 19};
inline constexpr std::array<int, 17> kSecondTimeNorm = {0,  35, 26, 15, 18, 28, 14, 12, 12,
                                                        18, 20, 18, 16, 19, 21, 24, 24};
inline constexpr std::array<int, 17> kWeightNorm = {0,   207, 204, 231, 248, 198, 286, 298, 300,
                                                    199, 189, 254, 279, 231, 225, 183, 196};
inline constexpr std::array<int, 17> kHallOfFameBar = {0,   1229, 1459, 769, 669,  1179, 1499, 1299, 1099,
                                                       799, 749,  1099, 999, 1019, 849,  719,  1129};

// Step 1: an injury heals by the year's rest. A long-term injury (666) heals at once or stays.
void HealAtYearEnd(PlayerRecord& p, CLeagueEngine& engine);

// Steps 2 to 4: the class moves up, eligibility or the red-shirt year is spent, and the chance
// and reason of leaving are worked out.
DepartureOutlook AdvanceEligibility(PlayerRecord& p);

// Step 5's test: fixed per player, no draw.
bool LeavesProgramme(const PlayerRecord& p, int chance);

// How much of its norm a time share counts, in percent: at most 150, and a share well below its
// norm is lifted (below 20 % to 20 %, below 50 % to 50 %).
int TimeShareFactor(int share, int norm);

// Step 6: weight, development levels, attribute percentages and the two overall ratings.
void DevelopPlayer(PlayerRecord& p, CLeagueEngine& engine, bool redshirted);

// The hall-of-fame score of a departing player before his career is checked; `year` is the
// league year.
int HallOfFameScore(const PlayerRecord& p, int year);
// The national vote (percent) of a score above the position's bar.
int HallOfFameVote(int score, int bar);
// Whether the score takes him into his school's hall (and possibly the national one).
constexpr bool EntersHallOfFame(int score, int bar) { return score > bar * 22 / 25; }

// The eight career figures a hall-of-fame entry keeps for a player of `position`, from his
// career line (CLeagueEngine::CareerStatTotals row 0).
std::array<int32_t, HallOfFameRecord::kFigures> HallOfFameFigures(int position,
                                                                  const PlayerSeasonRecord& career);

// Mail for every hall-of-fame entry that takes effect in the coming year.
void AnnounceHallOfFameEntries(League& league, CLeagueEngine& engine);

}  // namespace elm

#pragma once
// Every limit, band and weight of the computer's recruiting in one place. The rules in
// league_engine_recruiting.cpp and league_engine_recruiting_week.cpp read them by name.
//
// What the rest of the game relies on, and what these values keep:
//  - a school's weekly budgets (calls, visit points, invitations) are only spent down;
//  - no school makes more open offers than it can back with more than 4 scholarships;
//  - a school keeps at most 16 commitments a year, one per position a week;
//  - a recruit takes at most 5 official visits.

#include <array>

#include "engine/player_record.h"
#include "engine/team_plan_record.h"

namespace elm::recruiting {

// A recruit's location score 0..100 from his distance wish w and t = miles / 20 (at most
// 100): the school's interest for him and the school's own view of him both use it.
inline int LocationScore(int w, int t) {
    auto trunc = [](double k, int n) { return static_cast<int>(k * n); };
    if (w > 89) return t < 10 ? 100 - 5 * t : (t < 50 ? 60 - t : 10 - (t - 50) / 5);
    if (w >= 76) return t <= 19 ? 2 * (50 - t) : (t < 60 ? 80 - t : 20 - (t - 60) / 2);
    if (w >= 51) return 90 - trunc(0.8, t);
    if (w >= 26) return 60 - t / 5;
    if (w >= 6) return 50;
    return t < 10 ? t : (t < 30 ? 10 + trunc(1.5, t - 10) : 40 + trunc(0.86, t - 30));
}

inline constexpr int kMaxCommitments = 16;
inline constexpr int kMaxOfficialVisits = 5;
inline constexpr int kScholarshipsPerSchool = 60;
// Offers are only made while more than this many scholarships are left beyond the open ones.
inline constexpr int kOfferScholarshipMargin = 4;
// The cheapest home visit; a visiting pass stops when fewer points than this are left.
inline constexpr int kMinVisitPoints = 250;
inline constexpr int kVisitsPerState = 10;
inline constexpr int kStatesPerRegionVisit = 3;

// Indexed by PositionCode (1..16); entry 0 unused.
using PositionTable = std::array<int, kPositionCount + 1>;

// Commitments the school aims for at each position in one class.
inline constexpr PositionTable kCommitTarget = {0, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2};
// Recruits of a position the school works on in one week (calls, visits and invitations).
inline constexpr PositionTable kContactLimit = {0, 5, 6, 3, 3, 6, 3, 5, 5, 2, 2, 5, 5, 5, 5, 5, 5};
// Open scholarship offers a school keeps at a position.
inline constexpr PositionTable kOfferLimit = {0, 3, 4, 2, 2, 4, 2, 3, 3, 1, 1, 3, 3, 3, 3, 3, 3};

// How the school's primary offensive formation shifts the three tables: a running offence
// wants backs, a spread offence receivers.
struct FormationShift {
    int formation;
    int rb, fb, te, wr;        // added to contacts and offers
    int commit_te, commit_wr;  // replace the commitment targets when above 0
};
inline constexpr FormationShift kFormationShifts[] = {
    {RunAndShoot, -1, -1, -1, 2, 0, 0}, {Flexbone, 1, 1, 0, -1, 0, 0}, {Wishbone, 1, 1, 0, -2, 0, 1},
    {TFormation, 1, 1, 0, -2, 0, 1},    {PowerI, 1, 1, 1, -1, 0, 1},   {DoubleWing, 1, 0, 1, -2, 2, 1},
};

// Random first contacts (from the given week on, each tried with the given percent chance).
inline constexpr int kTopRecruitCallWeek[3] = {2, 3, 4};  // national rank below 76, 76-200, above 200
inline constexpr int kTopRecruitCallChance = 50;
inline constexpr int kTargetRankCallWeek = 4;
inline constexpr int kTargetRankCallChance = 40;
inline constexpr int kTargetRankWindow = 10;
inline constexpr int kFavouriteCallBeforeWeek = 9;

// Random calls: the gap between the recruit's national rank and 3 x the school's prestige
// rank must fall in a band that is open by the current week; each try succeeds by chance.
struct RankGapBand {
    int low, high;  // gap = national rank - 3 x prestige rank, inclusive
    int opens_week;
};
inline constexpr RankGapBand kRankGapBands[12] = {
    {-60, -31, 1}, {-30, -1, 1},  {0, 29, 2},     {30, 59, 3},    {60, 99, 4},    {100, 149, 5},
    {150, 219, 7}, {220, 299, 8}, {300, 399, 10}, {400, 549, 12}, {550, 749, 14}, {750, 999, 16},
};
inline constexpr int kRandomCallChance = 60;

// Home visits, two passes: the window of national rank - 3 x prestige rank each pass accepts.
struct VisitWindow {
    int low, high;
};
inline constexpr VisitWindow kVisitWindows[2] = {{-150, 250}, {-400, 600}};
inline constexpr int kOwnRegionVisitsBeforeWeek = 10;

// The school's view of a recruit (0..~100 before the bonuses): how a scout misjudges a
// recruit, and how the head coach weighs talent against fit.
inline constexpr int kScoutNoiseAtZeroSkill = 60;  // most a scout of skill 0 is off, 0-300 scale
inline constexpr int kVacantScoutSkill = 0;
inline constexpr int kTalentWeightBase = 50;  // + the head coach's RecruitingEye / 4, out of 100
inline constexpr int kVacantHeadCoachEye = 50;
inline constexpr int kViewFavouriteBonus = 60;
inline constexpr int kViewHomeStateBonus = 80;
inline constexpr int kViewRegionBonus = 30;
inline constexpr int kViewDrawMax = 40;      // random part of the call priority
inline constexpr int kBadHabitPenalty = 20;  // perceived value, when his TimingReceivers exceeds 50

// Weekly resolution: a requested visit needs this preference by week (1..7, then 50).
inline constexpr int kVisitThreshold[8] = {0, 100, 95, 88, 81, 73, 65, 57};
inline constexpr int kLateVisitThreshold = 50;
inline constexpr int kComputerScholarshipReserve = 2;

// All-state and all-country places by position.
inline constexpr PositionTable kHonourPlaces = {0, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2};

}  // namespace elm::recruiting

#pragma once
// The schools' rankings of a finished season and what follows from them: prestige, academic
// level, money scale, the stadium and student values, the regional economy, and the scores
// from which the year-end grades and the Coach of the Year come.

#include <array>
#include <span>
#include <vector>

#include "engine/league_fwd.h"

namespace elm {

class CLeagueEngine;

// A value at or below this takes no place.
inline constexpr int kUnplacedValue = -9999;

// Places 1..n by value, greatest first; equal values go to the lower index first, and a value
// of kUnplacedValue or less stays unplaced (0).
std::vector<int> PlaceByValue(std::span<const int> values);

// The score 0..100 of a season that moved a school from `old_place` by `gain` places among
// `n` schools. The top places are scored almost only by place, the bottom ones by the gain.
int SeasonScore(int n, int old_place, int gain);
// The change of prestige, -5..5, for a school that went from `old_place` to `new_place`.
int PrestigeChange(int n, int old_place, int new_place);
// The change of academic level, -4..4, likewise.
int AcademicLevelChange(int n, int old_place, int new_place);

// One school's season as the evaluation sees it. Places are 1-based, 0 when unplaced.
struct SchoolEvaluation {
    int academic_sum = 0;
    int last_tv = 0;
    int last_donations = 0;
    int home_games = 0;
    int attendance_sum = 0;       // hundreds
    int capacity_sum = 0;         // hundreds
    int percent_of_capacity = 0;  // tenths of a per cent
    int average_attendance = 0;   // hundreds
    int ticket_revenue = 0;
    int final_rank = 0;
    int grade_point_average = 0;  // hundredths of a grade point

    int level_place = 0;
    int academic_place = 0;
    int prestige_place = 0;
    int tv_place = 0;
    int last_tv_place = 0;
    int donations_place = 0;
    int last_donations_place = 0;
    int ticket_place = 0;
    int capacity_place = 0;
    int above_target_place = 0;
    int class_place = 0;

    int recruiting_target = 0;
    int above_target_value = 0;
    int class_value = 0;

    int prestige_change = 0;
    int academic_change = 0;

    // The six scores 0..100 (the user's after the difficulty deduction).
    int perf = 0, acad = 0, recr = 0, tv = 0, tick = 0, don = 0;
    int coaching_score = 0;
    int social_value = 0;
};

struct SeasonEvaluation {
    std::vector<SchoolEvaluation> schools;
    int coach_of_the_year_school = -1;  // -1 when there is no school
};

// The per-school position weights (per cent) of a recruit's class value; 100 for a position
// code outside 1..16.
int RecruitPositionWeight(int position);

// Ranks every school's season and applies the changes that follow: academic level, prestige,
// money scale, stadium and student values, the social values, the regional values, the money
// unit and the cities' local values. Reads the standings, power ratings and department ranks
// the engine holds, so those are computed first. Draws from the engine in school order.
SeasonEvaluation RankSeason(League& league, CLeagueEngine& engine);

// The points a difficulty level takes off each of the user's six scores: 10 at level 0, none
// at level 4.
int DifficultyDeduction(int difficulty);

// After the schools' economics: the user's scores lose the difficulty deduction, the coaching
// scores are formed, and history entry 0 receives every school's season, the user's grades
// and the Coach of the Year.
void RecordSeasonRankings(League& league, SeasonEvaluation& evaluation);

}  // namespace elm

#pragma once
// The season evaluation of the year end with what it found, for the screens and the command
// line that show it. EvaluateSeason (season/year_end.h) runs the same steps.

#include <string>

#include "engine/league_fwd.h"
#include "season/season_rankings.h"

namespace elm {

class CLeagueEngine;

// Evaluates the finished season into history entry 0, then opens the next season: the
// history moves back one entry, the season's team totals and players of the week are cleared.
// `engine` works on `league`.
SeasonEvaluation EvaluateFinishedSeason(League& league, CLeagueEngine& engine);

// Stadium projects of the year end, run while entry 0 still holds the finished season and
// only once five seasons are kept: the four schools that did worst over the last five
// seasons (each with a full stadium and no recent work on it) build or renovate.
void StartStadiumProjects(League& league, CLeagueEngine& engine);

// The score of a school for a stadium project, lower first; kNoStadiumProject when it cannot
// have one.
inline constexpr int kNoStadiumProject = 33333;
int StadiumProjectScore(const League& league, int school);

// One tab-separated row per school under a heading line: the places and values of the
// evaluation, then the prestige and academic level it left in `after`, and a 1 for the school
// of the Coach of the Year.
std::string SeasonEvaluationText(const League& after, const SeasonEvaluation& evaluation);

}  // namespace elm

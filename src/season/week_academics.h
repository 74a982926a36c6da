#pragma once
// The grading weeks' player step after the games: the players' courses are marked, tutoring is
// handed out and conduct problems come to light.

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// A term's grading weeks: period 0 in week 5 up to period 4 (the term's end) in week 21;
// -1 in any other week.
int GradingPeriod(int week);
constexpr bool IsGradingWeek(int week) { return week >= 5 && week <= 21 && (week - 5) % 4 == 0; }

// The range a course's mark is drawn from, before tutoring.
struct MarkRange {
    int lo = 0;
    int hi = 0;
};
MarkRange CourseMarkRange(const League& league, const PlayerRecord& player, int course_slot, int period);
// Tutoring for the week: the player's slots (two more when he has no first name), at most 5.
MarkRange WithTutoring(MarkRange range, int tutoring);
// The grade (grade points x 10) of a mark; a failing mark may still be rescued to a 7 by a
// draw that the school's second academic value makes harder.
int GradeForMark(int mark, int second_academic_value, CLeagueEngine& engine);

// A player's grade average after the term's end: the new term (its sum of five grades) counts
// as much as each earlier season he has played (`earlier_seasons`, 0 to 4).
int TermGradeAverage(int average, int earlier_seasons, int term_sum);

// The grading step of weeks 5, 9, 13, 17 and 21. `assistants_decide` hands the user's own
// tutoring to his assistants as well.
void UpdateAcademics(League& league, CLeagueEngine& engine, bool assistants_decide);

}  // namespace elm

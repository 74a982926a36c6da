#pragma once
// The weekly player steps after the games: injuries heal (every new week up to 21), and in
// the grading weeks the players' courses are marked, tutoring is handed out and conduct
// problems come to light.

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// How much a school's coordinators speed recovery: each week an injured player loses an
// extra week with odds 1 in (help + 1). A vacant post helps most (48), as the trainers then
// work without a coordinator's demands.
struct RecoveryHelp {
    int offense = 48;  // positions 1 to 10
    int defense = 48;  // positions 11 to 16
};
RecoveryHelp SchoolRecoveryHelp(const League& league, int school);

// Counts down every injured player's time out, applies lasting damage, heals and posts the
// user's mail for each of his players who is back.
void UpdateInjuries(League& league, CLeagueEngine& engine);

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

#pragma once
// What the engine works out for every school of the recruit it last looked at
// (CLeagueEngine::m_Interest and m_Reason): how interested he is, and his reason code, the one
// thing he cares about most and how the school does in it.

namespace elm {

// Interest runs 0..150; his dream school (his home town's or his father's) stands above all.
inline constexpr int kFavouriteInterest = 299;

// A reason code is 10 x his top priority + a grade 0..9 of how the school does in it.
enum ReasonPriority : int {
    kReasonAcademics = 1,   // the school's reputation in his chosen major
    kReasonReputation = 2,  // the school's prestige
    kReasonStayNear = 3,    // a school near home
    kReasonGoFar = 4,       // a school far from home
};
inline constexpr int kReasonNoMajor = -1;    // the school does not offer his chosen major
inline constexpr int kFavouriteReason = 39;  // his dream school: staying near, top grade

constexpr int ReasonPriorityOf(int reason) { return reason / 10; }
constexpr int ReasonGrade(int reason) { return reason % 10; }
constexpr int ReasonCodeOf(int priority, int grade) { return 10 * priority + grade; }

}  // namespace elm

/*
 * Runs the academic step of a grading week for every player. Each of five course slots gets a mark
 * drawn from a range built from the player's attributes, his school's levels and any tutoring, and
 * a floor table turns that mark into a grade. In the term-end period the grades also fold into the
 * player's grade point average and into the school's and departments' running averages. In earlier
 * periods the schools then hand out tutoring, which the next grading spends, and conduct risks are
 * drawn when the Suspensions option is 0.
 */
#include "season/week_academics.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/mail_types.h"
#include "files/game_options.h"
#include "platform/index.h"
#include "season/week_simulator.h"

namespace elm {

namespace {

using PR = PlayerRecord;
using SR = SchoolRecord;

// A school keeps the grades of each major course (14..61) in the department of that number
// + 16 (30..77).
constexpr int DepartmentOf(int course) {
    return course + SR::kFirstDepartmentValue - (CourseRecord::kGeneralCourses + 1);
}

// Academic and grading level used for a player whose school index is out of range.
constexpr int kNoSchoolLevel = 50;
constexpr int kTermEndPeriod = 4;
constexpr int kMaxTutoring = 5;
constexpr int kCourses = 5;

int CourseGroup(const League& league, int course) {
    // A course number outside the table counts as group 2, which FreshTermRange neither raises nor
    // lowers.
    if (course < 1 || course > static_cast<int>(league.fixed.courses.size())) return 2;
    return league.fixed.course(course - 1)[CourseRecord::AptitudeLevel];
}

const SchoolRecord* SchoolOf(const League& league, const PlayerRecord& p) {
    const int s = p[PR::School];
    // Returns null when the school index is negative or beyond either the school count or the
    // school table. Callers then fall back to kNoSchoolLevel or skip the school bookkeeping.
    if (s < 0 || s >= league.num_schools() || At(s) >= league.schools.size()) return nullptr;
    return &league.school(s);
}

int CourseOf(const PlayerRecord& p, int slot) { return p.course(slot); }
int32_t& GradeOf(PlayerRecord& p, int slot) { return p.course_grade(slot); }
int GradeOf(const PlayerRecord& p, int slot) { return p.course_grade(slot); }

// How much of his ability the player brings to his studies, from the time he gives them and
// his attitude.
int MaturityFactor(const PlayerRecord& p) {
    const int n = p[PR::StudyShare];
    // The base rises with the study share in three pieces: 10 gives 84, 20 gives 90+528/100 = 95,
    // and 40 gives 115+10/10 = 116. Attitude then adds (Attitude-50)/14, which truncates, so
    // 37..63 add nothing and 64 adds 1.
    int m = 0;
    if (n <= 15)
        m = n + 74;
    else if (n <= 34)
        m = 90 + 132 * (n - 16) / 100;
    else
        m = 115 + 2 * (n - 35) / 10;
    return m + (p[PR::Attitude] - 50) / 14;
}

MarkRange FreshTermRange(const League& league, const PlayerRecord& p, int slot) {
    const SchoolRecord* school = SchoolOf(league, p);
    const int a = school ? (*school)[SR::AcademicLevel] : kNoSchoolLevel;
    const int d = CourseOf(p, slot);
    // The low end is the player's draw times the course number, taken modulo 9, plus
    // (100-level)/25, plus 60. For example, academic level 50 adds 2.
    int v = (p[PR::TransferDrawB] * d * 7) % 9 + (100 - a) / 25 + 60;
    int top = v + 24;
    // The last slot shifts the range from v..v+24 to v+4..v+27.
    if (slot == kCourses - 1) {
        top = v + 27;
        v += 4;
    }
    const int group = CourseGroup(league, d);
    if (group == 1) {
        top += 5;
        v += 6;
    } else if (group == 3 && CourseGroup(league, p[PR::Major]) < 3) {
        top -= 5;
        v -= 6;
    }
    v += (p[PR::Aspiration] - 50) / 8;
    if (p[PR::Intelligence] < 50)
        top -= (50 - p[PR::Intelligence]) / 8;
    else
        v += (p[PR::Intelligence] - 50) / 4;
    const int m = MaturityFactor(p);
    // Both ends are scaled by the maturity factor in percent, then floored at 50 and 64. For
    // example, v 70, top 94 and m 95 give {66, 91}.
    return {std::max(v * m / 100, 50), std::max((m + 2) * top / 100, 64)};
}

MarkRange RunningTermRange(const League& league, const PlayerRecord& p, int slot) {
    const SchoolRecord* school = SchoolOf(league, p);
    const int level = school ? (*school)[SR::AcademicLevel] : kNoSchoolLevel;
    const int g = GradeOf(p, slot);
    const int s = (p[PR::TransferDrawB] * CourseOf(p, slot) * 11) % 3;
    // Later periods build on the previous grade g. With average attributes, a level of 72 or below
    // and s 0, a grade of 30 gives marks 76..85, and no floor applies.
    const int lo =
        g + 47 + (level > 72 ? 1 : 0) + (level > 82 ? 1 : 0) + (p[PR::Aspiration] - 50) / 15 + s - 1;
    const int hi = g + s - (50 - p[PR::Intelligence]) / 15 + 55;
    return {lo, hi};
}

// Marks 55 and up, by the lowest mark of each grade.
constexpr std::array<std::pair<int, int>, 11> kGradeFloors = {{{89, 40},
                                                               {86, 37},
                                                               {83, 33},
                                                               {79, 30},
                                                               {76, 27},
                                                               {73, 23},
                                                               {69, 20},
                                                               {66, 17},
                                                               {63, 13},
                                                               {59, 10},
                                                               {55, 7}}};

}  // namespace

// Week 5 gives 0, week 9 gives 1, and so on up to week 21, which gives 4.
int GradingPeriod(int week) { return IsGradingWeek(week) ? (week - 5) / 4 : -1; }

MarkRange CourseMarkRange(const League& league, const PlayerRecord& player, int course_slot, int period) {
    return period == 0 ? FreshTermRange(league, player, course_slot)
                       : RunningTermRange(league, player, course_slot);
}

MarkRange WithTutoring(MarkRange range, int tutoring) {
    if (tutoring > 0) {
        // Tutoring lifts the bottom 4 more than the top. If the ends cross, lo drops to hi: for
        // example, {80,82} with 3 tutoring becomes {87,85} and then {85,85}.
        range.lo += tutoring + 4;
        range.hi += tutoring;
    }
    if (range.lo > range.hi) range.lo = range.hi;
    return range;
}

int TermGradeAverage(int average, int earlier_seasons, int term_sum) {
    // The old average weighs 5 per earlier season and the term's sum weighs 10, over w+5. With no
    // earlier season, five grades of 30 give 300; with two earlier seasons at 250, the same term
    // gives 4000/15 = 266.
    const int w = 5 * earlier_seasons;
    return (w * average + 10 * term_sum) / (w + 5);
}

int GradeForMark(int mark, int second_academic_value, CLeagueEngine& engine) {
    for (const auto& [floor, grade] : kGradeFloors)
        if (mark >= floor) return grade;
    // 1.5 x the value, its whole part: at 234 and above no draw can rescue the mark.
    return engine.RandInt(0, 500) < 350 - second_academic_value * 3 / 2 ? 7 : 0;
}

namespace {

// Grades one player's five courses; returns the term's sum of grades.
int GradePlayer(League& league, CLeagueEngine& engine, PlayerRecord& p, int period) {
    AssertSameLeague(league, engine);
    const SchoolRecord* school = SchoolOf(league, p);
    const int second = school ? (*school)[SR::GradingLevel] : kNoSchoolLevel;
    int sum = 0;
    for (int k = 0; k < kCourses; ++k) {
        // The week's tutoring is used up by the course graded first.
        int t = p[PR::Tutoring] + (p[PR::FirstName] == 0 ? 2 : 0);
        t = std::min(t, kMaxTutoring);
        // Zeroing here means later courses get 0, or 2 when FirstName is 0.
        p[PR::Tutoring] = 0;
        const MarkRange range = WithTutoring(CourseMarkRange(league, p, k, period), t);
        const int grade = GradeForMark(engine.RandInt(range.lo, range.hi), second, engine);
        // This overwrites the grade that RunningTermRange reads as the previous grade at the next
        // period.
        GradeOf(p, k) = grade;
        sum += grade;
    }
    return sum;
}

void CloseTerm(League& league, PlayerRecord& p, int sum) {
    int seasons = 0;
    for (int n = 0; n < PR::kEarlierSeasons; ++n)
        if (p.earlier_season(n) >= 0) ++seasons;
    p[PR::GradePointAverage] = TermGradeAverage(p[PR::GradePointAverage], seasons, sum);
    if (SchoolOf(league, p) == nullptr) return;
    SchoolRecord& school = league.school(p[PR::School]);
    const int n = school[SR::GradeCount];
    // This is a running mean over at most 150 players, with 2×sum as this player's value, worked
    // ×10 and rounded half up. For example, n 3, average 290 and sum 150 give (11700/4+5)/10 =
    // 293.
    school[SR::GradeAverage] = ((n * school[SR::GradeAverage] + 2 * sum) * 10 / (n + 1) + 5) / 10;
    school[SR::GradeCount] = std::min(n + 1, 150);
    for (int k = 0; k < kCourses; ++k) {
        const int course = CourseOf(p, k);
        // Only major courses have a department; general courses and numbers past kCourses are
        // skipped.
        if (course <= CourseRecord::kGeneralCourses || course > CourseRecord::kCourses) continue;
        const int department = DepartmentOf(course);
        const int c = school.department_second(department);
        if (c < 0) continue;
        int32_t& average = school.department_value(department);
        // Same rounded running mean, with grade×10 as the value and the count capped at 30.
        average = ((c * average + GradeOf(p, k) * 10) * 10 / (c + 1) + 5) / 10;
        school.department_second(department) = std::min(c + 1, 30);
    }
}

// A player's claim on tutoring: 1 for a conduct risk, 1 more for each course graded below 10.
int TutoringNeed(const PlayerRecord& p) {
    int need = p[PR::ConductRisk] > 74 ? 1 : 0;
    for (int k = 0; k < kCourses; ++k) need += GradeOf(p, k) < 10 ? 1 : 0;
    return need;
}

// `roster` lists the school's players in table order.
void HandOutTutoring(League& league, int school, const std::vector<int32_t>& roster, int period) {
    SchoolRecord& sc = league.school(school);
    // Spreads the remaining budget over the periods left: period 0 takes a quarter and period 3
    // all of it. For example, 20 left at period 1 allows 6.
    const int budget = sc[SR::TutoringBudget] / (4 - period);
    std::vector<std::pair<int, int>> members;  // player, need
    members.reserve(roster.size());
    for (const int i : roster) members.emplace_back(i, TutoringNeed(league.player(i)));
    // Highest need first; the stable sort keeps roster order among equal needs.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    int given = 0;
    // Each pass gives one slot to every player whose need reaches the threshold. For example, a
    // budget of 5 with needs {3,2,1} gives 2, 2 and 1.
    for (const int least_need : {2, 1, 0})
        for (const auto& [player, need] : members) {
            if (given >= budget) return;
            if (need < least_need) break;
            ++league.player(player)[PR::Tutoring];
            // The school's stored budget shrinks too, so later periods divide only what is left.
            --sc[SR::TutoringBudget];
            ++given;
        }
}

void CheckConduct(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int user = league.header[CLeagueHeader::UserSchool];
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        const int r = p[PR::ConductRisk];
        if (SchoolOf(league, p) == nullptr || r <= 50) continue;
        // The threshold rises with risk: 1 at risk 51, 9 at risk 100.
        if (engine.RandInt(0, 2000) >= (3 * r - 120) / 20) continue;
        if (p[PR::School] == user)
            engine.AddMail(kMailTeamViolation, p[PR::LastName], p[PR::FirstName], 0, static_cast<int>(i));
        else
            p[PR::Status] = Suspended;
    }
}

}  // namespace

void UpdateAcademics(League& league, CLeagueEngine& engine, bool assistants_decide) {
    AssertSameLeague(league, engine);
    const int period = GradingPeriod(league.header[CLeagueHeader::Week]);
    // Weeks that are not grading weeks change nothing.
    if (period < 0) return;
    const int user = league.header[CLeagueHeader::UserSchool];
    for (PlayerRecord& p : league.players) {
        const int sum = GradePlayer(league, engine, p, period);
        bool failing = false;
        for (int k = 0; k < kCourses; ++k) failing = failing || GradeOf(p, k) < 5;
        // No notice at term end, where CloseTerm runs instead.
        if (failing && p[PR::School] == user && period < kTermEndPeriod)
            engine.AddMail(kMailAcademicNotice, p[PR::LastName], p[PR::FirstName], 0, p[PR::Position]);
        if (period == kTermEndPeriod) CloseTerm(league, p, sum);
    }
    // Term end hands out no tutoring and checks no conduct.
    if (period == kTermEndPeriod) return;
    const int n = std::min(league.num_schools(), static_cast<int>(league.schools.size()));
    for (int s = 0; s < n; ++s)
        if (s != user || assistants_decide) HandOutTutoring(league, s, league.RosterOf(s), period);
    if (league.header.option(GameOptions::Suspensions) == 0) CheckConduct(league, engine);
}

void WeekSimulator::UpdateAcademics() {
    // The user's tutoring goes to the assistants only when the option is exactly 1.
    elm::UpdateAcademics(league_, engine_, setup_.options[GameOptions::AssistantsMinorDecisions] == 1);
}

}  // namespace elm

// Every player's four courses of the term, drawn with weights that follow his aptitude, his
// school's academic level and the departments it offers; his major is the fifth entry.

#include <algorithm>

#include "engine/league_engine.h"

namespace elm {

namespace {

constexpr int kDrawnCourses = 4;
constexpr int kAptitudeGroups = 5;
constexpr int kNoGrade = -1;

// Offsets of aptitude groups 1..5 for aptitude bands below 20, 20-39, 40-59, 60-79, 80+.
constexpr std::array<std::array<int, kAptitudeGroups>, 5> kGroupOffsets = {{
    {1, -1, -3, -10, -10},
    {0, -3, -1, -8, -10},
    {-4, -7, 0, 2, -5},
    {-10, -14, -6, 3, 3},
    {-20, -20, -14, 5, 5},
}};

}  // namespace

void CLeagueEngine::AssignCourses() {
    League& lg = *league_;
    const auto& courses = lg.fixed.courses;
    const int course_count = std::min(static_cast<int>(courses.size()), CourseRecord::kCourses);
    for (PlayerRecord& p : lg.players) {
        for (int k = 0; k <= kDrawnCourses; ++k) p.course_grade(k) = kNoGrade;

        const int aptitude = std::clamp(p[PlayerRecord::Aspiration], 0, 99);
        std::array<int, kAptitudeGroups + 1> offset{};
        for (int g = 1; g <= kAptitudeGroups; ++g)
            offset[static_cast<std::size_t>(g)] =
                kGroupOffsets[static_cast<std::size_t>(aptitude / 20)][static_cast<std::size_t>(g - 1)];
        const int school = p[PlayerRecord::School];
        const bool has_school =
            school >= 0 && school < lg.num_schools() && static_cast<std::size_t>(school) < lg.schools.size();
        if (has_school) {
            // The academic level that shapes course choice is kept at int 76.
            const int shift =
                AcademicShift(lg.schools[static_cast<std::size_t>(school)][SchoolRecord::CourseChoiceLevel]);
            offset[1] += shift;
            offset[2] += shift;
        }
        const int major = p[PlayerRecord::Major];
        // Each course's weight for this player; a course drawn is out of the later draws.
        std::array<int, CourseRecord::kCourses + 1> weight{};
        int total = 0;
        for (int n = 1; n <= course_count; ++n) {
            const CourseRecord& course = courses[static_cast<std::size_t>(n - 1)];
            const int group = course[CourseRecord::AptitudeLevel];
            const int shift =
                group >= 1 && group <= kAptitudeGroups ? offset[static_cast<std::size_t>(group)] : 0;
            int w = n == major ? 0 : std::max(shift + course[CourseRecord::Weight], 0);
            if (has_school && n > CourseRecord::kGeneralCourses &&
                lg.schools[static_cast<std::size_t>(school)].department_value(n + 16) < 0)
                w = 0;
            weight[static_cast<std::size_t>(n)] = w;
            total += w;
        }
        for (int slot = 0; slot < kDrawnCourses; ++slot) {
            int v = RandInt(0, total - 1);
            int pick = 0;  // no course at all when every weight is 0
            for (int n = 1; n <= course_count && total > 0; ++n) {
                v -= weight[static_cast<std::size_t>(n)];
                if (v < 0) {
                    pick = n;
                    break;
                }
            }
            total -= weight[static_cast<std::size_t>(pick)];
            weight[static_cast<std::size_t>(pick)] = 0;
            p.course(slot) = pick;
        }
        p[PlayerRecord::MajorCourse] = major;
    }
}

}  // namespace elm

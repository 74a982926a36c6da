// Every player's four courses of the term, drawn with weights that follow his aptitude, his
// school's academic level and the departments it offers; his major is the fifth entry.

#include <algorithm>
#include <array>
#include <vector>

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
    League& lg = league_;
    const auto& courses = lg.fixed.courses;
    const int course_count = std::min(static_cast<int>(courses.size()), CourseRecord::kCourses);
    const int schools = std::clamp(lg.num_schools(), 0, static_cast<int>(lg.schools.size()));
    // The course weights of a school and aptitude band (the last school slot for no school),
    // worked out for the first player who needs them: everyone of that school and band
    // shares them but for his own major.
    struct Weights {
        std::array<int, CourseRecord::kCourses + 1> of{};
        int total = 0;
        bool made = false;
    };
    constexpr int kAptitudeBands = static_cast<int>(kGroupOffsets.size());
    std::vector<Weights> shared(static_cast<std::size_t>((schools + 1) * kAptitudeBands));
    auto weights_of = [&](int school, int band) -> const Weights& {
        const bool has_school = school < schools;
        Weights& w = shared[static_cast<std::size_t>(school * kAptitudeBands + band)];
        if (w.made) return w;
        std::array<int, kAptitudeGroups + 1> offset{};
        for (int g = 1; g <= kAptitudeGroups; ++g)
            offset[static_cast<std::size_t>(g)] =
                kGroupOffsets[static_cast<std::size_t>(band)][static_cast<std::size_t>(g - 1)];
        if (has_school) {
            // The school's CourseChoiceLevel moves the groups' offsets.
            const int shift = AcademicShift(lg.school(school)[SchoolRecord::CourseChoiceLevel]);
            offset[1] += shift;
            offset[2] += shift;
        }
        for (int n = 1; n <= course_count; ++n) {
            const CourseRecord& course = lg.fixed.course(n - 1);
            const int group = course[CourseRecord::AptitudeLevel];
            const int shift =
                group >= 1 && group <= kAptitudeGroups ? offset[static_cast<std::size_t>(group)] : 0;
            int weight = std::max(shift + course[CourseRecord::Weight], 0);
            if (has_school && n > CourseRecord::kGeneralCourses &&
                lg.school(school).department_value(n + 16) < 0)
                weight = 0;
            w.of[static_cast<std::size_t>(n)] = weight;
            w.total += weight;
        }
        w.made = true;
        return w;
    };
    for (PlayerRecord& p : lg.players) {
        for (int k = 0; k <= kDrawnCourses; ++k) p.course_grade(k) = kNoGrade;

        const int aptitude = std::clamp(p[PlayerRecord::Aspiration], 0, 99);
        const int school = p[PlayerRecord::School];
        const bool has_school = school >= 0 && school < schools;
        const int major = p[PlayerRecord::Major];
        // Each course's weight for this player, none for his major; a course drawn is out of
        // the later draws.
        const Weights& shared_weights = weights_of(has_school ? school : schools, aptitude / 20);
        std::array<int, CourseRecord::kCourses + 1> weight = shared_weights.of;
        int total = shared_weights.total;
        if (major >= 1 && major <= course_count) {
            total -= weight[static_cast<std::size_t>(major)];
            weight[static_cast<std::size_t>(major)] = 0;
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

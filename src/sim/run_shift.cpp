#include "sim/run_shift.h"

#include <algorithm>

namespace elm {

namespace {

// By formation package: short yardage and goal line pack the line and push the run forward
// on a narrower draw; the spread packages thin the blocking and widen it.
constexpr RunShift kFormationShift[kFormationPackages] = {{0, 0},   {30, -10}, {12, -10}, {0, 0},
                                                          {-30, 0}, {-35, 10}, {-45, 10}};

// By defensive alignment: more men in the box stop the run, fewer give it room.
constexpr RunShift kAlignmentShift[] = {
    {-100, -10},  // 8-man front
    {0, 0},       // 4-3
    {0, 0},       // 3-4
    {30, 6},      // nickel
    {60, 13},     // dime
    {90, 20},     // prevent
    {-55, -4},    // 5-0
};

}  // namespace

RunShift RunShiftOfTheCalls(const GameState& s, bool end_run, bool carrier_tired) {
    RunShift shift;
    auto add = [&](bool when, RunShift by) {
        if (when) {
            shift.value += by.value;
            shift.width += by.width;
        }
    };
    for (int k = 0; k < kFormationPackages; ++k)
        add(s.FormationFlags[static_cast<std::size_t>(k)] != 0, kFormationShift[k]);
    add(s.TrapPlay && !end_run, {0, 20});
    const int align = s.DefensiveAlignment;
    if (align >= 0 && align < static_cast<int>(std::size(kAlignmentShift))) add(true, kAlignmentShift[align]);
    add(s.CoverageScheme == 4, {20, 7});
    add(s.DefensiveKey == 0, {-20, -5});
    add(s.DefensiveKey == 1, {20, 5});
    add(s.RunAggressive != 0, {-35, -5});
    add(s.PassAggressive != 0, {35, 5});
    add(carrier_tired, {-20, 0});
    const int read = s.DefensiveRead;
    add(read == 1, {-30, 0});
    add(read == 2, {-60, 0});
    add(read >= 3, {-(40 * read + 60), read > 3 ? -2 * read : 0});
    return shift;
}

}  // namespace elm

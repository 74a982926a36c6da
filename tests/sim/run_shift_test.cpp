// What the calls of both sides do to a run before its yardage draw.

#include "sim/run_shift.h"

#include <gtest/gtest.h>

#include <functional>

namespace elm {
namespace {

// A neutral call: 4-3, coverage 0, straight-up key, no aggression, read 0, no formation package.
GameState NeutralCall() {
    // Every test starts from this call and changes only what a case names, so each expected shift
    // is what that one change adds by itself.
    GameState s;
    s.FormationFlags = {};
    s.TrapPlay = 0;
    s.DefensiveAlignment = Align43;
    s.CoverageScheme = 0;
    // Key 2 is the one the cases leave neutral: the run key 0 and the pass key 1 each move the
    // shift by 20 in value and 5 in width, in opposite directions.
    s.DefensiveKey = 2;
    s.RunAggressive = s.PassAggressive = 0;
    s.DefensiveRead = 0;
    return s;
}

TEST(RunShift, ANeutralCallLeavesTheRunAsItIs) {
    // Both end-run values are tried; with TrapPlay at 0 the end-run flag changes nothing, while a
    // trap run inside widens the shift by 20 in the later test.
    EXPECT_EQ(RunShiftOfTheCalls(NeutralCall(), false, false), RunShift{});
    EXPECT_EQ(RunShiftOfTheCalls(NeutralCall(), true, false), RunShift{});
}

TEST(RunShift, EachFormationPackage) {
    struct Case {
        std::array<int32_t, kFormationPackages> flags;
        RunShift shift;
    };
    // The shifts of the flags add up: index 2 alone gives {12, -10}, index 1 {30, -10}, both {42,
    // -20}; index 4 {-30, 0} plus index 5 {-35, 10} gives {-65, 10}, and adding index 6 {-45, 10}
    // gives {-110, 20}. Indices 0 and 3 shift nothing.
    const Case cases[] = {
        {{1, 0, 0, 0, 0, 0, 0}, {0, 0}},     {{0, 1, 0, 0, 0, 0, 0}, {30, -10}},  // short yardage
        {{0, 1, 1, 0, 0, 0, 0}, {42, -20}},  // goal line sets short yardage too
        {{0, 0, 0, 1, 0, 0, 0}, {0, 0}},     {{0, 0, 0, 0, 1, 0, 0}, {-30, 0}},  // spread
        {{0, 0, 0, 0, 1, 1, 0}, {-65, 10}},   // package 5 sets the spread too
        {{0, 0, 0, 0, 1, 1, 1}, {-110, 20}},  // empty backfield sets both
        {{0, 0, 1, 0, 0, 0, 0}, {12, -10}},  {{0, 0, 0, 0, 0, 1, 0}, {-35, 10}},
        {{0, 0, 0, 0, 0, 0, 1}, {-45, 10}},
    };
    for (const Case& c : cases) {
        GameState s = NeutralCall();
        // Only the flags differ from the neutral call, and the run is taken as inside and by a
        // carrier who is not tired.
        s.FormationFlags = c.flags;
        const RunShift got = RunShiftOfTheCalls(s, false, false);
        EXPECT_EQ(got, c.shift) << ::testing::PrintToString(c.flags) << " gave " << got.value << ", "
                                << got.width;
    }
}

TEST(RunShift, EachDefensiveCallAndTheRunnersState) {
    struct Case {
        const char* name;
        // Changes the neutral state in place before the shift is taken; an empty lambda leaves it
        // neutral.
        std::function<void(GameState&)> call;
        bool end_run, tired;
        RunShift shift;
    };
    // The read cases show the shift growing with the read, with width moving only from read 4:
    // read 4 gives {-220, -8}, read 9 gives {-420, -18}.
    const Case cases[] = {
        {"8-man front", [](GameState& s) { s.DefensiveAlignment = Align8Man; }, false, false, {-100, -10}},
        {"3-4", [](GameState& s) { s.DefensiveAlignment = Align34; }, false, false, {0, 0}},
        {"nickel", [](GameState& s) { s.DefensiveAlignment = AlignNickel; }, false, false, {30, 6}},
        {"dime", [](GameState& s) { s.DefensiveAlignment = AlignDime; }, false, false, {60, 13}},
        {"prevent", [](GameState& s) { s.DefensiveAlignment = AlignPrevent; }, false, false, {90, 20}},
        {"5-0", [](GameState& s) { s.DefensiveAlignment = Align50; }, false, false, {-55, -4}},
        {"coverage 4", [](GameState& s) { s.CoverageScheme = 4; }, false, false, {20, 7}},
        {"coverage 3", [](GameState& s) { s.CoverageScheme = 3; }, false, false, {0, 0}},
        {"run key", [](GameState& s) { s.DefensiveKey = 0; }, false, false, {-20, -5}},
        {"pass key", [](GameState& s) { s.DefensiveKey = 1; }, false, false, {20, 5}},
        {"run aggressive", [](GameState& s) { s.RunAggressive = 1; }, false, false, {-35, -5}},
        {"pass aggressive", [](GameState& s) { s.PassAggressive = 1; }, false, false, {35, 5}},
        {"trap inside", [](GameState& s) { s.TrapPlay = 1; }, false, false, {0, 20}},
        {"trap at the end", [](GameState& s) { s.TrapPlay = 1; }, true, false, {0, 0}},
        {"tired carrier", [](GameState&) {}, false, true, {-20, 0}},
        {"read 1", [](GameState& s) { s.DefensiveRead = 1; }, false, false, {-30, 0}},
        {"read 2", [](GameState& s) { s.DefensiveRead = 2; }, false, false, {-60, 0}},
        {"read 3", [](GameState& s) { s.DefensiveRead = 3; }, false, false, {-180, 0}},
        {"read 4", [](GameState& s) { s.DefensiveRead = 4; }, false, false, {-220, -8}},
        {"read 9", [](GameState& s) { s.DefensiveRead = 9; }, false, false, {-420, -18}},
        {"nickel, pass key and a tired carrier",
         [](GameState& s) {
             // Shifts of separate calls add: nickel {30, 6}, pass key {20, 5} and a tired carrier
             // {-20, 0} give the {30, 11} expected.
             s.DefensiveAlignment = AlignNickel;
             s.DefensiveKey = 1;
         },
         false,
         true,
         {30, 11}},
    };
    for (const Case& c : cases) {
        GameState s = NeutralCall();
        c.call(s);
        // end_run and tired go in as the second and third arguments, so a case can vary the runner
        // without touching the state.
        const RunShift got = RunShiftOfTheCalls(s, c.end_run, c.tired);
        EXPECT_EQ(got, c.shift) << c.name << " gave " << got.value << ", " << got.width;
    }
}

}  // namespace
}  // namespace elm

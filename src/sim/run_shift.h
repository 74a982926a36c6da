#pragma once
// What the calls of both sides do to a run before its yardage draw: a shift of the run's value
// (the draw's centre follows it) and of the draw's width.

#include "sim/game_state.h"

namespace elm {

struct RunShift {
    int value = 0;
    int width = 0;
    friend bool operator==(const RunShift&, const RunShift&) = default;
};

// The offence's formation packages, the defence's alignment, coverage, key, aggression and
// read, a trap away from the ends and a tired carrier.
RunShift RunShiftOfTheCalls(const GameState& s, bool end_run, bool carrier_tired);

}  // namespace elm

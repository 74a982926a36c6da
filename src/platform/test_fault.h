#pragma once
// A seam for planting a failure in one rule, so a test can see how the programs take an error they
// did not expect. Nothing arms it in play. A test arms it in its own process with ArmTestFault, or
// for a child process through the environment: ELMSWORTH_TEST_FAULT=<place>[@<count>] fails the
// <count>-th time (1 when left out) the rule at <place> runs.
//
//   CheckTestFault("weekly-update");  // throws std::out_of_range when armed there

#include <string_view>

namespace elm {

// Arms the seam at `place` for the `count`-th pass; an empty place disarms it.
void ArmTestFault(std::string_view place, int count = 1);

// Throws std::out_of_range, as a ranged read past its end does, when the seam is armed at `place`
// and this is the pass it waits for.
void CheckTestFault(std::string_view place);

}  // namespace elm

#pragma once
// A seam for planting a failure in one rule, so a test can see how the programs take an error they
// did not expect, or in one write of a file, so it can see how they take a file the system would
// not replace. Nothing arms it in play. A test arms it in its own process with ArmTestFault, or
// for a child process through the environment: ELMSWORTH_TEST_FAULT=<place>[@<count>] fails the
// <count>-th time (1 when left out) the rule at <place> runs.
//
//   CheckTestFault("weekly-update");  // throws std::out_of_range when armed there
//   if (TestFaultFires("settings-file")) ...  // the file is not replaced, as a refused rename leaves it

#include <string_view>

namespace elm {

// Arms the seam at `place` for the `count`-th pass; an empty place disarms it.
void ArmTestFault(std::string_view place, int count = 1);

// True when the seam is armed at `place` and this is the pass it waits for.
bool TestFaultFires(std::string_view place);

// Throws std::out_of_range, as a ranged read past its end does, when the seam is armed at `place`
// and this is the pass it waits for.
void CheckTestFault(std::string_view place);

}  // namespace elm

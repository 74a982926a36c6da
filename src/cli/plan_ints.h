#pragma once
// A team plan's ints by number, for the command line's plan dump and plan editor, which print a
// plan the way the file holds it: a run of ints, and the ints where two plans differ. They live
// here, out of reach of the rules, which name a plan's fields instead.

#include <cstdint>
#include <vector>

#include "engine/team_plan_record.h"

namespace elm::cli {

// The `count` ints of `plan` from int `first` on; empty when the run leaves the record.
std::vector<int32_t> PlanInts(const TeamPlanRecord& plan, int first, int count);

// One int that two plans hold differently.
struct PlanIntChange {
    int index;
    int32_t before;
    int32_t after;
};
// Every int where `after` differs from `before`, in record order.
std::vector<PlanIntChange> PlanIntChanges(const TeamPlanRecord& before, const TeamPlanRecord& after);

}  // namespace elm::cli

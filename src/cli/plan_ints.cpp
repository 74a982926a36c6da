/*
 * Reads a team plan's ints by position through raw(index, RecordCodec::kPass). PlanInts copies one
 * run after checking that it lies inside the record, and PlanIntChanges walks all kSize ints of
 * two plans and keeps each index whose values differ.
 */
#include "cli/plan_ints.h"

#include "files/record_codec.h"

namespace elm::cli {

std::vector<int32_t> PlanInts(const TeamPlanRecord& plan, int first, int count) {
    std::vector<int32_t> out;
    // Example: first 10 with count 5 needs kSize of at least 15; a run that is too long, or a
    // negative first or count, gives an empty vector rather than a partial one.
    if (first < 0 || count < 0 || first + count > TeamPlanRecord::kSize) return out;
    for (int k = 0; k < count; ++k) out.push_back(plan.raw(first + k, RecordCodec::kPass));
    return out;
}

std::vector<PlanIntChange> PlanIntChanges(const TeamPlanRecord& before, const TeamPlanRecord& after) {
    std::vector<PlanIntChange> out;
    for (int i = 0; i < TeamPlanRecord::kSize; ++i) {
        const int32_t a = before.raw(i, RecordCodec::kPass), b = after.raw(i, RecordCodec::kPass);
        if (a != b) out.push_back({i, a, b});
    }
    return out;
}

}  // namespace elm::cli

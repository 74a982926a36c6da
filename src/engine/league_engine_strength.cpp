// Team strength from the players a depth chart names, and the week blend that trusts the
// current season more as it goes on.

#include <algorithm>

#include "engine/league_engine.h"

namespace elm {

namespace {

struct WeightedSlot {
    int slot, weight;
};
// The quarterback counts most; the line, the front seven and the secondary by their roles.
constexpr WeightedSlot kStrengthSlots[] = {
    {95, 20}, {98, 5},  {101, 2}, {104, 2}, {107, 3}, {108, 3}, {109, 1}, {112, 4}, {113, 2},
    {114, 2}, {115, 2}, {116, 4}, {122, 1}, {123, 1}, {129, 6}, {130, 8}, {131, 4}, {132, 6},
    {141, 4}, {142, 6}, {143, 2}, {144, 4}, {149, 4}, {150, 4}, {154, 3}, {155, 3},
};

}  // namespace

void CLeagueEngine::ComputeTeamStrength() {
    const League& lg = *league_;
    const int schools = std::min({lg.num_schools(), kMaxSchools, static_cast<int>(lg.team_plans.size())});
    std::array<int64_t, kMaxSchools> sum{};
    std::array<int64_t, kMaxSchools> total{};
    for (const PlayerRecord& p : lg.players) {
        const int school = p[PlayerRecord::School];
        const int32_t id = p[PlayerRecord::Id];
        if (school < 0 || school >= schools || TeamPlanRecord::IsEmptySlotValue(id)) continue;
        const TeamPlanRecord& plan = lg.team_plans[static_cast<std::size_t>(school)];
        for (const WeightedSlot& ws : kStrengthSlots)
            if (plan.raw(ws.slot) == id) {
                sum[static_cast<std::size_t>(school)] +=
                    static_cast<int64_t>(ws.weight) * p[PlayerRecord::CurrentOverall];
                total[static_cast<std::size_t>(school)] += ws.weight;
            }
    }
    team_strength_.fill(0);
    for (int s = 0; s < schools; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        const int64_t value = total[i] == 0 ? 1 : std::clamp<int64_t>(sum[i] / total[i], 1, 299);
        team_strength_[i] = static_cast<int32_t>(static_cast<double>(value) * 3.3);
    }
}

int CLeagueEngine::WeekBlend(int current, int preseason) const {
    const int week = league_->header[CLeagueHeader::Week];
    const int64_t a = current, b = preseason;
    if (week < 2) return preseason;
    if (week < 4) return static_cast<int>((a + b) / 2);
    if (week < 6) return static_cast<int>((3 * a + b) / 4);
    if (week < 8) return static_cast<int>((6 * a + b) / 7);
    return static_cast<int>((11 * a + b) / 12);
}

}  // namespace elm

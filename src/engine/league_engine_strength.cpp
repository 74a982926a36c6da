// Team strength from the players a depth chart names, and the week blend that trusts the
// current season more as it goes on.

#include <algorithm>

#include "engine/league_engine.h"

namespace elm {

namespace {

// Pairs a depth-chart slot of the team plan with how much the player named in it counts toward his
// school's strength.
struct WeightedSlot {
    TeamPlanRecord::Field slot;
    int weight;
};
// The quarterback counts most; the line, the front seven and the secondary by their roles.
constexpr WeightedSlot kStrengthSlots[] = {
    {TeamPlanRecord::QB1, 20},      {TeamPlanRecord::RB1, 5},    {TeamPlanRecord::FB1, 2},
    {TeamPlanRecord::TE1, 2},       {TeamPlanRecord::WR1, 3},    {TeamPlanRecord::WR2, 3},
    {TeamPlanRecord::WR1Backup, 1}, {TeamPlanRecord::LT, 4},     {TeamPlanRecord::LG, 2},
    {TeamPlanRecord::OC, 2},        {TeamPlanRecord::RG, 2},     {TeamPlanRecord::RT, 4},
    {TeamPlanRecord::Punter, 1},    {TeamPlanRecord::Kicker, 1}, {TeamPlanRecord::LDE, 6},
    {TeamPlanRecord::LDT, 8},       {TeamPlanRecord::RDT, 4},    {TeamPlanRecord::RDE, 6},
    {TeamPlanRecord::LOLB, 4},      {TeamPlanRecord::LILB, 6},   {TeamPlanRecord::RILB, 2},
    {TeamPlanRecord::ROLB, 4},      {TeamPlanRecord::CB1, 4},    {TeamPlanRecord::CB2, 4},
    {TeamPlanRecord::SS, 3},        {TeamPlanRecord::FS, 3},
};

}  // namespace

// Walks every player once and, for each weighted slot of his school's plan that holds his Id, adds
// weight times CurrentOverall to the school's sum and the weight to its total; a player named in
// two slots counts twice.
void CLeagueEngine::ComputeTeamStrength() {
    const League& lg = league_;
    // Only schools below the smallest of these three bounds are computed, so team_plan(school)
    // stays in range.
    const int schools = std::min({lg.num_schools(), kMaxSchools, static_cast<int>(lg.team_plans.size())});
    std::array<int64_t, kMaxSchools> sum{};
    std::array<int64_t, kMaxSchools> total{};
    for (const PlayerRecord& p : lg.players) {
        const int school = p[PlayerRecord::School];
        const int32_t id = p[PlayerRecord::Id];
        // Skipping empty-slot Ids keeps an unfilled plan slot from matching a player.
        if (school < 0 || school >= schools || TeamPlanRecord::IsEmptySlotValue(id)) continue;
        const TeamPlanRecord& plan = lg.team_plan(school);
        for (const WeightedSlot& ws : kStrengthSlots)
            if (plan[ws.slot] == id) {
                sum[static_cast<std::size_t>(school)] +=
                    static_cast<int64_t>(ws.weight) * p[PlayerRecord::CurrentOverall];
                total[static_cast<std::size_t>(school)] += ws.weight;
            }
    }
    // Schools at or past `schools` are left at zero.
    team_strength_.fill(0);
    for (int s = 0; s < schools; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        // A school with no named players gets 1; otherwise the weighted average is clamped to
        // 1..299, and then scaled, so an average of 70 gives 231.
        const int64_t value = total[i] == 0 ? 1 : std::clamp<int64_t>(sum[i] / total[i], 1, 299);
        team_strength_[i] = static_cast<int32_t>(static_cast<double>(value) * 3.3);
    }
}

// The current season's share grows from 1:1 at week 2 up to 11:1 from week 8; at week 5 with
// current 80 and preseason 60 this gives (240 + 60) / 4 = 75.
int CLeagueEngine::WeekBlend(int current, int preseason) const {
    const int week = league_.header[CLeagueHeader::Week];
    const int64_t a = current, b = preseason;
    if (week < 2) return preseason;
    if (week < 4) return static_cast<int>((a + b) / 2);
    if (week < 6) return static_cast<int>((3 * a + b) / 4);
    if (week < 8) return static_cast<int>((6 * a + b) / 7);
    return static_cast<int>((11 * a + b) / 12);
}

}  // namespace elm

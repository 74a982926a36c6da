// The computer's depth chart: every unit is filled from the staff's view of the school's
// healthy active players, starters first, then backups, returners and the short-yardage back,
// and each unit gets a playing-time value from the gap between its starter and his backup.

#include <algorithm>
#include <initializer_list>

#include "engine/league_engine.h"

namespace elm {

namespace {

using Plan = TeamPlanRecord;
constexpr int kMaxCandidates = 200;
constexpr int32_t kEmpty = -1;

enum class Key { Score, R1, R2, R3 };

struct Candidate {
    int32_t id;
    int position;
    bool used;
    int score, r1, r2, r3;
    int key(Key k) const {
        switch (k) {
            case Key::R1:
                return r1;
            case Key::R2:
                return r2;
            case Key::R3:
                return r3;
            default:
                return score;
        }
    }
};

constexpr uint32_t Mask(std::initializer_list<int> positions) {
    uint32_t m = 0;
    for (int p : positions) m |= 1u << p;
    return m;
}

// Attribute numbers (1..41) of the special values; their estimate fields are 20 higher.
constexpr int kAttributeField = 20;
constexpr int kPuntReturning = 23, kKickReturning = 24, kPowerRunning = 13, kThirdDownRunning = 14;
constexpr int kRushingThePasser = 36, kKickoffDistance = 29;

class DepthChartBuilder {
public:
    DepthChartBuilder(std::vector<Candidate> candidates, Plan& plan)
        : c_(std::move(candidates)), plan_(plan) {}

    // The candidate of a wanted position with the highest key; the earlier one on a tie.
    int Best(uint32_t positions, Key key, bool include_used, int exclude = -1) const {
        int best = -1;
        for (std::size_t i = 0; i < c_.size(); ++i) {
            const Candidate& x = c_[i];
            if (!((positions >> x.position) & 1u) || (x.used && !include_used) ||
                static_cast<int>(i) == exclude)
                continue;
            if (best < 0 || x.key(key) > c_[static_cast<std::size_t>(best)].key(key))
                best = static_cast<int>(i);
        }
        return best;
    }

    // Writes the best candidate into the slot; leaves the slot alone when nobody qualifies.
    int Pick(int slot, uint32_t positions, Key key = Key::Score, bool include_used = false,
             int exclude = -1) {
        const int i = Best(positions, key, include_used, exclude);
        if (i >= 0) {
            Candidate& x = c_[static_cast<std::size_t>(i)];
            plan_.raw(slot) = x.id;
            x.used = true;
            picked_score_[static_cast<std::size_t>(slot - Plan::DepthChart)] = x.score;
        }
        return i;
    }
    // A backup pick: nobody qualifying empties the slot.
    void PickOrEmpty(int slot, uint32_t positions) {
        if (Pick(slot, positions) < 0) plan_.raw(slot) = kEmpty;
    }
    void FillIfEmpty(std::initializer_list<std::pair<int, int>> moves) {
        for (const auto& [to, from] : moves)
            if (plan_.raw(to) == kEmpty) plan_.raw(to) = plan_.raw(from);
    }
    // The score of the pick made for a slot in this run; a slot whose pick found nobody
    // (left as it was, emptied, or filled with a copy from another slot) counts 0.
    int ScoreIn(int slot) const { return picked_score_[static_cast<std::size_t>(slot - Plan::DepthChart)]; }

private:
    std::vector<Candidate> c_;
    Plan& plan_;
    std::array<int, Plan::kDepthSlots> picked_score_{};
};

struct TimePair {
    int value, starter, backup;
};
constexpr TimePair kUnitPairs[] = {
    {160, 98, 99},   {162, 104, 105}, {163, 107, 109}, {164, 108, 110}, {165, 112, 117}, {169, 116, 118},
    {166, 113, 119}, {168, 115, 120}, {167, 114, 121}, {173, 132, 137}, {170, 129, 138}, {171, 130, 139},
    {172, 131, 140}, {177, 144, 145}, {174, 141, 146}, {175, 142, 147}, {176, 143, 148}, {178, 149, 151},
    {179, 150, 152}, {180, 154, 156}, {181, 155, 157},
};

}  // namespace

int CLeagueEngine::QuarterbackPlayingTime(int gap) {
    if (gap > 20) return std::min((gap - 21) / 30 + 7, 9);
    return std::max(6 - (21 - gap) / 7, 1);
}

int CLeagueEngine::UnitPlayingTime(int gap) {
    if (gap > 20) return std::min((gap - 24) / 20 + 6, 9);
    return std::max(5 - (24 - gap) / 6, 1);
}

void CLeagueEngine::AutoDepthChart(int school) {
    League& lg = *league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.team_plans.size()) return;
    Plan& plan = lg.team_plans[static_cast<std::size_t>(school)];

    const int factor = lg.header[CLeagueHeader::Week] < 2 ? 50 : plan[Plan::DepthWeighting] + 50;
    std::vector<Candidate> candidates;
    candidates.reserve(kMaxCandidates);
    for (std::size_t i = 0; i < lg.players.size() && candidates.size() < kMaxCandidates; ++i) {
        const PlayerRecord& p = lg.players[i];
        const int index = static_cast<int>(i);
        if (p[PlayerRecord::School] != school || p[PlayerRecord::Status] != Active) continue;
        const int percent = PlayingPercent(index);
        if (percent <= 0) continue;
        const int position = p[PlayerRecord::Position];
        if (position < 1 || position > kPositionCount) continue;
        const int e = EstimatedRating(school, index);
        const int f = EstimatedCurrentAndFuture(school, index);
        const int score = static_cast<int>(0.71 * e + 0.29 * std::max(e, f));
        const int special =
            position == DE ? kRushingThePasser : (position == K ? kKickoffDistance : kPuntReturning);
        const int r1 = EstimatedAttribute(school, index, kAttributeField + special);
        const int r2 = EstimatedAttribute(school, index, kAttributeField + kKickReturning);
        const int r3 = EstimatedAttribute(school, index, kAttributeField + kPowerRunning) +
                       EstimatedAttribute(school, index, kAttributeField + kThirdDownRunning);
        const int m = factor * percent / 100;
        auto scale = [m](int v) { return std::max(m * v / 100, 2); };
        candidates.push_back(
            {p[PlayerRecord::Id], position, false, scale(score), scale(r1), scale(r2), scale(r3)});
    }
    DepthChartBuilder b(std::move(candidates), plan);

    for (int slot : {95, 96, 97}) b.Pick(slot, Mask({QB}));
    for (int slot : {98, 99, 100}) b.Pick(slot, Mask({RB}));
    b.Pick(104, Mask({TE}));
    b.Pick(105, Mask({TE}));
    b.PickOrEmpty(106, Mask({TE}));

    // Fullbacks; a school short of them borrows tight ends and the third running back.
    b.Pick(101, Mask({FB}));
    b.PickOrEmpty(102, Mask({FB}));
    const bool second_fullback = plan.raw(102) != kEmpty;
    b.PickOrEmpty(103, Mask({FB}));
    if (!second_fullback) {
        plan.raw(102) = plan.raw(106);
        plan.raw(103) = plan.raw(105);
    }
    b.FillIfEmpty({{103, 106}, {106, 103}, {102, 100}, {103, 105}, {106, 102}});

    for (int slot : {107, 108, 109}) b.Pick(slot, Mask({WR}));
    if (b.Pick(110, Mask({WR})) < 0) plan.raw(110) = plan.raw(99);
    if (b.Pick(111, Mask({WR})) < 0) plan.raw(111) = plan.raw(100);

    for (int slot : {112, 116, 117}) b.Pick(slot, Mask({T}));
    b.PickOrEmpty(118, Mask({T}));
    for (int slot : {113, 115, 119}) b.Pick(slot, Mask({G}));
    b.PickOrEmpty(120, Mask({G}));
    for (int slot : {114, 121}) b.Pick(slot, Mask({C}));
    b.FillIfEmpty({{118, 120}, {120, 118}, {118, 119}, {120, 117}});

    b.Pick(122, Mask({P}));
    b.Pick(123, Mask({K}));
    b.Pick(124, Mask({K}), Key::R1, true);

    for (int slot : {132, 129, 137}) b.Pick(slot, Mask({DE}));
    b.PickOrEmpty(138, Mask({DE}));
    const int rusher = b.Pick(134, Mask({DE}), Key::R1, true);
    if (rusher >= 0) b.Pick(133, Mask({DE}), Key::R1, true, rusher);
    for (int slot : {130, 131, 139}) b.Pick(slot, Mask({DT}));
    b.PickOrEmpty(140, Mask({DT}));
    const int inside_rusher = b.Pick(135, Mask({DT}), Key::R1, true);
    if (inside_rusher >= 0) b.Pick(136, Mask({DT}), Key::R1, true, inside_rusher);
    b.FillIfEmpty({{138, 140}, {140, 138}, {138, 139}, {140, 137}});

    for (int slot : {144, 141, 145}) b.Pick(slot, Mask({OLB}));
    b.PickOrEmpty(146, Mask({DE}));
    for (int slot : {142, 143, 147}) b.Pick(slot, Mask({ILB}));
    b.PickOrEmpty(148, Mask({ILB}));
    b.FillIfEmpty({{146, 148}, {148, 146}, {146, 147}, {148, 145}});

    for (int slot : {149, 150, 151, 152}) b.Pick(slot, Mask({CB}));
    b.PickOrEmpty(153, Mask({CB}));
    for (int slot : {154, 155, 156}) b.Pick(slot, Mask({S}));
    b.PickOrEmpty(157, Mask({S}));
    b.FillIfEmpty({{153, 157}, {157, 153}, {153, 156}, {157, 152}});

    // Returners come from the skill positions, whether they start elsewhere or not.
    constexpr uint32_t returners = Mask({RB, WR, CB, S});
    const int punt_returner = b.Pick(125, returners, Key::R1, true);
    if (punt_returner >= 0) b.Pick(126, returners, Key::R1, true, punt_returner);
    const int kick_returner = b.Pick(127, returners, Key::R2, true);
    if (kick_returner >= 0) b.Pick(128, returners, Key::R2, true, kick_returner);
    b.Pick(158, Mask({RB, FB}), Key::R3, true);

    plan.raw(159) = QuarterbackPlayingTime(b.ScoreIn(95) - b.ScoreIn(96));
    // Without a second fullback the third fullback pick, less 50, stands in for the backup:
    // the lone fullback plays nearly throughout.
    const int fullback_backup = second_fullback ? b.ScoreIn(102) : b.ScoreIn(103) - 50;
    plan.raw(161) = UnitPlayingTime(b.ScoreIn(101) - fullback_backup);
    for (const TimePair& pair : kUnitPairs)
        plan.raw(pair.value) = UnitPlayingTime(b.ScoreIn(pair.starter) - b.ScoreIn(pair.backup));
}

}  // namespace elm

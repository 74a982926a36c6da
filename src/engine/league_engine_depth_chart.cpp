// The computer's depth chart: every unit is filled from the staff's view of the school's
// healthy active players, starters first, then backups, returners and the short-yardage back,
// and each unit gets a playing-time value from the gap between its starter and his backup.

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "engine/league_engine.h"
#include "engine/position_groups.h"
#include "engine/rated_attribute.h"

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

// The positions whose candidates some pick ranks by a key other than the score: the kickoff
// kicker, the pass rushers, the inside rushers and the punt returners by R1, the kick
// returners by R2, the short-yardage back by R3. A candidate of another position never has
// that key read, so it is not estimated.
constexpr uint32_t kReturners = Mask({RB, WR, CB, S});
constexpr uint32_t kShortYardageBacks = Mask({RB, FB});
constexpr uint32_t kRankedByR1 = Mask({K, DE, DT}) | kReturners;
constexpr uint32_t kRankedByR2 = kReturners;
constexpr uint32_t kRankedByR3 = kShortYardageBacks;
constexpr uint32_t kPositionBits = ((1u << (kPositionCount + 1)) - 1) & ~1u;  // positions 1..kPositionCount

class DepthChartBuilder {
public:
    DepthChartBuilder(std::vector<Candidate> candidates, Plan& plan)
        : c_(std::move(candidates)),
          by_position_(GroupByPosition<int>(
              c_, [](const Candidate& x) { return x.position; },
              [this](const Candidate& x) { return static_cast<int>(&x - c_.data()); })),
          plan_(plan) {}

    // The candidate of a wanted position with the highest key; the earlier one on a tie.
    int Best(uint32_t positions, Key key, bool include_used, int exclude = -1) const {
        int best = -1;
        int best_key = 0;
        // Only the wanted positions' groups, lowest position first.
        for (uint32_t wanted = positions & kPositionBits; wanted != 0; wanted &= wanted - 1) {
            const int position = std::countr_zero(wanted);
            for (const int i : by_position_[static_cast<std::size_t>(position)]) {
                const Candidate& x = c_[static_cast<std::size_t>(i)];
                if ((x.used && !include_used) || i == exclude) continue;
                const int k = x.key(key);
                if (best < 0 || k > best_key || (k == best_key && i < best)) {
                    best = i;
                    best_key = k;
                }
            }
        }
        return best;
    }

    // Writes the best candidate into the slot; leaves the slot alone when nobody qualifies.
    int Pick(Plan::Field slot, uint32_t positions, Key key = Key::Score, bool include_used = false,
             int exclude = -1) {
        const int i = Best(positions, key, include_used, exclude);
        if (i >= 0) {
            Candidate& x = c_[static_cast<std::size_t>(i)];
            plan_[slot] = x.id;
            x.used = true;
            picked_score_[static_cast<std::size_t>(Plan::DepthSlot(slot))] = x.score;
        }
        return i;
    }
    // A backup pick: nobody qualifying empties the slot.
    void PickOrEmpty(Plan::Field slot, uint32_t positions) {
        if (Pick(slot, positions) < 0) plan_[slot] = kEmpty;
    }
    void FillIfEmpty(std::initializer_list<std::pair<Plan::Field, Plan::Field>> moves) {
        for (const auto& [to, from] : moves)
            if (plan_[to] == kEmpty) plan_[to] = plan_[from];
    }
    // The score of the pick made for a slot in this run; a slot whose pick found nobody
    // (left as it was, emptied, or filled with a copy from another slot) counts 0.
    int ScoreIn(Plan::Field slot) const {
        return picked_score_[static_cast<std::size_t>(Plan::DepthSlot(slot))];
    }

private:
    std::vector<Candidate> c_;
    // Indexes into c_ grouped by position, each group in order: a pick looks only at the
    // positions it wants.
    PositionGroups<int> by_position_;
    Plan& plan_;
    std::array<int, Plan::kDepthSlots> picked_score_{};
};

struct TimePair {
    Plan::Field value, starter, backup;
};
constexpr TimePair kUnitPairs[] = {
    {Plan::PlayingTimeRB, Plan::RB1, Plan::RB2},
    {Plan::PlayingTimeTE, Plan::TE1, Plan::TE2},
    {Plan::PlayingTimeWR1, Plan::WR1, Plan::WR1Backup},
    {Plan::PlayingTimeWR2, Plan::WR2, Plan::WR2Backup},
    {Plan::PlayingTimeLT, Plan::LT, Plan::LTBackup},
    {Plan::PlayingTimeRT, Plan::RT, Plan::RTBackup},
    {Plan::PlayingTimeLG, Plan::LG, Plan::LGBackup},
    {Plan::PlayingTimeRG, Plan::RG, Plan::RGBackup},
    {Plan::PlayingTimeOC, Plan::OC, Plan::CBackup},
    {Plan::PlayingTimeRDE, Plan::RDE, Plan::RDEBackup},
    {Plan::PlayingTimeLDE, Plan::LDE, Plan::LDEBackup},
    {Plan::PlayingTimeLDT, Plan::LDT, Plan::LDTBackup},
    {Plan::PlayingTimeRDT, Plan::RDT, Plan::RDTBackup},
    {Plan::PlayingTimeROLB, Plan::ROLB, Plan::ROLBBackup},
    {Plan::PlayingTimeLOLB, Plan::LOLB, Plan::LOLBBackup},
    {Plan::PlayingTimeLILB, Plan::LILB, Plan::LILBBackup},
    {Plan::PlayingTimeRILB, Plan::RILB, Plan::RILBBackup},
    {Plan::PlayingTimeCB1, Plan::CB1, Plan::CB1Backup},
    {Plan::PlayingTimeCB2, Plan::CB2, Plan::CB2Backup},
    {Plan::PlayingTimeSS, Plan::SS, Plan::SSBackup},
    {Plan::PlayingTimeFS, Plan::FS, Plan::FSBackup},
};

// The backs and receivers; true when the school has a second fullback.
bool PickBacksAndReceivers(DepthChartBuilder& b, Plan& plan) {
    for (Plan::Field slot : {Plan::QB1, Plan::QB2, Plan::QB3}) b.Pick(slot, Mask({QB}));
    for (Plan::Field slot : {Plan::RB1, Plan::RB2, Plan::RB3}) b.Pick(slot, Mask({RB}));
    b.Pick(Plan::TE1, Mask({TE}));
    b.Pick(Plan::TE2, Mask({TE}));
    b.PickOrEmpty(Plan::TE3, Mask({TE}));

    // Fullbacks; a school short of them borrows tight ends and the third running back.
    b.Pick(Plan::FB1, Mask({FB}));
    b.PickOrEmpty(Plan::FB2, Mask({FB}));
    const bool second_fullback = plan[Plan::FB2] != kEmpty;
    b.PickOrEmpty(Plan::FB3, Mask({FB}));
    if (!second_fullback) {
        plan[Plan::FB2] = plan[Plan::TE3];
        plan[Plan::FB3] = plan[Plan::TE2];
    }
    b.FillIfEmpty({{Plan::FB3, Plan::TE3},
                   {Plan::TE3, Plan::FB3},
                   {Plan::FB2, Plan::RB3},
                   {Plan::FB3, Plan::TE2},
                   {Plan::TE3, Plan::FB2}});

    for (Plan::Field slot : {Plan::WR1, Plan::WR2, Plan::WR1Backup}) b.Pick(slot, Mask({WR}));
    if (b.Pick(Plan::WR2Backup, Mask({WR})) < 0) plan[Plan::WR2Backup] = plan[Plan::RB2];
    if (b.Pick(Plan::WR5, Mask({WR})) < 0) plan[Plan::WR5] = plan[Plan::RB3];

    return second_fullback;
}

void PickOffensiveLine(DepthChartBuilder& b) {
    for (Plan::Field slot : {Plan::LT, Plan::RT, Plan::LTBackup}) b.Pick(slot, Mask({T}));
    b.PickOrEmpty(Plan::RTBackup, Mask({T}));
    for (Plan::Field slot : {Plan::LG, Plan::RG, Plan::LGBackup}) b.Pick(slot, Mask({G}));
    b.PickOrEmpty(Plan::RGBackup, Mask({G}));
    for (Plan::Field slot : {Plan::OC, Plan::CBackup}) b.Pick(slot, Mask({C}));
    b.FillIfEmpty({{Plan::RTBackup, Plan::RGBackup},
                   {Plan::RGBackup, Plan::RTBackup},
                   {Plan::RTBackup, Plan::LGBackup},
                   {Plan::RGBackup, Plan::LTBackup}});
}

void PickDefence(DepthChartBuilder& b) {
    for (Plan::Field slot : {Plan::RDE, Plan::LDE, Plan::RDEBackup}) b.Pick(slot, Mask({DE}));
    b.PickOrEmpty(Plan::LDEBackup, Mask({DE}));
    const int rusher = b.Pick(Plan::PassRushEnd2, Mask({DE}), Key::R1, true);
    if (rusher >= 0) b.Pick(Plan::PassRushEnd1, Mask({DE}), Key::R1, true, rusher);
    for (Plan::Field slot : {Plan::LDT, Plan::RDT, Plan::LDTBackup}) b.Pick(slot, Mask({DT}));
    b.PickOrEmpty(Plan::RDTBackup, Mask({DT}));
    const int inside_rusher = b.Pick(Plan::DT3, Mask({DT}), Key::R1, true);
    if (inside_rusher >= 0) b.Pick(Plan::DT4, Mask({DT}), Key::R1, true, inside_rusher);
    b.FillIfEmpty({{Plan::LDEBackup, Plan::RDTBackup},
                   {Plan::RDTBackup, Plan::LDEBackup},
                   {Plan::LDEBackup, Plan::LDTBackup},
                   {Plan::RDTBackup, Plan::RDEBackup}});

    for (Plan::Field slot : {Plan::ROLB, Plan::LOLB, Plan::ROLBBackup}) b.Pick(slot, Mask({OLB}));
    b.PickOrEmpty(Plan::LOLBBackup, Mask({DE}));
    for (Plan::Field slot : {Plan::LILB, Plan::RILB, Plan::LILBBackup}) b.Pick(slot, Mask({ILB}));
    b.PickOrEmpty(Plan::RILBBackup, Mask({ILB}));
    b.FillIfEmpty({{Plan::LOLBBackup, Plan::RILBBackup},
                   {Plan::RILBBackup, Plan::LOLBBackup},
                   {Plan::LOLBBackup, Plan::LILBBackup},
                   {Plan::RILBBackup, Plan::ROLBBackup}});

    for (Plan::Field slot : {Plan::CB1, Plan::CB2, Plan::CB1Backup, Plan::CB2Backup})
        b.Pick(slot, Mask({CB}));
    b.PickOrEmpty(Plan::CB5, Mask({CB}));
    for (Plan::Field slot : {Plan::SS, Plan::FS, Plan::SSBackup}) b.Pick(slot, Mask({S}));
    b.PickOrEmpty(Plan::FSBackup, Mask({S}));
    b.FillIfEmpty({{Plan::CB5, Plan::FSBackup},
                   {Plan::FSBackup, Plan::CB5},
                   {Plan::CB5, Plan::SSBackup},
                   {Plan::FSBackup, Plan::CB2Backup}});
}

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
    League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.team_plans.size()) return;
    Plan& plan = lg.team_plan(school);

    const int factor = lg.header[CLeagueHeader::Week] < 2 ? 50 : plan[Plan::DepthWeighting] + 50;
    const RosterJudge judge(*this, school, school);
    std::vector<Candidate> candidates;
    candidates.reserve(kMaxCandidates);
    for (const int32_t index : lg.RosterOf(school)) {
        if (candidates.size() >= kMaxCandidates) break;
        const PlayerRecord& p = lg.player(index);
        if (p[PlayerRecord::Status] != Active) continue;
        const int percent = PlayingPercent(index);
        if (percent <= 0) continue;
        const int position = p[PlayerRecord::Position];
        if (position < 1 || position > kPositionCount) continue;
        const auto [e, f] = judge.RatingAndCurrentAndFuture(p);
        const int score = static_cast<int>(0.71 * e + 0.29 * std::max(e, f));
        const int m = factor * percent / 100;
        auto scale = [m](int v) { return std::max(m * v / 100, 2); };
        auto ranked_by = [position](uint32_t positions) { return ((positions >> position) & 1u) != 0; };
        Candidate c{p[PlayerRecord::Id], position, false, scale(score), 0, 0, 0};
        if (ranked_by(kRankedByR1)) {
            const int special =
                position == DE ? RushingThePasser : (position == K ? KickoffDistance : PuntReturning);
            c.r1 = scale(judge.Attribute(p, AttributeField(special)));
        }
        if (ranked_by(kRankedByR2)) c.r2 = scale(judge.Attribute(p, AttributeField(KickReturning)));
        if (ranked_by(kRankedByR3))
            c.r3 = scale(judge.Attribute(p, AttributeField(PowerRunning)) +
                         judge.Attribute(p, AttributeField(ThirdDownRunning)));
        candidates.push_back(c);
    }
    DepthChartBuilder b(std::move(candidates), plan);

    const bool second_fullback = PickBacksAndReceivers(b, plan);
    PickOffensiveLine(b);
    b.Pick(Plan::Punter, Mask({P}));
    b.Pick(Plan::Kicker, Mask({K}));
    b.Pick(Plan::KickoffKicker, Mask({K}), Key::R1, true);

    PickDefence(b);
    // Returners come from the skill positions, whether they start elsewhere or not.
    const int punt_returner = b.Pick(Plan::PuntReturner1, kReturners, Key::R1, true);
    if (punt_returner >= 0) b.Pick(Plan::PuntReturner2, kReturners, Key::R1, true, punt_returner);
    const int kick_returner = b.Pick(Plan::KickReturner1, kReturners, Key::R2, true);
    if (kick_returner >= 0) b.Pick(Plan::KickReturner2, kReturners, Key::R2, true, kick_returner);
    b.Pick(Plan::ShortYardageBack, kShortYardageBacks, Key::R3, true);

    plan[Plan::PlayingTimeQB] = QuarterbackPlayingTime(b.ScoreIn(Plan::QB1) - b.ScoreIn(Plan::QB2));
    // Without a second fullback the third fullback pick, less 50, stands in for the backup:
    // the lone fullback plays nearly throughout.
    const int fullback_backup = second_fullback ? b.ScoreIn(Plan::FB2) : b.ScoreIn(Plan::FB3) - 50;
    plan[Plan::PlayingTimeFB] = UnitPlayingTime(b.ScoreIn(Plan::FB1) - fullback_backup);
    for (const TimePair& pair : kUnitPairs)
        plan[pair.value] = UnitPlayingTime(b.ScoreIn(pair.starter) - b.ScoreIn(pair.backup));
}

}  // namespace elm

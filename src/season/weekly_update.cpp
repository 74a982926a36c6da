#include "season/weekly_update.h"

#include <algorithm>
#include <vector>

#include "records/week_records.h"
#include "season/week_injuries.h"
#include "season/week_simulator.h"

namespace elm {

namespace {

using PR = PlayerRecord;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr int kMinInjuryWeeksBenched = 3;
constexpr int kScoreSpread = 29;

struct Candidate {
    int player = 0;
    int score = 0;
};
using PositionLists = std::array<std::vector<Candidate>, kPositionCount + 1>;

// Takes the quota's best scores above 0 from one list; on equal scores the earlier entry
// (the lower table index) wins.
void FlagBest(League& league, std::vector<Candidate>& list, int quota) {
    for (int turn = 0; turn < quota; ++turn) {
        Candidate* best = nullptr;
        for (Candidate& c : list)
            if (c.score > 0 && (best == nullptr || c.score > best->score)) best = &c;
        if (best == nullptr) return;
        league.players[At(best->player)][PR::ExpectedToPlay] = 1;
        best->score = 0;  // taken
    }
}

}  // namespace

std::array<int, kPositionCount + 1> PlayingTimeQuota(int defensive_front) {
    const bool two_tackles = defensive_front == Defense50 || defensive_front == Defense34;
    return {0, 2, 2, 2, 2, 4, 2, 3, 3, 1, 1, 3, two_tackles ? 2 : 3, two_tackles ? 3 : 2, 3, 3, 3};
}

void SetPlayingTimeFlags(League& league) {
    const int n = league.num_schools();
    // The candidates of every school at once, in table order: one pass over the players.
    std::vector<PositionLists> lists(At(std::max(n, 0)));
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        p[PR::ExpectedToPlay] = 0;
        const int school = p[PR::School];
        const int position = p[PR::Position];
        if (school < 0 || school >= n || position < 1 || position > kPositionCount) continue;
        if (p[PR::InjuryWeeks] >= kMinInjuryWeeksBenched) continue;
        const int index = static_cast<int>(i);
        lists[At(school)][At(position)].push_back({index, p[PR::CurrentOverall] + index % kScoreSpread});
    }
    for (int s = 0; s < n; ++s) {
        const int front = At(s) < league.team_plans.size()
                              ? league.team_plans[At(s)][TeamPlanRecord::PrimaryDefense]
                              : Defense50;
        const auto quota = PlayingTimeQuota(front);
        for (int position = 1; position <= kPositionCount; ++position)
            FlagBest(league, lists[At(s)][At(position)], quota[At(position)]);
    }
}

void RunWeeklyUpdate(League& league, CLeagueEngine& engine) {
    engine.ApplyTeammateMailEffects();
    engine.RankSchools();
    engine.ResolveRecruitingWeek();
    SetPlayingTimeFlags(league);
    // The career, season and (in week 21) team-season record tables.
    OfferWeekRecords(league, engine);
}

void WeekSimulator::WeeklyUpdate() {
    RunWeeklyUpdate(league_, engine_);
    if (IsGradingWeek(league_.header[CLeagueHeader::Week])) UpdateAcademics();
}

}  // namespace elm

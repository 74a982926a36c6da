#include "season/weekly_update.h"

#include <algorithm>
#include <vector>

#include "platform/index.h"
#include "platform/test_fault.h"
#include "records/week_records.h"
#include "season/week_academics.h"
#include "season/week_simulator.h"

namespace elm {

namespace {

using PR = PlayerRecord;

constexpr int kMinInjuryWeeksBenched = 3;
constexpr int kScoreSpread = 29;

// The quotas of the two kinds of front; no position plays more than kMostExpected.
constexpr std::array<int, kPositionCount + 1> QuotaOf(bool two_tackles) {
    return {0, 2, 2, 2, 2, 4, 2, 3, 3, 1, 1, 3, two_tackles ? 2 : 3, two_tackles ? 3 : 2, 3, 3, 3};
}
constexpr int kMostExpected = 4;
constexpr bool QuotasFit(bool two_tackles) {
    for (const int q : QuotaOf(two_tackles))
        if (q < 0 || q > kMostExpected) return false;
    return true;
}
static_assert(QuotasFit(true) && QuotasFit(false));

struct Candidate {
    int player = 0;
    int score = 0;
};

// The best candidates of one school and position so far, best first, at most its quota: a
// candidate goes in ahead of the first kept one he beats, so on equal scores the one met
// earlier in table order stays ahead, and the last kept one drops out when the quota is full.
struct BestCandidates {
    std::array<Candidate, kMostExpected> kept;
    int count = 0;
    int quota = 0;
    void Offer(const Candidate& c) {
        int at = count;
        while (at > 0 && kept[At(at - 1)].score < c.score) --at;
        if (at >= quota) return;
        for (int k = std::min(count, quota - 1); k > at; --k) kept[At(k)] = kept[At(k - 1)];
        kept[At(at)] = c;
        count = std::min(count + 1, quota);
    }
};

}  // namespace

std::array<int, kPositionCount + 1> PlayingTimeQuota(int defensive_front) {
    return QuotaOf(defensive_front == Defense50 || defensive_front == Defense34);
}

void SetPlayingTimeFlags(League& league) {
    const int n = std::max(league.num_schools(), 0);
    // One pass over the players in table order keeps each school's and position's best;
    // a score of 0 or less is never flagged, so it is not kept.
    std::vector<std::array<BestCandidates, kPositionCount + 1>> best(At(n));
    for (int s = 0; s < n; ++s) {
        const int front = At(s) < league.team_plans.size()
                              ? league.team_plan(s)[TeamPlanRecord::PrimaryDefense]
                              : Defense50;
        const auto quota = PlayingTimeQuota(front);
        for (int position = 1; position <= kPositionCount; ++position)
            best[At(s)][At(position)].quota = quota[At(position)];
    }
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        p[PR::ExpectedToPlay] = 0;
        const int school = p[PR::School];
        const int position = p[PR::Position];
        if (school < 0 || school >= n || position < 1 || position > kPositionCount) continue;
        if (p[PR::InjuryWeeks] >= kMinInjuryWeeksBenched) continue;
        const int index = static_cast<int>(i);
        const int score = p[PR::CurrentOverall] + index % kScoreSpread;
        if (score > 0) best[At(school)][At(position)].Offer({index, score});
    }
    for (const auto& school : best)
        for (const BestCandidates& position : school)
            for (int k = 0; k < position.count; ++k)
                league.player(position.kept[At(k)].player)[PR::ExpectedToPlay] = 1;
}

void RunWeeklyUpdate(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    CheckTestFault("weekly-update");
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

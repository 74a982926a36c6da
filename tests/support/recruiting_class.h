#pragma once
// Readies a fixture league's recruits for a recruiting season, the way the class generator
// and the pre-season leave them: values, ranks, playing-time inputs, fresh standings, the
// schools' weekly budgets and presence, every recruit's interest and preferences.

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/league_engine.h"
#include "season/week_rules.h"

namespace elm::test {

// The week's recruiting pass gives every school a fresh set of contacts; the recruiting tests
// start from the same budgets.
inline void ResetRecruitingBudgets(League& lg) {
    for (SchoolRecord& s : lg.schools) ResetWeeklyRecruiting(s);
}

inline void PrepareRecruitingClass(CLeagueEngine& engine, League& lg, uint32_t seed = 11) {
    LcgRandom rng(seed);
    auto draw = [&](int lo, int hi) { return lo + rng.Rand() % (hi - lo + 1); };
    const int n = static_cast<int>(lg.recruits.size());
    for (RecruitRecord& r : lg.recruits) {
        r[RecruitRecord::ValueBase] =
            std::clamp(CLeagueEngine::OverallRatingOfRecruit(r) + draw(-40, 40), 0, 300);
        r[RecruitRecord::PlayingTimeInput] = draw(0, 200);
        r[RecruitRecord::CoordinatorSway] = draw(0, 100);
        r[RecruitRecord::Commitment] = 0;
        for (int s = 0; s < RecruitRecord::kMaxSchools; ++s) r.standing(s) = 0, r.preference(s) = 0;
    }
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return lg.recruits[static_cast<std::size_t>(a)][RecruitRecord::ValueBase] >
               lg.recruits[static_cast<std::size_t>(b)][RecruitRecord::ValueBase];
    });
    std::array<int, kPositionCount + 1> position_count{};
    for (int i = 0; i < n; ++i) {
        RecruitRecord& r = lg.recruits[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        r[RecruitRecord::NationalRank] = i + 1;
        r[RecruitRecord::PositionRank] =
            ++position_count[static_cast<std::size_t>(r[RecruitRecord::Position])];
    }
    // The fresh budgets clear the week's presence, which is drawn after them.
    ResetRecruitingBudgets(lg);
    LcgRandom presence(seed + 1);
    for (SchoolRecord& s : lg.schools) {
        for (int st = 1; st <= kStates; ++st)
            s.state_presence(st) = presence.Rand() % 5 == 0 ? 1 + presence.Rand() % 2 : 0;
    }
    for (SchoolRecord& s : lg.schools) s[SchoolRecord::ScholarshipsLeft] = 20;
    engine.RankSchools();
    CLeagueEngine::RecruitingPass pass(engine);
    for (int i = 0; i < n; ++i) {
        engine.RecruitSchoolInterest(i);
        engine.RankSchoolsForRecruit(i);
    }
}

}  // namespace elm::test

/*
 * Scores every school's signed recruiting class and lists the strongest high schools, reading the
 * league without changing it. RankRecruitingClasses first builds, per school, the smallest
 * position rank it has signed at each position. It then adds up nine picks from that table and
 * orders school indices by ascending score. TopHighSchools sorts high-school indices by descending
 * strength, keeps at most 100 and fills each row's text from the caller's name callbacks, any of
 * which may be empty.
 */
#include "recruiting/recruiting_rankings.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace elm {

namespace {

constexpr int kPicks = 9;
constexpr int kMissingPick = 200;
constexpr int kCountedPositionRanks = 100;
constexpr int kTopHighSchools = 100;

}  // namespace

ClassRanking RankRecruitingClasses(const League& league) {
    // A negative school count clamps to zero, which gives empty results.
    const int n = std::clamp(league.num_schools(), 0, kMaxSchools);
    std::vector<std::array<int, kPositionCount + 1>> best(static_cast<std::size_t>(n));
    // -1 marks a position with no counted signing. Index 0 stays unused because positions run from
    // 1.
    for (auto& row : best) row.fill(-1);
    for (const RecruitRecord& r : league.recruits) {
        const int position = r[RecruitRecord::Position];
        const int rank = r[RecruitRecord::PositionRank];
        // Out-of-range positions and ranks are skipped, so a recruit ranked 101st at his position
        // adds nothing.
        if (position < 1 || position > kPositionCount || rank < 1 || rank > kCountedPositionRanks) continue;
        for (int s = 0; s < n; ++s) {
            // Every school is checked, so a recruit counts for each school where he stands as
            // committed.
            if (r.standing(s) != RecruitStanding::kCommitted) continue;
            int& b = best[static_cast<std::size_t>(s)][static_cast<std::size_t>(position)];
            // Keeps the smallest rank, so ranks 7 then 3 at one position leave 3.
            if (b < 0 || rank < b) b = rank;
        }
    }

    ClassRanking out;
    out.score.assign(static_cast<std::size_t>(n), 0);
    for (int s = 0; s < n; ++s) {
        const auto& ranks = best[static_cast<std::size_t>(s)];
        std::array<bool, kPositionCount + 1> taken{};
        int score = 0;
        // Each pick takes the largest remaining rank: the newspaper's formula, kept as it is
        // printed, so a deeper class of leaders can score worse than a shallower one.
        for (int pick = 0; pick < kPicks; ++pick) {
            int chosen = -1;
            for (int p = 1; p <= kPositionCount; ++p) {
                if (p == P || taken[static_cast<std::size_t>(p)] || ranks[static_cast<std::size_t>(p)] < 0)
                    continue;
                if (chosen < 0 ||
                    ranks[static_cast<std::size_t>(p)] > ranks[static_cast<std::size_t>(chosen)])
                    chosen = p;
            }
            // Once no usable position is left, each remaining pick costs 200. With ranks 5 and 12
            // only, the picks are 12 and 5, then seven misses: 12 + 5 + 1400 = 1417.
            if (chosen < 0) {
                score += kMissingPick;
                continue;
            }
            taken[static_cast<std::size_t>(chosen)] = true;
            score += ranks[static_cast<std::size_t>(chosen)];
        }
        out.score[static_cast<std::size_t>(s)] = score;
    }
    out.order.resize(static_cast<std::size_t>(n));
    std::iota(out.order.begin(), out.order.end(), 0);
    // The sort is stable, so schools with equal scores stay in index order.
    std::stable_sort(out.order.begin(), out.order.end(), [&](int a, int b) {
        return out.score[static_cast<std::size_t>(a)] < out.score[static_cast<std::size_t>(b)];
    });
    return out;
}

// Worked examples: rank 10 gives 85, rank 11 gives 86 and rank 26 gives 98. Zero or a negative
// rank also gives 85.
int ClassRankingIcon(int rank) { return rank <= 10 ? 85 : (rank <= 25 ? 86 : 98); }

std::vector<TopHighSchoolRow> TopHighSchools(const League& league, const HighSchoolNames& names) {
    const int count = static_cast<int>(league.high_schools.size());
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return league.high_school(a)[HighSchoolRecord::Strength] >
               league.high_school(b)[HighSchoolRecord::Strength];
    });
    // A table of fewer than 100 high schools ends the list: the rows past its end would
    // name high schools that do not exist.
    order.resize(static_cast<std::size_t>(std::min(count, kTopHighSchools)));
    std::vector<TopHighSchoolRow> rows;
    rows.reserve(order.size());
    for (std::size_t t = 0; t < order.size(); ++t) {
        const int h = order[t];
        // The stored state is 0-based, while state_name takes numbers from 1.
        const int state = league.high_school(h)[HighSchoolRecord::State] + 1;
        TopHighSchoolRow row;
        row.high_school = h;
        row.rank = static_cast<int>(t) + 1;
        // Name callbacks take 1-based indices. A missing callback yields an empty string, so with
        // no callbacks home_city still reads ", ".
        row.name = names.name ? names.name(h + 1) : std::string();
        row.home_city = (names.home_town ? names.home_town(h + 1) : std::string()) + ", " +
                        (names.state_name ? names.state_name(state) : std::string());
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace elm

// The builders behind the school and history screens over a full-size league with twenty
// seasons of history: each runs when its screen opens or its choice changes.

#include <benchmark/benchmark.h>

#include "career/academic_reputations.h"
#include "career/revenue_report.h"
#include "records/past_rankings.h"
#include "records/season_history.h"
#include "records/team_history.h"
#include "support/fixture_league.h"

namespace {

// The number of seasons the history world fills before any benchmark runs.
constexpr int kSeasons = 20;

// A full league whose history holds twenty evaluated seasons, each with every post-season slot
// played, and revenue in every block.
struct HistoryWorld {
    elm::League league = elm::test::BuildFixtureLeague(elm::test::BigLeague());
    std::vector<std::string> names;
    std::vector<std::string> bowls;
    std::vector<std::string> subjects;
    // Each year writes through season_history[0] and then calls OpenNewSeason, for kSeasons passes
    // in all.
    HistoryWorld() {
        elm::StartSeasonHistory(league);
        const int n = league.num_schools();
        for (int y = 0; y < kSeasons; ++y) {
            elm::SeasonHistory h(league.season_history[0]);
            for (int s = 0; s < n; ++s) {
                // The rank is (s * 7 + y) % n + 1, so it lies in 1..n. For example, with n = 125,
                // school 3 in year 2 gets (21 + 2) % 125 + 1 = 24.
                h.SetSchool(elm::SchoolBlock::PerformanceRank, s, (s * 7 + y) % n + 1);
                // Attendance lies in 300..999. For example, school 2 in year 0 gets 300 + 26 % 700
                // = 326.
                h.SetSchool(elm::SchoolBlock::Attendance, s, 300 + (s * 13 + y) % 700);
            }
            for (int j = 0; j < elm::SeasonHistoryRecord::kPostSeasonSlots; ++j)
                h.SetPostSeason(j, {(j * 5 + y) % n, (j * 11 + y + 1) % n, 21 + j % 7, 17 + y % 9});
            elm::OpenNewSeason(league);
        }
        using H = elm::CLeagueHeader;
        for (int s = 0; s < n; ++s) {
            // In all four revenue blocks, the current value is 100 + s and the previous one is 90
            // + s, so every school shows a rise of 10.
            for (const auto block : {H::TvRevenue, H::StadiumRevenue, H::SuiteRevenue, H::AlumniDonations}) {
                league.header.revenue_current(block, s) = 100 + s;
                league.header.revenue_previous(block, s) = 90 + s;
            }
            names.push_back("School " + std::to_string(s));
        }
        for (int b = 0; b < 30; ++b) bowls.push_back("Bowl " + std::to_string(b));
        for (int k = 0; k < elm::AcademicReputations::kSubjects; ++k)
            subjects.push_back("Subject " + std::to_string(k));
    }
};

// The world is built on the first call and shared by every benchmark in this file, so its
// twenty-season setup is paid once and stays out of every timing.
HistoryWorld& World() {
    static HistoryWorld world;
    return world;
}

void BM_RevenueSummary(benchmark::State& state) {
    HistoryWorld& w = World();
    for (auto _ : state) {
        auto rows = elm::RevenueReport::SummaryRows(w.league, w.names);
        // Sorting on column 2 is timed together with building the summary rows.
        elm::RevenueReport::SortSummary(rows, 2);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RevenueSummary)->Unit(benchmark::kMicrosecond);

// The screen's rank table, then the list of every subject in turn.
void BM_AcademicEverySubject(benchmark::State& state) {
    HistoryWorld& w = World();
    for (auto _ : state) {
        // The object is rebuilt on each iteration, so its construction is timed with the rows of
        // every index.
        elm::AcademicReputations rules(w.league, w.names, w.subjects);
        // k runs over all kSubjectIndexes values, and each choice is followed by a full rebuild of
        // the rows.
        for (int k = 0; k < elm::AcademicReputations::kSubjectIndexes; ++k) {
            rules.ChooseSubject(k);
            auto rows = rules.Rows();
            benchmark::DoNotOptimize(rows.data());
        }
    }
}
BENCHMARK(BM_AcademicEverySubject)->Unit(benchmark::kMicrosecond);

void BM_PastRankingsOneMeasure(benchmark::State& state) {
    HistoryWorld& w = World();
    for (auto _ : state) {
        // The arguments 7 and 1 stay the same on every iteration, so each pass builds the same
        // list.
        auto rows = elm::PastRankings::Rows(w.league, w.names, 7, 1);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_PastRankingsOneMeasure)->Unit(benchmark::kMicrosecond);

void BM_TeamHistory(benchmark::State& state) {
    HistoryWorld& w = World();
    for (auto _ : state) {
        auto rows = elm::TeamHistory::Rows(w.league, w.names);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_TeamHistory)->Unit(benchmark::kMicrosecond);

void BM_BowlHistory(benchmark::State& state) {
    HistoryWorld& w = World();
    for (auto _ : state) {
        // The history is constructed inside the loop, so its setup is part of each timed pass.
        const elm::BowlHistory history(w.league, w.names, w.bowls, 3);
        auto rows = history.Rows();
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BowlHistory)->Unit(benchmark::kMicrosecond);

}  // namespace

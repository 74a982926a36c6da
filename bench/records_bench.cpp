// The record book's weekly update over a full-size league, and the opening of a new season in
// the history.

#include <benchmark/benchmark.h>

#include "records/season_history.h"
#include "records/week_records.h"
#include "support/fixture_league.h"

namespace {

using elm::PlayerSeasonRecord;

// The final week is the heaviest: every player's career and season, the ratings and the team
// seasons are offered.
void BM_WeekRecordOffers(benchmark::State& state) {
    static elm::test::FixtureWorld world(elm::test::BigLeague());
    elm::League& league = world.league;
    league.header[elm::CLeagueHeader::Week] = 21;
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        league.players[i].season(PlayerSeasonRecord::Tackles) += static_cast<int>(i % 90);
        league.players[i].season(PlayerSeasonRecord::RushYards) += static_cast<int>(i % 700);
    }
    for (auto _ : state) {
        elm::OfferWeekRecords(league, world.engine);
        benchmark::DoNotOptimize(league.record_book.career.data());
    }
    state.counters["players"] = static_cast<double>(league.players.size());
}
BENCHMARK(BM_WeekRecordOffers)->Unit(benchmark::kMillisecond);

// A game twenty seasons old opens its twenty-first.
void BM_OpenNewSeason(benchmark::State& state) {
    elm::League league;
    elm::StartSeasonHistory(league);
    for (int s = 0; s < 20; ++s) elm::OpenNewSeason(league);
    for (auto _ : state) {
        elm::OpenNewSeason(league);
        benchmark::DoNotOptimize(league.season_history.data());
        state.PauseTiming();
        league.season_history.pop_back();
        league.awards_history.pop_back();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenNewSeason)->Unit(benchmark::kMicrosecond);

}  // namespace

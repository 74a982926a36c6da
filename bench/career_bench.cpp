// The career steps of the year's turn over a full-size league: 125 schools, about 10,000
// players, three finished seasons of history with ranks spread over the table.

#include <benchmark/benchmark.h>

#include "career/career_rules.h"
#include "engine/league_engine.h"
#include "files/new_league_names.h"
#include "season/coach_carousel.h"
#include "support/fixture_league.h"

namespace {

using elm::League;

// A league at the opening of coach hiring: history ranks drawn per school and season, some
// players wanting to leave, job offers made and the first carousel pass run.
struct CareerBenchWorld {
    CareerBenchWorld() : world(elm::test::BigLeague()) {
        League& lg = world.league;
        elm::LcgRandom draws(5);
        const auto rank = [&] { return 1 + draws.Rand() % lg.num_schools(); };
        lg.season_history.assign(4, {});
        for (auto& e : lg.season_history)
            for (int s = 0; s < lg.num_schools(); ++s) {
                using H = elm::SeasonHistoryRecord;
                e.raw(H::AcademicRank + s) = rank();
                e.raw(H::PerformanceRank + s) = rank();
                e.raw(H::TvRank + s) = rank();
                e.raw(H::RecruitingRank + s) = rank();
                e.raw(H::HeadCoach + s) = s;
            }
        for (auto& p : lg.players) p[elm::PlayerRecord::PlayingTimeDiscontent] = draws.Rand() % 10;
        for (auto& c : lg.head_coaches) c[elm::HeadCoachRecord::ChangedJob] = 0;
        lg.header[elm::CLeagueHeader::Stage] = elm::CoachHiring;
        lg.header[elm::CLeagueHeader::PriceLevel] = 20;
        lg.header[elm::CLeagueHeader::Difficulty] = 2;
        elm::MakeJobOffers(lg, world.engine);
        elm::StartCoachCarousel(lg, world.engine);
    }
    elm::test::FixtureWorld world;
};

CareerBenchWorld& Bench() {
    static CareerBenchWorld bench;
    return bench;
}

void BM_MakeJobOffers(benchmark::State& state) {
    auto& w = Bench().world;
    League lg = w.league;
    w.engine.Bind(&lg);
    for (auto _ : state) {
        elm::MakeJobOffers(lg, w.engine);
        benchmark::DoNotOptimize(lg.job_offers.cells.data());
    }
    w.engine.Bind(&w.league);
}
BENCHMARK(BM_MakeJobOffers)->Unit(benchmark::kMillisecond);

// Begin Staff Hiring's work and Begin Scheduling's hiring, each time on a fresh copy.
void BM_CarouselHiringAndTransfers(benchmark::State& state) {
    auto& w = Bench().world;
    League lg;
    for (auto _ : state) {
        state.PauseTiming();
        lg = w.league;  // the old copy goes while the clock is stopped
        w.engine.Bind(&lg);
        state.ResumeTiming();
        elm::FinishCoachCarousel(lg, w.engine);
        elm::HireComputerStaff(lg, w.engine, true);
        elm::ProcessPlayerTransfers(lg, w.engine);
        benchmark::DoNotOptimize(lg.staff_slots.data());
        state.PauseTiming();
        w.engine.Bind(&w.league);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarouselHiringAndTransfers)->Unit(benchmark::kMillisecond);

void BM_AgeAndRetireStaff(benchmark::State& state) {
    auto& w = Bench().world;
    elm::CountingNameSource names;
    League lg;
    for (auto _ : state) {
        state.PauseTiming();
        lg = w.league;
        w.engine.Bind(&lg);
        state.ResumeTiming();
        elm::AgeAndRetireStaff(lg, w.engine, names);
        benchmark::DoNotOptimize(lg.scouts.data());
        state.PauseTiming();
        w.engine.Bind(&w.league);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AgeAndRetireStaff)->Unit(benchmark::kMillisecond);

}  // namespace

// The career steps of the year's turn over a full-size league: 125 schools, about 10,000
// players, three finished seasons of history with ranks spread over the table.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "career/career_rules.h"
#include "career/coach_carousel.h"
#include "career/school_orders.h"
#include "engine/league_engine.h"
#include "engine/new_league_names.h"
#include "support/fixture_league.h"

namespace {

using elm::League;

// A league at the opening of coach hiring: history ranks drawn per school and season, some
// players wanting to leave, job offers made and the first carousel pass run.
struct CareerBenchWorld {
    CareerBenchWorld() : world(elm::test::BigLeague()) {
        League& lg = world.league;
        elm::LcgRandom draws(5);
        // Each school finishes near where its prestige puts it, some well above or below.
        const std::vector<int> place = elm::PlacesIn(elm::PrestigeOrder(lg));
        const auto rank = [&](int s) {
            const int spread = 1 + draws.Rand() % 61;
            return std::clamp(place[static_cast<std::size_t>(s)] + spread - 30, 1, lg.num_schools());
        };
        lg.season_history.assign(4, {});
        for (auto& e : lg.season_history)
            for (int s = 0; s < lg.num_schools(); ++s) {
                using H = elm::SeasonHistoryRecord;
                e.school_value(H::AcademicRank, s) = rank(s);
                e.school_value(H::PerformanceRank, s) = rank(s);
                e.school_value(H::TvRank, s) = rank(s);
                e.school_value(H::RecruitingRank, s) = rank(s);
                e.school_value(H::HeadCoach, s) = s;
            }
        for (auto& school : lg.schools) {
            school[elm::SchoolRecord::StudentGoodwill] = draws.Rand() % 101;
            school[elm::SchoolRecord::CommunityLoyalty] = draws.Rand() % 101;
        }
        lg.header[elm::CLeagueHeader::Year] = 2007;
        for (auto& p : lg.players) p[elm::PlayerRecord::PlayingTimeDiscontent] = draws.Rand() % 10;
        for (auto& c : lg.head_coaches) c[elm::HeadCoachRecord::Employed] = 0;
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
    elm::CLeagueEngine engine(lg, w.engine.rng());
    for (auto _ : state) {
        elm::MakeJobOffers(lg, engine);
        benchmark::DoNotOptimize(lg.job_offers.cells.data());
    }
    state.counters["offers"] =
        static_cast<double>(std::count(lg.job_offers.cells.begin(), lg.job_offers.cells.end(), 1));
}
BENCHMARK(BM_MakeJobOffers)->Unit(benchmark::kMillisecond);

// Begin Staff Hiring's work and Begin Scheduling's hiring, each time on a fresh copy.
void BM_CarouselHiringAndTransfers(benchmark::State& state) {
    auto& w = Bench().world;
    League lg;
    elm::CLeagueEngine engine(lg, w.engine.rng());
    for (auto _ : state) {
        state.PauseTiming();
        lg = w.league;  // the old copy goes while the clock is stopped
        state.ResumeTiming();
        elm::FinishCoachCarousel(lg, engine);
        elm::HireComputerStaff(lg, engine, true);
        elm::ProcessPlayerTransfers(lg, engine);
        benchmark::DoNotOptimize(lg.staff_slots.data());
        state.PauseTiming();
        state.counters["mail"] = lg.header[elm::CLeagueHeader::MailCount];
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarouselHiringAndTransfers)->Unit(benchmark::kMillisecond);

void BM_AgeAndRetireStaff(benchmark::State& state) {
    auto& w = Bench().world;
    elm::CountingNameSource names;
    League lg;
    elm::CLeagueEngine engine(lg, w.engine.rng());
    for (auto _ : state) {
        state.PauseTiming();
        lg = w.league;
        state.ResumeTiming();
        elm::AgeAndRetireStaff(lg, engine, names);
        benchmark::DoNotOptimize(lg.scouts.data());
        state.PauseTiming();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AgeAndRetireStaff)->Unit(benchmark::kMillisecond);

}  // namespace

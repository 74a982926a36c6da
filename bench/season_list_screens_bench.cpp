// The season's list screens on a full-size league in mid-season: what Standings and Power
// Ratings and Polls do when opened (the engine's standings and power ratings included), a mode
// switch with its sort, and the schedule viewer filling one school's list.

#include <benchmark/benchmark.h>

#include "season/power_ratings_view.h"
#include "season/schedule_view.h"
#include "season/standings_view.h"
#include "support/fixture_league.h"

namespace {

using namespace elm;
using SE = ScheduleEntry;

// The fixture's round robin with its first eight weeks played.
struct MidSeason {
    // The engine inside this fixture world is the one the standings and power ratings benchmarks
    // recompute on.
    test::FixtureWorld world{test::BigLeague(3)};
    std::vector<std::string> names;
    ConferenceNames conferences;
    MidSeason() {
        League& lg = world.league;
        // Week 9 puts the league just past the eight weeks whose results are filled in below.
        lg.header[CLeagueHeader::Week] = 9;
        // A fixed seed gives every run the same scores, so timings compare across runs.
        LcgRandom rng(11);
        for (int s = 0; s < lg.num_schools(); ++s) {
            names.push_back("School " + std::to_string(s));
            for (int w = 1; w <= 8; ++w) {
                ScheduleEntry& e = lg.schedule_entry(s, w);
                // Opponent is stored one-based, so subtracting 1 gives the school index.
                const int o = e[SE::Opponent] - 1;
                // Open weeks, out-of-range opponents and o < s are skipped. Each game is then
                // written once, from the lower-indexed school, which also fills its opponent's
                // entry.
                if (e[SE::Site] >= kOpenWeek || o < s || o >= lg.num_schools()) continue;
                ScheduleEntry& other = lg.schedule_entry(o, w);
                // Both scores lie in 0..49.
                const int a = rng.Rand() % 50, b = rng.Rand() % 50;
                // The opponent's entry gets the same scores swapped. For example, a = 30 and b =
                // 14 give this school 30-14 and kWin, and the opponent 14-30 and kLoss; equal
                // scores give kTie to both.
                e[SE::PointsFor] = other[SE::PointsAgainst] = a;
                e[SE::PointsAgainst] = other[SE::PointsFor] = b;
                e[SE::Result] = a > b ? SE::kWin : (a < b ? SE::kLoss : SE::kTie);
                other[SE::Result] = a > b ? SE::kLoss : (a < b ? SE::kWin : SE::kTie);
                e[SE::GameScore] = other[SE::GameScore] = 1;
                // The value lies in 300..899 and is the same on both entries.
                e[SE::ResultValue] = other[SE::ResultValue] = 300 + rng.Rand() % 600;
                // The value is 1000 times a draw in 0..3, plus 60..99. For example, draws of 2 and
                // 15 give 2075.
                e[SE::Weather] = other[SE::Weather] = 1000 * (rng.Rand() % 4) + 60 + rng.Rand() % 40;
            }
        }
        for (int c = 0; c < kConferences; ++c) {
            int members = 0;
            // Conference fields are one-based, so conference c counts the schools whose field
            // equals c + 1.
            for (const auto& school : lg.schools) members += school[SchoolRecord::Conference] == c + 1;
            lg.conferences[static_cast<std::size_t>(c)][ConferenceRecord::Members] = members;
            conferences.names.push_back("Conference " + std::to_string(c));
            conferences.abbrevs.push_back("C" + std::to_string(c));
        }
        // The season history is cut down to a single empty record.
        lg.season_history.assign(1, {});
    }
};

// Each iteration recomputes standings and power ratings before building the view, so the engine's
// work is timed together with the screen's rows and print lines.
void BM_StandingsScreen(benchmark::State& state) {
    MidSeason m;
    CLeagueEngine& engine = m.world.engine;
    for (auto _ : state) {
        engine.ComputeStandings();
        engine.ComputePowerRatings();
        StandingsView view(m.world.league, CurrentStandings(engine, m.world.league.num_schools()), m.names,
                           m.conferences);
        benchmark::DoNotOptimize(view.Rows());
        benchmark::DoNotOptimize(view.PrintLines());
    }
}
BENCHMARK(BM_StandingsScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PowerRatingsScreen(benchmark::State& state) {
    MidSeason m;
    CLeagueEngine& engine = m.world.engine;
    for (auto _ : state) {
        engine.ComputeStandings();
        engine.ComputePowerRatings();
        PowerRatingsView view(m.world.league, PowerRatingRows(engine, m.world.league.num_schools()), m.names,
                              m.conferences.abbrevs);
        benchmark::DoNotOptimize(view.Rows());
        benchmark::DoNotOptimize(view.PrintLines());
    }
}
BENCHMARK(BM_PowerRatingsScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The builders alone, over ratings already computed: every mode shown and sorted by name.
void BM_PowerRatingsModes(benchmark::State& state) {
    MidSeason m;
    // Ratings are computed once, outside the loop, so only the mode switches, sorts and row builds
    // are timed.
    m.world.engine.ComputeStandings();
    m.world.engine.ComputePowerRatings();
    PowerRatingsView view(m.world.league, PowerRatingRows(m.world.engine, m.world.league.num_schools()),
                          m.names, m.conferences.abbrevs);
    for (auto _ : state) {
        for (const PowerMode mode : {PowerMode::Overall, PowerMode::Computer, PowerMode::Polls}) {
            view.SetMode(mode);
            // Column 0 is the school name, as the comment above the benchmark states.
            view.SortBy(0);
            benchmark::DoNotOptimize(view.Rows());
        }
    }
}
BENCHMARK(BM_PowerRatingsModes)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void BM_ScheduleViewerRows(benchmark::State& state) {
    MidSeason m;
    std::vector<int> ranks(static_cast<std::size_t>(m.world.league.num_schools()));
    // Ranks are simply 1..n in school order, so ranks[s] equals s + 1.
    for (std::size_t s = 0; s < ranks.size(); ++s) ranks[s] = static_cast<int>(s) + 1;
    ScheduleView view(m.world.league, m.names, ranks);
    int school = 0;
    for (auto _ : state) {
        view.SetTeam(school);
        // The school index advances and wraps to 0 after the last one, so successive iterations
        // walk every school's schedule in turn.
        school = (school + 1) % m.world.league.num_schools();
        benchmark::DoNotOptimize(view.Facts());
        benchmark::DoNotOptimize(view.Rows());
        benchmark::DoNotOptimize(view.PrintLines());
    }
}
BENCHMARK(BM_ScheduleViewerRows)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace

// The week screen's list and the conference window on a full-size league in mid-season
// (five weeks played): every row of a week, standings and power ratings included, and one
// refresh of the conference window's content.

#include <benchmark/benchmark.h>

#include "season/conference_window_rows.h"
#include "season/week_list.h"
#include "season/week_world.h"

namespace {

using namespace elm;
using SE = ScheduleEntry;

// The number of weeks given made-up results; the header is then set to the week after them.
constexpr int kWeeksPlayed = 5;

struct MidSeason {
    test::WeekWorld w{test::BigLeague(5)};
    TeamNames names;
    MidSeason() {
        League& lg = w.world.league;
        for (int week = 1; week <= kWeeksPlayed; ++week)
            for (int s = 0; s < lg.num_schools(); ++s) {
                SE& e = lg.schedule_entry(s, week);
                // Opponent is stored one-based, so subtracting 1 gives the school's index. Open
                // weeks and out-of-range values are skipped, and so is a pair already written from
                // the lower-numbered school (o < s).
                const int o = e[SE::Opponent] - 1;
                if (o < 0 || o >= lg.num_schools() || o < s) continue;
                SE& f = lg.schedule_entry(o, week);
                // For example, school 3 against school 10 in week 1 scores 7 * (4 % 6) = 28 and
                // concedes 3 * (12 % 9) = 9.
                const int mine = 7 * ((s + week) % 6), theirs = 3 * ((o + 2 * week) % 9);
                // Both schools' entries are written as mirror images, so the two records of one
                // game agree.
                e[SE::PointsFor] = f[SE::PointsAgainst] = mine;
                e[SE::PointsAgainst] = f[SE::PointsFor] = theirs;
                e[SE::GameScore] = f[SE::GameScore] = 150;
            }
        // Week 6, regular season, scheduling stage 6: the header as it stands after five played
        // weeks.
        lg.header[CLeagueHeader::Week] = kWeeksPlayed + 1;
        lg.header[CLeagueHeader::Stage] = RegularSeason;
        lg.header[CLeagueHeader::SchedulingStage] = kWeeksPlayed + 1;
        for (int s = 0; s < lg.num_schools(); ++s) {
            names.names.push_back("School number " + std::to_string(s));
            names.abbrevs.push_back("S" + std::to_string(s));
        }
    }
};

void BM_WeekListBuilder(benchmark::State& state) {
    MidSeason m;
    WeekSimulator& sim = m.w.Simulator();
    sim.OnInitDialog();
    for (auto _ : state) {
        sim.FillGameList();
        benchmark::DoNotOptimize(sim.rows().data());
    }
    // Reports how many rows the last fill listed.
    state.counters["rows"] = static_cast<double>(sim.order().size());
}
BENCHMARK(BM_WeekListBuilder)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ConferenceWindowRefresh(benchmark::State& state) {
    MidSeason m;
    League& lg = m.w.world.league;
    for (auto _ : state) {
        // The content is rebuilt from the league on every iteration; nothing is kept between
        // refreshes.
        const ConferenceWindowContent c = BuildConferenceWindow(lg, m.names);
        benchmark::DoNotOptimize(c.standings.data());
    }
}
BENCHMARK(BM_ConferenceWindowRefresh)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

// The statistics screens on a full-size league after a played season (weeks 1 to 20 played for
// real, logs off): what each screen does when it opens or switches category, its list fill
// included.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "records/individual_statistics.h"
#include "records/team_statistics.h"
#include "records/team_summary.h"
#include "records/team_vs_team.h"
#include "season/week_rules.h"
#include "season/week_world.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

struct PlayedSeason {
    test::WeekWorld w{test::BigLeague(5)};
    std::vector<std::string> school_names;
    std::vector<std::string> conference_names;

    PlayedSeason() {
        League& lg = w.world.league;
        test::PrepareRecruitingClass(w.world.engine, lg);
        WeekSimulator& sim = w.Simulator();
        sim.SetGameRunner(RunGameUnwatched);
        sim.OnInitDialog();
        while (lg.header[CLeagueHeader::Week] <= kLastGameWeek) {
            if (!sim.PassWeekWithoutGames()) sim.OnSimulateEntireWeek();
            if (lg.header[CLeagueHeader::Week] <= kLastGameWeek) sim.OnNextWeek();
        }
        for (int s = 0; s < lg.num_schools(); ++s) school_names.push_back("School " + std::to_string(s));
        for (int c = 0; c < kConferences; ++c) conference_names.push_back("Conference " + std::to_string(c));
    }
    const League& league() const { return w.world.league; }
};

PlayedSeason& Season() {
    static PlayedSeason season;
    return season;
}

// Team vs Team opened on a school under All Conferences: the record table and the list.
void BM_TeamVsTeam(benchmark::State& state) {
    PlayedSeason& p = Season();
    for (auto _ : state) {
        TeamVsTeam screen(p.league(), p.school_names, p.conference_names);
        benchmark::DoNotOptimize(screen.FillList().data());
    }
}
BENCHMARK(BM_TeamVsTeam)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Team Statistics: the 139-row table with its derived values and totals, then one category's list.
void BM_TeamStatistics(benchmark::State& state) {
    PlayedSeason& p = Season();
    for (auto _ : state) {
        TeamStatistics screen(p.league(), p.school_names, p.conference_names);
        benchmark::DoNotOptimize(screen.FillList().data());
    }
}
BENCHMARK(BM_TeamStatistics)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Team Summary opened on the user's school: every player of the school, the four leader lists,
// the schedule and the summary's national ranks over every school.
void BM_TeamSummary(benchmark::State& state) {
    PlayedSeason& p = Season();
    const std::vector<std::string> abbrevs(p.school_names.size(), "ABCD");
    const std::vector<int> ranks(p.school_names.size(), 1);
    const auto last_name = [](int id) { return "Name " + std::to_string(id); };
    for (auto _ : state) {
        TeamSummary screen(p.league(), p.school_names, abbrevs, ranks, last_name);
        screen.Fill();
        benchmark::DoNotOptimize(screen.summary().data());
    }
}
BENCHMARK(BM_TeamSummary)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
// Individual Statistics: one category's fill over the whole player table (All Teams, qualifiers
// only), the derived values and the sort included. The display names are built once, at opening.
void BM_IndividualCategory(benchmark::State& state) {
    PlayedSeason& p = Season();
    IndividualStatsNames names{p.school_names, std::vector<std::string>(p.school_names.size(), "ABC "),
                               p.conference_names, [](int id) { return "First" + std::to_string(id); },
                               [](int id) { return "Last" + std::to_string(id); }};
    IndividualStatistics screen(p.league(), names);
    screen.OnCategory(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(screen.FillList().data());
}
BENCHMARK(BM_IndividualCategory)
    ->DenseRange(1, kIndStatCategories)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace

// The coaching screens' fills over a full-size league: the Staff List of every assistant, the
// Coach List over twenty seasons of history, and the overall Hall of Fame of a long career.

#include <benchmark/benchmark.h>

#include "career/coach_list.h"
#include "career/hall_of_fame.h"
#include "career/staff_hiring.h"
#include "engine/league.h"
#include "support/fixture_league.h"

namespace {

using elm::League;

// History holds kSeasons + 1 entries, 0 to 20, with entry e dated 2030 - e, so the years run from
// 2030 back to 2010.
constexpr int kSeasons = 20;
constexpr int kInductees = 1500;

// Used for both first and last names, turning an id into text; id 42 becomes "Name42".
std::string Name(int id) { return "Name" + std::to_string(id); }

// Built once and shared by the three benchmarks below, which only read the league and the school
// names.
struct ScreensBenchWorld {
    ScreensBenchWorld() : league(elm::test::BuildFixtureLeague(elm::test::BigLeague())) {
        elm::LcgRandom draws(11);
        league.header[elm::CLeagueHeader::Year] = 2030;
        league.header[elm::CLeagueHeader::Stage] = elm::StaffHiring;
        league.season_history.assign(kSeasons + 1, {});
        for (int e = 0; e <= kSeasons; ++e)
            for (int s = 0; s < league.num_schools(); ++s) {
                using H = elm::SeasonHistoryRecord;
                // In every season, each school is coached by the head coach with the same index as
                // the school.
                league.season_history[static_cast<std::size_t>(e)].school_value(H::HeadCoach, s) = s;
                league.season_history[static_cast<std::size_t>(e)][H::Year] = 2030 - e;
            }
        for (auto& c : league.head_coaches) {
            // Wins and losses are each drawn from 0 to 199.
            c[elm::HeadCoachRecord::Wins] = draws.Rand() % 200;
            c[elm::HeadCoachRecord::Losses] = draws.Rand() % 200;
        }
        for (int i = 0; i < kInductees; ++i) {
            elm::HallOfFameRecord r{};
            r[elm::HallOfFameRecord::LastName] = draws.Rand() % 1000;
            r[elm::HallOfFameRecord::FirstName] = draws.Rand() % 500;
            // Positions fall in 1 to 16, years in 1990 to 2034 and votes in 0 to 99, and about one
            // in three inductees is marked National.
            r[elm::HallOfFameRecord::Position] = 1 + draws.Rand() % 16;
            r[elm::HallOfFameRecord::Year] = 1990 + draws.Rand() % 45;
            r[elm::HallOfFameRecord::Vote] = draws.Rand() % 100;
            r[elm::HallOfFameRecord::School] = draws.Rand() % league.num_schools();
            r[elm::HallOfFameRecord::National] = draws.Rand() % 3 == 0 ? 1 : 0;
            league.hall_of_fame.push_back(r);
        }
        // One name per school, in school order, so a school's index also indexes its name.
        for (int s = 0; s < league.num_schools(); ++s) schools.push_back("School " + std::to_string(s));
    }
    League league;
    std::vector<std::string> schools;
};

// A function-local static is built on the first call, which each benchmark makes before its loop,
// so the league's build stays outside the timings.
ScreensBenchWorld& World() {
    static ScreensBenchWorld world;
    return world;
}

void BM_StaffListAllJobs(benchmark::State& state) {
    ScreensBenchWorld& w = World();
    const elm::StaffNames names{Name, Name, w.schools};
    // Filtering by job with job 0; the rows are then sorted on key 2, as the screen would sort
    // them.
    elm::StaffListFilter filter;
    filter.by_job = true;
    filter.job = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        auto list = elm::StaffHiring::ListRows(w.league, filter, names);
        elm::StaffHiring::SortRows(list, 2);
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    // The counter reports the row count of the last pass; every pass reads the same league, so all
    // passes give the same count.
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_StaffListAllJobs)->Unit(benchmark::kMillisecond);

void BM_CoachList(benchmark::State& state) {
    ScreensBenchWorld& w = World();
    const elm::CoachNames names{Name, Name, w.schools, "Avery Quill"};
    std::size_t rows = 0;
    for (auto _ : state) {
        auto list = elm::CoachList::Rows(w.league, names);
        elm::CoachList::Sort(list, elm::CoachList::kInitialSort);
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CoachList)->Unit(benchmark::kMillisecond);

void BM_HallOfFame(benchmark::State& state) {
    ScreensBenchWorld& w = World();
    elm::HallOfFameNames names;
    names.first_name = Name;
    names.last_name = Name;
    names.school_names = w.schools;
    std::size_t rows = 0;
    for (auto _ : state) {
        // The overall hall is listed over all 1,500 generated inductees and then given the
        // screen's initial sort.
        auto list = elm::HallOfFame::Rows(w.league, elm::HallOfFame::kOverallHall, names);
        elm::HallOfFame::Sort(list, elm::HallOfFame::kInitialSort);
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_HallOfFame)->Unit(benchmark::kMillisecond);

}  // namespace

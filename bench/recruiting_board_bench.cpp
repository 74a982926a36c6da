// The user's recruiting board on a full-size league (125 schools, 4,448 recruits), seven
// recruiting weeks in: opening it, refilling its list and the newspaper's class ranking.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/league_engine.h"
#include "recruiting/recruiting_board.h"
#include "recruiting/recruiting_rankings.h"
#include "support/fixture_league.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

struct BoardBenchWorld {
    League league = test::BuildFixtureLeague(test::BigLeague(5));
    LcgRandom rng{9};
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine = std::make_unique<CLeagueEngine>(league, rng);
    BoardBenchWorld() {
        test::PrepareRecruitingClass(*engine, league);
        for (int week = 1; week <= 7; ++week) {
            league.header[CLeagueHeader::Week] = week;
            test::ResetRecruitingBudgets(league);
            {
                CLeagueEngine::RecruitingPass pass(*engine);
                for (int s = 0; s < league.num_schools(); ++s) engine->RecruitForSchool(s);
            }
            engine->RankSchools();
            engine->ResolveRecruitingWeek();
        }
        test::ResetRecruitingBudgets(league);
    }
    // Names as the libraries give them: a string per lookup.
    RecruitingNames Names() const {
        RecruitingNames names;
        names.first_name = [](int id) { return "First" + std::to_string(id); };
        names.last_name = [](int id) { return "Lastname" + std::to_string(id); };
        names.state_name = [](int id) { return "ST" + std::to_string(id); };
        names.home_town = [](int hs) { return "Hometown " + std::to_string(hs); };
        names.high_school = [](int hs) { return "High School " + std::to_string(hs); };
        names.field_of_study = [](int id) { return "Field " + std::to_string(id); };
        for (int s = 0; s < league.num_schools(); ++s) {
            names.school_names.push_back("School " + std::to_string(s));
            names.school_abbrevs.push_back("S" + std::to_string(s));
        }
        return names;
    }
};

// Opening: every recruit's row and texts, the visit costs and the desirability order.
void BM_OpenRecruitingBoard(benchmark::State& state) {
    BoardBenchWorld w;
    const RecruitingNames names = w.Names();
    for (auto _ : state) {
        RecruitingBoard board(*w.engine, w.prompt, names);
        board.Open();
        benchmark::DoNotOptimize(board.row(0).desirability_order);
    }
}
BENCHMARK(BM_OpenRecruitingBoard)->Unit(benchmark::kMillisecond);

// The heaviest refill: every recruit of the class passes the filters (the board's controls
// never allow it), is prefixed and sorted.
void BM_RefillRecruitingBoard(benchmark::State& state) {
    BoardBenchWorld w;
    RecruitingBoardSettings settings;
    settings.position_filter = 0;
    settings.column_view = static_cast<int>(state.range(0));
    settings.sort_column = 0;
    RecruitingBoard board(*w.engine, w.prompt, w.Names(), settings);
    board.Open();
    std::size_t rows = 0;
    for (auto _ : state) {
        const BoardList list = board.FillList();
        rows = list.rows.size();
        benchmark::DoNotOptimize(list.rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RefillRecruitingBoard)->Arg(WorksheetView)->Arg(StatisticsView)->Unit(benchmark::kMillisecond);

// The usual refill: the board's starting settings, every quarterback of the class.
void BM_RefillRecruitingBoardOnePosition(benchmark::State& state) {
    BoardBenchWorld w;
    RecruitingBoard board(*w.engine, w.prompt, w.Names());
    board.Open();
    for (auto _ : state) {
        const BoardList list = board.FillList();
        benchmark::DoNotOptimize(list.rows.data());
    }
}
BENCHMARK(BM_RefillRecruitingBoardOnePosition)->Unit(benchmark::kMillisecond);

void BM_RankRecruitingClasses(benchmark::State& state) {
    BoardBenchWorld w;
    for (auto _ : state) {
        const ClassRanking ranking = RankRecruitingClasses(w.league);
        benchmark::DoNotOptimize(ranking.order.data());
    }
}
BENCHMARK(BM_RankRecruitingClasses)->Unit(benchmark::kMillisecond);

}  // namespace

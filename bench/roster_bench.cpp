// The roster and player screens on a full-size league (125 schools, about 10,000 players): a
// roster fill of the largest school in every view, Player Information opened on a senior, and
// Roster Strength over all schools.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/league_engine.h"
#include "support/fixture_league.h"
#include "team/player_info_pages.h"
#include "team/roster_strength.h"
#include "team/roster_view.h"

namespace {

using namespace elm;

struct RosterBenchWorld {
    League league = test::BuildFixtureLeague(test::BigLeague(3));
    LcgRandom rng{9};
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine = std::make_unique<CLeagueEngine>(league, rng);
    PlayerNameBook names;

    RosterBenchWorld() {
        // Names as the libraries give them: a string per lookup.
        names.first_name = [](int id) { return "First" + std::to_string(id); };
        names.last_name = [](int id) { return "Lastname" + std::to_string(id); };
        names.state_name = [](int id) { return "ST" + std::to_string(id); };
        names.injury_name = [](int id) { return "Injury " + std::to_string(id); };
        names.major_name = [](int id) { return "Major " + std::to_string(id); };
        names.high_school_name = [](int id) { return "High School " + std::to_string(id); };
        names.high_school_town = [](int id) { return "Hometown " + std::to_string(id); };
        for (int s = 0; s < league.num_schools(); ++s) {
            names.school_names.push_back("School " + std::to_string(s));
            names.school_abbrevs.push_back("S" + std::to_string(s));
        }
        for (int c = 0; c < 13; ++c) names.conference_abbrevs.push_back("C" + std::to_string(c));
    }
    int LargestSchool() const {
        int best = 0;
        for (int s = 1; s < league.num_schools(); ++s)
            if (league.RosterOf(s).size() > league.RosterOf(best).size()) best = s;
        return best;
    }
    int Senior() const {
        for (const int32_t i : league.RosterOf(0))
            if (league.players[static_cast<std::size_t>(i)][PlayerRecord::Class] == 4) return i;
        return league.RosterOf(0).front();
    }
};

// One fill of the largest roster in view state.range(0), sorted by the player's name.
void BM_RosterFill(benchmark::State& state) {
    RosterBenchWorld w;
    const int school = w.LargestSchool();
    const int view = static_cast<int>(state.range(0));
    const RosterView roster(w.league, *w.engine, w.names);
    for (auto _ : state) {
        RosterFill fill = roster.FillList(school, view, 0);
        RosterView::Sort(fill.rows, 0, view);
        benchmark::DoNotOptimize(fill.rows.data());
    }
    state.counters["rows"] = static_cast<double>(w.league.RosterOf(school).size());
}
BENCHMARK(BM_RosterFill)->DenseRange(0, RosterView::kViews - 1)->Unit(benchmark::kMicrosecond);

// Opening Player Information on a senior: banner, biography, the scout report and the
// statistics of his default category.
void BM_PlayerInfoOpen(benchmark::State& state) {
    RosterBenchWorld w;
    const int senior = w.Senior();
    PlayerInfoPages pages(w.league, *w.engine, w.names);
    for (auto _ : state) {
        pages.ShowPlayer(senior);
        benchmark::DoNotOptimize(pages.Banner());
        benchmark::DoNotOptimize(pages.Biography());
        benchmark::DoNotOptimize(pages.ViewPage(PlayerInfoPages::kScout));
        benchmark::DoNotOptimize(pages.Statistics(PlayerInfoPages::DefaultCategory(
            w.league.players[static_cast<std::size_t>(senior)][PlayerRecord::Position])));
    }
}
BENCHMARK(BM_PlayerInfoOpen)->Unit(benchmark::kMicrosecond);

// Roster Strength over every school for one position, with its starting sort.
void BM_RosterStrength(benchmark::State& state) {
    RosterBenchWorld w;
    const int position = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto rows = RosterStrength::FillList(w.league, *w.engine, w.names.school_names, position);
        RosterStrength::Sort(rows, 1);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RosterStrength)->Arg(QB)->Arg(WR)->Arg(CB)->Unit(benchmark::kMicrosecond);

}  // namespace

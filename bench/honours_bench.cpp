// The season honours on a full-size league at week 21: a whole Player of the Year count over
// the 51 states, and the builders of the bowl list, an awards table, the two winners' lists and
// the players of the week.

#include <benchmark/benchmark.h>

#include "engine/league_engine.h"
#include "season/awards_view.h"
#include "season/bowl_list.h"
#include "season/honours_world.h"
#include "season/player_of_year_vote.h"
#include "season/players_of_week.h"
#include "season/season_awards.h"
#include "season/trophy_screens.h"

namespace {

using namespace elm;

// A full-size league at week 21 with bowls, scores, ten seasons of awards and players of the week,
// built once and read by every honours benchmark below.
struct Week21 {
    Week21() : world(Options()) {
        League& lg = world.league;
        lg.header[CLeagueHeader::Week] = 21;
        lg.header[CLeagueHeader::Stage] = EndSeason;
        // Every state casts fifty votes.
        for (StateRecord& s : lg.fixed.states) s[StateRecord::HomeStateWeight] = 50;
        // 23 bowls with payouts falling from 100 (bowl 0) to 78 (bowl 22) and host cities 1 to 23.
        lg.fixed.bowls.assign(23, BowlRecord{});
        for (int k = 0; k < 23; ++k) {
            lg.fixed.bowls[static_cast<std::size_t>(k)][BowlRecord::Payout] = 100 - k;
            lg.fixed.bowls[static_cast<std::size_t>(k)][BowlRecord::HostCity] = k + 1;
        }
        // Every school gets a game score of 1 in each of weeks 1 to 11.
        for (int s = 0; s < lg.num_schools(); ++s)
            for (int w = 1; w <= 11; ++w) lg.schedule_entry(s, w)[ScheduleEntry::GameScore] = 1;
        // Ten seasons kept, each with its awards given.
        NoBallot none;
        // Awards are given once; resize then copies entry 0 into entries 1 to 9 of both histories,
        // so all ten seasons hold the same awards.
        GiveSeasonAwards(lg, world.engine, false, none);
        lg.season_history.resize(10, lg.season_history[0]);
        lg.awards_history.resize(10, lg.awards_history[0]);
        // Entries 1 to 9 each name school s as coach-of-the-year school, so the winners' list has
        // distinct rows.
        for (std::size_t s = 1; s < lg.season_history.size(); ++s)
            lg.season_history[s][SeasonHistoryRecord::CoachOfYearSchool] = static_cast<int>(s);
        // Every school's standouts recorded.
        lg.players_of_week.assign(static_cast<std::size_t>(2 * lg.num_schools()), PlayersOfWeekRow{});
        for (std::size_t e = 0; e < lg.players_of_week.size(); ++e) {
            PlayersOfWeekRow& r = lg.players_of_week[e];
            r[PlayersOfWeekRow::Position] = static_cast<int>(e % 16) + 1;
            r[PlayersOfWeekRow::School] = static_cast<int>(e / 2);
            r[PlayersOfWeekRow::GameScore] = static_cast<int>((e * 37) % 500);
            r[PlayersOfWeekRow::LastName] = static_cast<int>(e) + 1;
            r[PlayersOfWeekRow::FirstName] = static_cast<int>(e) + 2;
        }
        names = test::NumberedNames(lg);
        // Ten candidates: 0, 80, 160, and so on up to 720.
        for (int k = 0; k < 10; ++k) candidates.push_back(k * 80);
    }
    // BigLeague(5) with no recruits, so building the world does not generate a recruiting class.
    static test::FixtureOptions Options() {
        test::FixtureOptions o = test::BigLeague(5);
        o.recruits = 0;
        return o;
    }
    test::FixtureWorld world;
    HonoursNames names;
    std::vector<int> candidates;
};

// Built on the first call, before any timed loop.
Week21& World() {
    static Week21 w;
    return w;
}

void BM_BallotWholeCount(benchmark::State& state) {
    Week21& w = World();
    for (auto _ : state) {
        // A new vote is built on each pass, because counting runs it to its end; OnVote(3) starts
        // it, and OnTimer is called until it returns false.
        PlayerOfYearVote vote(w.world.league, w.world.engine, w.candidates);
        vote.OnVote(3);
        while (vote.OnTimer()) {
        }
        benchmark::DoNotOptimize(vote.winner());
    }
}
BENCHMARK(BM_BallotWholeCount)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_BowlList(benchmark::State& state) {
    Week21& w = World();
    for (auto _ : state) benchmark::DoNotOptimize(BuildBowlList(w.world.league, w.names));
}
BENCHMARK(BM_BowlList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_AwardsTable(benchmark::State& state) {
    Week21& w = World();
    AwardsView view(w.world.league);
    // The category is chosen once outside the loop, so only the print lines are timed.
    view.OnCategory(kFirstTeamAwards);
    for (auto _ : state) benchmark::DoNotOptimize(view.PrintLines(w.names));
}
BENCHMARK(BM_AwardsTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_WinnersLists(benchmark::State& state) {
    Week21& w = World();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CoachOfYearPrintLines(CoachOfYearRows(w.world.league, w.names)));
        benchmark::DoNotOptimize(PlayerOfYearPrintLines(PlayerOfYearRows(w.world.league, w.names)));
    }
}
BENCHMARK(BM_WinnersLists)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PlayersOfWeek(benchmark::State& state) {
    Week21& w = World();
    for (auto _ : state) {
        auto lines = BuildPlayersOfWeek(w.world.league, w.names);
        // The sort is timed together with the build, as the screen does both.
        SortPlayersOfWeek(lines, kPlayersOfWeekFirstSort);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_PlayersOfWeek)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

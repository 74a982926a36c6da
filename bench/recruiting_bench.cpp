/*
 * Times the recruiting engine over a full-size league seven weeks into recruiting: ranking schools
 * and every recruit's interest, and a whole eighth week. RunWeek resets budgets, lets every school
 * recruit inside one RecruitingPass, ranks schools, then resolves the week, and the constructor
 * plays weeks 1 to 7 through it.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/league_engine.h"
#include "support/fixture_league.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

// A full-size league (125 schools, 4,448 recruits) readied for recruiting, seven weeks in.
struct RecruitingWorld {
    // Members initialize in declaration order, so the league and rng exist before the engine is
    // built over them.
    League league = test::BuildFixtureLeague(test::BigLeague(5));
    LcgRandom rng{9};
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine = std::make_unique<CLeagueEngine>(league, rng);
    RecruitingWorld() {
        league.header.option(16) = 1;
        test::PrepareRecruitingClass(*engine, league);
        for (int week = 1; week <= 7; ++week) RunWeek(week);
    }
    void RunWeek(int week) {
        league.header[CLeagueHeader::Week] = week;
        test::ResetRecruitingBudgets(league);
        {
            // The pass object is scoped to the school loop, so it ends before RankSchools and
            // ResolveRecruitingWeek run.
            CLeagueEngine::RecruitingPass pass(*engine);
            for (int s = 0; s < league.num_schools(); ++s) engine->RecruitForSchool(s);
        }
        engine->RankSchools();
        engine->ResolveRecruitingWeek();
    }
};

void BM_RankSchoolsAndInterestForEveryRecruit(benchmark::State& state) {
    // Each benchmark builds its own world outside the loop; seven weeks of recruiting are part of
    // that build.
    RecruitingWorld w;
    for (auto _ : state) {
        w.engine->RankSchools();
        CLeagueEngine::RecruitingPass pass(*w.engine);
        for (int i = 0; i < static_cast<int>(w.league.recruits.size()); ++i) {
            w.engine->RecruitSchoolInterest(i);
            w.engine->RankSchoolsForRecruit(i);
        }
        benchmark::DoNotOptimize(w.league.recruits.data());
    }
}
BENCHMARK(BM_RankSchoolsAndInterestForEveryRecruit)->Unit(benchmark::kMillisecond);

// One week of recruiting: every school's recruiting week, then the recruits' answers.
void BM_RecruitingWeek(benchmark::State& state) {
    RecruitingWorld w;
    // A snapshot after week 7, restored outside the timing, so every pass runs week 8 from the
    // same state.
    const League start = w.league;
    for (auto _ : state) {
        state.PauseTiming();
        w.league = start;
        state.ResumeTiming();
        w.RunWeek(8);
        benchmark::DoNotOptimize(w.league.recruits.data());
    }
}
BENCHMARK(BM_RecruitingWeek)->Unit(benchmark::kMillisecond);

}  // namespace

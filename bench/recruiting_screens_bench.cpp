// The recruiting screens' rows on a full-size league (125 schools, 4,448 recruits) seven
// recruiting weeks in: a recruit's page with every statistics page and both information pages,
// a high school's page, and the All-Country team.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/league_engine.h"
#include "recruiting/all_country_team.h"
#include "recruiting/high_school_map.h"
#include "recruiting/recruit_info.h"
#include "support/fixture_league.h"
#include "support/recruiting_class.h"

namespace {

using namespace elm;

struct ScreensBenchWorld {
    League league = test::BuildFixtureLeague(test::BigLeague(5));
    LcgRandom rng{9};
    ScriptedPrompt prompt;
    std::unique_ptr<CLeagueEngine> engine = std::make_unique<CLeagueEngine>(league, rng);
    RecruitingNames names;
    ScreensBenchWorld() {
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
    }
    // The most contacted recruit: the longest school list.
    int BusiestRecruit() const {
        int best = 0, most = -1;
        for (std::size_t i = 0; i < league.recruits.size(); ++i) {
            int n = 0;
            for (int s = 0; s < league.num_schools(); ++s) n += league.recruits[i].standing(s) > 0;
            if (n > most) most = n, best = static_cast<int>(i);
        }
        return best;
    }
};

// Everything Recruit Information shows of one recruit: name box, biography, the schools in
// contact with him, all five statistics pages and both information pages.
void BM_RecruitInformationPages(benchmark::State& state) {
    ScreensBenchWorld w;
    const RecruitInfo info(w.league, *w.engine, w.names);
    const int recruit = w.BusiestRecruit();
    for (auto _ : state) {
        benchmark::DoNotOptimize(info.NameBox(recruit));
        benchmark::DoNotOptimize(info.Biography(recruit));
        benchmark::DoNotOptimize(info.Schools(recruit));
        for (int page = PassingPage; page <= KickingPage; ++page)
            benchmark::DoNotOptimize(info.Statistics(recruit, page));
        benchmark::DoNotOptimize(info.AdditionalInfo(recruit));
        benchmark::DoNotOptimize(info.ScoutsOpinion(recruit));
    }
}
BENCHMARK(BM_RecruitInformationPages)->Unit(benchmark::kMicrosecond);

// The High School page: marker, the 125 colleges nearest first, the preparation rows.
void BM_HighSchoolRows(benchmark::State& state) {
    ScreensBenchWorld w;
    const HighSchoolInputs in = HighSchoolInputsOf(w.league, 0, w.names);
    for (auto _ : state) {
        const HighSchoolMap page(w.league, *w.engine, in, w.names.school_names);
        benchmark::DoNotOptimize(page.marker());
        benchmark::DoNotOptimize(page.Colleges());
        benchmark::DoNotOptimize(page.Information());
    }
}
BENCHMARK(BM_HighSchoolRows)->Unit(benchmark::kMicrosecond);

void BM_AllCountryTeam(benchmark::State& state) {
    ScreensBenchWorld w;
    for (auto _ : state) benchmark::DoNotOptimize(AllCountryTeam(w.league, w.names));
    state.counters["rows"] = static_cast<double>(AllCountryTeam(w.league, w.names).size());
}
BENCHMARK(BM_AllCountryTeam)->Unit(benchmark::kMicrosecond);

}  // namespace

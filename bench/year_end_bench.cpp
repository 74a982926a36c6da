// The year end's season evaluation and the loading of the next season's schedule template, on
// a full-size league after a played season. Run with --benchmark_repetitions=N to read the
// median.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/universe_files.h"
#include "platform/progress.h"
#include "season/schedule_template.h"
#include "season/year_end.h"
#include "season/year_end_world.h"
#include "support/fixture_league.h"

namespace {

using namespace elm;

League PlayedSeason() {
    League lg = test::BuildFixtureLeague(test::BigLeague());
    test::FinishFixtureSeason(lg);
    return lg;
}

void BM_EvaluateSeason(benchmark::State& state) {
    const League played = PlayedSeason();
    LcgRandom rng(1);
    ScriptedPrompt prompt;
    NullProgress progress;
    League lg;
    CLeagueEngine engine(lg, rng);
    for (auto _ : state) {
        state.PauseTiming();
        lg = played;
        state.ResumeTiming();
        EvaluateSeason(lg, engine, progress);
        benchmark::DoNotOptimize(lg.season_history.data());
    }
}
BENCHMARK(BM_EvaluateSeason)->Unit(benchmark::kMillisecond);

// A folder of the six templates for the fixture's schools: every school meets its neighbours
// by index in the template weeks.
class TemplateFolder {
public:
    explicit TemplateFolder(int schools) {
        std::string pattern = (std::filesystem::temp_directory_path() / "elmsworth-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        ScheduleTemplate t(static_cast<std::size_t>(schools));
        for (int s = 0; s < schools; ++s)
            for (int k = 0; k < kTemplateWeeks; ++k) {
                const int o = s ^ (k % 7 + 1);
                if (o < schools)
                    t[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = {s < o ? 1 : 0, 1, o + 1};
            }
        LcgRandom rng;
        ScriptedPrompt prompt;
        CheckedOutput output(prompt);
        for (int number = 1; number <= kScheduleTemplates; ++number)
            WriteScheduleTemplate(output, path_ / ScheduleTemplateFileName(number), t);
    }
    ~TemplateFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_LoadScheduleTemplate(benchmark::State& state) {
    League lg = PlayedSeason();
    const TemplateFolder folder(lg.num_schools());
    // Two hundred accepted agreements to place around the template.
    for (int k = 0; k < 200; ++k) {
        ScheduleRequestRow& row = lg.schedule_requests[static_cast<std::size_t>(k)];
        row[ScheduleRequestRow::Requester] = (7 * k) % lg.num_schools();
        row[ScheduleRequestRow::Requested] = (7 * k + 40 + k / 10) % lg.num_schools();
        row[ScheduleRequestRow::SiteType] = k % 2;
        row[ScheduleRequestRow::Status] = ScheduleRequestRow::kAccepted;
    }
    for (auto _ : state) {
        LoadScheduleTemplate(lg, folder.path());
        benchmark::DoNotOptimize(lg.schedule.data());
    }
}
BENCHMARK(BM_LoadScheduleTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

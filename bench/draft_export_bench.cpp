/*
 * Times the year-end draft file export over a built player table, writing version 5 to a temporary
 * file on every pass. The league, names, engine and output are set up once, and each pass
 * overwrites the same file.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "files/draft_export.h"

namespace {

// A league-sized player table (10,412 players) of which a fifth are leaving; the year end
// writes the draft file of the 945 best in version 5, the largest layout.
void BM_ExportDraftFile(benchmark::State& state) {
    elm::League league;
    league.players.resize(10412);
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        auto& p = league.players[i];
        // Every fifth player (i % 5 == 0) is marked Gone.
        p[elm::PlayerRecord::Status] = i % 5 == 0 ? elm::Gone : elm::Active;
        // Potentials are spread over 1 to 99; for example, i = 3 gives 111 % 99 = 12, so the value
        // is 13.
        p[elm::PlayerRecord::PotentialOverall] = 1 + static_cast<int>(i * 37 % 99);
        p[elm::PlayerRecord::Position] = 1 + static_cast<int>(i % 16);
        p[elm::PlayerRecord::School] = static_cast<int>(i % 130);
        for (int k = 1; k <= elm::kDevelopedAttributes; ++k) p.potential(k) = static_cast<int>((i + k) % 300);
    }
    elm::DraftNameLookup names;
    names.last_name = [](int) { return std::optional<std::string>("Quill"); };
    names.first_name = [](int) { return std::optional<std::string>("Abel"); };
    elm::LcgRandom rng(1);
    elm::ScriptedPrompt prompt;
    elm::CLeagueEngine engine(league, rng);
    elm::CheckedOutput output(prompt);
    // The process id in the name keeps concurrent runs from writing the same file; the file is
    // removed after the loop.
    const auto path =
        std::filesystem::temp_directory_path() / ("elm-bench-" + std::to_string(::getpid()) + ".faf");
    for (auto _ : state) {
        auto result = elm::ExportDraftFile(league, engine, output, {5, path}, names);
        benchmark::DoNotOptimize(result);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportDraftFile)->Unit(benchmark::kMillisecond);

}  // namespace

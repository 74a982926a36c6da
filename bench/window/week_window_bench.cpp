// A season's twenty weeks on the shipped league, two ways: Simulate Entire Year on the week
// screen (the window's code path, drawn offscreen: the list refilled and repainted each week,
// the recruiting bar), and the weeks as `elmsworth-cli sim KEY --weeks 20` plays them (the
// same week rules without a screen). Both start from the same new league, with the options the
// command line gives the user's team and the game logs off, so the difference is what the
// screen costs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "files/game_options.h"
#include "platform/heap.h"
#include "screens/season/week_dlg.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"
#include "ui/game_style.h"
#include "window/shipped_season.h"

namespace elm {
namespace {

void BM_EntireYearOnTheWeekScreen(benchmark::State& state) {
    ShippedSeason s;
    const CColorScheme scheme = StartColorScheme();
    for (auto _ : state) {
        state.PauseTiming();
        League& league = s.Fresh();
        CLeagueEngine engine(league, s.rng);
        auto dialog = std::make_unique<CWeekDlg>(engine, s.setup, WeekNames{}, s.prompt, scheme);
        dialog->show();
        QApplication::processEvents();
        state.ResumeTiming();
        dialog->OnSimulateEntireYear();
        QApplication::processEvents();
        state.PauseTiming();
        if (league.header[CLeagueHeader::Week] != kSeasonOverWeek)
            state.SkipWithError("the season did not end");
        dialog.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EntireYearOnTheWeekScreen)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

// The loop of `sim --weeks 20`: Simulate Entire Week, then the next week, twenty times.
void BM_TwentyWeeksAsTheCommandLinePlaysThem(benchmark::State& state) {
    ShippedSeason s;
    NullProgress progress;
    for (auto _ : state) {
        state.PauseTiming();
        League& league = s.Fresh();
        auto engine = std::make_unique<CLeagueEngine>(league, s.rng);
        auto week = std::make_unique<WeekSimulator>(*engine, s.setup, WeekNames{}, s.prompt, progress);
        state.ResumeTiming();
        week->OnInitDialog();
        for (int n = 0; n < 20; ++n) {
            if (!week->PassWeekWithoutGames()) week->OnSimulateEntireWeek();
            if (league.header[CLeagueHeader::Week] > kLastGameWeek) break;
            week->OnNextWeek();
        }
        state.PauseTiming();
        if (league.header[CLeagueHeader::Week] != kSeasonOverWeek)
            state.SkipWithError("the season did not end");
        week.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TwentyWeeksAsTheCommandLinePlaysThem)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
}  // namespace elm

int main(int argc, char** argv) {
    elm::KeepLargeBlocksMapped();  // as the programs do
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    elm::UseGameStyle();  // the program's style, as its application sets it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The depth-chart editors' model over a full-size league: opening each unit's editor (list,
// slots, header, report) and Scout Recommendations followed by OK's checks.

#include <benchmark/benchmark.h>

#include <string>

#include "support/fixture_league.h"
#include "team/depth_chart_editor.h"
#include "team/team_plan_editing.h"

namespace {

using elm::DepthChartEditor;
using elm::DepthUnitSpec;

elm::test::FixtureWorld& BigWorld() {
    static elm::test::FixtureWorld world(elm::test::BigLeague());
    return world;
}

const elm::PlayerNames& Names() {
    static const elm::PlayerNames names{[](int id) { return "First" + std::to_string(id % 100); },
                                        [](int id) { return "Lastname" + std::to_string(id % 1000); }};
    return names;
}

const DepthUnitSpec& Unit(int k) {
    switch (k) {
        case 0:
            return elm::QbRbRcvUnit();
        case 1:
            return elm::OlKickingUnit();
        case 2:
            return elm::DlLbUnit();
        default:
            return elm::SecondaryUnit();
    }
}

// Opens the editor and shows the first slot's player: list, slots and items, header, report.
void BM_OpenDepthChartEditor(benchmark::State& state) {
    auto& w = BigWorld();
    elm::TeamPlanEditing editing(w.league, w.engine);
    w.engine.AutoDepthChart(editing.school());
    const DepthUnitSpec& unit = Unit(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DepthChartEditor e(unit, editing, editing.WorkingCopy(), Names());
        e.FocusSlot(0);
        benchmark::DoNotOptimize(e.report().data());
    }
    state.SetLabel(unit.caption);
}
BENCHMARK(BM_OpenDepthChartEditor)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Scout Recommendations and OK's checks on an open editor.
void BM_RecommendAndOk(benchmark::State& state) {
    auto& w = BigWorld();
    elm::TeamPlanEditing editing(w.league, w.engine);
    const DepthUnitSpec& unit = Unit(static_cast<int>(state.range(0)));
    DepthChartEditor e(unit, editing, editing.WorkingCopy(), Names());
    for (auto _ : state) {
        e.ScoutRecommendations();
        auto refused = e.Ok();
        benchmark::DoNotOptimize(refused);
    }
    state.SetLabel(unit.caption);
}
BENCHMARK(BM_RecommendAndOk)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

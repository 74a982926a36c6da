// The team screens with drop-down lists, on the shipped league in one colour scheme (the
// benchmark's argument, a scheme's number in Options): Roster, stepped through its first schools;
// Manage Player; Roster Strength, stepped through every position; each screen painted twenty times
// over as it stands, and each of its drop-down lists twenty times more (the mouse passing over
// them). What it costs is mostly painting, the lists' faces among it.
//
//   elmsworth_window_bench --benchmark_filter=DropDownScreens/3/    (Ice Blue - Dark)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "screens/team/manage_player_dlg.h"
#include "screens/team/roster_dlg.h"
#include "screens/team/roster_strength_dlg.h"
#include "support/scheme_number.h"
#include "window/shipped_season.h"

namespace elm {
namespace {

// Shows `dlg`, steps its drop-down list `list` through its first `choices` entries, paints it and
// each of its drop-down lists twenty times over and closes it.
void UseScreen(QDialog& dlg, QComboBox* list, int choices) {
    dlg.show();
    QApplication::processEvents();
    for (int i = 0; list != nullptr && i < std::min(choices, list->count()); ++i) {
        list->setCurrentIndex(i);
        QApplication::processEvents();
    }
    for (int n = 0; n < 20; ++n) dlg.repaint();
    for (QComboBox* each : dlg.findChildren<QComboBox*>())
        for (int n = 0; n < 20; ++n) each->repaint();
    dlg.reject();
    QApplication::processEvents();
}

void BM_DropDownScreens(benchmark::State& state) {
    ShippedSeason s;
    const CColorScheme scheme = test::SchemeNumber(static_cast<int>(state.range(0)));
    std::vector<std::string> schools;
    for (int i = 0; i < 200; ++i) schools.push_back("School " + std::to_string(i));
    PlayerNameBook names;
    names.school_names = schools;
    for (auto _ : state) {
        state.PauseTiming();
        League& league = s.Fresh();
        CLeagueEngine engine(league, s.rng);
        const int player = league.RosterOf(league.header[CLeagueHeader::UserSchool]).front();
        state.ResumeTiming();
        {
            CRosterDlg roster(league, engine, names, &scheme);
            UseScreen(roster, roster.findChild<QComboBox*>(), 8);
        }
        {
            CManagePlayerDlg manage(league, engine, player, "Pat Quinn", &scheme);
            UseScreen(manage, nullptr, 0);
        }
        {
            CRosterStrengthDlg strength(league, engine, schools, &scheme);
            UseScreen(strength, strength.positions(), 100);
        }
    }
    state.SetLabel(std::string(ColorSchemeName(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_DropDownScreens)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace elm

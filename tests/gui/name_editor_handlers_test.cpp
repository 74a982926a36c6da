/*
 * Drives the name editors through the real main window with scripted dialogs. The first test edits
 * one school's name and abbreviation in the team names dialog. It checks that the change is in the
 * view's universe, that a fresh startup load reads it back, and that the install folder's shipped
 * names file still lacks it. The second test opens a league, moves a bowl's host city and sets a
 * city's Storms value. Both edits must reach the view's fixed data and the open league's copy,
 * with no prompt asked. Each WhenOpen handler is armed before the command that opens its dialog,
 * and the results are read only after that command returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "ui/edit_bowl_dlg.h"
#include "ui/edit_city_dlg.h"
#include "ui/edit_team_names_dlg.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

using test::Shell;

using test::Type;
using test::WhenOpen;

TEST(NameEditorHandlers, EditedTeamNamesAreKeptAndReadAtTheNextStart) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    for (const int id : {cmd::kEditConferences, cmd::kEditCities, cmd::kEditBowls, cmd::kEditColleges})
        EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;

    // Starts at -1 so the ASSERT_GE below fails if the dialog never opened and the handler never
    // recorded the edited row.
    int team = -1;
    WhenOpen<CEditTeamNamesDlg>([&team](CEditTeamNamesDlg& dlg) {
        team = dlg.editor().current();
        Type(dlg.name_edit(), QStringLiteral("Quarry Hill"));
        Type(dlg.abbrev_edit(), QStringLiteral("QHIL"));
        QTest::mouseClick(dlg.change_button(), Qt::LeftButton);
        QTest::mouseClick(dlg.ok_button(), Qt::LeftButton);
    });
    frame.RunCommand(cmd::kEditColleges);
    ASSERT_GE(team, 0);
    const auto index = static_cast<std::size_t>(team);
    EXPECT_EQ(frame.view()->universe().schools.names[index], "Quarry Hill");
    // A new StartupLoader over the same folders reads only what was stored on disk. Matching the
    // in-memory schools shows the edit was written, not just held by the view.
    const auto next = StartupLoader(shell.folders).Load();
    EXPECT_EQ(next.universe.schools, frame.view()->universe().schools);
    EXPECT_EQ(next.universe.schools.abbrevs[index], "QHIL");
    // The shipped file is never written.
    const auto shipped = ReadTeamNames({shell.folders.install / kTeamNamesFile, false});
    EXPECT_NE(shipped.names[index], "Quarry Hill");
}

TEST(NameEditorHandlers, BowlAndCityEditsReachAnOpenGame) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    auto league = std::make_unique<League>();
    league->season_history.resize(1);
    league->fixed = frame.view()->fixed();
    // Every city's Economy is set to 55 in the league's own copy, so it differs from the view's
    // data. The check at the end of the test can then show that the city edit changed only Storms
    // in the league.
    for (auto& city : league->fixed.cities) city[CityRecord::Economy] = 55;
    frame.view()->OpenGame(std::move(league));

    WhenOpen<CEditBowlDlg>([](CEditBowlDlg& dlg) {
        // Picks a city other than the selected one, so the Change is a real edit. A selection of 0
        // becomes 1, and any other selection becomes 0.
        dlg.SelectCity(dlg.editor().selected_city() == 0 ? 1 : 0);
        QTest::mouseClick(dlg.change_button(), Qt::LeftButton);
        QTest::mouseClick(dlg.ok_button(), Qt::LeftButton);
    });
    frame.RunCommand(cmd::kEditBowls);
    const int host = frame.view()->fixed().bowls[0][BowlRecord::HostCity];
    EXPECT_TRUE(host == 1 || host == 2);
    // The view's fixed data and the open league's fixed data must agree, so the edit reached the
    // running game as well as the editor's store.
    EXPECT_EQ(frame.view()->league()->fixed.bowls[0][BowlRecord::HostCity], host);

    int city = -1;
    WhenOpen<CEditCityDlg>([&city](CEditCityDlg& dlg) {
        city = dlg.editor().current();
        Type(dlg.field(CityField::Storms), QStringLiteral("123"));
        QTest::mouseClick(dlg.change_button(), Qt::LeftButton);
        QTest::mouseClick(dlg.ok_button(), Qt::LeftButton);
    });
    frame.RunCommand(cmd::kEditCities);
    ASSERT_GE(city, 0);
    const auto c = static_cast<std::size_t>(city);
    EXPECT_EQ(frame.view()->fixed().cities[c][CityRecord::Storms], 123);
    EXPECT_EQ(frame.view()->league()->fixed.cities[c][CityRecord::Storms], 123);
    EXPECT_EQ(frame.view()->league()->fixed.cities[c][CityRecord::Economy], 55);
    // No question was put to the player for either edit.
    EXPECT_TRUE(shell.prompt.asked().empty());
    EXPECT_EQ(StartupLoader(shell.folders).Load().fixed.cities[c][CityRecord::Storms], 123);
}

}  // namespace
}  // namespace elm

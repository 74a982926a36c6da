// The schedule viewer, the standings and the power ratings under offscreen Qt: on their own
// over a small league, and opened from the real main window over a new and a loaded game.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/game_file_commands.h"
#include "app/main_frame.h"
#include "screens/season/power_ratings_dlg.h"
#include "screens/season/schedule_dlg.h"
#include "screens/season/standings_dlg.h"
#include "shell/command_table.h"
#include "shell/new_league_files.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "support/new_game_window.h"
#include "support/readable_list.h"
#include "support/seeded_season.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

// Eight schools in two conferences of four, every week open, before the first game.
League SmallLeague() {
    constexpr int kSchools = 8;
    League league;
    league.header[CLeagueHeader::Year] = 2004;
    league.header[CLeagueHeader::NumSchools] = kSchools;
    league.schools.resize(kSchools);
    league.team_histories.resize(kSchools);
    league.schedule.resize(kSchools * kWeeksPerSeason);
    league.season_history.resize(1);
    for (int s = 0; s < kSchools; ++s) {
        SchoolRecord& school = league.schools[static_cast<std::size_t>(s)];
        school[SchoolRecord::Conference] = 1 + s % 2;
        school[SchoolRecord::Prestige] = 40 + 5 * s;
        school[SchoolRecord::Rival] = 1 + (s + 1) % kSchools;
    }
    for (auto& e : league.schedule) e[SE::Site] = e[SE::Opponent] = kOpenWeek;
    for (int c = 0; c < kConferences; ++c)
        league.conferences[static_cast<std::size_t>(c)][ConferenceRecord::NameIndex] = c;
    league.conferences[0][ConferenceRecord::Members] = 4;
    league.conferences[1][ConferenceRecord::Members] = 4;
    return league;
}

// A small league with the engine's standings and power ratings computed over it.
struct RankedWorld {
    RankedWorld() : league(SmallLeague()), engine(league, rng) {
        engine.ComputeStandings();
        engine.ComputePowerRatings();
    }
    League league;
    LcgRandom rng{7};
    ScriptedPrompt prompt;
    CLeagueEngine engine;
};

std::vector<std::string> LetterNames(int n) {
    std::vector<std::string> names;
    for (int s = 0; s < n; ++s) names.push_back("School " + std::string(1, static_cast<char>('A' + s)));
    return names;
}

TEST(ScheduleDlg, ListStaticsAndTeamChooser) {
    League league = SmallLeague();
    ScheduleEntry& home = league.schedule_entry(0, 1);
    home[SE::Site] = 1;
    home[SE::Opponent] = 2;
    home[SE::PointsFor] = 35;
    home[SE::PointsAgainst] = 14;
    home[SE::GameScore] = 1;
    home[SE::Level] = 5;
    league.schedule_entry(0, 3)[SE::Site] = 0;
    league.schedule_entry(0, 3)[SE::Opponent] = 3;
    league.schools[0][SchoolRecord::Capacity] = 600;
    std::vector<int> ranks(8, 60);
    ranks[1] = 7;
    CColorScheme scheme;
    CScheduleDlg dlg(league, LetterNames(8), ranks, scheme, 0);
    dlg.show();
    EXPECT_EQ(dlg.capacity_static()->text(), QStringLiteral("Stadium Capacity: 60,000"));
    EXPECT_EQ(dlg.rank_static()->text(), QString());
    CTarnList& list = *dlg.list();
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 1), QStringLiteral("SCHOOL B"));
    EXPECT_EQ(list.GetItemData(0), 7);  // the opponent's badge
    EXPECT_EQ(list.GetItemText(0, 2), QStringLiteral("W, 35-14"));
    EXPECT_EQ(list.GetItemText(1, 0), QStringLiteral("3"));
    EXPECT_EQ(list.GetItemText(1, 1), QStringLiteral("at School C"));
    // The chooser is alphabetical and switches the school.
    ASSERT_EQ(dlg.team_combo()->count(), 8);
    EXPECT_EQ(dlg.team_combo()->currentText(), QStringLiteral("School A"));
    dlg.team_combo()->setCurrentText(QStringLiteral("School C"));
    EXPECT_EQ(dlg.rules().team(), 2);
    EXPECT_TRUE(dlg.windowTitle().endsWith(QStringLiteral("School C Schedule")));
}

TEST(PowerRatingsDlg, ModeButtonsRebuildTheColumnsAndHeaderClicksSort) {
    RankedWorld world;
    CColorScheme scheme;
    CPowerRatingsDlg dlg(world.league, PowerRatingRows(world.engine, 8), LetterNames(8), {"AAA", "BBB"},
                         scheme);
    dlg.show();
    CTarnList& list = *dlg.list();
    EXPECT_EQ(list.list_model().columnCount(), 9);
    EXPECT_EQ(dlg.mode_button(PowerMode::Overall)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.mode_button(PowerMode::Polls)->state, CTarnBtn::Lit);
    dlg.OnColumnClick(0);
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("**School A"));
    QTest::mouseClick(dlg.mode_button(PowerMode::Polls), Qt::LeftButton);
    EXPECT_EQ(list.list_model().columnCount(), 7);
    EXPECT_EQ(dlg.rules().sort_column(), 5);
    EXPECT_EQ(dlg.mode_button(PowerMode::Polls)->state, CTarnBtn::Pressed);
    EXPECT_TRUE(dlg.legend()->text().startsWith(QStringLiteral("Coach = Coaches' Reputation Poll")));
    ASSERT_EQ(list.GetItemCount(), 8);
    // The list shows the rows in the order the report prints them.
    const auto lines = dlg.rules().PrintLines();
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(QString::fromStdString(lines[static_cast<std::size_t>(3 + r)]).left(10),
                  list.GetItemText(r, 0).leftJustified(10, ' ', true));
}

TEST(StandingsDlg, ChoosersAndADoubleClickOnASchool) {
    RankedWorld world;
    League& league = world.league;
    league.season_history.assign(2, {});
    ConferenceNames conferences;
    conferences.names = {"Northern Pines Conference", "Allegheny Athletic Union"};
    CColorScheme scheme;
    CStandingsDlg dlg(league, CurrentStandings(world.engine, 8), LetterNames(8), conferences,
                      std::vector<int>(8, 60), scheme);
    dlg.show();
    EXPECT_EQ(dlg.year_combo()->count(), 2);
    EXPECT_EQ(dlg.conference_combo()->count(), kConferences);
    CTarnList& list = *dlg.list();
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.list_model().columnCount(), 14);
    dlg.conference_combo()->setCurrentIndex(1);
    EXPECT_EQ(dlg.rules().conference(), 1);
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(0, 13), QStringLiteral("---"));
    dlg.year_combo()->setCurrentIndex(1);
    EXPECT_TRUE(dlg.windowTitle().startsWith(QString::number(league.header[CLeagueHeader::Year] - 1)));

    // No row selected: nothing opens. A selected row opens its school's schedule.
    dlg.year_combo()->setCurrentIndex(0);
    list.clearSelection();
    dlg.OnDblClkTeam();
    list.SelectRow(2);
    const int school = static_cast<int>(list.GetItemData(2));
    int shown = -1;
    test::WhenOpen<CScheduleDlg>([&](CScheduleDlg& schedule) {
        shown = schedule.rules().team();
        schedule.accept();
    });
    dlg.OnDblClkTeam();
    EXPECT_EQ(shown, school);
}

// Whether any pixel of the cell differs from the first one (a cell only in its stripe is uniform).
bool CellHasDrawing(CTarnList& list, int row, int column) {
    const QImage image = list.viewport()->grab().toImage();
    const QRect cell = list.visualRect(list.list_model().index(row, column)).intersected(image.rect());
    const QRgb stripe = image.pixel(cell.topLeft());
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (image.pixel(x, y) != stripe) return true;
    return false;
}

// A print that cannot be written tells the player so and leaves the screen up; a cancelled print
// dialog says nothing. The print goes through the real print dialog, answered with a PDF file in
// a folder that does not exist.
TEST(StandingsDlg, APrintThatCannotBeWrittenTellsThePlayer) {
    RankedWorld world;
    ConferenceNames conferences;
    conferences.names = {"Northern Pines Conference", "Allegheny Athletic Union"};
    CColorScheme scheme;
    CStandingsDlg dlg(world.league, CurrentStandings(world.engine, 8), LetterNames(8), conferences,
                      std::vector<int>(8, 60), scheme);
    dlg.show();
    auto* print = dlg.findChild<CTarnBtn*>(QStringLiteral("print_button"));
    ASSERT_NE(print, nullptr);
    QTemporaryDir dir;
    const QString unwritable = dir.path() + QStringLiteral("/no such folder/standings.pdf");

    struct Case {
        const char* what;
        bool cancel;
        const char* told;  // the message box's text, empty for none
    };
    const Case cases[] = {
        {"a PDF file that cannot be written", false,
         "The report could not be printed: the printer or file could not be written."},
        {"the print dialog cancelled", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString told;
        QString caption;
        test::WhenOpen<QPrintDialog>([&](QPrintDialog& printing) {
            test::WhenOpen<QMessageBox>([&](QMessageBox& box) {
                told = box.text();
                caption = box.windowTitle();
                QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
            });
            if (c.cancel) {
                printing.reject();
                return;
            }
            printing.printer()->setOutputFormat(QPrinter::PdfFormat);
            printing.printer()->setOutputFileName(unwritable);
            printing.done(QDialog::Accepted);
        });
        QTest::mouseClick(print, Qt::LeftButton);
        EXPECT_EQ(told, QString::fromLatin1(c.told));
        if (!c.cancel) {
            EXPECT_EQ(caption, QStringLiteral("Print"));
        }
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

TEST(SeasonListCells, UntelevisedGamesShowNoSetAndBadgesOnlyForRankedRows) {
    CColorScheme scheme;
    CTarnList list;
    list.SetColorScheme(&scheme);
    list.resize(300, 120);
    list.InsertColumn(0, QStringLiteral("Week"));
    list.InsertColumn(1, QStringLiteral("TV"), Qt::AlignLeft, 80);
    list.InsertColumn(2, QStringLiteral("Opponent"), Qt::AlignLeft, 24);  // room for the badge only
    list.column_kinds[1] = kTvPicture;
    list.column_kinds[2] = kRankedText;
    for (int r = 0; r < 2; ++r) list.InsertItem(r, QStringLiteral("1"));
    list.SetItemText(0, 1, QStringLiteral("0"));
    list.SetItemText(1, 1, QStringLiteral("501"));
    list.SetItemData(0, 0);
    list.SetItemData(1, 12);
    list.show();
    EXPECT_FALSE(CellHasDrawing(list, 0, 1));
    EXPECT_TRUE(CellHasDrawing(list, 1, 1));
    EXPECT_FALSE(CellHasDrawing(list, 0, 2));
    EXPECT_TRUE(CellHasDrawing(list, 1, 2));
}

// The badge before an opponent's name is his own rank's, the picture a grid cell shows for that
// number: the first, a middle and the last rank.
TEST(SeasonListCells, TheBadgeBeforeAnOpponentIsHisOwnRank) {
    CColorScheme scheme;
    CTarnList list;
    list.SetColorScheme(&scheme);
    list.resize(400, 120);
    list.InsertColumn(0, QStringLiteral("Week"));
    list.InsertColumn(1, QStringLiteral("Opponent"), Qt::AlignLeft, 160);
    list.InsertColumn(2, QStringLiteral("Rank"), Qt::AlignLeft, 160);
    list.column_kinds[1] = kRankedText;
    list.column_kinds[2] = kGridPicture;
    const int ranks[] = {1, 12, 50};
    for (int r = 0; r < 3; ++r) {
        list.InsertItem(r, QStringLiteral("1"));
        list.SetItemText(r, 1, QStringLiteral("Ashford"));
        list.SetItemText(r, 2, QString::number(ranks[r]));
        list.SetItemData(r, ranks[r]);
    }
    list.show();
    const QImage shown = list.viewport()->grab().toImage();
    const auto badge = [&](int row, int column) {
        const QRect cell = list.visualRect(list.list_model().index(row, column));
        return shown.copy(cell.left() + 2, cell.top() + (cell.height() - 11) / 2, 23, 11);
    };
    for (int r = 0; r < 3; ++r) {
        const QImage drawn = badge(r, 1);
        QImage plain(drawn.size(), drawn.format());
        plain.fill(drawn.pixel(0, 0));
        EXPECT_FALSE(drawn == plain) << "rank " << ranks[r] << " has a badge";
        EXPECT_TRUE(drawn == badge(r, 2)) << "rank " << ranks[r];
    }
}

// Checks the list at the size its screen opens at, made wider, and back at the opening size.
// `cut_at_opening` names columns whose cells may be cut at the opening size only. The columns
// fill the list's width without running past it, so no sideways scroll bar shows.
void ExpectReadableWhenResized(QDialog& dlg, CTarnList& list, const std::string& what,
                               const std::vector<int>& cut_at_opening = {}) {
    const QSize opening = dlg.size();
    // The list lays its rows and scroll bars out on timers of its own: each check is of the
    // window once that is done.
    QTest::qWait(30);
    test::ExpectReadable(dlg, list, what + ", as it opens", 12, true, cut_at_opening);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << what << ", as it opens";
    dlg.resize(opening.width() + 220, opening.height() + 60);
    QTest::qWait(30);
    test::ExpectReadable(dlg, list, what + ", made wider");
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << what << ", made wider";
    dlg.resize(opening);
    QTest::qWait(30);
    test::ExpectReadable(dlg, list, what + ", back at its opening size", 12, true, cut_at_opening);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << what << ", back at its opening size";
}

// A seeded season after four weeks, so every column has its texts: every conference's
// standings, the schedules of every tenth school and the three power-rating modes show every
// heading and the first rows' cells whole.
TEST(SeasonListsReadable, EveryHeadingAndCellWholeAsTheyOpenAndAfterAResize) {
    test::Shell shell;
    ASSERT_NO_FATAL_FAILURE(test::OpenSeededSeasonAfter(shell, 4));
    CMainFrame& frame = *shell.frame;
    frame.show();

    bool standings = false, schedule = false, power = false;
    test::WhenOpen<CStandingsDlg>([&](CStandingsDlg& dlg) {
        standings = true;
        // It opens on the user's conference; Home goes to the first.
        QComboBox& conferences = *dlg.conference_combo();
        QTest::keyClick(&conferences, Qt::Key_Home);
        for (int c = 0; c < conferences.count(); ++c) {
            if (c > 0) QTest::keyClick(&conferences, Qt::Key_Down);
            ASSERT_EQ(conferences.currentIndex(), c);
            ExpectReadableWhenResized(dlg, *dlg.list(),
                                      "Standings, " + conferences.currentText().toStdString());
        }
        dlg.accept();
    });
    frame.Action(cmd::kStandings)->trigger();
    EXPECT_TRUE(standings);

    test::WhenOpen<CScheduleDlg>([&](CScheduleDlg& dlg) {
        schedule = true;
        ExpectReadableWhenResized(dlg, *dlg.list(), "Schedule, " + dlg.windowTitle().toStdString());
        QComboBox& teams = *dlg.team_combo();
        for (int t = 0; t < teams.count(); t += 10) {
            teams.setFocus();
            while (teams.currentIndex() != t)
                QTest::keyClick(&teams, t < teams.currentIndex() ? Qt::Key_Up : Qt::Key_Down);
            ExpectReadableWhenResized(dlg, *dlg.list(), "Schedule, " + dlg.windowTitle().toStdString());
        }
        dlg.accept();
    });
    frame.Action(cmd::kSchedules)->trigger();
    EXPECT_TRUE(schedule);

    test::WhenOpen<CPowerRatingsDlg>([&](CPowerRatingsDlg& dlg) {
        power = true;
        for (const PowerMode mode : {PowerMode::Overall, PowerMode::Computer, PowerMode::Polls}) {
            QTest::mouseClick(dlg.mode_button(mode), Qt::LeftButton);
            ExpectReadableWhenResized(dlg, *dlg.list(),
                                      "Power Ratings, mode " + std::to_string(static_cast<int>(mode)));
        }
        dlg.accept();
    });
    frame.Action(cmd::kPowerRatings)->trigger();
    EXPECT_TRUE(power);
}

class SeasonListsWindow : public ::testing::Test {
protected:
    CMainFrame& frame() { return *shell.frame; }
    const League& league() { return *shell.view().league(); }
    // The names of the elite schools of the open game, as every list names them.
    std::vector<std::string> EliteNames() {
        const TeamNames table =
            SchoolNameTable(league(), shell.view().universe().schools, shell.view().universe().cities);
        return {table.names.end() - kEliteSchools, table.names.end()};
    }

    // Opens every screen through its command and checks that an elite school's name shows.
    void OpenEveryScreen(const char* artifact) {
        const std::vector<std::string> elite = EliteNames();
        ASSERT_EQ(elite.size(), static_cast<std::size_t>(kEliteSchools));
        ASSERT_FALSE(elite.front().empty());
        bool standings = false, schedule = false, power = false;

        test::WhenOpen<CStandingsDlg>([&](CStandingsDlg& dlg) {
            dlg.conference_combo()->setCurrentIndex(kConferences - 1);
            CTarnList& list = *dlg.list();
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemText(r, 0).endsWith(QString::fromStdString(elite.front()))) standings = true;
            if (artifact != nullptr) {
                QDir().mkpath(QStringLiteral("artifacts"));
                dlg.grab().save(QStringLiteral("artifacts/standings_%1").arg(QLatin1String(artifact)));
            }
            dlg.accept();
        });
        frame().Action(cmd::kStandings)->trigger();
        EXPECT_TRUE(standings) << "no " << elite.front() << " in the elite conference's standings";

        test::WhenOpen<CScheduleDlg>([&](CScheduleDlg& dlg) {
            EXPECT_EQ(dlg.rules().team(), league().header[CLeagueHeader::UserSchool]);
            dlg.team_combo()->setCurrentText(QString::fromStdString(elite.back()));
            schedule = dlg.windowTitle().contains(QString::fromStdString(elite.back())) &&
                       dlg.rules().team() == league().num_schools() - 1;
            // Its opponents are elite schools too, named after their cities in the list.
            CTarnList& list = *dlg.list();
            bool named = false;
            for (int r = 0; r < list.GetItemCount(); ++r)
                for (const auto& name : elite)
                    if (list.GetItemText(r, 1).toUpper().contains(QString::fromStdString(name).toUpper()))
                        named = true;
            EXPECT_TRUE(named);
            if (artifact != nullptr) {
                QDir().mkpath(QStringLiteral("artifacts"));
                dlg.grab().save(QStringLiteral("artifacts/schedule_%1").arg(QLatin1String(artifact)));
            }
            dlg.accept();
        });
        frame().Action(cmd::kSchedules)->trigger();
        EXPECT_TRUE(schedule);

        test::WhenOpen<CPowerRatingsDlg>([&](CPowerRatingsDlg& dlg) {
            power = dlg.list()->GetItemCount() == league().num_schools();
            QTest::mouseClick(dlg.mode_button(PowerMode::Computer), Qt::LeftButton);
            EXPECT_EQ(dlg.list()->list_model().columnCount(), 10);
            dlg.accept();
        });
        frame().Action(cmd::kPowerRatings)->trigger();
        EXPECT_TRUE(power);
    }

    test::Shell shell;
};

TEST_F(SeasonListsWindow, EveryScreenOpensOverANewGameAndALoadedOne) {
    frame().game_files().SetChooser(std::make_unique<test::NewGameChooser>());
    frame().show();
    EXPECT_TRUE(frame().HasHandler(cmd::kSchedules));
    EXPECT_TRUE(frame().HasHandler(cmd::kStandings));
    EXPECT_TRUE(frame().HasHandler(cmd::kPowerRatings));
    frame().Action(cmd::kNewGame)->trigger();
    ASSERT_TRUE(shell.view().game_open());
    OpenEveryScreen("new_game.png");

    // Another screen's double-click opens the viewer through the link.
    ASSERT_TRUE(frame().links().schedule);
    int shown = -1;
    test::WhenOpen<CScheduleDlg>([&](CScheduleDlg& dlg) {
        shown = dlg.rules().team();
        dlg.accept();
    });
    frame().links().schedule(&frame(), 5);
    EXPECT_EQ(shown, 5);

    frame().Action(cmd::kSaveGame)->trigger();
    ASSERT_TRUE(shell.view().view_state().named);
    shell.prompt.Queue(PromptAnswer::Yes);  // give up the open game
    frame().Action(cmd::kLoadGame)->trigger();
    ASSERT_TRUE(shell.view().game_open());
    OpenEveryScreen(nullptr);
}

}  // namespace
}  // namespace elm

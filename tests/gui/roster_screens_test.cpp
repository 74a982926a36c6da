// The roster and player screens in the main window: the roster of a new game, a double-click
// into Player Information, Manage Player and a release, after which the roster refills without
// him; and Roster Strength's columns.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/game_file_commands.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "screens/team/manage_player_dlg.h"
#include "screens/team/player_info_dlg.h"
#include "screens/team/roster_dlg.h"
#include "screens/team/roster_strength_dlg.h"
#include "season/player_table_rebuild.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "support/new_game_window.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

void Grab(QWidget& w, const char* name) {
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(w.grab().save(QStringLiteral("artifacts/") + QString::fromLatin1(name)));
}

using test::NewGameWindow;

// Manage Player opens at a size that shows its notes whole: every wrapped line of each note,
// the last one included, lies inside the note and inside its group's frame.
TEST_F(NewGameWindow, ManagePlayerShowsItsNotesWhole) {
    const int user = league().header[CLeagueHeader::UserSchool];
    const std::vector<int32_t> roster = league().RosterOf(user);
    ASSERT_FALSE(roster.empty());
    CManagePlayerDlg manage(league(), shell.view().engine(), roster.front(), "Pat Quinn",
                            &shell.view().color_scheme(), shell.frame.get());
    manage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&manage));
    QApplication::processEvents();
    Grab(manage, "manage_player_notes.png");
    int notes = 0;
    for (QLabel* note : manage.findChildren<QLabel*>()) {
        if (!note->wordWrap() || !note->isVisible()) continue;
        ++notes;
        const std::string text = note->text().toStdString();
        EXPECT_GE(note->height(), note->heightForWidth(note->width()))
            << "\"" << text << "\": " << note->width() << " px wide needs "
            << note->heightForWidth(note->width()) << " px, has " << note->height();
        const QWidget* group = note->parentWidget();
        const QRect inside = group->contentsRect();
        EXPECT_LE(note->geometry().bottom(), inside.bottom()) << "\"" << text << "\" runs past its group";
    }
    EXPECT_GE(notes, 3);
    EXPECT_LE(manage.frameGeometry().height(), 768);
}

TEST_F(NewGameWindow, RosterDoubleClickManagePlayerReleaseRefillsWithoutHim) {
    ASSERT_TRUE(shell.frame->view()->game_open());
    const int user = league().header[CLeagueHeader::UserSchool];
    const std::size_t before = league().RosterOf(user).size();
    ASSERT_GT(before, 1u);
    bool reached_release = false;

    test::WhenOpen<CRosterDlg>([&](CRosterDlg& roster) {
        EXPECT_EQ(static_cast<std::size_t>(roster.list()->GetItemCount()), before);
        EXPECT_FALSE(roster.induce_button()->isEnabled());
        Grab(roster, "roster_standard.png");
        roster.list()->SelectRow(1);
        const int player = roster.PlayerAtRow(1);
        test::WhenOpen<CPlayerInfoDlg>([&](CPlayerInfoDlg& info) {
            EXPECT_EQ(info.current_player(), player);
            EXPECT_EQ(info.windowTitle(), QStringLiteral("Player Information"));
            EXPECT_FALSE(info.banner()->text().isEmpty());
            EXPECT_GT(info.biography_list()->GetItemCount(), 8);
            EXPECT_GE(info.statistics_list()->GetItemCount(), 1);
            Grab(info, "player_information.png");
            test::WhenOpen<CManagePlayerDlg>([&](CManagePlayerDlg& manage) {
                Grab(manage, "manage_player.png");
                test::WhenOpen<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
                manage.OnReleasePlayer();
                reached_release = true;
                EXPECT_FALSE(manage.release_button()->isEnabled());
                manage.accept();
            });
            info.OnManagePlayer();
            EXPECT_TRUE(info.changed());
            info.accept();
        });
        roster.OnDblClkPlayer();
        EXPECT_EQ(static_cast<std::size_t>(roster.list()->GetItemCount()), before - 1);
        for (int r = 0; r < roster.list()->GetItemCount(); ++r) EXPECT_NE(roster.PlayerAtRow(r), player);
        roster.accept();
    });
    shell.frame->RunCommand(cmd::kTeamRoster);
    EXPECT_TRUE(reached_release);
    EXPECT_EQ(league().RosterOf(user).size(), before - 1);
}

// A sophomore's Academic view, after a year end filed his first season: his first year's course
// is term I and this year's term II, as a player clicking Academic reads them.
TEST_F(NewGameWindow, AcademicViewNumbersASophomoresTermsFromHisFirstYear) {
    const int user = league().header[CLeagueHeader::UserSchool];
    const int index = league().RosterOf(user).front();
    PlayerRecord& p = league().players[static_cast<std::size_t>(index)];
    for (int k = 0; k < PlayerRecord::kCourses; ++k) p.course(k) = 0;
    for (int n = 0; n < PlayerRecord::kEarlierSeasons; ++n) p.earlier_season(n) = -1;
    p.course(0) = 1;
    std::vector<PlayerSeasonRecord> blocks = league().player_seasons;
    FileSeasonBlocks(p, league().player_seasons, blocks, league().header[CLeagueHeader::Year] - 1);
    league().player_seasons = std::move(blocks);
    p.course(0) = 2;

    std::vector<std::string> terms;
    test::WhenOpen<CPlayerInfoDlg>([&](CPlayerInfoDlg& info) {
        QTest::mouseClick(info.findChild<CTarnBtn*>(QStringLiteral("view_academic")), Qt::LeftButton);
        const CTarnList& list = *info.view_list();
        for (int r = 5; r < list.GetItemCount(); ++r) {
            const std::string course = list.GetItemText(r, 1).toStdString();
            terms.push_back(course.substr(course.rfind(' ') + 1));
        }
        EXPECT_EQ(list.GetItemText(4, 0), QStringLiteral("##Grade"));
        info.accept();
    });
    ASSERT_TRUE(shell.frame->links().player_info);
    shell.frame->links().player_info(shell.frame.get(), {index}, 0);
    EXPECT_EQ(terms, (std::vector<std::string>{"II", "I"}));
}

TEST_F(NewGameWindow, RosterViewsKeepTheSortColumnWithinTheView) {
    ASSERT_TRUE(shell.frame->view()->game_open());
    test::WhenOpen<CRosterDlg>([&](CRosterDlg& roster) {
        roster.OnView(RosterView::kTimeManagement);
        EXPECT_EQ(roster.list()->list_model().columnCount(), 10);
        roster.OnColumnClick(9);
        roster.OnView(RosterView::kScoutOverview);
        EXPECT_EQ(roster.sort_column(), 5);
        EXPECT_EQ(roster.list()->list_model().columnCount(), 6);
        const int other = (roster.shown_school() + 1) % league().num_schools();
        roster.OnSelChangeTeam(other);
        EXPECT_EQ(roster.shown_school(), other);
        EXPECT_FALSE(roster.induce_button()->isEnabled());
        roster.accept();
    });
    shell.frame->RunCommand(cmd::kTeamRoster);
}

// Every Alt key of the roster reaches one button in every view, and Alt+A shows the Attitude
// Advisory, as a player pressing it expects.
TEST_F(NewGameWindow, RosterAltKeysEachPressOneButton) {
    bool seen = false;
    test::WhenOpen<CRosterDlg>([&](CRosterDlg& roster) {
        seen = true;
        for (int view = 0; view < RosterView::kViews; ++view) {
            roster.OnView(view);
            QApplication::processEvents();
            std::map<QString, QStringList> keys;
            for (QAbstractButton* b : roster.findChildren<QAbstractButton*>()) {
                const QKeySequence key = QKeySequence::mnemonic(b->text());
                if (b->isVisible() && !key.isEmpty()) keys[key.toString()] << b->text();
            }
            for (const auto& [key, buttons] : keys)
                EXPECT_EQ(buttons.size(), 1) << "view " << view << ": " << key.toStdString() << " on "
                                             << buttons.join(QStringLiteral(", ")).toStdString();
        }
        roster.OnView(RosterView::kStandard);
        roster.activateWindow();
        QTest::keyClick(&roster, Qt::Key_A, Qt::AltModifier);
        QTest::qWait(300);  // a button's key shows it pressed a moment before it acts
        EXPECT_EQ(roster.view(), RosterView::kAttitudeAdvisory);
        roster.accept();
    });
    shell.frame->RunCommand(cmd::kTeamRoster);
    EXPECT_TRUE(seen);
}

TEST_F(NewGameWindow, RosterStrengthRunsFromZeroToHundred) {
    ASSERT_TRUE(shell.frame->view()->game_open());
    test::WhenOpen<CRosterStrengthDlg>([&](CRosterStrengthDlg& dlg) {
        CTarnList* list = dlg.list();
        EXPECT_EQ(list->GetItemCount(), league().num_schools());
        EXPECT_EQ(list->GetItemText(0, 1), QStringLiteral("100"));  // sorted by starters
        EXPECT_EQ(list->GetItemText(list->GetItemCount() - 1, 1), QStringLiteral("0"));
        dlg.positions()->setCurrentIndex(4);
        EXPECT_EQ(dlg.position(), WR);
        Grab(dlg, "roster_strength.png");
        dlg.accept();
    });
    shell.frame->RunCommand(cmd::kRosterStrength);
}

}  // namespace
}  // namespace elm

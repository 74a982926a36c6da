// The record, recruiting and scheduling screens over a league of the shipped data carried
// through its seasons by elmsworth-cli, its schools given the widest school names the game
// ships: as each opens at its own size, no heading and no text of its first rows is cut (see
// support/readable_list.h for how a cut is found).

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/game_screens.h"
#include "app/main_frame.h"
#include "engine/mail_types.h"
#include "files/saved_game.h"
#include "platform/progress.h"
#include "screens/career/coach_list_dlgs.h"
#include "screens/career/hall_of_fame_dlgs.h"
#include "screens/career/staff_dlgs.h"
#include "screens/career/your_record_dlg.h"
#include "screens/records/team_history_dlgs.h"
#include "screens/records/team_summary_dlg.h"
#include "screens/recruiting/high_school_dlg.h"
#include "screens/recruiting/recruiting_lists_dlg.h"
#include "screens/season/honours_dlgs.h"
#include "screens/season/scheduling_dlg.h"
#include "screens/season/trophy_dlgs.h"
#include "shell/command_table.h"
#include "support/cli_run.h"
#include "support/dialog_actions.h"
#include "support/long_names.h"
#include "support/main_window_shell.h"
#include "support/readable_list.h"
#include "ui/electronic_mail_window.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using test::ExpectReadable;

class LongNamesLeague : public ::testing::Test {
protected:
    // Runs elmsworth-cli on the shell's universe.
    void Cli(const std::string& args) {
        const std::filesystem::path home = shell.folders.universe.parent_path();
        const test::CliRun run =
            test::RunCli("--home " + home.string() + " --seed 5 " + args, home / "err.txt");
        ASSERT_EQ(run.code, 0) << args << "\n" << run.err;
    }
    // Opens what the command line saved, with the widest names.
    void Open() {
        CFootball& view = shell.view();
        NullProgress progress;
        LoadedGame loaded =
            ReadSavedGame(shell.folders.universe / "00000001", shell.folders.install, view.fixed(), progress);
        ASSERT_TRUE(loaded.ok()) << loaded.message;
        view.OpenGame(std::move(loaded.league));
        test::GiveWidestNames(view, QApplication::font());
        view.StateChanged();
    }
    League& league() { return *shell.view().league(); }
    CMainFrame& frame() { return *shell.frame; }
    // Runs `command` and `act` on the Dlg it opens; a command that opens none fails the test.
    // The watch may outlive this call (it ends with the test), so it holds its own copies.
    template <typename Dlg>
    void OnCommand(int command, const std::function<void(Dlg&)>& act,
                   int timeout_ms = test::kDialogTimeoutMs) {
        const auto seen = std::make_shared<bool>(false);
        test::WhenOpen<Dlg>(
            [seen, act](Dlg& d) {
                *seen = true;
                act(d);
            },
            timeout_ms);
        frame().RunCommand(command);
        EXPECT_TRUE(*seen) << Dlg::staticMetaObject.className();
    }

    test::Shell shell;
};

void DoubleClickRow(CTarnList& list, int row) {
    QApplication::processEvents();
    const QRect cell = list.visualRect(list.list_model().index(row, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

// Six seasons played: the records of past seasons, the coaches' records and the halls.
TEST_F(LongNamesLeague, RecordScreensOfSixSeasonsShowTheirTextsWhole) {
    ASSERT_NO_FATAL_FAILURE(
        Cli("new --first Bartholomew --last Wolstenholme --team 'University of Yarrowdale'"));
    ASSERT_NO_FATAL_FAILURE(Cli("sim 00000001 --seasons 5 --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Open());
    frame().show();
    ASSERT_GE(league().season_history.size(), 6u);
    const std::string widest_school =
        test::WidestNames(shell.view().universe().schools.names, QApplication::font(), 1).front();

    // The Head Coach hall of fame keeps the user's best seasons and careers across games.
    Settings& settings = shell.view().settings();
    for (int e = 0; e < 16; ++e) {
        GMRecord& r = settings.gm_records[static_cast<std::size_t>(e)];
        r.coach_name = "Bartholomew Wolstenholme";
        r.school_name = widest_school;
        r.score = 1000 - e;
        r.year = 2004 + e % 8;
        r.wins = 12;
        r.losses = 1;
        r.date = "Wed Sep 29, 2004";
    }
    OnCommand<CCoachHallOfFameDlg>(cmd::kHeadCoach, [&](CCoachHallOfFameDlg& d) {
        ExpectReadable(d, *d.season_list(), "Head Coach hall, seasons", 8);
        ExpectReadable(d, *d.career_list(), "Head Coach hall, careers", 8);
        d.reject();
    });

    OnCommand<CAwardsDlg>(cmd::kYearlyAwards, [&](CAwardsDlg& d) {
        for (int category = 0; category < kAwardCategories; ++category) {
            QTest::mouseClick(d.category_button(category), Qt::LeftButton);
            if (d.list()->GetItemCount() == 0) continue;
            ExpectReadable(d, *d.list(), "Yearly Awards, category " + std::to_string(category), 30);
        }
        d.accept();
    });

    OnCommand<CTeamHistoryDlg>(cmd::kTeamPerformances, [&](CTeamHistoryDlg& d) {
        ExpectReadable(d, *d.list(), "Team History");
        d.accept();
    });

    OnCommand<CYourRecordDlg>(cmd::kCoachingBreakdown, [&](CYourRecordDlg& d) {
        ExpectReadable(d, *d.list(), "Coaching Breakdown");
        d.accept();
    });

    bool seen = false;
    test::WhenOpen<CCoachListDlg>([&](CCoachListDlg& d) {
        ExpectReadable(d, *d.list(), "Coach List");
        // The coach who has led a school longest has the most seasons to show.
        test::ClickHeading(*d.list(), 6);
        test::WhenOpen<CCoachingRecordDlg>([&](CCoachingRecordDlg& r) {
            seen = true;
            ExpectReadable(r, *r.seasons_list(), "Coaching Record, seasons");
            ExpectReadable(r, *r.traits_list(), "Coaching Record, traits", 12, false);
            r.accept();
        });
        DoubleClickRow(*d.list(), 0);
        d.accept();
    });
    frame().RunCommand(cmd::kCoachingPerformances);
    EXPECT_TRUE(seen);

    OnCommand<CBowlListDlg>(cmd::kBowlList, [&](CBowlListDlg& d) {
        ExpectReadable(d, *d.list(), "Bowl List");
        d.accept();
    });

    // Each trophy's winners, from its View List button.
    const auto winners = [&]<typename Trophy, typename List>(int command, const char* what) {
        bool listed = false;
        test::WhenOpen<Trophy>([&](Trophy& d) {
            test::WhenOpen<List>([&](List& list) {
                listed = true;
                ExpectReadable(list, *list.list(), what);
                list.accept();
            });
            for (CTarnBtn* b : d.template findChildren<CTarnBtn*>())
                if (b->text() == QStringLiteral("&View List")) QTest::mouseClick(b, Qt::LeftButton);
            d.accept();
        });
        frame().RunCommand(command);
        EXPECT_TRUE(listed) << what;
    };
    winners.operator()<CCoachOfYearDlg, CCoachOfYearListDlg>(cmd::kCoachOfYear, "Coach of the Year winners");
    winners.operator()<CPlayerOfYearDlg, CPlayerOfYearListDlg>(cmd::kPlayerOfYear,
                                                               "Player of the Year winners");
}

// A few weeks into a season: Players of the Week (two schools may differ only at the end of
// their names), the Staff List of every school's staff by job, and Team Summary with its
// category headings.
TEST_F(LongNamesLeague, SeasonScreensShowTheirSchoolsAndHeadingsWhole) {
    ASSERT_NO_FATAL_FAILURE(Cli("new --first Ann --last Lee --team 'University of Yarrowdale'"));
    ASSERT_NO_FATAL_FAILURE(Cli("sim 00000001 --weeks 3 --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Open());
    frame().show();

    OnCommand<CPlayersOfWeekDlg>(cmd::kPlayersOfWeek, [&](CPlayersOfWeekDlg& d) {
        ExpectReadable(d, *d.list(), "Players of the Week", 30);
        EXPECT_LE(d.frameGeometry().width(), 1024);
        d.accept();
    });

    OnCommand<CStaffListDlg>(cmd::kStaffOverview, [&](CStaffListDlg& d) {
        ExpectReadable(d, *d.list(), "Staff List by school", 30);
        auto* by_job = d.findChild<CTarnBtn*>(QStringLiteral("by_job_button"));
        ASSERT_NE(by_job, nullptr);
        QTest::mouseClick(by_job, Qt::LeftButton);
        QApplication::processEvents();
        ExpectReadable(d, *d.list(), "Staff List by job", 30);
        EXPECT_LE(d.frameGeometry().width(), 1024);
        d.reject();
    });

    OnCommand<CTeamSummaryDlg>(cmd::kTeamSummary, [&](CTeamSummaryDlg& d) {
        ExpectReadable(d, *d.summary_list(), "Team Summary, summary", 30);
        for (int l = 0; l < summary::kLeaders; ++l)
            ExpectReadable(d, *d.leader_list(static_cast<summary::Leader>(l)),
                           "Team Summary, leaders " + std::to_string(l), 30);
        ExpectReadable(d, *d.schedule_list(), "Team Summary, schedule", 30);
        d.accept();
    });
}

// The scheduling stage: the user's coming season, opponent by opponent.
TEST_F(LongNamesLeague, TheSchedulingDialogShowsEveryOpponentWhole) {
    ASSERT_NO_FATAL_FAILURE(Cli("new --first Ann --last Lee --team 'University of Yarrowdale'"));
    ASSERT_NO_FATAL_FAILURE(Cli("sim 00000001 --to scheduling --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Open());
    frame().show();
    OnCommand<CSchedulingDlg>(
        cmd::kScheduleRequest,
        [&](CSchedulingDlg& d) {
            ExpectReadable(d, *d.list(), "Scheduling", 20);
            d.reject();
        },
        20000);
}

// Late in a season: the All-Country team, the Top 100 high schools and a high school's page.
TEST_F(LongNamesLeague, RecruitingListsShowTheirNamesWhole) {
    ASSERT_NO_FATAL_FAILURE(Cli("new --first Ann --last Lee --team 'University of Yarrowdale'"));
    ASSERT_NO_FATAL_FAILURE(Cli("sim 00000001 --weeks 8 --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Open());
    frame().show();

    OnCommand<CAllCountryTeamDlg>(cmd::kAllCountry, [&](CAllCountryTeamDlg& d) {
        ExpectReadable(d, *d.list(), "All-Country", 30);
        EXPECT_FALSE(d.list()->horizontalScrollBar()->isVisible()) << "the rows scroll sideways";
        d.accept();
    });

    bool page_seen = false;
    OnCommand<CTopHighSchoolsDlg>(cmd::kTopHighSchools, [&](CTopHighSchoolsDlg& d) {
        ExpectReadable(d, *d.list(), "Top 100 High Schools", 30);
        test::WhenOpen<CHighSchoolDlg>([&](CHighSchoolDlg& page) {
            page_seen = true;
            ExpectReadable(page, *page.colleges(), "High School, colleges", 30);
            page.accept();
        });
        DoubleClickRow(*d.list(), 0);
        d.accept();
    });
    EXPECT_TRUE(page_seen);
}

// Job offers from the schools with the widest names: the e-mail window's subjects never make
// its rows scroll sideways. At the window's least width a subject is cut with "..."; given the
// room, every subject shows whole.
TEST_F(LongNamesLeague, TheMailWindowNeverScrollsSideways) {
    ASSERT_NO_FATAL_FAILURE(Cli("new --first Ann --last Lee"));
    ASSERT_NO_FATAL_FAILURE(Open());
    frame().show();
    for (int school = 1; school <= 8; ++school) shell.view().engine().AddMail(kMailJobOffer, 0, 0, school, 0);
    CElectronicMailWindow& mail = *frame().screens().mail_window();
    mail.RefreshMessages();
    mail.show();
    CTarnList& list = *mail.list();
    for (const int width : {mail.minimumSizeHint().width(), mail.minimumSizeHint().width() + 60, 900}) {
        mail.resize(width, mail.height());
        QTest::qWait(30);
        list.grab();
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << "at " << width << " px";
        int columns = 0;
        for (int c = 0; c < list.list_model().columnCount(); ++c) columns += list.columnWidth(c);
        EXPECT_LE(columns, list.viewport()->width()) << "at " << width << " px";
    }
    ExpectReadable(mail, list, "E-mail window, widened");
}

}  // namespace
}  // namespace elm

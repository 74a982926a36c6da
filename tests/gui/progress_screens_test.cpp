// The season through the real main window: the week screen with an unwatched and a watched
// game, the conference window after each step, and End Season, Begin Staff Hiring, Begin
// Scheduling and Schedule Request in turn, with the menu's enabling and the status bar
// following the stage. Message boxes are answered by the scripted prompt.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/game_screens.h"
#include "app/main_frame.h"
#include "app/quit_signal.h"
#include "app/status_progress.h"
#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/index_file.h"
#include "files/program_settings.h"
#include "files/saved_game.h"
#include "files/settings_file.h"
#include "files/settings_store.h"
#include "platform/test_fault.h"
#include "screens/career/grades_dlg.h"
#include "screens/season/scheduling_dlg.h"
#include "screens/season/vote_player_of_year_dlg.h"
#include "screens/season/week_dlg.h"
#include "screens/sim/game_dlg.h"
#include "shell/command_table.h"
#include "sim/game_files.h"
#include "support/dialog_actions.h"
#include "support/fixture_league.h"
#include "support/inside_lock_wait.h"
#include "support/main_window_shell.h"
#include "support/quit_signals_kept.h"
#include "support/settings_held_elsewhere.h"
#include "ui/begin_new_game_dlg.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"
#include "ui/saved_game_dlgs.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/wait_cursor.h"

namespace elm {
namespace {

using test::Shell;

void StartNewGame(CMainFrame& frame) {
    test::WhenOpen<CBeginNewGameDlg>(
        [](CBeginNewGameDlg& d) {
            QTest::keyClicks(d.first_name_edit(), QStringLiteral("Pat"));
            QTest::keyClicks(d.last_name_edit(), QStringLiteral("Whitfield"));
            QTest::mouseClick(d.ok_button(), Qt::LeftButton);
        },
        30000);
    frame.Action(cmd::kNewGame)->trigger();
}

// The week screen's rows as the list shows them, one string per row (all columns).
QStringList ListTexts(const CTarnList& list) {
    QStringList rows;
    for (int r = 0; r < list.GetItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list.list_model().columnCount(); ++c) cells << list.GetItemText(r, c);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

bool Enabled(CMainFrame& frame, int id) { return frame.Action(id)->isEnabled(); }

// Runs `act` on the week screen once the Simulate Games command has it up.
void OnWeekScreen(CMainFrame& frame, const std::function<void(CWeekDlg&)>& act) {
    test::WhenOpen<CWeekDlg>(
        [act](CWeekDlg& d) {
            act(d);
            d.accept();
        },
        60000);
    frame.RunCommand(cmd::kSimulateGames);
}

TEST(ProgressScreens, ASeasonThroughTheWindowFromTheFirstWeekToTheNextPreSeason) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    // Every question of the season is answered Yes: the recruiting confirmation, the vote
    // (its ballot is closed without a choice), End Season and the skips.
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    StartNewGame(frame);
    ASSERT_TRUE(shell.view().game_open());
    CLeagueHeader& header = shell.view().league()->header;
    // The user's staff is hired by the president, so Begin Scheduling finds it complete.
    header.option(GameOptions::PresidentHiresStaff) = 1;
    CConferenceInfoWindow& conference = *frame.screens().conference_window();
    EXPECT_EQ(conference.results_heading()->text(), QStringLiteral("2004"));
    ASSERT_EQ(conference.results()->GetItemCount(), 1);
    EXPECT_EQ(conference.results()->GetItemText(0, 0), QStringLiteral("Welcome to the 2004 season"));
    EXPECT_GT(conference.standings()->GetItemCount(), 3);
    EXPECT_TRUE(Enabled(frame, cmd::kSimulateGames));
    EXPECT_FALSE(Enabled(frame, cmd::kEndSeason));

    // An elite school is listed under the name the screens give it.
    const TeamNames& schools = shell.view().startup().game_schools;
    const int elite_first = shell.view().universe().schools.count();
    ASSERT_LT(elite_first, schools.count());

    // Week 1, unwatched: the list, the views, then Simulate Entire Week.
    OnWeekScreen(frame, [&](CWeekDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("2004 Season, Week 1"));
        EXPECT_EQ(d.button(CWeekDlg::kSimulateUntil)->text(), QStringLiteral("Simulate &Until Bowls"));
        EXPECT_FALSE(d.button(CWeekDlg::kPreviousWeek)->isEnabled());
        EXPECT_TRUE(d.button(CWeekDlg::kSimulateWeek)->isEnabled());
        EXPECT_TRUE(d.button(CWeekDlg::kRecruitPlayers)->isEnabled()) << "the recruiting board is linked";
        const int games = d.list()->GetItemCount();
        EXPECT_GT(games, 40);
        EXPECT_EQ(d.list()->list_model().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("TV"));
        d.OnViewWeather();
        EXPECT_EQ(d.list()->list_model().headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Weather"));
        EXPECT_EQ(d.button(CWeekDlg::kViewWeather)->state, CTarnBtn::Pressed);
        EXPECT_EQ(d.button(CWeekDlg::kViewTelevision)->state, CTarnBtn::Lit);
        d.OnViewTelevision();

        bool elite_listed = false;
        for (int week = 0; week < 14 && !elite_listed; ++week) {
            const QString text = ListTexts(*d.list()).join(QLatin1Char('\n'));
            for (int s = elite_first; s < schools.count(); ++s)
                elite_listed = elite_listed || text.contains(QString::fromStdString(schools.names[s]));
            d.OnNextWeek();
        }
        EXPECT_TRUE(elite_listed);
        while (d.button(CWeekDlg::kPreviousWeek)->isEnabled()) d.OnPreviousWeek();
        EXPECT_EQ(d.list()->GetItemCount(), games);
        // Enter presses the button that has the keys, as Space does.
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            CTarnBtn* next = d.button(CWeekDlg::kNextWeek);
            next->setFocus();
            QTest::keyClick(next, enter);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("2004 Season, Week 2"));
            CTarnBtn* previous = d.button(CWeekDlg::kPreviousWeek);
            previous->setFocus();
            QTest::keyClick(previous, enter);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("2004 Season, Week 1"));
        }

        d.resize(760, 560);
        QDir().mkpath(QStringLiteral("artifacts"));
        EXPECT_TRUE(d.grab().save(QStringLiteral("artifacts/week_dialog.png")));

        d.OnSimulateEntireWeek();
        EXPECT_EQ(header[CLeagueHeader::Week], 2);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("2004 Season, Week 1")) << "the finished week stays up";
        for (int r = 0; r < d.list()->GetItemCount(); ++r)
            EXPECT_EQ(d.list()->GetItemText(r, 3), QStringLiteral("2")) << r;
        EXPECT_FALSE(d.button(CWeekDlg::kSimulateWeek)->isEnabled());
        EXPECT_FALSE(d.button(CWeekDlg::kSelectAll)->isEnabled());
        // The conference window was refreshed by the command itself.
        EXPECT_EQ(conference.results_heading()->text(), QStringLiteral("Week 1, 2004"));
    });
    EXPECT_EQ(header[CLeagueHeader::Stage], RegularSeason);
    EXPECT_TRUE(frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2004, Week: 2")))
        << frame.stage_pane()->text().toStdString();
    EXPECT_EQ(conference.coming_heading()->text(), QStringLiteral("Week 2, 2004"));

    // Week 2, one watched game: it opens the game-day window, and the list shows its result.
    OnWeekScreen(frame, [&](CWeekDlg& d) {
        d.scoreboard_box()->setChecked(true);
        d.OnClickGame(0);
        EXPECT_EQ(d.list()->GetItemText(0, 3), QStringLiteral("1"));
        EXPECT_TRUE(d.button(CWeekDlg::kSimulateSelected)->isEnabled());
        const int row = static_cast<int>(d.list()->GetItemData(0));
        bool window_opened = false;
        test::WhenOpen<CGameDlg>(
            [&window_opened](CGameDlg& g) {
                window_opened = true;
                // The clock's ticks, without waiting for the clock.
                for (int tick = 0; tick < 100000 && g.game().state().GameFinished == 0; ++tick) g.OnTimer();
                if (g.isVisible()) g.OnOK();
            },
            20000);
        d.OnSimulateSelectedGames();
        EXPECT_TRUE(window_opened);
        bool shown = false;
        for (int r = 0; r < d.list()->GetItemCount(); ++r) {
            if (static_cast<int>(d.list()->GetItemData(r)) != row) continue;
            shown = true;
            EXPECT_EQ(d.list()->GetItemText(r, 3), QStringLiteral("2"));
            EXPECT_NE(d.list()->list_model().row(r).image, 80) << "the result's picture";
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(header[CLeagueHeader::Week], 2) << "the rest of the week is still to play";
        // The rest unwatched, then the whole season.
        d.scoreboard_box()->setChecked(false);
        bool ballot_shown = false;
        test::WhenOpen<CVotePlayerOfYearDlg>(
            [&ballot_shown](CVotePlayerOfYearDlg& ballot) {
                ballot_shown = true;
                ballot.reject();
            },
            120000);
        d.OnSimulateEntireYear();
        EXPECT_TRUE(ballot_shown);
        EXPECT_EQ(header[CLeagueHeader::Week], 21);
        // The status bar followed the run while the screen is still up.
        EXPECT_TRUE(frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2004, Week: 21")))
            << frame.stage_pane()->text().toStdString();
        EXPECT_FALSE(d.button(CWeekDlg::kSimulateYear)->isEnabled());
    });
    EXPECT_EQ(header[CLeagueHeader::Stage], EndSeason);
    EXPECT_TRUE(frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2004, End Season")));
    EXPECT_EQ(conference.coming()->GetItemText(0, 0), QStringLiteral("2004 season complete"));
    EXPECT_EQ(conference.results_heading()->text(), QStringLiteral("Week 20, 2004"));
    EXPECT_TRUE(Enabled(frame, cmd::kEndSeason));
    EXPECT_FALSE(Enabled(frame, cmd::kBeginStaffHiring));
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(conference.grab().save(QStringLiteral("artifacts/conference_window.png")));

    // End Season: asked, then the year closes. In a first season coach hiring is skipped and
    // staff hiring begins at once.
    shell.prompt.Clear();
    // The season's autosave asks for a description of a game never saved; it is declined.
    // The year-end grades come first; Continue closes them.
    bool autosave_asked = false;
    bool graded = false;
    test::WhenOpen<CGradesDlg>(
        [&autosave_asked, &graded](CGradesDlg& grades) {
            graded = true;
            test::WhenOpen<CSaveGameDlg>(
                [&autosave_asked](CSaveGameDlg& d) {
                    autosave_asked = true;
                    d.reject();
                },
                60000);
            grades.continue_button()->click();
        },
        60000);
    frame.RunCommand(cmd::kEndSeason);
    EXPECT_TRUE(graded);
    EXPECT_EQ(autosave_asked, shell.view().settings().options[GameOptions::AutosaveAndMovement] % 2 == 1);
    ASSERT_FALSE(shell.prompt.asked().empty());
    EXPECT_EQ(shell.prompt.asked()[0].caption, "Confirm Season End");
    EXPECT_EQ(header[CLeagueHeader::Year], 2005);
    EXPECT_EQ(header[CLeagueHeader::Stage], StaffHiring);
    EXPECT_TRUE(frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2005, Staff Hiring")));
    EXPECT_FALSE(frame.progress().active());
    EXPECT_EQ(conference.results_heading()->text(), QStringLiteral("2005"));
    EXPECT_EQ(conference.results()->GetItemText(0, 0), QStringLiteral("Welcome to the 2005 season"));
    EXPECT_FALSE(Enabled(frame, cmd::kEndSeason));
    EXPECT_TRUE(Enabled(frame, cmd::kBeginScheduling));
    // Out of the season's stages the week screen shows week 1 unplayed, but recruiting waits
    // for the season, as the command line's recruit command does.
    OnWeekScreen(frame, [](CWeekDlg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("2005 Season, Week 1"));
        EXPECT_FALSE(d.button(CWeekDlg::kRecruitPlayers)->isEnabled());
    });

    // Coach hiring as a later season opens it: Begin Staff Hiring moves on to staff hiring.
    header[CLeagueHeader::Stage] = CoachHiring;
    shell.view().StateChanged();
    EXPECT_TRUE(Enabled(frame, cmd::kBeginStaffHiring));
    EXPECT_FALSE(Enabled(frame, cmd::kBeginScheduling));
    frame.RunCommand(cmd::kBeginStaffHiring);
    EXPECT_EQ(header[CLeagueHeader::Stage], StaffHiring);
    EXPECT_FALSE(Enabled(frame, cmd::kBeginStaffHiring));

    frame.RunCommand(cmd::kBeginScheduling);
    ASSERT_EQ(header[CLeagueHeader::Stage], Scheduling)
        << (shell.prompt.asked().empty() ? std::string() : shell.prompt.asked().back().text);
    EXPECT_EQ(header[CLeagueHeader::SchedulingStage], 1);
    EXPECT_TRUE(frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2005, Scheduling: 1")));
    EXPECT_TRUE(Enabled(frame, cmd::kScheduleRequest));

    // Schedule Request: one request through the form, then Skip Remaining Stages.
    test::WhenOpen<CSchedulingDlg>(
        [&](CSchedulingDlg& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Scheduling for 2005 season, stage 1"));
            EXPECT_EQ(d.list()->GetItemCount(), 15);
            EXPECT_FALSE(d.week_combo()->isEnabled());
            if (d.school_combo()->isEnabled() && d.school_combo()->count() > 0) {
                d.OnSelectSchool(0);
                EXPECT_FALSE(d.school_combo()->isEnabled());
                EXPECT_TRUE(d.button(CSchedulingDlg::kViewSchedule)->isEnabled());
                ASSERT_GT(d.week_combo()->count(), 0);
                d.OnSelectWeek(0);
                ASSERT_EQ(d.site_combo()->count(), 4);
                EXPECT_EQ(d.site_combo()->itemText(0), QStringLiteral("Home 2005"));
                EXPECT_EQ(d.site_combo()->itemText(3), QStringLiteral("Away 2005, Home 2006"));
                EXPECT_FALSE(d.button(CSchedulingDlg::kSubmitRequest)->isEnabled());
                d.OnSelectSite(1);
                EXPECT_TRUE(d.button(CSchedulingDlg::kSubmitRequest)->isEnabled());
                d.OnSubmitRequest();
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Scheduling for 2005 season, stage 2"));
                EXPECT_TRUE(
                    frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2005, Scheduling: 2")))
                    << frame.stage_pane()->text().toStdString();
                EXPECT_TRUE(d.notes()->text().contains(QStringLiteral(" your offer.")))
                    << d.notes()->text().toStdString();
            }
            EXPECT_FALSE(d.button(CSchedulingDlg::kPeek)->isVisible());
            d.OnSkipRemainingStages();
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Scheduling for 2005 season complete"));
            // The status bar follows the stages while the screen is up.
            EXPECT_EQ(frame.stage_pane()->text(), shell.view().StatusPaneText());
            EXPECT_TRUE(frame.stage_pane()->text().contains(
                QStringLiteral("Scheduling: %1").arg(header[CLeagueHeader::SchedulingStage])));
            EXPECT_FALSE(d.button(CSchedulingDlg::kSkipStage)->isEnabled());
            d.accept();
        },
        60000);
    frame.RunCommand(cmd::kScheduleRequest);
    EXPECT_EQ(header[CLeagueHeader::Stage], SeasonBegins);
    EXPECT_EQ(header[CLeagueHeader::SchedulingStage], 0);
    EXPECT_TRUE(frame.stage_pane()->text().startsWith(QStringLiteral("Year: 2005, Season Begins")))
        << frame.stage_pane()->text().toStdString();
    EXPECT_FALSE(frame.progress().active());
    EXPECT_FALSE(Enabled(frame, cmd::kScheduleRequest));
    EXPECT_TRUE(Enabled(frame, cmd::kSimulateGames));
    EXPECT_EQ(conference.coming_heading()->text(), QStringLiteral("Week 1, 2005"));
}

// Names every Save As "Year end" and chooses nothing else.
class DescribingChooser final : public GameFileChooser {
public:
    std::optional<NewGameChoices> NewGame(QWidget*, const NewGameChoices&) override { return std::nullopt; }
    std::optional<std::string> Description(QWidget*) override { return std::string("Year end"); }
    std::optional<std::string> PickGame(QWidget*, const QString&,
                                        const std::vector<SavedGameEntry>&) override {
        return std::nullopt;
    }
};

// A settings file the system will not replace at the year end: the player is told which file,
// the year goes on, and the season's head-coach records stay in the program for the next write.
// While the week screen is up, each week it plays shows at once in the status bar and in the
// e-mail list: after a week played by a click, and at each new week of a run, before its first
// game is played.
TEST(ProgressScreens, TheStatusBarAndTheMailListFollowEachWeekWhileTheWeekScreenIsUp) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    StartNewGame(frame);
    ASSERT_TRUE(shell.view().game_open());
    const CLeagueHeader& header = shell.view().league()->header;
    CElectronicMailWindow& mail = *frame.screens().mail_window();
    ASSERT_TRUE(mail.isVisible());
    std::vector<std::string> stale;
    const auto check = [&](const std::string& when) {
        QApplication::processEvents();
        if (frame.stage_pane()->text() != shell.view().StatusPaneText())
            stale.push_back(when + ": the status bar reads \"" + frame.stage_pane()->text().toStdString() +
                            "\", not \"" + shell.view().StatusPaneText().toStdString() + "\"");
        if (mail.list()->GetItemCount() != header[CLeagueHeader::MailCount])
            stale.push_back(when + ": the e-mail list shows " + std::to_string(mail.list()->GetItemCount()) +
                            " mails of " + std::to_string(header[CLeagueHeader::MailCount]));
    };
    int weeks_seen = 0;
    OnWeekScreen(frame, [&](CWeekDlg& d) {
        QTest::mouseClick(d.button(CWeekDlg::kSimulateWeek), Qt::LeftButton);
        ASSERT_EQ(header[CLeagueHeader::Week], 2);
        check("after the first week");
        QTest::mouseClick(d.button(CWeekDlg::kNextWeek), Qt::LeftButton);
        // A run to the bowls: each new week is looked at as its first game begins.
        const CWeekDlg::GamePlayer play = d.play_game_day;
        int last_week = header[CLeagueHeader::Week];
        d.play_game_day = [&, play](League& l, CLeagueEngine& e, Prompt& p, const GameDayInputs& in) {
            if (l.header[CLeagueHeader::Week] != last_week) {
                last_week = l.header[CLeagueHeader::Week];
                ++weeks_seen;
                check("week " + std::to_string(last_week) + " of the run");
            }
            return play ? play(l, e, p, in) : GameDayResult{};
        };
        // A ballot that comes up on the way is closed without a choice.
        test::WhenOpen<CVotePlayerOfYearDlg>([](CVotePlayerOfYearDlg& ballot) { ballot.reject(); }, 120000);
        QTest::mouseClick(d.button(CWeekDlg::kSimulateUntil), Qt::LeftButton);
        check("after the run");
    });
    EXPECT_GT(weeks_seen, 5);
    EXPECT_TRUE(stale.empty()) << stale.size()
                               << " stale, the first: " << (stale.empty() ? "" : stale.front());
}

// The week played in the window takes its game logs' numbers as the command line's week does: a
// number another program made a file at between the week's look and the game's kick-off stays
// that program's, and the game's log takes the next one, which the index lists.
TEST(ProgressScreens, AWeekInTheWindowPassesOverALogNumberAnotherProgramTookAtKickOff) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    StartNewGame(frame);
    ASSERT_TRUE(shell.view().game_open());
    // Saved once, the game has its index files.
    frame.game_files().SetChooser(std::make_unique<DescribingChooser>());
    frame.Action(cmd::kSaveGame)->trigger();
    ASSERT_TRUE(shell.view().view_state().named);
    shell.view().settings().options[GameOptions::SaveGameLogs] = 2;
    const std::string other = "Game Log: another program's game\r\n";
    std::filesystem::path taken;
    int asked = 0;
    OnWeekScreen(frame, [&](CWeekDlg& d) {
        const CWeekDlg::GamePlayer play = d.play_game_day;
        d.play_game_day = [&, play](League& l, CLeagueEngine& e, Prompt& p, const GameDayInputs& in) {
            if (taken.empty() && in.setup.game_log_on) {
                asked = in.log_number;
                taken = GameFilePath(in.folder, in.log_number, kGameLogExtension);
                std::ofstream(taken, std::ios::binary) << other;
            }
            return play(l, e, p, in);
        };
        QTest::mouseClick(d.button(CWeekDlg::kSimulateWeek), Qt::LeftButton);
    });
    ASSERT_FALSE(taken.empty());
    auto text = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(text(taken), other);
    const auto entries =
        ReadIndexEntries(SavedGamePath(shell.view().names().current_base, ".flo"), kGameLogIndexTag);
    ASSERT_TRUE(entries.has_value());
    ASSERT_FALSE(entries->empty());
    EXPECT_EQ(std::stoi(entries->front().number), asked + 1);
    for (const IndexEntry& e : *entries) {
        const std::filesystem::path file = shell.folders.universe / (e.number + kGameLogExtension);
        EXPECT_NE(file, taken);
        EXPECT_EQ(text(file).rfind("Game Log: ", 0), 0u) << e.number;
        EXPECT_NE(text(file), other) << e.number;
    }
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opens the fixture league at its year end (no autosave), with schedule templates for its next
// year; returns the year.
int OpenAtYearEnd(Shell& shell) {
    auto league = std::make_unique<League>(test::BuildFixtureLeague());
    league->header[CLeagueHeader::Year] = 2006;
    league->header[CLeagueHeader::UserSchool] = 2;
    league->header[CLeagueHeader::Stage] = EndSeason;
    league->season_history.assign(2, {});
    league->season_history.back()[SeasonHistoryRecord::UserSchool] = 2;
    // Schedule templates with every week open, for the fixture's schools.
    for (int k = 1; k <= 6; ++k) {
        std::ofstream out(shell.folders.install / ("msched0" + std::to_string(k) + ".fdt"), std::ios::binary);
        out << "ScheduDataFile11";
        for (int i = 0; i < league->num_schools() * 13 * 3; ++i)
            out.put(static_cast<char>(999 & 0xFF)).put(999 >> 8);
    }
    const int year = league->header[CLeagueHeader::Year];
    shell.view().settings().options[GameOptions::AutosaveAndMovement] = 0;
    shell.view().OpenGame(std::move(league));
    return year;
}

TEST(ProgressScreens, ASettingsFileNotWrittenAtTheYearEndIsToldAndItsRecordsKept) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.game_files().SetChooser(std::make_unique<DescribingChooser>());
    const int year = OpenAtYearEnd(shell);
    const std::filesystem::path settings_path = shell.folders.universe / kSettingsFileName;
    const auto records_before = shell.view().settings().gm_records;
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    test::WhenOpen<CGradesDlg>([](CGradesDlg& grades) { grades.continue_button()->click(); }, 60000);
    ArmTestFault("settings-file");
    frame.RunCommand(cmd::kEndSeason);
    ArmTestFault("");

    bool told = false;
    for (const PromptRequest& asked : shell.prompt.asked())
        told = told || (asked.caption == kSettingsNotWrittenCaption &&
                        asked.text.rfind(SettingsNotWrittenText(settings_path), 0) == 0);
    EXPECT_TRUE(told);
    EXPECT_EQ(shell.view().league()->header[CLeagueHeader::Year], year + 1);
    const auto records = shell.view().settings().gm_records;
    ASSERT_NE(records, records_before) << "the season made no head-coach record";
    EXPECT_NE(ReadSettingsFile(settings_path).settings.gm_records, records);

    // The next write of the settings (Save As moves the saved-game counter) takes them along.
    ASSERT_TRUE(frame.game_files().SaveAs());
    EXPECT_EQ(ReadSettingsFile(settings_path).settings.gm_records, records);
}

// The season of a year end whose settings write was refused reaches the hall on the disk with the
// next Save (Ctrl+S), though no settings change came between.
TEST(ProgressScreens, AYearEndSettingsWriteRefusedReachesTheHallAtTheNextSave) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.game_files().SetChooser(std::make_unique<DescribingChooser>());
    frame.show();
    OpenAtYearEnd(shell);
    ASSERT_TRUE(frame.game_files().SaveAs());  // a named game: Save needs no screen
    const std::filesystem::path settings_path = shell.folders.universe / kSettingsFileName;
    const std::string settings_before = FileText(settings_path);
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    test::WhenOpen<CGradesDlg>([](CGradesDlg& grades) { grades.continue_button()->click(); }, 60000);
    ArmTestFault("settings-file");
    frame.RunCommand(cmd::kEndSeason);
    ArmTestFault("");
    const auto records = shell.view().settings().gm_records;
    ASSERT_EQ(FileText(settings_path), settings_before);
    ASSERT_NE(ReadSettingsFile(settings_path).settings.gm_records, records);
    shell.prompt.Clear();

    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadSettingsFile(settings_path).settings.gm_records, records);
    EXPECT_TRUE(shell.prompt.asked().empty());
}

// A year end whose settings write is refused, with the autosave on: the refusal is told once,
// not again by the autosave's Save a moment later, which writes the kept settings again without a
// word when they are refused the same way. A failure of the save's own (the game file refused)
// is still told, and a game the disk takes is saved.
TEST(ProgressScreens, AYearEndSettingsRefusalIsToldOnceThoughTheAutosaveFollows) {
    const struct {
        const char* what;
        bool game_refused;
    } cases[] = {{"the game saved", false}, {"the game's save refused too", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shell shell;
        CMainFrame& frame = *shell.frame;
        frame.game_files().SetChooser(std::make_unique<DescribingChooser>());
        frame.show();
        const int year = OpenAtYearEnd(shell);
        ASSERT_TRUE(frame.game_files().SaveAs());  // a named game: the autosave needs no screen
        const std::filesystem::path base = shell.view().names().current_base;
        const std::string game_before = FileText(SavedGamePath(base, ".fga"));
        shell.view().settings().options[GameOptions::AutosaveAndMovement] = 1;
        shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
        shell.prompt.Clear();
        test::WhenOpen<CGradesDlg>([](CGradesDlg& grades) { grades.continue_button()->click(); }, 60000);
        {
            test::SettingsHeldElsewhere other(shell.folders.universe / kSettingsFileName);
            if (c.game_refused)
                SetCommitStepHook([](CommitStep step, int) { return step != CommitStep::SyncFile; });
            frame.RunCommand(cmd::kEndSeason);
            SetCommitStepHook(nullptr);
        }
        ASSERT_EQ(shell.view().league()->header[CLeagueHeader::Year], year + 1);
        EXPECT_TRUE(shell.view().program_settings().kept());

        int settings_told = 0;
        bool save_told = false;
        for (const PromptRequest& asked : shell.prompt.asked()) {
            settings_told += asked.caption == kSettingsNotWrittenCaption ? 1 : 0;
            save_told = save_told || asked.text == kCannotSaveGame;
        }
        EXPECT_EQ(settings_told, 1);
        EXPECT_EQ(save_told, c.game_refused);
        EXPECT_EQ(FileText(SavedGamePath(base, ".fga")) == game_before, c.game_refused);
    }
}

// A logout (SIGTERM) while the week waits to keep its counters ahead in the settings file that
// another program holds: the window runs the quit inside that wait, and the quit writes the
// settings a refused write kept. The week's write, resumed, lays only its counters over the file:
// the season the other program added to the hall and the option it set stay on the disk beside
// this program's kept scheme.
TEST(ProgressScreens, AQuitInsideTheWeeksSettingsWaitUndoesNoOtherProgramsChange) {
    const test::QuitSignalsKept signals_kept;
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    StartNewGame(frame);
    ASSERT_TRUE(shell.view().game_open());
    frame.game_files().SetChooser(std::make_unique<DescribingChooser>());
    frame.Action(cmd::kSaveGame)->trigger();
    ASSERT_TRUE(shell.view().view_state().named);
    shell.view().settings().options[GameOptions::SaveGameLogs] = 2;
    const std::filesystem::path settings_file = shell.folders.universe / kSettingsFileName;

    // The scheme chosen while another program holds the file is kept to be written again.
    auto other = std::make_unique<test::SettingsHeldElsewhere>(settings_file);
    shell.view().settings().options[GameOptions::ColorSchemeChoice] = 13;
    EXPECT_FALSE(shell.view().program_settings().Write(shell.view().output(), frame.prompt()));
    // Meanwhile the other program adds a season to the hall and sets an option.
    GMRecord season;
    season.coach_name = "Other";
    season.game_id = 9;
    season.year = 2031;
    season.score = 77;
    season.school_name = "School";
    season.date = "Tue Sep 14, 2004";
    Settings theirs = ReadSettingsFile(settings_file).settings;
    PlaceSeasonRecord(theirs.gm_records, season);
    theirs.options[GameOptions::Difficulty] = 3;
    ScriptedPrompt their_prompt;
    CheckedOutput their_output(their_prompt);
    ASSERT_TRUE(WriteSettingsFile(theirs, settings_file, their_output));
    const int32_t log_counter = ReadSettingsFile(settings_file).settings.game_log_counter;

    OnQuitSignals(&frame, [&frame] { frame.QuitWithoutAsking(); });
    {
        // Inside the wait the window's own observer runs its events, the quit's among them.
        const test::InsideNextLockWait inside(
            [&] {
                other.reset();
                raise(SIGTERM);
            },
            &ShowLockWait);
        OnWeekScreen(frame, [&](CWeekDlg& d) {
            QTest::mouseClick(d.button(CWeekDlg::kSimulateWeek), Qt::LeftButton);
        });
        EXPECT_TRUE(QTest::qWaitFor([&frame] { return !frame.isVisible(); }, 60000));
        ASSERT_TRUE(inside.ran()) << "the week never waited for the settings";
    }

    const Settings disk = ReadSettingsFile(settings_file).settings;
    EXPECT_EQ(std::count(disk.gm_records.begin(), disk.gm_records.end(), season), 1);
    EXPECT_EQ(disk.options[GameOptions::Difficulty], 3);
    EXPECT_EQ(disk.options[GameOptions::ColorSchemeChoice], 13);
    EXPECT_GT(CounterDistance(log_counter, disk.game_log_counter), 0);
}

}  // namespace
}  // namespace elm

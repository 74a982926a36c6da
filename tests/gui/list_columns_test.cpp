// Report lists as a player meets them: a mouse click on a column heading sorts the rows at once
// and the sort holds over a refill; the statistics screens open with their headings and every
// cell readable and label their category buttons; the roster keeps its columns over a change of
// view or school.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QTest>

#include "screens/records/individual_stats_dlg.h"
#include "screens/records/team_stats_dlg.h"
#include "screens/records/team_vs_team_dlg.h"
#include "screens/team/roster_dlg.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/new_game_window.h"
#include "support/readable_list.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using H = TeamHistoryRecord;
using S = PlayerSeasonRecord;
using test::ClickHeading;
using test::ExpectReadable;

// Names as long as the game's own: school names up to 30 characters.
const std::vector<std::string> kSchools = {"Northern Tarnwick State", "Larchmont Polytechnic",
                                           "Mesa Verde A&M",          "Juniper Valley Christian",
                                           "Alder Creek University",  "Thornbury College of Mines"};
// These are thirteen conference names; the test that picks Western Plains gets schools 3 to 5,
// which are in the second conference.
const std::vector<std::string> kConferenceNames = {"Great Northern Athletic",
                                                   "Western Plains",
                                                   "C3",
                                                   "C4",
                                                   "C5",
                                                   "C6",
                                                   "C7",
                                                   "C8",
                                                   "C9",
                                                   "C10",
                                                   "C11",
                                                   "C12",
                                                   "C13"};

// Six schools, 0 to 2 in the first conference and 3 to 5 in the second; school 0 is the user's.
// Every school has played ten games with season figures in the hundreds and thousands, and has
// a few record games against the user's school.
League SeasonLeague() {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 6;
    lg.header[CLeagueHeader::UserSchool] = 0;
    lg.schools.resize(6);
    lg.team_histories.resize(6);
    lg.schedule.resize(6 * kWeeksPerSeason);
    for (int c = 0; c < kConferences; ++c)
        lg.conferences[static_cast<std::size_t>(c)][ConferenceRecord::NameIndex] = c;
    // Over ten games these points give 30.0, 15.0, 42.0, 20.0, 9.0 and 26.0 per game, so Mesa
    // Verde leads and Northern Tarnwick is second.
    const int points[] = {300, 150, 420, 200, 90, 260};
    for (int s = 0; s < 6; ++s) {
        lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] = s < 3 ? 1 : 2;
        H& h = lg.team_histories[static_cast<std::size_t>(s)];
        h[H::GamesPlayed] = 10;
        h[H::Points] = points[s];
        for (int w = 0; w < 10; ++w)
            lg.schedule[static_cast<std::size_t>(s * kWeeksPerSeason + w)][ScheduleEntry::GameScore] = 1;
    }
    H& user = lg.team_histories[0];
    // The user's record against school s is 12+s wins and 9+s losses, with one tie when s is odd;
    // against school 5 that is 17-14-1.
    for (int s = 1; s < 6; ++s) {
        user.wins_vs(s) = 12 + s;
        user.losses_vs(s) = 9 + s;
        user.ties_vs(s) = s % 2;
    }
    // Passers of every school with long names and full seasons.
    for (int k = 0; k < 6; ++k) {
        PlayerRecord p;
        p[PlayerRecord::School] = k;
        p[PlayerRecord::Position] = QB;
        p[PlayerRecord::LastName] = k;
        p[PlayerRecord::FirstName] = k;
        p.season(S::GamesPlayed) = 10;
        p.season(S::GamesStarted) = 10;
        // Attempts run from 380 to 435, completions from 240 to 275 and yards from 3120 to 3605 as
        // k goes 0 to 5, wide enough figures to test column widths.
        p.season(S::PassAttempts) = 380 + 11 * k;
        p.season(S::PassCompletions) = 240 + 7 * k;
        p.season(S::PassYards) = 3120 + 97 * k;
        p.season(S::PassLongest) = 88;
        p.season(S::PassTouchdowns) = 31;
        p.season(S::PassInterceptions) = 14;
        p.season(S::Sacked) = 28;
        p.season(S::SackYards) = 196;
        lg.players.push_back(p);
    }
    return lg;
}

// FirstName and LastName were set to k in SeasonLeague, so these functions pick each passer's long
// names by that id.
IndividualStatsNames Names() {
    static const char* const kLast[] = {"Vanderhoeven", "Castellano", "Okonkwo",
                                        "Fitzgerald",   "Lindqvist",  "Abernathy"};
    static const char* const kFirst[] = {"Maximilian", "Christopher", "Bartholomew",
                                         "Jonathan",   "Frederick",   "Alexander"};
    return {kSchools,
            {"NTS ", "LARP", "MVAM", "JVC ", "ACU ", "TCM "},
            kConferenceNames,
            [](int id) { return std::string(kFirst[id]); },
            [](int id) { return std::string(kLast[id]); }};
}

// The first-column texts of the list, top to bottom.
std::vector<QString> Names(const CTarnList& list) {
    std::vector<QString> names;
    for (int r = 0; r < list.GetItemCount(); ++r) names.push_back(list.GetItemText(r, 0));
    return names;
}

TEST(HeadingClicks, AMouseClickOnAHeadingSortsAtOnceAndTheSortHoldsOverARefill) {
    const League lg = SeasonLeague();
    CTeamStatsDlg dlg(lg, kSchools, kConferenceNames, nullptr);
    dlg.show();
    CTarnList& list = *dlg.list();
    QTest::mouseClick(dlg.category_button(3), Qt::LeftButton);  // Scoring/Turnovers, by column 1
    // The seven rows are the six schools plus the $$ totals row.
    ASSERT_EQ(list.GetItemCount(), 7);

    ClickHeading(list, 0);  // by name, the totals row last
    EXPECT_EQ(dlg.rules().sort_column(), 0);
    // The ** marker does not change where the user's school sorts, and the $$ totals row stays
    // last.
    EXPECT_EQ(Names(list),
              (std::vector<QString>{"Alder Creek University", "Juniper Valley Christian",
                                    "Larchmont Polytechnic", "Mesa Verde A&M", "**Northern Tarnwick State",
                                    "Thornbury College of Mines", "$$Division Totals"}));

    ClickHeading(list, 1);  // points per game, most first
    EXPECT_EQ(dlg.rules().sort_column(), 1);
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("Mesa Verde A&M"));
    EXPECT_EQ(list.GetItemText(1, 0), QStringLiteral("**Northern Tarnwick State"));
    // Mesa Verde's 420 points over ten games show as 42.0.
    EXPECT_EQ(list.GetItemText(0, 1), QStringLiteral("42.0"));

    // A refill for another conference keeps the column: Thornbury's 26.0 before Juniper's 20.0.
    dlg.conference_combo()->setCurrentText(QStringLiteral("Western Plains"));
    EXPECT_EQ(dlg.rules().sort_column(), 1);
    // Only the second conference's three schools are listed, with its totals row named after the
    // conference.
    EXPECT_EQ(Names(list), (std::vector<QString>{"Thornbury College of Mines", "Juniper Valley Christian",
                                                 "Alder Creek University", "$$Western Plains"}));
}

using test::NewGameWindow;

TEST_F(NewGameWindow, TheRosterSortsByTheClickedHeadingAndKeepsItOverAChangeOfSchool) {
    // The handler is registered before the command runs and acts on the roster when it opens.
    test::WhenOpen<CRosterDlg>([&](CRosterDlg& roster) {
        const auto rows = [](const CTarnList& l) {
            std::vector<QString> texts;
            for (int r = 0; r < l.GetItemCount(); ++r) texts.push_back(l.GetItemText(r, 0));
            return texts;
        };
        CTarnList* list = roster.list();
        // With more than ten players, the sort by position can be told apart from the sort by
        // name.
        ASSERT_GT(list->GetItemCount(), 10);
        EXPECT_EQ(roster.sort_column(), 0);  // by name on opening
        const std::vector<QString> by_name = rows(*list);
        ClickHeading(*list, 1);  // by position
        EXPECT_EQ(roster.sort_column(), 1);
        EXPECT_NE(rows(*list), by_name);
        // Clicking the name heading again gives back exactly the order the roster opened with.
        ClickHeading(*list, 0);
        EXPECT_EQ(roster.sort_column(), 0);
        EXPECT_EQ(rows(*list), by_name);
        // The roster is sorted by position again before the school changes, so the check is that
        // column 1 survives the change and not just the default column 0.
        ClickHeading(*list, 1);
        QComboBox* schools = roster.findChild<QComboBox*>(QStringLiteral("schools_combo"));
        ASSERT_NE(schools, nullptr);
        schools->setFocus();
        // The Down key moves the combo to the next school, so the roster now shows a school other
        // than the user's.
        QTest::keyClick(schools, Qt::Key_Down);
        EXPECT_NE(roster.shown_school(), league().header[CLeagueHeader::UserSchool]);
        EXPECT_EQ(roster.sort_column(), 1);
        roster.accept();
    });
    shell.frame->RunCommand(cmd::kTeamRoster);
}

TEST(StatisticsScreens, OpenWithEveryHeadingAndCellReadable) {
    const League lg = SeasonLeague();
    {
        // There are six passers, one per school, so the list has six rows.
        CIndividualStatsDlg dlg(lg, Names(), nullptr);
        dlg.show();
        ASSERT_EQ(dlg.list()->GetItemCount(), 6);
        ExpectReadable(dlg, *dlg.list(), "Individual Statistics");
    }
    {
        CTeamStatsDlg dlg(lg, kSchools, kConferenceNames, nullptr);
        dlg.show();
        ExpectReadable(dlg, *dlg.list(), "Team Statistics");
        // Category 1 is checked on opening above; categories 2 to 7 are then clicked and checked
        // one at a time.
        for (int category = 2; category <= 7; ++category) {
            QTest::mouseClick(dlg.category_button(category), Qt::LeftButton);
            ExpectReadable(dlg, *dlg.list(), "Team Statistics category " + std::to_string(category));
        }
    }
    {
        CTeamVsTeamDlg dlg(lg, kSchools, kConferenceNames, nullptr);
        dlg.show();
        ExpectReadable(dlg, *dlg.list(), "Team vs Team");
    }
}

// True when the button draws something for its label: its picture changes with the text.
bool DrawsItsLabel(CTarnBtn& button) {
    // The button is grabbed with its label and again with empty text, and then the label is put
    // back; a label that was already empty gives two equal images and false.
    const QImage with = button.grab().toImage();
    const QString text = button.text();
    button.setText(QString());
    const QImage without = button.grab().toImage();
    button.setText(text);
    return with != without;
}

TEST(StatisticsScreens, CategoryButtonsShowTheirNamesAndTheChosenOneStaysDown) {
    const League lg = SeasonLeague();
    CIndividualStatsDlg individual(lg, Names(), nullptr);
    individual.show();
    QApplication::processEvents();
    for (int category = 1; category <= kIndStatCategories; ++category)
        EXPECT_TRUE(DrawsItsLabel(*individual.category_button(category))) << "category " << category;
    // The ampersand is Qt's mnemonic marker, so D becomes the button's shortcut letter.
    EXPECT_EQ(individual.category_button(6)->text(), QStringLiteral("&Defense"));
    // Clicking category 6 presses it and returns category 1 to lit, so only one category stays
    // down.
    QTest::mouseClick(individual.category_button(6), Qt::LeftButton);
    EXPECT_EQ(individual.category_button(6)->state, CTarnBtn::Pressed);
    EXPECT_EQ(individual.category_button(1)->state, CTarnBtn::Lit);

    CTeamStatsDlg team(lg, kSchools, kConferenceNames, nullptr);
    team.show();
    QApplication::processEvents();
    for (int category = 1; category <= 7; ++category)
        EXPECT_TRUE(DrawsItsLabel(*team.category_button(category))) << "category " << category;
    EXPECT_EQ(team.category_button(5)->text(), QStringLiteral("Red &Zone"));
}

TEST_F(NewGameWindow, RosterColumnsStayReadableAfterAChangeOfViewOrSchool) {
    test::WhenOpen<CRosterDlg>([&](CRosterDlg& roster) {
        // The standard view is checked first, then each other view in turn, ending with
        // view_standard to come back to the opening view.
        ExpectReadable(roster, *roster.list(), "Roster, Standard View");
        for (const char* name : {"view_scout_overview", "view_academic", "view_injury_report",
                                 "view_time_management", "view_attitude_advisory", "view_standard"}) {
            auto* view = roster.findChild<CTarnBtn*>(QString::fromLatin1(name));
            ASSERT_NE(view, nullptr) << name;
            QTest::mouseClick(view, Qt::LeftButton);
            ExpectReadable(roster, *roster.list(), std::string("Roster, ") + name);
        }
        QComboBox* schools = roster.findChild<QComboBox*>(QStringLiteral("schools_combo"));
        schools->setFocus();
        // The Down key moves to the next school, and its roster must stay readable in the view
        // last chosen.
        QTest::keyClick(schools, Qt::Key_Down);
        ExpectReadable(roster, *roster.list(), "Roster of the next school");
        roster.accept();
    });
    // Running the command opens the roster, which sets off the handler above.
    shell.frame->RunCommand(cmd::kTeamRoster);
}

}  // namespace
}  // namespace elm

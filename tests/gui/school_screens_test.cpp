// The school and history screens under offscreen Qt: each on its own over a small league built
// in code, and the Time Management Overview through the main window's command, which writes
// the settings file. Nothing here waits without a time limit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "app/main_frame.h"
#include "files/settings_file.h"
#include "records/season_history.h"
#include "screens/career/academic_reputations_dlg.h"
#include "screens/career/revenue_dlgs.h"
#include "screens/career/ticket_prices_dlg.h"
#include "screens/career/time_management_dlg.h"
#include "screens/career/your_record_dlg.h"
#include "screens/records/past_rankings_dlg.h"
#include "screens/records/team_history_dlgs.h"
#include "shell/command_table.h"
#include "shell/list_rules.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using SR = SchoolRecord;
using PR = PlayerRecord;
using H = CLeagueHeader;

// SmallLeague sizes its school, plan and history tables by this count, and the screens below are
// expected to list exactly this many rows.
constexpr int kSchools = 4;
// The user's school is an index into both the league's schools and Names(), so it is "Birch
// State".
constexpr int kUser = 1;

// Four schools; the user's (school 1) has three players, school 2 one.
League SmallLeague(int stage) {
    // The league is built at the stage the caller passes, because several screens enable or
    // caption themselves by stage.
    League lg;
    // The ticket facts label last season's attendance "2005", one year before this.
    lg.header[H::Year] = 2006;
    lg.header[H::Stage] = stage;
    lg.header[H::NumSchools] = kSchools;
    lg.header[H::UserSchool] = kUser;
    lg.header[H::PriceLevel] = 20;
    lg.schools.resize(kSchools);
    lg.team_plans.resize(kSchools);
    lg.team_histories.resize(kSchools);
    // Two seasons of history: the rankings screen offers both, opens on "2005", and the history
    // tests write their figures into index 1.
    lg.season_history.resize(2);
    for (int s = 0; s < kSchools; ++s) {
        SchoolRecord& r = lg.schools[static_cast<std::size_t>(s)];
        r[SR::HomeCity] = 1 + s;
        // Counts are stored in hundreds: a capacity of 825 shows as "82,500", and another school's
        // 12 season tickets as "1,200".
        r[SR::Capacity] = 825;
        r[SR::LuxuryBoxCount] = 40;
        r[SR::StudentSeats] = 100;
        r[SR::StadiumOpened] = 1960;
        // The user's school gets a different season-ticket count from the rest, so the facts show
        // which school is selected.
        r[SR::SeasonTickets] = s == kUser ? 5 : 12;
        r[SR::CommunityLoyalty] = 40;
        // Both values rise with the school index, so each school differs and the lists have a
        // fixed order; the academic screen's top row is school 3, "Dogwood U".
        r[SR::AcademicLevel] = 50 + s;
        r[SR::GradeAverage] = 250 + s;
        // Each seat location gets a reference price of 30 and a price of 25, so price(0) opens on
        // "$25". The seat prices are consecutive fields starting at EndZonePrice.
        for (int k = 0; k < kSeatLocations; ++k) {
            r.reference_price(k) = 30;
            r[static_cast<SR::Field>(FieldNumber(SR::EndZonePrice) + k)] = 25;
        }
        // Departments 30 to 77 are 48 values, matching the 48 subject names the academic test
        // passes.
        for (int d = 30; d < 78; ++d) r.department_value(d) = 300;
    }
    // Pairs are (school, position). Three players belong to the user and one to school 2, so the
    // time-management test can check that only the user's players change.
    const std::pair<int, int> players[] = {{kUser, 1}, {kUser, 5}, {kUser, 9}, {2, 1}};
    for (const auto& [school, position] : players) {
        PlayerRecord p;
        p[PR::School] = school;
        p[PR::Position] = position;
        p[PR::Intelligence] = 50;
        p[PR::Aspiration] = 50;
        p[PR::GradePointAverage] = 300;
        lg.players.push_back(p);
    }
    return lg;
}

// The first preset, as a new universe starts with.
CColorScheme Scheme() {
    // The start scheme is adjusted by default game options and empty custom colours, giving the
    // colours a new universe starts with.
    CColorScheme scheme = StartColorScheme();
    ApplyColorScheme(GameOptions{}, CustomColors{}, scheme);
    return scheme;
}

// Names are indexed by school number: 0 Alder, 1 Birch, 2 Cedar, 3 Dogwood.
std::vector<std::string> Names() { return {"Alder College", "Birch State", "Cedar Tech", "Dogwood U"}; }

// The widget is shown and pending events are processed before the grab, so the saved picture is
// laid out and painted. The file goes to an "artifacts" folder under the working directory,
// created if missing.
void Grab(QWidget& w, const char* file) {
    QDir().mkpath(QStringLiteral("artifacts"));
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QStringLiteral("artifacts/") + QString::fromLatin1(file)));
}

// The row is found by its first-column label and its second column returned. A missing label gives
// "(none)", so a failed check prints a readable value instead of an empty one.
QString FactValue(const CTarnList& list, const char* label) {
    for (int r = 0; r < list.GetItemCount(); ++r)
        if (list.GetItemText(r, 0) == QString::fromLatin1(label)) return list.GetItemText(r, 1);
    return QStringLiteral("(none)");
}

// Like FactValue, but returns the rating the row draws. It returns nullopt both for a missing
// label and, as the Capacity check shows, for a plain text row.
std::optional<RatingCell> FactRating(const CTarnList& list, const char* label) {
    for (int r = 0; r < list.GetItemCount(); ++r)
        if (list.GetItemText(r, 0) == QString::fromLatin1(label)) return list.DrawnRating(r, 1);
    return std::nullopt;
}

class TicketPricesScreen : public ::testing::Test {
protected:
    // Each call builds a fresh dialog from the fixture's league, so changing the stage between
    // calls changes what opens. Every home city reads as "Town, ST".
    std::unique_ptr<CTicketPricesDlg> Open() {
        return std::make_unique<CTicketPricesDlg>(
            league, scheme, Names(), [](int) { return std::string("Town, ST"); }, prompt);
    }
    // Staff hiring is the stage in which the user's prices can be set. The dialog writes into this
    // league, which the tests then inspect.
    League league = SmallLeague(StaffHiring);
    CColorScheme scheme = Scheme();
    ScriptedPrompt prompt;
};

TEST_F(TicketPricesScreen, CaptionFollowsTheStage) {
    EXPECT_EQ(Open()->windowTitle(), QStringLiteral("Set Ticket Prices"));
    // In each of these stages the screen only views prices: the caption changes and the Set button
    // and all price lists are disabled.
    for (const int stage : {SeasonBegins, CoachHiring, Scheduling}) {
        league.header[H::Stage] = stage;
        const auto dlg = Open();
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("View Ticket Prices")) << stage;
        EXPECT_FALSE(dlg->set_prices()->isEnabled());
        for (int k = 0; k < kSeatLocations; ++k) EXPECT_FALSE(dlg->price(k)->isEnabled());
    }
}

TEST_F(TicketPricesScreen, FactsShowCountsInFullAndSupportAsRatings) {
    const auto dlg = Open();
    const CTarnList& facts = *dlg->facts();
    EXPECT_EQ(FactValue(facts, "Capacity"), QStringLiteral("82,500"));
    EXPECT_EQ(FactValue(facts, "Season Tickets"), QStringLiteral("x 500 x"));
    EXPECT_EQ(FactValue(facts, "Home Town"), QStringLiteral("Town, ST"));
    EXPECT_EQ(FactValue(facts, "2005 Attendance"), QStringLiteral("0"));
    // A loyalty of 40 is a rating cell: it draws the "Decent" swatch.
    EXPECT_EQ(facts.KindOf(1), kTenStepRating);
    EXPECT_EQ(FactRating(facts, "Community Loyalty"), RatingCell{40});
    // Plain rows stay text under the same column kind.
    EXPECT_EQ(FactRating(facts, "Capacity"), std::nullopt);
    Grab(*const_cast<CTicketPricesDlg*>(dlg.get()), "ticket_prices.png");
    // Another school with 1,200 season tickets.
    dlg->school_combo()->setCurrentText(QStringLiteral("Cedar Tech"));
    EXPECT_EQ(dlg->school(), 2);
    EXPECT_EQ(FactValue(*dlg->facts(), "Season Tickets"), QStringLiteral("1,200"));
}

TEST_F(TicketPricesScreen, SetPricesStoresTheUsersSixFields) {
    const auto dlg = Open();
    ASSERT_TRUE(dlg->set_prices()->isEnabled());
    EXPECT_EQ(dlg->price(0)->currentText(), QStringLiteral("$25"));
    for (int k = 0; k < 5; ++k) dlg->price(k)->setCurrentIndex(12 + k);  // $32 .. $36
    dlg->price(LuxuryBoxes)->setCurrentText(QStringLiteral("$4,500"));
    // Calling the handler directly stores the six fields and accepts the dialog.
    dlg->OnSetPrices();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The stored seat prices are plain dollars, 32 to 36, read back from the consecutive price
    // fields.
    const SchoolRecord& user = league.schools[kUser];
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(user[static_cast<SR::Field>(FieldNumber(SR::EndZonePrice) + k)], 32 + k) << k;
    EXPECT_EQ(user[SR::LuxuryBoxPrice], 45);  // hundreds of dollars
    // A valid set raises no prompt.
    EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(TicketPricesScreen, BrowsingOtherSchoolsStoresNothing) {
    // A full copy is kept so every school can be compared afterwards.
    const League before = league;
    const auto dlg = Open();
    dlg->school_combo()->setCurrentText(QStringLiteral("Dogwood U"));
    EXPECT_EQ(dlg->school(), 3);
    EXPECT_FALSE(dlg->set_prices()->isEnabled());
    // Calling the handler while the Set button is disabled shows exactly one prompt and stores
    // nothing.
    dlg->OnSetPrices();  // refused by the rules as well
    EXPECT_EQ(prompt.asked().size(), 1u);
    // Switching back to the user's own school must not store anything either.
    dlg->school_combo()->setCurrentText(QStringLiteral("Birch State"));
    for (int s = 0; s < kSchools; ++s) EXPECT_EQ(league.schools[s], before.schools[s]) << s;
}

TEST(TimeManagementScreen, ShowsTheValuesAndKeepsAnInvalidEntryOpen) {
    League league = SmallLeague(SeasonBegins);
    const League before = league;
    CColorScheme scheme = Scheme();
    ScriptedPrompt prompt;
    // The dialog opens on the defaults: field 0 shows 25, practice time 14, and the grade
    // threshold "2.10", limited to four characters.
    CTimeManagementOverviewDlg dlg(league, scheme, kTimeManagementDefaults, prompt);
    EXPECT_EQ(dlg.field(0)->text(), QStringLiteral("25"));
    EXPECT_EQ(dlg.field(PracticeFieldTime)->text(), QStringLiteral("14"));
    EXPECT_EQ(dlg.field(GradePointThreshold)->text(), QStringLiteral("2.10"));
    EXPECT_EQ(dlg.field(GradePointThreshold)->maxLength(), 4);
    Grab(dlg, "time_management.png");
    // 101 is outside field 5's range of 0 to 100, so OK shows an "Invalid Value" prompt and leaves
    // the dialog open with nothing changed.
    test::Type(dlg.field(5), QStringLiteral("101"));
    dlg.OnOK();
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Invalid Value");
    EXPECT_EQ(prompt.asked()[0].text,
              "Weight Training time for Running Backs and Receivers must range from 0 to 100");
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.changed());
    EXPECT_EQ(league.players, before.players);
}

class TimeManagementCommand : public ::testing::Test {
protected:
    TimeManagementCommand() {
        // The fixed data is copied from the view into the league before ownership passes to the
        // open game.
        auto lg = std::make_unique<League>(SmallLeague(SeasonBegins));
        lg->fixed = shell.view().fixed();
        shell.view().OpenGame(std::move(lg));
        // Any earlier settings file is removed, so the tests can tell whether the command wrote
        // one.
        std::filesystem::remove(settings_file());
    }
    std::filesystem::path settings_file() const { return shell.folders.universe / kSettingsFileName; }
    test::Shell shell;
};

TEST_F(TimeManagementCommand, YesAppliesToTheUsersPlayersAndWritesTheSettings) {
    // The queued Yes answers the confirmation the command asks after OK.
    shell.prompt.Queue(PromptAnswer::Yes);
    // The callback runs on the dialog once the command opens it. It types the new practice time
    // and presses OK.
    test::WhenOpen<CTimeManagementOverviewDlg>([](CTimeManagementOverviewDlg& d) {
        test::Type(d.field(PracticeFieldTime), QStringLiteral("20"));
        d.OnOK();
    });
    // RunCommand returns after the dialog and its prompt are done, so the checks below see the
    // results.
    shell.frame->RunCommand(cmd::kTimeManagement);
    const League& lg = *shell.view().league();
    EXPECT_EQ(lg.team_plans[kUser][TeamPlanRecord::PracticeShare], 20);
    // The expected values are the defaults with only the practice time changed.
    TimeManagementValues values = kTimeManagementDefaults;
    values[PracticeFieldTime] = 20;
    for (const PlayerRecord& p : lg.players) {
        const auto shares = TimeManagementOverview::PlayerShares(values, p);
        const bool users = p[PR::School] == kUser;
        const int sum =
            p[PR::StudyShare] + p[PR::TrainingShare] + p[PR::FootballStudyShare] + p[PR::RelaxationShare];
        // With practice at 20, each of the user's three players gets four shares that add to 80.
        // School 2's player is left at 0.
        EXPECT_EQ(sum, users ? 80 : 0);
        if (users) {
            EXPECT_EQ(p[PR::StudyShare], shares[0]);
        }
    }
    EXPECT_EQ(shell.view().settings().time_management, values);
    ASSERT_TRUE(std::filesystem::exists(settings_file()));
    // The same values are read back from the file on disk, not only from the in-memory settings.
    EXPECT_EQ(ReadSettingsFile(settings_file()).settings.time_management, values);
}

TEST_F(TimeManagementCommand, ExitKeepsEverything) {
    const std::vector<PlayerRecord> before = shell.view().league()->players;
    test::WhenOpen<CTimeManagementOverviewDlg>([](CTimeManagementOverviewDlg& d) {
        test::Type(d.field(PracticeFieldTime), QStringLiteral("20"));
        // Leaving by Exit after typing discards the edit: players, settings and the file stay as
        // they were.
        d.exit_button()->click();
    });
    shell.frame->RunCommand(cmd::kTimeManagement);
    EXPECT_EQ(shell.view().league()->players, before);
    EXPECT_EQ(shell.view().settings().time_management, kTimeManagementDefaults);
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

TEST(RevenueScreens, SummaryOpensASchoolAndNothingBeyondTheSchools) {
    League league = SmallLeague(StaffHiring);
    // School 2's 1234 shows as "$12,340,000", so this figure is in tens of thousands of dollars,
    // and it puts Cedar Tech on the first row.
    league.header.revenue_current(H::TvRevenue, 2) = 1234;
    CColorScheme scheme = Scheme();
    CRevenueSummaryDlg summary(league, scheme, Names());
    ASSERT_EQ(summary.list()->GetItemCount(), kSchools);
    EXPECT_EQ(summary.list()->GetItemText(0, 0), QStringLiteral("Cedar Tech"));
    EXPECT_EQ(summary.list()->GetItemText(0, 1), QStringLiteral("$12,340,000"));
    EXPECT_EQ(summary.windowTitle(), QStringLiteral("Revenue Summary"));
    int opened = -1, columns = 0;
    // This hook replaces running the school dialog, so the test can read which school it was
    // given.
    summary.run_school = [&](CSchoolRevenueDlg& d) {
        opened = d.school();
        columns = d.list()->list_model().columnCount();
    };
    // A row past the last school opens nothing.
    summary.OpenRow(kSchools);
    EXPECT_EQ(opened, -1);
    // Row 0 is Cedar Tech, so school 2 opens. During staff hiring its list has four columns,
    // including Change.
    summary.OpenRow(0);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(columns, 4);  // with the Change column during staff hiring
    Grab(summary, "revenue_summary.png");
    // At the scheduling stage the school screen drops to two columns.
    league.header[H::Stage] = Scheduling;
    CSchoolRevenueDlg school(league, scheme, Names(), 2);
    EXPECT_EQ(school.list()->list_model().columnCount(), 2);
    EXPECT_EQ(school.list()->GetItemText(4, 0), QStringLiteral("$$Total Revenue"));
}

TEST(AcademicScreen, OpensOnTheUndergraduateAverage) {
    League league = SmallLeague(SeasonBegins);
    CColorScheme scheme = Scheme();
    std::vector<std::string> subjects;
    for (int k = 0; k < 48; ++k) subjects.push_back("Subject " + std::to_string(k));
    CAcademicReputationsDlg dlg(league, scheme, Names(), subjects);
    EXPECT_EQ(dlg.subject_combo()->currentText(), QStringLiteral("Undergraduate Average"));
    // Subject index 48 comes right after the 48 subjects numbered 0 to 47, and stands for the
    // undergraduate average.
    EXPECT_EQ(dlg.rules().subject(), 48);
    EXPECT_FALSE(dlg.school_combo()->isEnabled());
    EXPECT_EQ(dlg.by_subject()->state, CTarnBtn::Pressed);
    ASSERT_EQ(dlg.list()->GetItemCount(), kSchools);
    EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("Dogwood U"));
    Grab(dlg, "academic_reputations.png");
    // Switching to by-school mode enables the school chooser and lists 49 rows: the average first,
    // then the 48 subjects.
    dlg.OnBySchool();
    EXPECT_TRUE(dlg.school_combo()->isEnabled());
    EXPECT_EQ(dlg.list()->GetItemCount(), 49);
    EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("$$Undergraduate Average"));
    EXPECT_EQ(dlg.list()->list_model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Subject"));
}

// Past Team Rankings opens on the measure its chooser shows: the heading and the figures are
// that measure's.
TEST(HistoryScreens, PastRankingsOpenOnTheChosenMeasure) {
    League league = SmallLeague(SeasonBegins);
    // Performance ranks run 1 to 4 and academic ranks 8 down to 5, so the two measures order the
    // schools differently and showing the wrong measure is detected.
    for (int s = 0; s < kSchools; ++s) {
        SeasonHistory(league.season_history[1]).SetSchool(SchoolBlock::PerformanceRank, s, s + 1);
        SeasonHistory(league.season_history[1]).SetSchool(SchoolBlock::AcademicRank, s, 2 * kSchools - s);
    }
    const CColorScheme scheme = Scheme();
    CPastRankingsDlg rankings(league, scheme, Names());
    const int shown = rankings.measure_combo()->currentIndex();
    ASSERT_EQ(rankings.measure_combo()->currentText(), QString::fromLatin1(PastRankings::MeasureName(shown)));
    EXPECT_EQ(rankings.list()->list_model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromLatin1(PastRankings::ColumnHeading(shown)));
    // The expected rows come from the same rules, using the measure and season the choosers show.
    const auto rows = PastRankings::Rows(league, Names(), shown, rankings.season_combo()->currentIndex());
    ASSERT_EQ(rankings.list()->GetItemCount(), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(rankings.list()->GetItemText(static_cast<int>(r), 1),
                  QString::fromStdString(rows[r].value));
}

TEST(HistoryScreens, RecordRankingsAndTeamHistory) {
    League league = SmallLeague(SeasonBegins);
    SeasonHistoryRecord& last = league.season_history[1];
    last[SeasonHistoryRecord::UserSchool] = kUser;
    // The user's school is recorded in season 1's post-season entry, which the coaching record
    // reports as "Yes" in column 3.
    SeasonHistory(last).SetPostSeason(3, {kUser, 2, 21, 14});
    for (int s = 0; s < kSchools; ++s) {
        SeasonHistory(last).SetSchool(SchoolBlock::PerformanceRank, s, s + 1);
        SeasonHistory(last).SetSchool(SchoolBlock::Attendance, s, 1005);
    }
    CColorScheme scheme = Scheme();
    CYourRecordDlg record(league, scheme, Names(), "Pat Doe");
    EXPECT_EQ(record.windowTitle(), QStringLiteral("Pat Doe Coaching Record"));
    ASSERT_EQ(record.list()->GetItemCount(), 1);
    EXPECT_EQ(record.list()->GetItemText(0, 3), QStringLiteral("Yes"));
    Grab(record, "your_record.png");

    CPastRankingsDlg rankings(league, scheme, Names());
    EXPECT_EQ(rankings.season_combo()->count(), 2);
    EXPECT_EQ(rankings.season_combo()->currentText(), QStringLiteral("2005"));
    // Measure 7 shows an Attendance heading. Each school's 1005 shows as "100,500", since
    // attendance is in hundreds.
    rankings.measure_combo()->setCurrentIndex(7);
    EXPECT_EQ(rankings.list()->GetItemText(0, 1), QStringLiteral("100,500"));
    EXPECT_EQ(rankings.list()->list_model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Attendance"));
    int schedule = -1;
    // The hook replaces opening a schedule; opening row 0 passes it 0.
    rankings.on_open_schedule = [&](QWidget*, int s) { schedule = s; };
    rankings.OpenRow(0);
    EXPECT_EQ(schedule, 0);
    Grab(rankings, "past_rankings.png");

    // With the post-season option set, bowl history is captioned "Playoff History".
    league.header.option(GameOptions::PostSeason) = 1;
    CTeamHistoryDlg team(league, scheme, Names(), {});
    ASSERT_EQ(team.list()->GetItemCount(), kSchools);
    EXPECT_EQ(team.list()->KindOf(TeamHistory::kPrestigeColumn), kRatingSwatch);
    int fills = -1;
    QString caption;
    team.run_bowl_history = [&](CBowlHistoryDlg& d) {
        caption = d.windowTitle();
        const int before = d.fills();
        // Choosing the school already shown must not refill the list, so fills() stays the same.
        d.school_combo()->setCurrentText(QString::fromStdString(Names()[kUser]));  // the same school
        fills = d.fills() - before;
        EXPECT_EQ(d.list()->GetItemText(0, 1), QStringLiteral("Quarterfinal Game 1"));
        EXPECT_EQ(d.post_season()->text(), QStringLiteral("Playoff Record: 0-0"));
        Grab(d, "bowl_history.png");
    };
    // The loop opens the row whose item data is the user's school, whatever its position in the
    // list.
    for (int r = 0; r < team.list()->GetItemCount(); ++r)
        if (team.list()->GetItemData(r) == kUser) team.OpenRow(r);
    EXPECT_EQ(caption, QStringLiteral("Playoff History"));
    EXPECT_EQ(fills, 0);
    Grab(team, "team_history.png");
}

}  // namespace
}  // namespace elm

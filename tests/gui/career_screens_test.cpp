// The coaching screens under offscreen Qt: the year-end grades and their draft export, New
// Coaching Opportunities, the staff list and staff member, the coach list and record and the
// two halls of fame, on their own and through the main window. Every wait has a time limit.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "engine/league.h"
#include "files/settings_file.h"
#include "screens/career/coach_list_dlgs.h"
#include "screens/career/coaching_opportunities_dlg.h"
#include "screens/career/grades_artwork.h"
#include "screens/career/grades_dlg.h"
#include "screens/career/hall_of_fame_dlgs.h"
#include "screens/career/staff_dlgs.h"
#include "season/year_stages.h"
#include "shell/command_table.h"
#include "support/button_ink.h"
#include "support/dialog_actions.h"
#include "support/fixture_league.h"
#include "support/main_window_shell.h"
#include "support/readable_list.h"
#include "ui/artwork.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Runs the event loop for about 30 milliseconds of wall time, so queued paints, deferred hides and
// posted events land. It waits a fixed span rather than for a condition, so it always returns.
void Settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30) QApplication::processEvents();
}

// The colours of a new player's settings, so the pictures show what a player sees.
CColorScheme GameScheme() {
    // Default-constructed options and custom colours are applied over the starting scheme, so
    // nothing user-specific colours the pictures.
    CColorScheme scheme = StartColorScheme();
    ApplyColorScheme(GameOptions{}, CustomColors{}, scheme);
    return scheme;
}

// Creates artifacts under the working directory when needed. A failed write fails only the current
// test, because EXPECT is non-fatal.
void SaveArtifact(const QImage& image, const char* name) {
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(image.save(QStringLiteral("artifacts/") + QString::fromLatin1(name)));
}

// ---- Grades ---------------------------------------------------------------------------------

constexpr std::array<int, GradesSheet::kGrades> kSomeGrades = {58, 100, 7, 65, 20, 35, 61};

// The grade sheet's margin is a red rule at x = 30 down the paper, from 8 pixels below the
// desk's top edge to 8 above its bottom, and nowhere else on its rows.
TEST(GradesScreen, TheSheetsMarginRule) {
    QTemporaryDir install;  // no picture files: our own drawings
    const QImage sheet = PaintGradeSheet(install.path().toStdString(), kSomeGrades);
    // A pixel counts as red only when its red channel beats both green and blue by more than 40,
    // which leaves out greys and near-neutral colours.
    const auto red = [](QColor c) { return c.red() > c.green() + 40 && c.red() > c.blue() + 40; };
    // Collects every red x in the leftmost 200 columns of row y. The rule should be the only red
    // there, so the first and last hits bound its width.
    const auto red_columns = [&](int y) {
        std::vector<int> xs;
        for (int x = 0; x < 200; ++x)
            if (red(sheet.pixelColor(x, y))) xs.push_back(x);
        return xs;
    };
    // Rows 12 and height-12 sit just inside the 8-pixel ends, and rows 20 and 150 lie between
    // them. Each row must show red, and only at x 29 or 30, so the rule may spread one pixel left
    // of 30 but never right of it.
    for (const int y : {12, 20, 150, sheet.height() - 12}) {
        const std::vector<int> xs = red_columns(y);
        ASSERT_FALSE(xs.empty()) << y;
        EXPECT_GE(xs.front(), 29) << y;
        EXPECT_LE(xs.back(), 30) << y;
    }
    // Rows 4 and height-4 lie inside the 8-pixel gaps at the top and bottom, where no red may
    // appear.
    EXPECT_TRUE(red_columns(4).empty());
    EXPECT_TRUE(red_columns(sheet.height() - 4).empty());
}

TEST(GradesScreen, CaptionPictureAndOnlyContinueCloses) {
    const CColorScheme scheme = GameScheme();
    QTemporaryDir install;  // no picture files: our own drawings
    CGradesDlg dlg(kSomeGrades, 2005, &scheme, install.path().toStdString());
    dlg.show();
    Settle();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("2005 Grades from Professor Vurorur"));
    // The frame's 530 by 350 matches the least sheet size checked below, so the painted sheet
    // fills it.
    EXPECT_EQ(dlg.picture_frame()->size(), QSize(530, 350));

    // The sheet carries each glyph from its band of the digit picture.
    const QImage painted = PaintGradeSheet(install.path().toStdString(), kSomeGrades);
    // The digit picture is converted to RGB32 so its crops compare with the painted sheet's crops
    // in a common 32-bit format.
    const QImage digits = art::GradeDigitsPicture().toImage().convertToFormat(QImage::Format_RGB32);
    // These size checks guard the crops below: the widest digit crop ends at x 133 and the lowest
    // at y 110.
    EXPECT_GE(digits.width(), 148);
    EXPECT_GE(digits.height(), 170);
    EXPECT_GE(art::GradeSheetPicture().width(), 530);
    EXPECT_GE(art::GradeSheetPicture().height(), 350);
    // Each pair crops a glyph cell from the sheet and from its band of the digit picture. The 58
    // sits on y 36 with the 8 at x 289 and the 5 ten pixels left at 279. The 100 sits on y 66 and
    // the 7 on y 96, so the first three grade lines step by 30 pixels.
    EXPECT_EQ(painted.copy(289, 36, 9, 15), digits.copy(124, 65, 9, 15));    // the 8 of 58
    EXPECT_EQ(painted.copy(279, 36, 9, 15), digits.copy(78, 65, 9, 15));     // its 5
    EXPECT_EQ(painted.copy(269, 66, 5, 15), digits.copy(21, 35, 5, 15));     // the 1 of 100
    EXPECT_EQ(painted.copy(287, 96, 11, 15), digits.copy(108, 95, 11, 15));  // the lone 7
    SaveArtifact(dlg.grab().toImage(), "grades_dialog.png");
    // Continue to Next Season keeps its caption clear of the button's edges.
    const test::CaptionRoom room = test::CaptionRoomOf(*dlg.continue_button());
    EXPECT_GE(room.left, 2 + 4 + 3);
    EXPECT_GE(room.right, 2 + 4 + 3);

    // Neither reject nor close hides the dialog. Each is followed by Settle, so a deferred hide
    // would show before the visibility check. Only Continue ends it, with Accepted.
    dlg.reject();  // Escape or the title bar
    Settle();
    EXPECT_TRUE(dlg.isVisible());
    dlg.close();
    Settle();
    EXPECT_TRUE(dlg.isVisible());
    dlg.continue_button()->click();
    Settle();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// Enter presses the button that has the keys: on Continue it goes on to the next season, on
// Export Draft it opens the export; with the keys on neither it goes on, as the dialog's OK.
TEST(GradesScreen, EnterPressesTheButtonWithTheKeys) {
    const CColorScheme scheme = GameScheme();
    QTemporaryDir install;
    // The whole check runs once for Return and once for the keypad's Enter, each time on fresh
    // dialogs.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        CGradesDlg dlg(kSomeGrades, 2005, &scheme, install.path().toStdString());
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        bool export_shown = false;
        // The export dialog is cancelled as soon as it opens. Enter on Export therefore only
        // proves that the export opened, and it leaves the grades dialog up.
        test::WhenOpen<CExportDraftDlg>([&export_shown](CExportDraftDlg& exp) {
            export_shown = true;
            exp.cancel_button()->click();
        });
        dlg.export_button()->setFocus();
        QTest::keyClick(dlg.export_button(), enter);
        Settle();
        EXPECT_TRUE(export_shown);
        EXPECT_TRUE(dlg.isVisible()) << "the export is not the next season";
        dlg.continue_button()->setFocus();
        QTest::keyClick(dlg.continue_button(), enter);
        Settle();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        // A Continue with no export chosen leaves the request's version at 0.
        EXPECT_EQ(dlg.request().version, 0);

        CGradesDlg other(kSomeGrades, 2005, &scheme, install.path().toStdString());
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        // With the focus on the picture frame neither button has the keys, so Enter falls to the
        // dialog itself and still accepts.
        other.picture_frame()->setFocus();
        QTest::keyClick(&other, enter);
        Settle();
        EXPECT_FALSE(other.isVisible());
        EXPECT_EQ(other.result(), QDialog::Accepted);
    }
}

TEST(GradesScreen, CancelledFileChoiceAsksForNoExport) {
    const CColorScheme scheme = GameScheme();
    // The chooser returns nullopt for any suggested name, so every save-as is answered as
    // cancelled.
    CGradesDlg dlg(kSomeGrades, 2005, &scheme, {}, nullptr, [](const std::string&) { return std::nullopt; });
    bool cancelled_shown = false;
    test::WhenOpen<CExportDraftDlg>([&](CExportDraftDlg& exp) {
        exp.version_button(3)->click();  // the file choice is cancelled: back to the versions
        cancelled_shown = exp.isVisible();
        exp.cancel_button()->click();
    });
    // OnExportDraft is called directly. The handler sees the export dialog still visible after the
    // cancelled choice and then cancels it. The request therefore stays at version 0, and Export
    // stays enabled for another try.
    dlg.OnExportDraft();
    EXPECT_TRUE(cancelled_shown);
    EXPECT_EQ(dlg.request().version, 0);
    EXPECT_TRUE(dlg.export_button()->isEnabled());
}

// Six schedule templates with every week open, for the year end.
fs::path TemplateFolder(int schools) {
    // The folder name carries the process id and the school count, so parallel test processes and
    // different league sizes never write the same files.
    const auto folder = fs::temp_directory_path() / ("elm-career-templates-" + std::to_string(::getpid()) +
                                                     "-" + std::to_string(schools));
    fs::create_directories(folder);
    // Writes msched01 to msched06. Each file is a 16-byte tag followed by schools*13*3
    // little-endian 16-bit values of 999; for example, 10 schools give 390 values, or 780 bytes
    // after the tag.
    for (int k = 1; k <= 6; ++k) {
        std::ofstream out(folder / ("msched0" + std::to_string(k) + ".fdt"), std::ios::binary);
        out << "ScheduDataFile11";
        for (int i = 0; i < schools * 13 * 3; ++i)
            out.put(static_cast<char>(999 & 0xFF)).put(static_cast<char>(999 >> 8));
    }
    return folder;
}

// The grades dialog as year-end processing shows it, its save-as answered by `chooser`.
class DialogGrades final : public GradesScreen {
public:
    explicit DialogGrades(CExportDraftDlg::FileChooser chooser) : chooser_(std::move(chooser)) {}
    // Builds the dialog from the year-end grades in the order performance, academics, recruiting,
    // television, donations, tickets, overall. It then runs the dialog modally and returns the
    // export request it ended with. Any WhenOpen handler acts during exec.
    DraftRequest Show(const YearEndGrades& g) override {
        CGradesDlg dlg(
            {g.performance, g.academics, g.recruiting, g.television, g.donations, g.tickets, g.overall},
            g.year, &scheme_, {}, nullptr, chooser_);
        dlg.exec();
        return dlg.request();
    }

private:
    // The scheme is a member, so the pointer passed to each dialog stays valid for as long as the
    // dialog runs.
    CColorScheme scheme_ = GameScheme();
    CExportDraftDlg::FileChooser chooser_;
};

TEST(GradesScreen, ChosenExportDisablesTheButtonAndTheYearEndWritesTheFile) {
    test::FixtureWorld world;
    League& lg = world.league;
    // The user's school is set both in the header and in the latest season record, and the two
    // agree.
    lg.header[CLeagueHeader::Year] = 2006;
    lg.header[CLeagueHeader::UserSchool] = 2;
    lg.header[CLeagueHeader::Stage] = EndSeason;
    lg.season_history.assign(2, {});
    lg.season_history.back()[SeasonHistoryRecord::UserSchool] = 2;
    NullProgress progress;
    FixedClock clock(0);
    YearServices services{world.engine, world.prompt, progress, clock};
    services.data_folder = TemplateFolder(lg.num_schools());
    QTemporaryDir out;
    // The chooser always answers with this path inside a temporary folder, so the export has a
    // known place to land.
    const fs::path file = fs::path(out.path().toStdString()) / "bkw12006.faf";
    DialogGrades grades([&file](const std::string&) { return std::optional<fs::path>(file); });
    services.grades = &grades;

    bool disabled_after = false, still_disabled = false;
    // The handlers are nested: inside the grades dialog, the export dialog is answered with
    // version 1. Export must then be disabled and the request must hold version 1, both at once
    // and again after events settle.
    test::WhenOpen<CGradesDlg>([&](CGradesDlg& dlg) {
        test::WhenOpen<CExportDraftDlg>([](CExportDraftDlg& exp) { exp.version_button(1)->click(); });
        dlg.export_button()->click();
        disabled_after = !dlg.export_button()->isEnabled() && dlg.request().version == 1;
        Settle();
        still_disabled = !dlg.export_button()->isEnabled();
        dlg.continue_button()->click();
    });
    // Year-end processing reaches the grades screen through services.grades, so the handlers above
    // run inside this call. The file is checked only after the call returns.
    YearEndProcessing(lg, services);
    EXPECT_TRUE(disabled_after);
    EXPECT_TRUE(still_disabled);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 0u);
}

// ---- New Coaching Opportunities -------------------------------------------------------------

// A main window over a fixture league at coach hiring: the user (school 2, coach 2) dismissed,
// schools 3 and 5 offering him their posts.
struct CoachHiringShell {
    // Prestige 20 + 7*s rises with the school number; for example, school 3 gets 41 and school 5
    // gets 55. A list sorted by prestige therefore runs from the highest-numbered school down.
    CoachHiringShell() {
        auto lg = std::make_unique<League>(test::BuildFixtureLeague());
        lg->header[CLeagueHeader::Year] = 2008;
        lg->header[CLeagueHeader::UserSchool] = 2;
        lg->header[CLeagueHeader::Stage] = CoachHiring;
        lg->season_history.assign(4, {});
        lg->season_history.back()[SeasonHistoryRecord::UserSchool] = 2;
        for (int s = 0; s < lg->num_schools(); ++s)
            lg->schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = 20 + 7 * s;
        lg->job_offers.at(3, 2) = 1;
        lg->job_offers.at(5, 2) = 1;
        lg->job_offers.at(2, 6) = 1;  // his own school wants school 6's coach instead
        shell.view().OpenGame(std::move(lg));
    }
    // OpenGame took ownership of the league, so the view is the only way back to it.
    League& league() { return *shell.view().league(); }
    // Although it is declared after the constructor, shell is a member and is built before the
    // constructor body uses it.
    test::Shell shell;
};

TEST(CoachingOpportunitiesScreen, AcceptingMovesTheUserWhoThenPassesStaffHiring) {
    CoachHiringShell h;
    CMainFrame& frame = *h.shell.frame;
    ASSERT_TRUE(frame.links().coaching_opportunities);
    NullProgress progress;
    YearServices services{h.shell.view().engine(), h.shell.prompt, progress, h.shell.clock};
    // While the dismissed user holds no post, staff hiring refuses to begin. The last check in
    // this test shows that taking a post lifts this.
    EXPECT_TRUE(OnBeginStaffHiring(h.league(), services).refused());

    std::vector<int> prestige_order;
    bool no_leaves_disabled = false, yes_enables = false;
    // One Yes is queued for the confirmation that accepting raises. Exactly one question must be
    // asked, captioned Confirm Decision.
    h.shell.prompt.Queue(PromptAnswer::Yes);
    test::WhenOpen<CCoachingOpportunitiesDlg>([&](CCoachingOpportunitiesDlg& dlg) {
        CTarnList* list = dlg.list();
        // Column 1 is read as the prestige. Seven rows are expected, in descending order.
        for (int r = 0; r < list->GetItemCount(); ++r)
            prestige_order.push_back(list->GetItemText(r, 1).toInt());
        EXPECT_FALSE(dlg.accept_button()->isEnabled());
        int no_row = -1, yes_row = -1;
        // no_row is the first row whose column 3 reads No. yes_row is the row whose item data is
        // 5, the school offering him its post.
        for (int r = 0; r < list->GetItemCount(); ++r) {
            if (list->GetItemText(r, 3) == QStringLiteral("No") && no_row < 0) no_row = r;
            if (list->GetItemData(r) == 5) yes_row = r;
        }
        // Selecting a row with no offer leaves Accept disabled, and calling OnAcceptJob anyway
        // changes nothing. Selecting school 5's row enables Accept.
        dlg.OnClickRow(no_row);
        no_leaves_disabled = !dlg.accept_button()->isEnabled();
        dlg.OnAcceptJob();  // nothing: no offer
        dlg.OnClickRow(yes_row);
        yes_enables = dlg.accept_button()->isEnabled();
        dlg.accept_button()->click();
    });
    // The link builds the screen over this frame. The stage function runs it with the services and
    // reports whether it ran.
    auto screen = frame.links().coaching_opportunities(&frame);
    const StageResult r = OnNewCoachingOpportunities(h.league(), services, *screen);
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(prestige_order.size(), 7u);
    EXPECT_TRUE(std::is_sorted(prestige_order.rbegin(), prestige_order.rend()));
    EXPECT_TRUE(no_leaves_disabled);
    EXPECT_TRUE(yes_enables);
    ASSERT_EQ(h.shell.prompt.asked().size(), 1u);
    EXPECT_EQ(h.shell.prompt.asked()[0].caption, "Confirm Decision");
    EXPECT_EQ(h.league().header[CLeagueHeader::UserSchool], 5);
    EXPECT_EQ(h.league().head_coaches[2][HeadCoachRecord::School], 5);
    // The offers went with the move: the league holds them, nothing to copy back.
    for (int j = 0; j < h.league().num_schools(); ++j) EXPECT_EQ(h.league().job_offers.at(j, 5), 0) << j;
    // Now at school 5, the user passes the staff-hiring check that refused him at the start.
    EXPECT_FALSE(OnBeginStaffHiring(h.league(), services).refused());
}

TEST(CoachingOpportunitiesScreen, ExitTakesNoPost) {
    CoachHiringShell h;
    CMainFrame& frame = *h.shell.frame;
    EXPECT_TRUE(frame.HasHandler(cmd::kCoachingOpportunities));
    test::WhenOpen<CCoachingOpportunitiesDlg>([](CCoachingOpportunitiesDlg& dlg) {
        test::ExpectReadable(dlg, *dlg.list(), "New Coaching Opportunities");
        // Rejecting leaves the user at school 2 and asks no question, unlike accepting.
        dlg.reject();
    });
    frame.RunCommand(cmd::kCoachingOpportunities);
    EXPECT_EQ(h.league().header[CLeagueHeader::UserSchool], 2);
    EXPECT_TRUE(h.shell.prompt.asked().empty());
}

// ---- Staff List and Staff Member --------------------------------------------------------------

StaffNames Names(const League& lg) {
    // Names come out as F<id>, L<id> and School <n>, so list text can be matched exactly; for
    // example, school 3 reads School 3.
    StaffNames names;
    names.first_name = [](int id) { return "F" + std::to_string(id); };
    names.last_name = [](int id) { return "L" + std::to_string(id); };
    for (int s = 0; s < lg.num_schools(); ++s) names.school_names.push_back("School " + std::to_string(s));
    return names;
}

// A fixture league at the staff-hiring stage with the user at school 3. The Employed field of
// every scout and of every kind of coordinator is set to 0.
League HiringLeague() {
    League lg = test::BuildFixtureLeague();
    lg.header[CLeagueHeader::Stage] = StaffHiring;
    lg.header[CLeagueHeader::Year] = 2005;
    lg.header[CLeagueHeader::UserSchool] = 3;
    for (auto& s : lg.scouts) s[ScoutRecord::Employed] = 0;
    for (auto& c : lg.offensive_coords) c[OffensiveCoordRecord::Employed] = 0;
    for (auto& c : lg.defensive_coords) c[DefensiveCoordRecord::Employed] = 0;
    for (auto& c : lg.syndicate_coords) c[SyndicateCoordRecord::Employed] = 0;
    return lg;
}

// Counts the rows whose given column equals text exactly. An empty list gives 0.
int Column(CTarnList* list, int column, const QString& text) {
    int n = 0;
    for (int r = 0; r < list->GetItemCount(); ++r) n += list->GetItemText(r, column) == text ? 1 : 0;
    return n;
}

TEST(StaffListScreen, AllJobsListsEveryAssistantAndOutsideHiringEveryRowIsDashes) {
    League lg = HiringLeague();
    const StaffNames names = Names(lg);
    ScriptedPrompt prompt;
    const CColorScheme scheme = GameScheme();
    CStaffListDlg dlg(lg, names, &scheme, prompt);
    // By school at first: the user's school's eight scouts and three coordinators.
    EXPECT_EQ(dlg.school_combo()->currentIndex(), 3);
    EXPECT_FALSE(dlg.job_combo()->isEnabled());
    EXPECT_EQ(dlg.by_school_button()->state, CTarnBtn::Pressed);
    const int own = dlg.list()->GetItemCount();
    EXPECT_EQ(own, 8 + 3);
    EXPECT_EQ(Column(dlg.list(), 3, QStringLiteral("---")), own);  // his own people

    // Listing by job shows every scout and coordinator of all four kinds, sorted on column 2, and
    // some of them read Yes in column 3.
    dlg.OnByJob();
    EXPECT_EQ(dlg.by_job_button()->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.sort_column(), 2);
    const int everybody = static_cast<int>(lg.scouts.size() + lg.offensive_coords.size() +
                                           lg.defensive_coords.size() + lg.syndicate_coords.size());
    EXPECT_EQ(dlg.list()->GetItemCount(), everybody);
    EXPECT_GT(Column(dlg.list(), 3, QStringLiteral("Yes")), 0);

    dlg.job_combo()->setCurrentIndex(9);  // offensive coordinators
    EXPECT_EQ(dlg.list()->GetItemCount(), static_cast<int>(lg.offensive_coords.size()));

    // The dialog reads the league live. Once the stage is RegularSeason, refilling the list by
    // selecting index 0 shows --- in column 3 for everyone.
    lg.header[CLeagueHeader::Stage] = RegularSeason;
    dlg.job_combo()->setCurrentIndex(0);
    EXPECT_EQ(dlg.list()->GetItemCount(), everybody);
    EXPECT_EQ(Column(dlg.list(), 3, QStringLiteral("---")), everybody);
}

TEST(StaffListScreen, AHireFromADoubleClickRefillsTheList) {
    League lg = HiringLeague();
    const StaffNames names = Names(lg);
    ScriptedPrompt prompt;
    const CColorScheme scheme = GameScheme();
    CStaffListDlg dlg(lg, names, &scheme, prompt);
    dlg.OnByJob();
    dlg.job_combo()->setCurrentIndex(2);  // New England scouts
    // An unattached scout of that region.
    int row = -1;
    // Picks the last unattached scout (school column ---) who reads Yes. The loop has no break, so
    // later matches overwrite earlier ones.
    for (int r = 0; r < dlg.list()->GetItemCount(); ++r)
        if (dlg.list()->GetItemText(r, 2) == QStringLiteral("---") && dlg.list()->GetItemText(r, 3) == "Yes")
            row = r;
    ASSERT_GE(row, 0);
    // The person is kept as a StaffRef rather than a row, because the list is refilled after the
    // hire and rows may move.
    const StaffRef person = dlg.ShownPeople()[static_cast<std::size_t>(row)];
    prompt.Queue(PromptAnswer::Yes);
    test::WhenOpen<CStaffMemberDlg>([](CStaffMemberDlg& member) {
        EXPECT_TRUE(member.offer_button()->isEnabled());
        member.offer_button()->click();
        EXPECT_FALSE(member.offer_button()->isEnabled());  // Amenable now "---"
        member.reject();
    });
    // Double-clicking opens the member page for that row. The handler hires him and closes the
    // page, after which the league places him at school 3.
    dlg.OnDoubleClick(row);
    EXPECT_EQ(StaffHiring::School(lg, person), 3);
    // The refilled list shows him at the user's school, marked as the user's own.
    bool found = false;
    for (int r = 0; r < dlg.list()->GetItemCount(); ++r)
        if (dlg.ShownPeople()[static_cast<std::size_t>(r)] == person) {
            found = true;
            EXPECT_EQ(dlg.list()->GetItemText(r, 2), QStringLiteral("School 3"));
            // Names of the user's own staff are prefixed with **.
            EXPECT_TRUE(dlg.list()->GetItemText(r, 0).startsWith(QStringLiteral("**")));
        }
    EXPECT_TRUE(found);
    // Every other candidate for the post now reads "---".
    EXPECT_EQ(Column(dlg.list(), 3, QStringLiteral("Yes")), 0);
}

// The Staff List behind the Staff Member screen shows a hire as soon as Offer Job > Yes is
// clicked, while the player is still on the man's page.
TEST(StaffListScreen, TheListBehindShowsAHireAtOnce) {
    League lg = HiringLeague();
    const StaffNames names = Names(lg);
    ScriptedPrompt prompt;
    const CColorScheme scheme = GameScheme();
    CStaffListDlg dlg(lg, names, &scheme, prompt);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::mouseClick(dlg.by_job_button(), Qt::LeftButton);
    dlg.job_combo()->setCurrentIndex(2);  // New England scouts
    int row = -1;
    // Unlike the test above, this loop stops at the first matching row.
    for (int r = 0; r < dlg.list()->GetItemCount() && row < 0; ++r)
        if (dlg.list()->GetItemText(r, 2) == QStringLiteral("---") && dlg.list()->GetItemText(r, 3) == "Yes")
            row = r;
    ASSERT_GE(row, 0);
    const StaffRef person = dlg.ShownPeople()[static_cast<std::size_t>(row)];
    // Searches the shown list afresh on each call. If he is gone, find yields the list's size, and
    // the bounds check below leaves the captured strings empty, which fails the checks.
    const auto row_of_person = [&] {
        const std::vector<StaffRef> shown = dlg.ShownPeople();
        return static_cast<int>(std::find(shown.begin(), shown.end(), person) - shown.begin());
    };
    prompt.Queue(PromptAnswer::Yes);
    QString school_behind, amenable_behind;
    int yes_behind = -1;
    // The checks run while the member page is still open, after processEvents, to prove the list
    // behind was refilled at the click and not on closing.
    test::WhenOpen<CStaffMemberDlg>([&](CStaffMemberDlg& member) {
        QTest::mouseClick(member.offer_button(), Qt::LeftButton);
        QApplication::processEvents();
        const int r = row_of_person();
        if (r < dlg.list()->GetItemCount()) {
            school_behind = dlg.list()->GetItemText(r, 2);
            amenable_behind = dlg.list()->GetItemText(r, 3);
        }
        yes_behind = Column(dlg.list(), 3, QStringLiteral("Yes"));
        QTest::mouseClick(member.findChild<CTarnBtn*>(QStringLiteral("exit_button")), Qt::LeftButton);
    });
    // A click and then a double click at the row's centre go through real mouse events on the
    // viewport, rather than calling OnDoubleClick.
    const QPoint at = dlg.list()->visualRect(dlg.list()->list_model().index(row, 0)).center();
    QTest::mouseClick(dlg.list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(dlg.list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(StaffHiring::School(lg, person), 3);
    EXPECT_EQ(school_behind, QStringLiteral("School 3")) << "the list behind still showed him where he was";
    EXPECT_EQ(amenable_behind, QStringLiteral("---"));
    EXPECT_EQ(yes_behind, 0) << "other candidates for the post were still offered";
}

TEST(StaffMemberScreen, OffensiveCoordinatorsFormation) {
    struct Case {
        int formation;
        PromptAnswer answer;  // to "Change Formation"
        int team_after;
        int his_after;
        int years_after;
    };
    const int team = 4;
    // For formation 12 he takes the team's formation and only the offer is asked. For 7, Yes moves
    // the team's primary offense to 7 and keeps his 6 years. No leaves the team at 4, sets his
    // formation to 4 and resets his years to 0.
    const std::vector<Case> cases = {
        {12, PromptAnswer::Yes, team, team, 0},  // "None": takes the team's, nothing asked
        {7, PromptAnswer::Yes, 7, 7, 6},
        {7, PromptAnswer::No, team, team, 0},
    };
    for (const Case& c : cases) {
        League lg = HiringLeague();
        lg.team_plans[3][TeamPlanRecord::PrimaryOffense] = team;
        const int free = static_cast<int>(lg.offensive_coords.size()) - 1;  // unattached
        auto& oc = lg.offensive_coords[static_cast<std::size_t>(free)];
        oc[OffensiveCoordRecord::Formation] = c.formation;
        oc[OffensiveCoordRecord::YearsWithFormation] = 6;
        const StaffNames names = Names(lg);
        ScriptedPrompt prompt;
        // The first Yes accepts the offer. The second answer goes to the formation question and
        // stays unused when the formation is 12.
        prompt.Queue(PromptAnswer::Yes);
        prompt.Queue(c.answer);
        const CColorScheme scheme = GameScheme();
        CStaffMemberDlg dlg(lg, names, {{StaffKind::OffensiveCoordinator, free}}, 0, &scheme, prompt);
        dlg.show();
        Settle();
        if (c.formation == 12) SaveArtifact(dlg.grab().toImage(), "staff_member.png");
        // With a list of one, both Prev and Next are disabled.
        EXPECT_FALSE(dlg.prev_button()->isEnabled());
        EXPECT_FALSE(dlg.next_button()->isEnabled());
        dlg.OnOfferJob();
        EXPECT_TRUE(dlg.hired());
        EXPECT_EQ(prompt.asked().size(), c.formation == 12 ? 1u : 2u) << c.formation;
        EXPECT_EQ(lg.team_plans[3][TeamPlanRecord::PrimaryOffense], c.team_after) << c.formation;
        if (c.formation != 12) {
            EXPECT_EQ(oc[OffensiveCoordRecord::Formation], c.his_after);
            EXPECT_EQ(oc[OffensiveCoordRecord::YearsWithFormation], c.years_after);
        }
    }
}

TEST(StaffMemberScreen, WalksTheOpenersListAndTrustsNoPositionBeyondIt) {
    League lg = HiringLeague();
    const StaffNames names = Names(lg);
    ScriptedPrompt prompt;
    const CColorScheme scheme = GameScheme();
    const std::vector<StaffRef> people = {
        {StaffKind::Scout, 0}, {StaffKind::DefensiveCoordinator, 1}, {StaffKind::SyndicateCoordinator, 2}};
    CStaffMemberDlg dlg(lg, names, people, 0, &scheme, prompt);
    EXPECT_FALSE(dlg.prev_button()->isEnabled());
    EXPECT_TRUE(dlg.next_button()->isEnabled());
    // Row 0, column 1 names the shown person's post, so it changes with each step through the
    // list.
    EXPECT_EQ(dlg.list()->GetItemText(0, 1), QStringLiteral("Scout - Mid-Atlantic"));
    dlg.next_button()->click();
    dlg.next_button()->click();
    EXPECT_EQ(dlg.position(), 2);
    EXPECT_FALSE(dlg.next_button()->isEnabled());
    EXPECT_EQ(dlg.list()->GetItemText(0, 1), QStringLiteral("Syndicate Coordinator"));
    // A position past the end (a borrowed count) shows the last person, never beyond.
    CStaffMemberDlg far(lg, names, people, 9999, &scheme, prompt);
    EXPECT_EQ(far.position(), 2);
    // An empty list shows no rows and offers no job.
    CStaffMemberDlg nobody(lg, names, {}, 0, &scheme, prompt);
    EXPECT_EQ(nobody.list()->GetItemCount(), 0);
    EXPECT_FALSE(nobody.offer_button()->isEnabled());
}

TEST(StaffMemberScreen, TheLinkOpensAListOfOne) {
    test::Shell shell;
    auto lg = std::make_unique<League>(HiringLeague());
    shell.view().OpenGame(std::move(lg));
    CMainFrame& frame = *shell.frame;
    ASSERT_TRUE(frame.links().staff_member);
    bool alone = false;
    test::WhenOpen<CStaffMemberDlg>([&](CStaffMemberDlg& dlg) {
        alone = !dlg.prev_button()->isEnabled() && !dlg.next_button()->isEnabled() &&
                dlg.list()->GetItemCount() == 4 + 1 + 8;
        dlg.reject();
    });
    // Closed by reject without a hire, the link returns false.
    EXPECT_FALSE(frame.links().staff_member(&frame, {{StaffKind::Scout, 5}}, 0));
    EXPECT_TRUE(alone);
}

// ---- Coach List and Coaching Record ---------------------------------------------------------

TEST(CoachListScreen, ListAndRecordBrowsing) {
    League lg = test::BuildFixtureLeague();
    lg.header[CLeagueHeader::Year] = 2008;
    lg.season_history.assign(2, {});
    lg.season_history.back()[SeasonHistoryRecord::UserSchool] = 0;
    // Every record is zeroed first, then only coaches 0, 4 and 6 get games, so exactly those three
    // are listed. Coach 4's 7-3 reads .700, and coach 0, the user, is listed first under the user
    // name with **.
    for (auto& c : lg.head_coaches) {
        c[HeadCoachRecord::Wins] = 0;
        c[HeadCoachRecord::Losses] = 0;
    }
    lg.head_coaches[0][HeadCoachRecord::Wins] = 9;
    lg.head_coaches[4][HeadCoachRecord::Wins] = 7;
    lg.head_coaches[4][HeadCoachRecord::Losses] = 3;
    lg.head_coaches[6][HeadCoachRecord::Losses] = 2;
    CoachNames names;
    names.first_name = [](int id) { return "F" + std::to_string(id); };
    names.last_name = [](int id) { return "L" + std::to_string(id); };
    for (int s = 0; s < lg.num_schools(); ++s) names.school_names.push_back("School " + std::to_string(s));
    names.user_name = "Avery Quill";
    const CColorScheme scheme = GameScheme();
    CCoachListDlg dlg(lg, names, &scheme);
    ASSERT_EQ(dlg.list()->GetItemCount(), 3);
    EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("**Avery Quill"));
    EXPECT_EQ(dlg.list()->GetItemText(1, 3), QStringLiteral(".700"));
    EXPECT_EQ(dlg.ShownCoaches(), (std::vector<int>{0, 4, 6}));

    bool ends = false;
    // The record page opens at position 2 for row 2 (coach 6), with 9 trait rows. Two Prev clicks
    // reach the user, whose name field shows the user name without stars and 4 trait rows.
    test::WhenOpen<CCoachingRecordDlg>([&](CCoachingRecordDlg& rec) {
        ends = rec.position() == 2 && rec.prev_button()->isEnabled() && !rec.next_button()->isEnabled() &&
               rec.traits_list()->GetItemCount() == 9;
        rec.prev_button()->click();
        rec.prev_button()->click();
        ends = ends && !rec.prev_button()->isEnabled() && rec.next_button()->isEnabled() &&
               rec.name_field()->text() == QStringLiteral("Avery Quill") &&
               rec.traits_list()->GetItemCount() == 4;
        rec.reject();
    });
    dlg.OnDoubleClick(2);
    EXPECT_TRUE(ends);

    CCoachingRecordDlg alone(lg, names, {4}, 0, &scheme);
    EXPECT_FALSE(alone.prev_button()->isEnabled());
    EXPECT_FALSE(alone.next_button()->isEnabled());
}

// ---- The halls of fame ----------------------------------------------------------------------

TEST(CoachHallScreen, NoKeepsTheRecordsAndYesErasesAndRewritesTheSettings) {
    test::Shell shell;
    CMainFrame& frame = *shell.frame;
    Settings& settings = shell.view().settings();
    // Season records 0 to 2 get scores 50, 70 and 70 and years 2000 to 2002. Slot 8 holds a career
    // record scored 40.
    for (int e : {0, 1, 2}) {
        GMRecord& r = settings.gm_records[static_cast<std::size_t>(e)];
        r.coach_name = "Coach " + std::to_string(e);
        r.score = e == 0 ? 50 : 70;
        r.year = 2000 + e;
    }
    settings.gm_records[8].coach_name = "Career";
    settings.gm_records[8].score = 40;
    const fs::path settings_file = shell.folders.universe / kSettingsFileName;
    // The settings file is removed first, so its presence afterwards proves that the erase wrote
    // it.
    fs::remove(settings_file);

    std::vector<QString> listed;
    bool open_after_no = false;
    // No answers the first Erase and Yes the second.
    shell.prompt.Queue(PromptAnswer::No);
    shell.prompt.Queue(PromptAnswer::Yes);
    test::WhenOpen<CCoachHallOfFameDlg>([&](CCoachHallOfFameDlg& dlg) {
        for (int r = 0; r < dlg.season_list()->GetItemCount(); ++r)
            listed.push_back(dlg.season_list()->GetItemText(r, 0));
        EXPECT_EQ(dlg.career_list()->GetItemCount(), 1);
        dlg.erase_button()->click();
        open_after_no = dlg.isVisible() && !dlg.erase_requested();
        dlg.erase_button()->click();
    });
    frame.RunCommand(cmd::kHeadCoach);
    // The season list runs from high score to low, 70, 70, 50, with Coach 1 ahead of Coach 2 in
    // the tie.
    EXPECT_EQ(listed, (std::vector<QString>{"Coach 1", "Coach 2", "Coach 0"}));
    EXPECT_TRUE(open_after_no);
    // After Yes, every record in memory equals a default GMRecord, and the file read back holds
    // only zero scores.
    for (const GMRecord& r : settings.gm_records) EXPECT_EQ(r, GMRecord{});
    ASSERT_TRUE(fs::exists(settings_file));
    const SettingsRead read = ReadSettingsFile(settings_file);
    for (const GMRecord& r : read.settings.gm_records) EXPECT_EQ(r.score, 0);
}

TEST(HallOfFameScreen, SortedByYearOnOpeningAndThePlayerPageWalksTheList) {
    League lg = test::BuildFixtureLeague();
    lg.header[CLeagueHeader::Year] = 2008;
    auto inductee = [](int last, int position, int year, int vote) {
        HallOfFameRecord r{};
        r[HallOfFameRecord::LastName] = last;
        r[HallOfFameRecord::Position] = position;
        r[HallOfFameRecord::Year] = year;
        r[HallOfFameRecord::Vote] = vote;
        r[HallOfFameRecord::School] = 1;
        r[HallOfFameRecord::National] = 1;
        return r;
    };
    // Four inductees, one of them in 2010, after the league's year of 2008. Only three are listed,
    // newest first, from 2007 down to 2003, so the 2010 record is left out.
    lg.hall_of_fame = {inductee(1, 4, 2003, 60), inductee(2, 5, 2007, 80), inductee(3, 7, 2005, 70),
                       inductee(4, 1, 2010, 90)};
    HallOfFameNames names;
    names.first_name = [](int id) { return "F" + std::to_string(id); };
    names.last_name = [](int id) { return "L" + std::to_string(id); };
    for (int s = 0; s < lg.num_schools(); ++s) names.school_names.push_back("School " + std::to_string(s));
    const CColorScheme scheme = GameScheme();
    std::vector<std::string> printed;
    CHallOfFameDlg dlg(lg, names, &scheme,
                       [&printed](const std::vector<std::string>& lines) { printed = lines; });
    EXPECT_EQ(dlg.hall_combo()->itemText(0), QStringLiteral(" Overall Hall of Fame"));
    ASSERT_EQ(dlg.list()->GetItemCount(), 3);
    EXPECT_EQ(dlg.list()->GetItemText(0, 3), QStringLiteral("2007"));
    EXPECT_EQ(dlg.list()->GetItemText(2, 3), QStringLiteral("2003"));
    // Sorting by vote puts the 80% inductee first.
    dlg.OnColumnClick(HallOfFame::VoteColumn);
    EXPECT_EQ(dlg.list()->GetItemText(0, 4), QStringLiteral("80%"));
    // Print hands the callback six lines, the first being the heading ended with CR LF.
    dlg.print_button()->click();
    ASSERT_EQ(printed.size(), 6u);
    EXPECT_EQ(printed[0], "Tarnwick  Hall of Fame\r\n");

    // Choosing School 1 switches the hall to index 1, where the vote column reads ---.
    dlg.hall_combo()->setCurrentText(QStringLiteral("School 1"));
    EXPECT_EQ(dlg.hall(), 1);
    EXPECT_EQ(dlg.list()->GetItemText(0, 4), QStringLiteral("---"));

    std::vector<std::size_t> statistics;
    bool walked = false;
    test::WhenOpen<CHallOfFamePlayerDlg>([&](CHallOfFamePlayerDlg& player) {
        statistics.push_back(static_cast<std::size_t>(player.statistics_list()->GetItemCount()));
        walked = !player.prev_button()->isEnabled() && player.next_button()->isEnabled();
        player.next_button()->click();
        statistics.push_back(static_cast<std::size_t>(player.statistics_list()->GetItemCount()));
        player.next_button()->click();
        statistics.push_back(static_cast<std::size_t>(player.statistics_list()->GetItemCount()));
        walked = walked && player.prev_button()->isEnabled() && !player.next_button()->isEnabled();
        player.reject();
    });
    dlg.OnColumnClick(HallOfFame::NameColumn);  // L1 tight end, L2 receiver, L3 guard
    // Double-clicking row 0 opens the player page over the name-sorted list. Stepping forward
    // shows 8, 10 and then 4 statistics rows, and Prev and Next are enabled only where a neighbour
    // exists.
    dlg.OnDoubleClick(0);
    EXPECT_TRUE(walked);
    EXPECT_EQ(statistics, (std::vector<std::size_t>{8, 10, 4}));

    // A list of one inductee leaves both Prev and Next disabled.
    CHallOfFamePlayerDlg one(lg, names, {1}, 0, &scheme);
    EXPECT_FALSE(one.prev_button()->isEnabled());
    EXPECT_FALSE(one.next_button()->isEnabled());
}

}  // namespace
}  // namespace elm

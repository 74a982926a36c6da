// The recruiting screens under offscreen Qt over a new league built from the shipped files:
// the board, Recruit Information, the High School page with its map and marker, the
// All-Country team, the class rankings and the Top 100. Screenshots go to artifacts/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "app/football_view.h"
#include "app/main_frame.h"
#include "app/recruiting_screen_commands.h"
#include "platform/progress.h"
#include "screens/recruiting/high_school_dlg.h"
#include "screens/recruiting/recruit_info_dlg.h"
#include "screens/recruiting/recruiting_dlg.h"
#include "screens/recruiting/recruiting_lists_dlg.h"
#include "shell/command_table.h"
#include "shell/new_game.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "support/readable_list.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using R = RecruitRecord;

// A main window with a freshly built game open, the recruiting week's budgets handed out.
struct RecruitingShell : test::Shell {
    // The constructor works in a fixed order. The choices come from the view's settings and draws,
    // and an empty League is opened as the session. StartNewGame fills that League, and
    // StateChanged runs before league() is first read. The screen context is made last, once the
    // league, the budgets and the copied pictures are all in place.
    RecruitingShell() {
        NullProgress progress;
        NewGameChoices choices = OfferNewGame(view().settings(), view().draws());
        choices.first_name = "Ann";
        choices.last_name = "Lee";
        // The view takes ownership of the League here; from then on every test reaches it only
        // through view().league().
        GameSession& session = view().OpenGame(std::make_unique<League>());
        StartNewGame(choices, view().startup(), folders, session.engine(), progress);
        view().StateChanged();
        League& lg = *view().league();
        // Every school gets the same budget whatever the new game handed out, so the action tests
        // can count on spending. With 10 calls, one phone call leaves 9.
        for (SchoolRecord& s : lg.schools) {
            s[SchoolRecord::PhoneCallsLeft] = 10;
            s[SchoolRecord::VisitPointsLeft] = 3000;
            s[SchoolRecord::VisitInvitationsLeft] = 8;
        }
        // The state maps live in the install folder's pictures.
        std::filesystem::copy(InstallFolder() / "pictures", folders.install / "pictures",
                              std::filesystem::copy_options::recursive);
        // The context is built over the main frame. Later tests read its install folder and names,
        // and some remove the pictures through context->install.
        context = MakeRecruitingScreenContext(*frame);
    }
    // This dereferences without a check and relies on the constructor having opened a game.
    League& league() { return *view().league(); }
    std::unique_ptr<RecruitingScreenContext> context;
};

// mkpath also succeeds when artifacts/ already exists, relative to the working directory. A failed
// save is reported non-fatally, so the test's other checks still run.
void SaveArtifact(QWidget& w, const char* name) {
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(w.grab().save(QStringLiteral("artifacts/") + QString::fromLatin1(name)));
}

// A row counts as in view when its first-column cell overlaps the viewport at all, so a partly
// scrolled row passes. A negative selected row gives false.
bool SelectionInView(CTarnList& list) {
    const int row = list.GetSelectedRow();
    if (row < 0) return false;
    return list.viewport()->rect().intersects(list.visualRect(list.list_model().index(row, 0)));
}

// static_cast<bool> tests whether each link holds a callable. Several later tests call these links
// directly.
TEST(RecruitingScreens, TheMainWindowHasTheirCommandsAndLinks) {
    RecruitingShell shell;
    EXPECT_TRUE(shell.frame->HasHandler(cmd::kAllCountry));
    EXPECT_TRUE(shell.frame->HasHandler(cmd::kElmToday));
    EXPECT_TRUE(shell.frame->HasHandler(cmd::kTopHighSchools));
    EXPECT_TRUE(static_cast<bool>(shell.frame->links().recruiting_board));
    EXPECT_TRUE(static_cast<bool>(shell.frame->links().recruit_info));
    EXPECT_TRUE(static_cast<bool>(shell.frame->links().high_school));
}

// The settings are all set away from their defaults. The dialog must hand back an equal struct and
// show each value in its controls. The combos sit one below the stored numbers: state 5 is at
// index 4 and position 3 at index 2.
TEST(RecruitingBoardDlg, OpeningRestoresTheFourteenSettings) {
    RecruitingShell shell;
    RecruitingBoardSettings s;
    s.view_mode = 1;
    s.state_filter = 1;
    s.state = 5;
    s.position_filter = 1;
    s.position = 3;
    s.column_view = 2;
    s.hide = {0, 1, 0, 0};
    s.sort_column = 4;
    s.lowest_test = 100;
    s.highest_test = 1900;
    CRecruitingDlg dlg(*shell.context, s);
    EXPECT_EQ(dlg.settings(), s);
    // A chosen view is drawn Pressed while the others stay Lit. The checks below use the same
    // pairing for column view, committed and colour buttons.
    EXPECT_EQ(dlg.view_mode_button(1)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.view_mode_button(0)->state, CTarnBtn::Lit);
    EXPECT_EQ(dlg.column_view_button(2)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.committed_button(0)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.colour_button(1)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.colour_button(0)->state, CTarnBtn::Lit);
    EXPECT_EQ(dlg.state_combo()->currentIndex(), 4);
    EXPECT_EQ(dlg.position_combo()->currentIndex(), 2);
    EXPECT_TRUE(dlg.state_check()->isChecked());
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("lowest_test_score_edit"))->text(),
              QStringLiteral("100"));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("highest_test_score_edit"))->text(),
              QStringLiteral("1900"));
    // Every listed recruit is a fullback of state 5.
    for (int r = 0; r < dlg.list()->GetItemCount(); ++r) {
        // The recruit index comes from the row's item data, not the row number, because the board
        // is filtered and sorted.
        const R& rec = shell.league().recruits[static_cast<std::size_t>(dlg.list()->GetItemData(r))];
        EXPECT_EQ(rec[R::Position], FB);
    }
}

// A header click sets sort column 3. Switching to view 4 must replace it with that view's default
// and rebuild the list with that view's column count.
TEST(RecruitingBoardDlg, ViewButtonsLatchAndResetTheSortColumn) {
    RecruitingShell shell;
    CRecruitingDlg dlg(*shell.context, RecruitingBoardSettings{});
    dlg.OnColumnClick(3);
    EXPECT_EQ(dlg.settings().sort_column, 3);
    QTest::mouseClick(dlg.column_view_button(4), Qt::LeftButton);
    EXPECT_EQ(dlg.settings().column_view, 4);
    EXPECT_EQ(dlg.settings().sort_column, RecruitingBoard::DefaultSortColumn(4));
    EXPECT_EQ(dlg.column_view_button(4)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.column_view_button(0)->state, CTarnBtn::Lit);
    EXPECT_EQ(dlg.list()->list_model().columnCount(), RecruitingBoard::ColumnCount(4));
    // Choosing the chosen view again changes nothing, the sort column included.
    dlg.OnColumnClick(2);
    QTest::mouseClick(dlg.column_view_button(4), Qt::LeftButton);
    EXPECT_EQ(dlg.settings().sort_column, 2);
    // With the state filter off, View All Players is disabled and the position filter stays.
    EXPECT_FALSE(dlg.position_check()->isEnabled());
    EXPECT_TRUE(dlg.view_mode_button(0)->isEnabled());
}

TEST(RecruitingBoardDlg, HeaderClickSortsAndKeepsTheSelectionInView) {
    RecruitingShell shell;
    CRecruitingDlg dlg(*shell.context, RecruitingBoardSettings{});
    dlg.resize(900, 500);
    dlg.show();
    // Over 40 rows makes the list long, so the in-view check below shows the sort moved the
    // viewport to the recruit rather than finding him on screen by chance.
    ASSERT_GT(dlg.list()->GetItemCount(), 40);
    const int last_row = dlg.list()->GetItemCount() - 1;
    const int recruit = static_cast<int>(dlg.list()->GetItemData(last_row));
    // The last row is selected before sorting, so the same recruit must stay selected after the
    // re-sort, wherever he lands.
    dlg.SelectRecruit(recruit);
    dlg.OnColumnClick(5);  // national rank
    // This lets queued scrolling and layout run before the viewport geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(dlg.settings().sort_column, 5);
    EXPECT_EQ(dlg.SelectedRecruit(), recruit);
    EXPECT_TRUE(SelectionInView(*dlg.list()));
    // Adjacent rows are compared in pairs, so ranks must be non-decreasing, and EXPECT_LE allows
    // ties.
    for (int r = 1; r < dlg.list()->GetItemCount(); ++r) {
        const auto rank = [&](int row) {
            return shell.league()
                .recruits[static_cast<std::size_t>(dlg.list()->GetItemData(row))][R::NationalRank];
        };
        EXPECT_LE(rank(r - 1), rank(r));
    }
    SaveArtifact(dlg, "recruiting_board.png");
}

// The board's marked rows (red, blue and green by the recruit's interest) and its figures read
// in every scheme, the dark ones included.
TEST(RecruitingBoardDlg, MarkedRowsAndFiguresReadInEveryScheme) {
    RecruitingShell shell;
    // Choices run from 0 through kCustomColorScheme inclusive. The option is set and applied
    // before a fresh dialog is built, so each dialog is styled under that scheme.
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const std::string name(ColorSchemeName(choice));
        shell.view().settings().options[GameOptions::ColorSchemeChoice] = choice;
        shell.view().ApplyColorScheme();
        CRecruitingDlg dlg(*shell.context, RecruitingBoardSettings{});
        dlg.resize(900, 500);
        dlg.show();
        CTarnList& list = *dlg.list();
        // For each marker, the first row whose first-column text starts with it is scrolled to the
        // top. A marker no row carries is skipped by the continue.
        for (const QString& marker : {QStringLiteral("**"), QStringLiteral("$$"), QStringLiteral("##")}) {
            int row = 0;
            while (row < list.GetItemCount() && !list.GetItemText(row, 0).startsWith(marker)) ++row;
            if (row == list.GetItemCount()) continue;
            list.scrollTo(list.list_model().index(row, 0), QAbstractItemView::PositionAtTop);
            test::ExpectTextReadsOnItsRows(list, name + ", rows from " + marker.toStdString(),
                                           list.GetItemCount());
        }
        // One grab of the whole dialog serves all five figures. Each area is the edit inset by 3
        // pixels on every side, in dialog coordinates, so the edit's frame is left out of the
        // contrast.
        const QImage shot = dlg.grab().toImage();
        for (int i = 0; i < 5; ++i) {
            QLineEdit& figure = *dlg.remaining(i);
            const QRect area(figure.mapTo(&dlg, QPoint(3, 3)), figure.size() - QSize(6, 6));
            EXPECT_GE(test::TextContrast(shot, area), kReadableContrast) << name << ", " << i;
        }
    }
}

TEST(RecruitingBoardDlg, PhoneCallShowsTheReplyAndReselectsTheRecruit) {
    RecruitingShell shell;
    CRecruitingDlg dlg(*shell.context, RecruitingBoardSettings{});
    // The recruit on row 3 of the default board is used, and it is selected by index, not by row.
    const int recruit = static_cast<int>(dlg.list()->GetItemData(3));
    dlg.SelectRecruit(recruit);
    ASSERT_TRUE(dlg.action_button(0)->isEnabled());
    // The user's remaining calls are read before the click. With the shell's 10, remaining(0) must
    // then read 9.
    const int calls =
        shell.league().schools[static_cast<std::size_t>(shell.league().header[CLeagueHeader::UserSchool])]
                              [SchoolRecord::PhoneCallsLeft];
    QTest::mouseClick(dlg.action_button(0), Qt::LeftButton);
    // This is an assert so that back() is never taken on an empty list of asked prompts.
    ASSERT_FALSE(shell.prompt.asked().empty());
    EXPECT_EQ(shell.prompt.asked().back().caption, "Phone Call Response");
    EXPECT_EQ(dlg.SelectedRecruit(), recruit);
    EXPECT_EQ(dlg.remaining(0)->text(), QString::number(calls - 1));
    EXPECT_EQ(shell.league().recruits[static_cast<std::size_t>(recruit)][R::UserPhoneCalls], 1);
}

// A mouse click on a row: the action buttons are for that recruit at once, and the phone
// call goes to him, on the first click as on every later one.
TEST(RecruitingBoardDlg, TheActionButtonsFollowTheClickedRow) {
    RecruitingShell shell;
    CRecruitingDlg dlg(*shell.context, RecruitingBoardSettings{});
    dlg.resize(900, 500);
    dlg.show();
    // Waiting for exposure gives visualRect real geometry, so the clicks below land on actual
    // cells.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    CTarnList& list = *dlg.list();
    ASSERT_GT(list.GetItemCount(), 5);
    // The selection is cleared and events are processed, so all six action buttons are checked
    // with no row chosen.
    list.clearSelection();
    QApplication::processEvents();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(dlg.action_button(i)->isEnabled()) << "no row chosen yet";
    const auto click_row = [&](int row) {
        // The click lands at the centre of the row's first cell, in viewport coordinates, as a
        // mouse click would.
        const QRect cell = list.visualRect(list.list_model().index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
    };
    // Row 2, then row 4: the second click checks that a later click moves the buttons on as well
    // as the first.
    for (const int row : {2, 4}) {
        click_row(row);
        const int recruit = static_cast<int>(list.GetItemData(row));
        ASSERT_EQ(dlg.SelectedRecruit(), recruit);
        EXPECT_TRUE(dlg.action_button(0)->isEnabled()) << "row " << row;
    }
    // Row 4 was clicked last, so its recruit must get the single call while row 2's recruit keeps
    // 0.
    const int recruit = static_cast<int>(list.GetItemData(4));
    QTest::mouseClick(dlg.action_button(0), Qt::LeftButton);
    EXPECT_EQ(shell.league().recruits[static_cast<std::size_t>(recruit)][R::UserPhoneCalls], 1);
    EXPECT_EQ(shell.league().recruits[static_cast<std::size_t>(list.GetItemData(2))][R::UserPhoneCalls], 0);
}

TEST(RecruitingBoardDlg, DoubleClickOpensRecruitInformationAndSelectsItsLastRecruit) {
    RecruitingShell shell;
    CRecruitingDlg dlg(*shell.context, RecruitingBoardSettings{});
    ASSERT_GT(dlg.list()->GetItemCount(), 3);
    // Row 1 is selected, so Recruit Information opens on a recruit that has one before him. That
    // is why its Prev button must be enabled.
    dlg.list()->SelectRow(1);
    const int third = static_cast<int>(dlg.list()->GetItemData(2));
    int opened_on = -1;
    // The handler is registered before the double-click that opens the dialog. OnNext moves it to
    // row 2's recruit, and the board must select him once the dialog is accepted.
    test::WhenOpen<CRecruitInfoDlg>([&](CRecruitInfoDlg& info) {
        opened_on = info.recruit();
        EXPECT_TRUE(info.prev_button()->isEnabled());
        info.OnNext();
        SaveArtifact(info, "recruit_information.png");
        info.accept();
    });
    dlg.OnDblClkList();
    EXPECT_EQ(opened_on, static_cast<int>(dlg.list()->GetItemData(1)));
    EXPECT_EQ(dlg.SelectedRecruit(), third);
}

TEST(RecruitingBoardDlg, TheLinkHandsTheSettingsBackAfterClosing) {
    RecruitingShell shell;
    // The first opening presses view 3 and accepts. The second opening reads the column view the
    // link passed in, which must be that 3.
    test::WhenOpen<CRecruitingDlg>([](CRecruitingDlg& board) {
        QTest::mouseClick(board.column_view_button(3), Qt::LeftButton);
        board.accept();
    });
    shell.frame->links().recruiting_board(shell.frame.get());
    int reopened_view = -1;
    test::WhenOpen<CRecruitingDlg>([&](CRecruitingDlg& board) {
        reopened_view = board.settings().column_view;
        board.accept();
    });
    shell.frame->links().recruiting_board(shell.frame.get());
    EXPECT_EQ(reopened_view, 3);
}

TEST(RecruitInfoDlg, PagesFollowThePositionAndScoutReportOpensStaffMember) {
    RecruitingShell shell;
    League& lg = shell.league();
    std::vector<StaffRef> opened;
    // The staff link is replaced so a double-click records whom it would open. It always points at
    // the first person and returns false.
    shell.frame->links().staff_member = [&](QWidget*, const std::vector<StaffRef>& people, int index) {
        opened = people;
        EXPECT_EQ(index, 0);
        return false;
    };
    // A recruit whose region has the user's scout, and one of another region whose post is empty.
    const int user = lg.header[CLeagueHeader::UserSchool];
    RecruitInfo rules(lg, shell.view().engine(), shell.context->names);
    auto region_of = [&](int recruit) {
        // The HighSchool field is one-based, hence the hs - 1 index into high_schools.
        const int hs = lg.recruits[static_cast<std::size_t>(recruit)][R::HighSchool];
        return lg.high_schools[static_cast<std::size_t>(hs - 1)][HighSchoolRecord::Region];
    };
    // The first recruit with a reporting scout is found, then the first recruit from any other
    // region.
    int with_scout = -1, without = -1;
    for (int i = 0; i < static_cast<int>(lg.recruits.size()) && with_scout < 0; ++i)
        if (rules.ReportingScout(i) >= 0) with_scout = i;
    ASSERT_GE(with_scout, 0);
    for (int i = 0; i < static_cast<int>(lg.recruits.size()) && without < 0; ++i)
        if (region_of(i) != region_of(with_scout)) without = i;
    ASSERT_GE(without, 0);
    // Scout slots are numbered region + 1. Emptying that region's post must leave the second
    // recruit with no reporting scout.
    lg.staff_slots[static_cast<std::size_t>(user)].scout(region_of(without) + 1) = TeamStaffSlots::kVacant;
    ASSERT_LT(rules.ReportingScout(without), 0);

    // With a single recruit both arrows are disabled. His empty Scout's Opinion page opens nobody
    // on a double-click.
    CRecruitInfoDlg one(*shell.context, {without}, 0);
    EXPECT_FALSE(one.prev_button()->isEnabled());
    EXPECT_FALSE(one.next_button()->isEnabled());
    EXPECT_EQ(one.statistics_page(),
              RecruitInfo::StatisticsPageFor(lg.recruits[static_cast<std::size_t>(without)][R::Position]));
    one.ShowInformationPage(ScoutsOpinionPage);
    EXPECT_EQ(one.information()->GetItemCount(), 0);
    one.OnDblClkInfo();
    EXPECT_TRUE(opened.empty());

    // Two recruits start at index 0. The first page shown is Additional Info with its 10 rows, and
    // a double-click there opens nobody.
    CRecruitInfoDlg page(*shell.context, {with_scout, without}, 0);
    EXPECT_EQ(page.information_page(), AdditionalInfoPage);
    EXPECT_EQ(page.information()->GetItemCount(), 10);
    page.OnDblClkInfo();  // Additional Info: nothing
    EXPECT_TRUE(opened.empty());
    page.ShowInformationPage(ScoutsOpinionPage);
    ASSERT_GT(page.information()->GetItemCount(), 3);
    // On Scout's Opinion the double-click opens exactly one person: a scout whose index matches
    // the recruit's reporting scout.
    page.OnDblClkInfo();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, StaffKind::Scout);
    EXPECT_EQ(opened[0].index, rules.ReportingScout(with_scout));
    // The information page stays on the next recruit; the statistics page follows him.
    page.OnNext();
    EXPECT_EQ(page.information_page(), ScoutsOpinionPage);
    EXPECT_FALSE(page.next_button()->isEnabled());
    EXPECT_TRUE(page.prev_button()->isEnabled());
}

TEST(HighSchoolDlg, MapMarkerAndBlinking) {
    RecruitingShell shell;
    League& lg = shell.league();
    // A high school of New Hampshire (state 29).
    int hs = -1;
    // This finds the first high school whose State field is 28.
    for (int i = 0; i < static_cast<int>(lg.high_schools.size()) && hs < 0; ++i)
        if (lg.high_schools[static_cast<std::size_t>(i)][HighSchoolRecord::State] == 28) hs = i;
    ASSERT_GE(hs, 0);
    CHighSchoolDlg dlg(*shell.context, HighSchoolInputsOf(lg, hs, shell.context->names));
    // The map picture and the widget showing it both measure 422 by 359.
    EXPECT_EQ(dlg.page().MapFile(), "nham.bmp");
    EXPECT_FALSE(dlg.map_view()->map().isNull());
    EXPECT_EQ(dlg.map_view()->map().size(), QSize(422, 359));
    EXPECT_EQ(dlg.map_view()->size(), QSize(422, 359));
    EXPECT_GE(dlg.marker().frame(), 0);
    EXPECT_LT(dlg.marker().frame(), 8);
    // The marker has 8 frames, and the first frame shown is drawn_start modulo 8.
    EXPECT_EQ(dlg.marker().frame(), dlg.marker().drawn_start() % 8);
    EXPECT_TRUE(dlg.timer().isActive());
    EXPECT_EQ(dlg.timer().interval(), 250);
    const int before = dlg.marker().frame();
    // One tick advances the frame by one, wrapping from 7 to 0. The interval then lies anywhere
    // from 200 to 1250 ms, no longer the opening 250.
    dlg.OnTimer();
    EXPECT_EQ(dlg.marker().frame(), (before + 1) % 8);
    EXPECT_GE(dlg.timer().interval(), 200);
    EXPECT_LE(dlg.timer().interval(), 1250);
    EXPECT_EQ(dlg.colleges()->GetItemCount(), lg.num_schools());
    const int user = lg.header[CLeagueHeader::UserSchool];
    // The user's school is the college row whose item data equals the user index. That row's text
    // must begin with the "**" marker.
    bool red_user = false;
    for (int r = 0; r < dlg.colleges()->GetItemCount(); ++r)
        if (dlg.colleges()->GetItemData(r) == user)
            red_user = dlg.colleges()->GetItemText(r, 0).startsWith("**");
    EXPECT_TRUE(red_user);
    dlg.show();
    SaveArtifact(dlg, "high_school.png");
}

TEST(HighSchoolDlg, MissingPictureStillDrawsTheMarker) {
    RecruitingShell shell;
    // With the pictures removed from the context's install folder the map loads null, yet the
    // marker must still be drawn.
    std::filesystem::remove_all(shell.context->install / "pictures");
    CHighSchoolDlg dlg(*shell.context, HighSchoolInputsOf(shell.league(), 0, shell.context->names));
    EXPECT_TRUE(dlg.map_view()->map().isNull());
    const QImage shown = dlg.map_view()->grab().toImage();
    const MarkerPosition m = dlg.page().marker();
    bool marked = false;
    // This scans a 7 by 7 square around the marker's point. One pixel with red above 150 is
    // enough.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) marked = marked || shown.pixelColor(m.x + dx, m.y + dy).red() > 150;
    EXPECT_TRUE(marked);
}

// The town's red dot shows whole in every frame of the blink: the turning cross hairs stay
// outside it.
TEST(HighSchoolDlg, TheTownsRedDotShowsWholeInEveryFrame) {
    RecruitingShell shell;
    std::filesystem::remove_all(shell.context->install / "pictures");
    CHighSchoolDlg dlg(*shell.context, HighSchoolInputsOf(shell.league(), 0, shell.context->names));
    const MarkerPosition m = dlg.page().marker();
    // There is one grab per frame, and OnTimer advances at the end of each pass, so all eight
    // frames are checked.
    for (int frame = 0; frame < 8; ++frame) {
        const QImage shown = dlg.map_view()->grab().toImage();
        const int drawn = dlg.marker().frame();
        // The pixels inside the dot's white rim, around the town's point.
        for (int dy = -2; dy <= 1; ++dy)
            for (int dx = -2; dx <= 1; ++dx) {
                if ((dx == -2 || dx == 1) && (dy == -2 || dy == 1)) continue;
                EXPECT_EQ(shown.pixelColor(m.x + dx, m.y + dy).rgb(), QColor(200, 20, 20).rgb())
                    << "frame " << drawn << " at " << dx << "," << dy;
            }
        dlg.OnTimer();
    }
}

TEST(RecruitingLists, RankingIconsAndTopHundredOpensTheHighSchool) {
    RecruitingShell shell;
    CRecruitRankingsDlg rankings(*shell.context);
    // The rankings hold one row per school. The icons are checked only at their edges: rows 0 and
    // 9, 10 and 24, and 25.
    ASSERT_EQ(rankings.list()->GetItemCount(), shell.league().num_schools());
    EXPECT_EQ(rankings.list()->list_model().row(0).image, 85);
    EXPECT_EQ(rankings.list()->list_model().row(9).image, 85);
    EXPECT_EQ(rankings.list()->list_model().row(10).image, 86);
    EXPECT_EQ(rankings.list()->list_model().row(24).image, 86);
    EXPECT_EQ(rankings.list()->list_model().row(25).image, 98);

    CTopHighSchoolsDlg top(*shell.context);
    ASSERT_EQ(top.list()->GetItemCount(), 100);
    // The double-click comes before any row is chosen and before any WhenOpen handler is set.
    top.OnDblClkList();  // no selection: nothing opens
    top.list()->SelectRow(0);
    QString caption;
    test::WhenOpen<CHighSchoolDlg>([&](CHighSchoolDlg& hs) {
        caption = hs.windowTitle();
        hs.accept();
    });
    top.OnDblClkList();
    // The caption must equal row 0's name as listed.
    EXPECT_EQ(caption, top.list()->GetItemText(0, 0));
}

// A double-click on a Top 100 row opens its page; the shipped names end in "High School"
// already and the caption does not say it twice.
TEST(RecruitingLists, TheHighSchoolCaptionNamesTheSchoolOnce) {
    RecruitingShell shell;
    CTopHighSchoolsDlg top(*shell.context);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    CTarnList& list = *top.list();
    const QString name = list.GetItemText(3, 0);
    // The name already ends in " High School", so a caption equal to it shows the words once.
    ASSERT_TRUE(name.endsWith(QStringLiteral(" High School"))) << name.toStdString();
    QString caption;
    test::WhenOpen<CHighSchoolDlg>([&](CHighSchoolDlg& hs) {
        caption = hs.windowTitle();
        QTest::keyClick(&hs, Qt::Key_Escape);
    });
    const QPoint at = list.visualRect(list.list_model().index(3, 0)).center();
    // This uses a real press and double-click at the centre of row 3, not OnDblClkList, so the row
    // is chosen by the mouse. Escape then closes the page.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(caption, name);
}

TEST(RecruitingLists, AllCountryDoubleClickNeedsARow) {
    RecruitingShell shell;
    League& lg = shell.league();
    // Recruits 5 and 9 get ValueOrHonours 3, which gives the team the two rows the assert below
    // needs.
    lg.recruits[5][R::ValueOrHonours] = 3;
    lg.recruits[9][R::ValueOrHonours] = 3;
    CAllCountryTeamDlg dlg(*shell.context);
    ASSERT_GE(dlg.list()->GetItemCount(), 2);
    // The first double-click comes with nothing selected. The second comes after row 1 is chosen
    // and must open Recruit Information on that row's recruit.
    dlg.OnDblClkList();  // nothing selected: nothing opens
    dlg.list()->SelectRow(1);
    int shown = -1;
    test::WhenOpen<CRecruitInfoDlg>([&](CRecruitInfoDlg& info) {
        shown = info.recruit();
        info.accept();
    });
    dlg.OnDblClkList();
    EXPECT_EQ(shown, static_cast<int>(dlg.list()->GetItemData(1)));
}

}  // namespace
}  // namespace elm

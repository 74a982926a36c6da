// The roster and player screens in the main window: the roster of a new game, a double-click
// into Player Information, Manage Player and a release, after which the roster refills without
// him; Manage Player's sliders of the player's week; and Roster Strength's columns.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game_file_commands.h"
#include "app/main_frame.h"
#include "files/saved_game_commands.h"
#include "platform/index.h"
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

// Manage Player over the first player of the user's school before the season begins, his week
// split 15 on the practice field (the team's share, locked as the screen opens), 10 in study
// hall, 10 in weight training, 40 in football study and 25 relaxing.
struct ManagePlayerTime : NewGameWindow {
    static constexpr std::array<int, PlayerManagement::kShares> kSplit = {15, 10, 10, 40, 25};

    void SetUp() override {
        user = league().header[CLeagueHeader::UserSchool];
        const std::vector<int32_t> roster = league().RosterOf(user);
        ASSERT_FALSE(roster.empty());
        player = roster.front();
    }
    // A fresh screen over the split above.
    std::unique_ptr<CManagePlayerDlg> Open() {
        league().header[CLeagueHeader::Stage] = SeasonBegins;
        league().team_plan(user)[TeamPlanRecord::PracticeShare] = kSplit[0];
        PlayerRecord& p = league().player(player);
        p[PlayerRecord::StudyShare] = kSplit[1];
        p[PlayerRecord::TrainingShare] = kSplit[2];
        p[PlayerRecord::FootballStudyShare] = kSplit[3];
        p[PlayerRecord::RelaxationShare] = kSplit[4];
        auto manage = std::make_unique<CManagePlayerDlg>(league(), shell.view().engine(), player, "Pat Quinn",
                                                         &shell.view().color_scheme(), shell.frame.get());
        manage->show();
        manage->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(manage.get()));
        return manage;
    }
    // Where each slider sits and the figure beside it.
    static std::array<int, PlayerManagement::kShares> Positions(const CManagePlayerDlg& manage) {
        std::array<int, PlayerManagement::kShares> at{};
        for (int k = 0; k < PlayerManagement::kShares; ++k) at[At(k)] = manage.slider(k)->sliderPosition();
        return at;
    }
    static std::array<int, PlayerManagement::kShares> Figures(const CManagePlayerDlg& manage) {
        static constexpr std::array<const char*, PlayerManagement::kShares> kNames = {
            "practice_field", "study_hall", "weight_training", "football_study", "relaxation"};
        std::array<int, PlayerManagement::kShares> figures{};
        for (int k = 0; k < PlayerManagement::kShares; ++k) {
            const auto* label = manage.findChild<QLabel*>(QString::fromLatin1(kNames[At(k)]) +
                                                          QStringLiteral("_value_label"));
            figures[At(k)] = label != nullptr ? label->text().toInt() : -1;
        }
        return figures;
    }
    // The split OK wrote: the team's practice share and the player's four.
    std::array<int, PlayerManagement::kShares> Written() {
        const PlayerRecord& p = league().player(player);
        return {league().team_plan(user)[TeamPlanRecord::PracticeShare], p[PlayerRecord::StudyShare],
                p[PlayerRecord::TrainingShare], p[PlayerRecord::FootballStudyShare],
                p[PlayerRecord::RelaxationShare]};
    }

    int user = 0;
    int player = 0;
};

// The slider's groove or handle, as its style lays them out.
QRect SliderPart(const QSlider& s, QStyle::SubControl part) {
    QStyleOptionSlider o;
    o.initFrom(&s);
    o.orientation = s.orientation();
    o.minimum = s.minimum();
    o.maximum = s.maximum();
    o.sliderPosition = s.sliderPosition();
    o.sliderValue = s.value();
    o.singleStep = s.singleStep();
    o.pageStep = s.pageStep();
    o.tickPosition = s.tickPosition();
    o.tickInterval = s.tickInterval();
    o.upsideDown = s.invertedAppearance();
    o.subControls = QStyle::SC_All;
    return s.style()->subControlRect(QStyle::CC_Slider, &o, part, &s);
}

enum class Gesture { GrooveAbove, GrooveBelow, DragTo30 };

// What the mouse does on the slider: a press and a release on the groove halfway between the
// handle and the groove's end, above or below the value; or the handle taken, dragged to where
// 30 lies and let go.
void Perform(QSlider& s, Gesture gesture) {
    const QRect groove = SliderPart(s, QStyle::SC_SliderGroove);
    const QRect handle = SliderPart(s, QStyle::SC_SliderHandle);
    if (gesture == Gesture::DragTo30) {
        const QPoint grip = handle.center();
        const int span = groove.width() - handle.width();
        const QPoint to(
            groove.x() + (grip.x() - handle.x()) + QStyle::sliderPositionFromValue(0, s.maximum(), 30, span),
            grip.y());
        QTest::mousePress(&s, Qt::LeftButton, {}, grip);
        QTest::mouseMove(&s, (grip + to) / 2);
        QTest::mouseMove(&s, to);
        QTest::mouseRelease(&s, Qt::LeftButton, {}, to);
        return;
    }
    const int x = gesture == Gesture::GrooveAbove ? (handle.right() + groove.right()) / 2
                                                  : (groove.left() + handle.left()) / 2;
    const QPoint at(x, groove.center().y());
    QTest::mousePress(&s, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&s, Qt::LeftButton, {}, at);
}

// The mouse letting a slider go sets that share, whether it dragged the handle or clicked the
// groove: the shares after it take up the change in turn, every slider and figure shows the new
// split and OK writes it. A locked share's slider takes no click.
TEST_F(ManagePlayerTime, MouseLettingGoOfASliderSetsItsShare) {
    using PM = PlayerManagement;
    struct Case {
        const char* what;
        int share;
        Gesture gesture;
        std::array<int, PM::kShares> after;
    };
    const Case cases[] = {
        {"study hall's groove above 10", PM::kStudyHall, Gesture::GrooveAbove, {15, 20, 0, 40, 25}},
        {"study hall's groove below 10", PM::kStudyHall, Gesture::GrooveBelow, {15, 0, 20, 40, 25}},
        {"relaxation's groove above 25", PM::kRelaxation, Gesture::GrooveAbove, {15, 0, 10, 40, 35}},
        {"study hall's handle dragged to 30", PM::kStudyHall, Gesture::DragTo30, {15, 30, 0, 30, 25}},
        {"the locked practice field's groove", PM::kPractice, Gesture::GrooveAbove, kSplit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<CManagePlayerDlg> manage = Open();
        ASSERT_EQ(Positions(*manage), kSplit);
        EXPECT_EQ(manage->slider(c.share)->isEnabled(), c.share != PM::kPractice);
        Perform(*manage->slider(c.share), c.gesture);
        EXPECT_EQ(manage->rules().shares(), c.after);
        EXPECT_EQ(Positions(*manage), c.after);
        EXPECT_EQ(Figures(*manage), c.after);
        QTest::mouseClick(manage->findChild<CTarnBtn*>(QStringLiteral("ok_button")), Qt::LeftButton);
        EXPECT_EQ(manage->result(), QDialog::Accepted);
        EXPECT_EQ(Written(), c.after);
    }
}

// Neither the wheel nor a key moves a slider: it stays where its share is, beside its figure.
// Tab still takes the keys to the slider and on.
TEST_F(ManagePlayerTime, WheelAndKeysLeaveASliderAtItsShare) {
    const auto wheel = [](int delta) {
        return [delta](QSlider& s) {
            const QPointF at = QRectF(s.rect()).center();
            QWheelEvent turn(at, s.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(&s, &turn);
        };
    };
    const auto key = [](Qt::Key k) { return [k](QSlider& s) { QTest::keyClick(&s, k); }; };
    const std::pair<const char*, std::function<void(QSlider&)>> cases[] = {
        {"wheel up", wheel(120)},        {"wheel down", wheel(-120)},
        {"Right", key(Qt::Key_Right)},   {"Left", key(Qt::Key_Left)},
        {"Up", key(Qt::Key_Up)},         {"Down", key(Qt::Key_Down)},
        {"PageUp", key(Qt::Key_PageUp)}, {"PageDown", key(Qt::Key_PageDown)},
        {"Home", key(Qt::Key_Home)},     {"End", key(Qt::Key_End)},
    };
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        const std::unique_ptr<CManagePlayerDlg> manage = Open();
        QSlider* study = manage->slider(PlayerManagement::kStudyHall);
        study->setFocus(Qt::TabFocusReason);
        act(*study);
        EXPECT_EQ(manage->rules().shares(), kSplit);
        EXPECT_EQ(Positions(*manage), kSplit);
        EXPECT_EQ(Figures(*manage), kSplit);
    }
    const std::unique_ptr<CManagePlayerDlg> manage = Open();
    QSlider* study = manage->slider(PlayerManagement::kStudyHall);
    auto* lock = manage->findChild<QCheckBox*>(QStringLiteral("study_hall_lock_check"));
    ASSERT_NE(lock, nullptr);
    lock->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lock, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(manage->focusWidget(), study);
    QTest::keyClick(study, Qt::Key_Tab);
    EXPECT_EQ(manage->focusWidget(), lock);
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

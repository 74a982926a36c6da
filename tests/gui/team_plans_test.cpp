// The Select Screen and its eight editors under offscreen Qt, over a league made by the command
// line's New Game: each editor opened from the screen, one value changed, OK, and then only
// that editor's integers differ in the shared record. Every wait has a time limit.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/main_frame.h"
#include "files/record_codec.h"
#include "files/saved_game.h"
#include "platform/progress.h"
#include "screens/team/depth_chart_dlg.h"
#include "screens/team/percent_plan_dlg.h"
#include "screens/team/primary_formations_dlg.h"
#include "screens/team/select_screen_dlg.h"
#include "shell/command_table.h"
#include "support/cli_run.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "support/plan_ownership.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;

// Each test starts from a league made by the command-line program's new command, read back from
// disk and opened in the shell at SeasonBegins with both scout options off, so the user's own plan
// is what the screens edit.
class TeamPlansGui : public ::testing::Test {
protected:
    void SetUp() override {
        // The run's stderr goes to a file in the universe folder, and a nonzero exit stops the
        // test with that text.
        const test::CliRun made = test::RunCli("--home " + shell.dir.path().toStdString() +
                                                   " --seed 21 new --first Avery --last Quill --team 40",
                                               shell.folders.universe / "stderr.txt");
        ASSERT_EQ(made.code, 0) << made.err;
        NullProgress progress;
        // The game the new command saved is read from the universe folder's 00000001 entry and
        // only its league is kept; a null league ends SetUp before anything is opened.
        auto league = ReadSavedGame(shell.folders.universe / "00000001", shell.folders.install,
                                    shell.view().fixed(), progress)
                          .league;
        ASSERT_TRUE(league);
        league->header[CLeagueHeader::Stage] = SeasonBegins;
        shell.view().OpenGame(std::move(league));
        // Both options are zeroed because, as the Depth Charts test below shows, with both set the
        // command first raises a scouts notice.
        shell.view().settings().options[GameOptions::ScoutsManageDepthCharts] = 0;
        shell.view().settings().options[GameOptions::ScoutsSetGamePlan] = 0;
        test::InstallModalWatchdog();
    }
    League& league() { return *shell.view().league(); }
    // The user's school's plan record, indexed by the header's UserSchool. The editors write back
    // into this record, so each case compares it before and after OK.
    Plan& shared() {
        return league().team_plans[static_cast<std::size_t>(league().header[CLeagueHeader::UserSchool])];
    }
    static void Grab(QWidget& w, const QString& name) {
        QDir().mkpath(QStringLiteral("artifacts"));
        w.grab().save(QStringLiteral("artifacts/") + name + QStringLiteral(".png"));
    }

    test::Shell shell;
};

// What a person does in one editor: one value, then OK.
struct EditorCase {
    PlanEditorKind kind;
    int plan_int;  // the integer the change should reach
    // Runs inside the open editor, before OK is clicked.
    std::function<void(QDialog&)> change;
};

// Registers a handler for the next Dlg to open, ahead of the click that opens it. The handler
// applies the change, saves a screenshot named grab and presses OK.
template <typename Dlg>
void Answer(const std::function<void(QDialog&)>& change, const QString& grab) {
    test::WhenOpen<Dlg>([change, grab](Dlg& dlg) {
        change(dlg);
        QDir().mkpath(QStringLiteral("artifacts"));
        dlg.grab().save(QStringLiteral("artifacts/") + grab + QStringLiteral(".png"));
        QTest::mouseClick(dlg.ok_button(), Qt::LeftButton);
    });
}

TEST_F(TeamPlansGui, EachEditorWritesBackOnlyItsOwnIntegers) {
    // An ASSERT inside these lambdas returns only from the lambda, so a missing widget fails the
    // test but the editor still gets its OK.
    const auto edit = [](const char* name, const char* text) {
        return [name, text](QDialog& d) {
            auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(e, nullptr) << name;
            test::Type(e, QString::fromLatin1(text));
        };
    };
    const auto combo = [](const char* name) {
        return [name](QDialog& d) {
            auto* c = d.findChild<QComboBox*>(QString::fromLatin1(name));
            ASSERT_NE(c, nullptr) << name;
            // Steps to the next item and wraps from the last to the first, so 2 of 3 goes to 0.
            // The value changes whenever there are two or more items.
            c->setCurrentIndex((c->currentIndex() + 1) % c->count());
        };
    };
    const std::vector<EditorCase> cases = {
        {PlanEditorKind::OffensivePlan, FieldNumber(Plan::FourthDownWillingness),
         edit("willingness_to_go_for_it_on_fourth_down_edit", "77")},
        {PlanEditorKind::DefensivePlan, FieldNumber(Plan::GoalLinePackage),
         edit("goal_line_package_edit", "66")},
        {PlanEditorKind::RunDetails, FieldNumber(Plan::OptionRate),
         edit("use_of_option_running_plays_edit", "12")},
        {PlanEditorKind::PrimaryFormations, FieldNumber(Plan::PrimaryDefense),
         [](QDialog& d) {
             auto& f = static_cast<CPrimaryFormationsDlg&>(d);
             // The same wrap over four defences takes index 3 to 0. The cast holds because this
             // kind has neither a percent spec nor a depth unit, so it is answered as
             // CPrimaryFormationsDlg.
             f.defense_combo()->setCurrentIndex((f.defense_combo()->currentIndex() + 1) % 4);
         }},
        {PlanEditorKind::DepthQbRbRcv, FieldNumber(Plan::PlayingTimeQB), combo("qb_playing_time_combo")},
        {PlanEditorKind::DepthOlKicking, FieldNumber(Plan::PlayingTimeLT), combo("lt_playing_time_combo")},
        {PlanEditorKind::DepthDlLb, FieldNumber(Plan::DefensiveOption),
         [](QDialog& d) {
             auto* c = d.findChild<QCheckBox*>(
                 QStringLiteral("orient_lb_by_weak_strong_sides_of_offensive_formations_check"));
             ASSERT_NE(c, nullptr);
             // A click flips the check, so the stored value changes whichever way it started.
             c->click();
         }},
        {PlanEditorKind::DepthSecondary, FieldNumber(Plan::DoubleCoverTop),
         edit("double_cover_top_opposing_wr_with_top_cb_and_fs_edit", "42")},
    };
    TeamPlanEditing editing(league(), shell.view().engine());
    SelectScreenInputs inputs;
    inputs.scheme = &shell.view().color_scheme();
    inputs.school_name = "Test School";
    inputs.libraries = shell.view().name_libraries();
    // shell.prompt collects the notices the screen raises, and its last text is added to failure
    // messages.
    CSelectScreenDlg screen(editing, inputs, shell.prompt);
    screen.show();
    Grab(screen, QStringLiteral("select_screen"));
    // There is one row per editor, and a kind's integer is used as its row.
    ASSERT_EQ(screen.list()->GetItemCount(), 8);
    EXPECT_EQ(screen.list()->GetItemText(2, 0), QStringLiteral("Depth Chart - QB/RB/Rcv"));
    for (const EditorCase& c : cases) {
        const int kind = static_cast<int>(c.kind);
        const QString name = QStringLiteral("editor_%1").arg(kind);
        // The editor class follows from the kind: a percent spec means CPercentPlanDlg, a depth
        // unit CDepthChartDlg, and anything else CPrimaryFormationsDlg.
        if (PercentSpecOf(c.kind))
            Answer<CPercentPlanDlg>(c.change, name);
        else if (DepthUnitOf(c.kind))
            Answer<CDepthChartDlg>(c.change, name);
        else
            Answer<CPrimaryFormationsDlg>(c.change, name);
        // The copy is taken after the earlier cases ran, so each case sees only its own editor's
        // changes.
        const Plan before = shared();
        screen.list()->SelectRow(kind);
        screen.OnClickList();
        const std::vector<int> owned = test::OwnedInts(c.kind);
        EXPECT_NE(shared().raw(c.plan_int, RecordCodec::kPass), before.raw(c.plan_int, RecordCodec::kPass))
            << "editor " << kind << ": "
            << (shell.prompt.asked().empty() ? "" : shell.prompt.asked().back().text);
        // Unchanged integers are skipped. Every integer that moved must be one this editor owns.
        for (int i = 0; i < Plan::kSize; ++i) {
            if (shared().raw(i, RecordCodec::kPass) == before.raw(i, RecordCodec::kPass)) continue;
            EXPECT_NE(std::find(owned.begin(), owned.end(), i), owned.end())
                << "editor " << kind << " int " << i;
        }
    }
    screen.ThrowIfFailed();
}

// With both scout options off, the command opens the screen and asks nothing. With both on, it
// raises one notice naming the game plan and the depth chart.
TEST_F(TeamPlansGui, TheDepthChartsCommandOpensTheScreenWithoutNoticeWhenTheUserSetsBoth) {
    bool opened = false;
    test::WhenOpen<CSelectScreenDlg>([&opened](CSelectScreenDlg& s) {
        opened = true;
        QTest::mouseClick(s.ok_button(), Qt::LeftButton);
    });
    shell.frame->RunCommand(cmd::kDepthCharts);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shell.prompt.asked().empty());

    shell.view().settings().options[GameOptions::ScoutsManageDepthCharts] = 1;
    shell.view().settings().options[GameOptions::ScoutsSetGamePlan] = 1;
    test::WhenOpen<CSelectScreenDlg>(
        [](CSelectScreenDlg& s) { QTest::mouseClick(s.ok_button(), Qt::LeftButton); });
    shell.frame->RunCommand(cmd::kDepthCharts);
    // The first run asked nothing, so this single entry comes from the second run.
    ASSERT_EQ(shell.prompt.asked().size(), 1u);
    EXPECT_EQ(shell.prompt.asked()[0].caption, "Scouts Handling Depth Chart");
    EXPECT_NE(shell.prompt.asked()[0].text.find("both your game plan and your depth chart"),
              std::string::npos);
}

// Made with RegularSeason, the dialog is expected to disable the offence choice, and its pictures
// are checked by their tile coordinates.
TEST_F(TeamPlansGui, TheFormationPicturesAndTheDisabledOffence) {
    CPrimaryFormationsDlg dlg(11, 3, RegularSeason, "Test School", &shell.view().color_scheme());
    dlg.show();
    EXPECT_FALSE(dlg.offense_combo()->isEnabled());
    EXPECT_EQ(dlg.offense_picture()->tile().x, 363);
    EXPECT_EQ(dlg.offense_picture()->tile().y, 51);
    EXPECT_EQ(dlg.defense_picture()->tile().x, 847);
    EXPECT_EQ(dlg.defense_text()->text().left(14), QStringLiteral("With the safet"));
    Grab(dlg, QStringLiteral("primary_formations"));
}

}  // namespace
}  // namespace elm

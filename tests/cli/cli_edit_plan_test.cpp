// elmsworth-cli show KEY plan and edit-plan end to end on a new league built from the shipped
// data: a refused OK saves nothing, an accepted one saves exactly the editor's integers.

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/record_codec.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/plan_ownership.h"
#include "team/team_plan_editing.h"

namespace elm {
namespace {

using test::CliRun;
using Plan = TeamPlanRecord;

constexpr const char* kKey = "00000001";

class CliEditPlanTest : public test::CliGameTest {
protected:
    std::vector<uint8_t> SavedBytes() const {
        return test::FileBytes(Folders().universe / (std::string(kKey) + ".fga"));
    }
    static const Plan& UserPlan(const League& league) {
        return league.team_plans[static_cast<std::size_t>(league.header[CLeagueHeader::UserSchool])];
    }
};

TEST_F(CliEditPlanTest, ShowPlanListsTheNamedFieldsAndEverySlot) {
    const CliRun run = Cli(std::string("show ") + kKey + " plan 40");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.rfind("school\t40\t", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("\n185\tPrimaryOffense\t"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n0\tRunPercent\t"), std::string::npos);
    EXPECT_NE(run.out.find("\n95\tDepth Chart - QB/RB/RCV\tQuarterbacks\t"), std::string::npos);
    EXPECT_NE(run.out.find("\n157\tDepth Chart - Secondary\tBackup Safeties\t"), std::string::npos);
    EXPECT_EQ(Cli(std::string("show ") + kKey + " plan 999").code, 1);
}

TEST_F(CliEditPlanTest, ARefusedOkPrintsTheMessageAndLeavesTheSavedGameAsItWas) {
    const std::vector<uint8_t> before = SavedBytes();
    std::string zeros;
    for (int i = FieldNumber(Plan::RunDirection); i < FieldNumber(Plan::RunDirection) + 7; ++i)
        zeros += " " + std::to_string(i) + "=0";
    const CliRun run = Cli(std::string("edit-plan ") + kKey + " offense" + zeros);
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_EQ(
        run.out,
        "Invalid Entry\tPlease fill in a positive value for at least one of the rushing direction fields\n");
    EXPECT_EQ(SavedBytes(), before);

    // A depth chart whose two starting cornerbacks are one player.
    const auto league = Load();
    const int32_t cb = UserPlan(*league)[Plan::CB2];
    ASSERT_GT(cb, 0);
    const CliRun depth = Cli(std::string("edit-plan ") + kKey + " secondary " +
                             std::to_string(FieldNumber(Plan::CB1)) + "=" + std::to_string(cb));
    EXPECT_EQ(depth.code, 1) << depth.err;
    EXPECT_EQ(depth.out,
              "Depth Chart Error\tYour starting Cornerback is also listed as starting elsewhere. Please move "
              "another "
              "player into that position.\n");
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(CliEditPlanTest, AnAcceptedEditorSavesOnlyItsOwnIntegers) {
    const auto before = Load();
    const CliRun run = Cli(std::string("edit-plan ") + kKey + " defense 72=77 77=1 78=1 79=1 80=1 81=0");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto after = Load();
    const Plan& a = UserPlan(*after);
    const Plan& b = UserPlan(*before);
    EXPECT_EQ(a[Plan::GoalLinePackage], 77);
    EXPECT_EQ(a.coverage(0), 25);
    EXPECT_EQ(a.coverage(4), 0);
    EXPECT_NE(run.out.find("72\t" + std::to_string(b[Plan::GoalLinePackage]) + "\t77\n"), std::string::npos)
        << run.out;
    for (int i = 0; i < Plan::kSize; ++i) {
        if (a.raw(i, RecordCodec::kPass) == b.raw(i, RecordCodec::kPass)) continue;
        EXPECT_EQ(test::PlanOwnerOf(i), static_cast<int>(PlanEditorKind::DefensivePlan)) << i;
    }
}

// Each kind of field an editor holds, set through edit-plan and read back through show plan:
// a percentage, a number setting, a playing time, a check box, a pair of radio buttons, the two
// primary formations and a depth slot.
TEST_F(CliEditPlanTest, EveryFieldKindIsSavedAndShownAsSet) {
    const auto league = Load();
    const Plan& plan = UserPlan(*league);
    const std::string qb1 = std::to_string(plan[Plan::QB1]);
    const std::string qb2 = std::to_string(plan[Plan::QB2]);
    const std::string check = std::to_string(1 - plan[Plan::DefensiveOption]);
    const std::string choice = std::to_string(1 - plan[Plan::CornerbackOrientation]);
    struct Case {
        std::string editor;
        std::string sets;
        std::string line;  // show plan's line for the first integer set, whole or up to its end
    };
    const std::vector<Case> cases = {
        {"offense", "48=77", "48\tFourthDownWillingness\t77\n"},
        {"run-details", "55=33", "55\tOptionRate\t33\n"},
        {"defense", "72=61", "72\tGoalLinePackage\t61\n"},
        {"qb-rb-rcv", "184=42", "184\tInjuredPlayersWillingness\t42\n"},
        {"line-kicking", "165=4", "159\tPlayingTime\t"},
        {"dl-lb", "73=" + check, "73\tLinebackerOrientation\t" + check + "\n"},
        {"secondary", "74=" + choice, "74\tCornerbackOrientation\t" + choice + "\n"},
        {"formations", "185=3", "185\tPrimaryOffense\t3\tVeer Formation\n"},
        {"formations", "186=2", "186\tPrimaryDefense\t2\t34 Defense\n"},
        {"qb-rb-rcv", "95=" + qb2 + " 96=" + qb1, "95\tDepth Chart - QB/RB/RCV\tQuarterbacks\t" + qb2 + "\t"},
    };
    for (const Case& c : cases) {
        const CliRun run = Cli(std::string("edit-plan ") + kKey + " " + c.editor + " " + c.sets);
        EXPECT_EQ(run.code, 0) << c.editor << " " << c.sets << ": " << run.out << run.err;
    }
    const CliRun shown = Cli(std::string("show ") + kKey + " plan " +
                             std::to_string(league->header[CLeagueHeader::UserSchool]));
    ASSERT_EQ(shown.code, 0) << shown.err;
    for (const Case& c : cases)
        EXPECT_NE(shown.out.find("\n" + c.line), std::string::npos) << c.editor << " " << c.sets << "\n"
                                                                    << shown.out;
    // The left tackle's playing time is the seventh of the 23.
    const std::string times = shown.out.substr(shown.out.find("\n159\tPlayingTime\t") + 17);
    std::istringstream values(times.substr(0, times.find('\n')));
    std::vector<int> playing(std::istream_iterator<int>(values), {});
    ASSERT_EQ(playing.size(), 23u);
    EXPECT_EQ(playing[6], 4);
    EXPECT_NE(shown.out.find("\n96\tDepth Chart - QB/RB/RCV\tQuarterbacks\t" + qb1 + "\t"),
              std::string::npos);
}

// What the command line refuses says why; a blank slot is taken, and OK judges it.
TEST_F(CliEditPlanTest, RefusalsNameTheReason) {
    const auto league = Load();
    const int user = league->header[CLeagueHeader::UserSchool];
    const PlayerRecord& stranger =
        league
            ->players[static_cast<std::size_t>(league->RosterOf((user + 1) % league->num_schools()).front())];
    int32_t lineman = 0;
    for (const int32_t i : league->RosterOf(user)) {
        const PlayerRecord& p = league->players[static_cast<std::size_t>(i)];
        if (p[PlayerRecord::Position] == T && p[PlayerRecord::Status] == Active)
            lineman = p[PlayerRecord::Id];
    }
    ASSERT_NE(lineman, 0);
    const std::vector<uint8_t> before = SavedBytes();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"offense 48=123", "int 48: the field takes 0 to 99 (up to 2 digits)"},
        {"offense 61=1000", "int 61: the field takes 0 to 999 (up to 3 digits)"},
        {"qb-rb-rcv 184=100", "int 184: the field takes 0 to 99 (up to 2 digits)"},
        {"formations 94=1", "int 94 is not a field of this editor; its fields are 185-186"},
        {"formations 186=4", "int 186: fronts run from 0 to 3"},
        {"dl-lb 95=1", "int 95 is not a field of this editor; its fields are "},
        // The line and kicking unit has no settings: a field it lacks is still only refused.
        {"line-kicking 95=1", "int 95 is not a field of this editor; its fields are "},
        {"qb-rb-rcv 95=" + std::to_string(stranger[PlayerRecord::Id]), "is not on the user's team"},
        {"qb-rb-rcv 95=" + std::to_string(lineman),
         "int 95: player " + std::to_string(lineman) +
             " plays T, which the slot's group (Quarterbacks) does not take"},
        {"qb-rb-rcv 95=999999999", "int 95: no player has the id 999999999"},
    };
    for (const auto& [args, reason] : cases) {
        const CliRun run = Cli(std::string("edit-plan ") + kKey + " " + args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_NE(run.err.find(reason), std::string::npos) << args << ": " << run.err;
    }
    // The third quarterback left blank: the chart's own check refuses it.
    const CliRun blank = Cli(std::string("edit-plan ") + kKey + " qb-rb-rcv 97=0");
    EXPECT_EQ(blank.code, 1) << blank.err;
    EXPECT_EQ(
        blank.out,
        "Depth Chart Error\tNot all Quarterback positions are filled. Please fill all positions in the depth "
        "chart before continuing. Use the scout recommendations button to fill the chart quickly.\n");
    EXPECT_EQ(SavedBytes(), before);
}

// An argument the command line cannot read is refused with what is wrong with it, before the
// usage line, and nothing is saved.
TEST_F(CliEditPlanTest, ArgumentsItCannotReadAreRefusedWithWhatIsWrong) {
    const std::vector<uint8_t> before = SavedBytes();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"offense 48=", "edit-plan: '48=': no value after '='; give int 48 a value\n"},
        {"offense foo", "edit-plan: 'foo' is neither INT=VALUE nor --recommend\n"},
        {"offense 999=5", "edit-plan: '999=5': the plan has no int 999; the plan's integers are 0 to 186\n"},
        {"offense 187=5", "edit-plan: '187=5': the plan has no int 187; the plan's integers are 0 to 186\n"},
        {"offense x=5",
         "edit-plan: 'x=5': INT is the number of a plan integer; the plan's integers are 0 to 186\n"},
        {"offens 16=5",
         "edit-plan: no editor named 'offens'; the editors are offense, defense, qb-rb-rcv, line-kicking, "
         "dl-lb, secondary, run-details, formations\n"},
    };
    for (const auto& [args, reason] : cases) {
        const CliRun run = Cli(std::string("edit-plan ") + kKey + " " + args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
        EXPECT_EQ(run.err,
                  reason + "usage: elmsworth-cli edit-plan KEY EDITOR [INT=VALUE ...] [--recommend]\n")
            << args;
    }
    EXPECT_EQ(SavedBytes(), before);
}

// OK brings each group of percentages to 100; a value the player gave that it moved is told with
// what it became, and one it kept is not.
TEST_F(CliEditPlanTest, AGivenPercentageThatOkRebalancesIsTold) {
    const CliRun run = Cli(std::string("edit-plan ") + kKey + " run-details 16=40 51=80");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto after = Load();
    const Plan& plan = UserPlan(*after);
    const int kept = plan.raw(51, RecordCodec::kPass);
    ASSERT_NE(kept, 80);
    EXPECT_EQ(plan.raw(16, RecordCodec::kPass), 40);
    // After the scouts' warning (their options are on in this league), the one note.
    const auto note = run.err.find("edit-plan: ");
    ASSERT_NE(note, std::string::npos) << run.err;
    EXPECT_EQ(run.err.substr(note),
              "edit-plan: int 51 was given 80; OK rebalanced its group to total 100 and it is " +
                  std::to_string(kept) + "\n");
}

TEST_F(CliEditPlanTest, UsageErrorsChangeNothing) {
    const std::vector<uint8_t> before = SavedBytes();
    for (const char* args :
         {" nosuch", " offense 16=5", " offense 48=123", " qb-rb-rcv 159=0", " formations --recommend",
          // A value left out or not a number is refused, never stored as 0.
          " offense 48=", " offense 48=x", " offense 48=-",
          " formations 185=", " qb-rb-rcv 95=", " qb-rb-rcv 95=abc"})
        EXPECT_EQ(Cli(std::string("edit-plan ") + kKey + args).code, 2) << args;
    EXPECT_EQ(SavedBytes(), before);
}

}  // namespace
}  // namespace elm

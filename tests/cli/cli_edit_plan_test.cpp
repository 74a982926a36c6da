// elmsworth-cli show KEY plan and edit-plan end to end on a new league built from the shipped
// data: a refused OK saves nothing, an accepted one saves exactly the editor's integers.

#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/record_codec.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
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
    for (int i = Plan::RunDirection; i < Plan::RunDirection + 7; ++i) zeros += " " + std::to_string(i) + "=0";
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
    const CliRun depth = Cli(std::string("edit-plan ") + kKey + " secondary " + std::to_string(Plan::CB1) +
                             "=" + std::to_string(cb));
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
        EXPECT_EQ(PlanOwnerOf(i), static_cast<int>(PlanEditorKind::DefensivePlan)) << i;
    }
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

// The Select Screen's frame and the three percentage editors over a small fixture league: the
// ownership map, the write-back, the spin step, the Rebalance rule, Scout Recommendations and
// the notices that come before the screen.

#include "team/team_plan_editing.h"

#include <gtest/gtest.h>

#include <set>

#include "files/record_codec.h"
#include "shell/command_rules.h"
#include "support/fixture_league.h"
#include "support/plan_ownership.h"
#include "team/percent_plan_editor.h"
#include "team/primary_formations.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;

// One Rebalance case: the typed group and the group expected afterwards.
struct RebalanceCase {
    std::vector<int> in;
    std::vector<int> out;
};

TEST(Rebalance, ScalesAGroupToOneHundred) {
    // Worked: seven 1s share 100 as 14 each with 2 left over, which go to the first two fields.
    // Eight 1s give 12 each with 4 left over for the first four. Zero fields stay zero, {250, 250}
    // scales down to 50 each, and a group already summing to 100 comes back unchanged.
    const std::vector<RebalanceCase> cases = {
        {{1, 1, 1, 1, 1, 1, 1}, {15, 15, 14, 14, 14, 14, 14}},
        {{0, 0, 0, 0, 5}, {0, 0, 0, 0, 100}},
        {{1, 1, 1, 1, 1, 1, 1, 1}, {13, 13, 13, 13, 12, 12, 12, 12}},
        {{0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 100}},
        {{1, 1, 1, 0}, {34, 33, 33, 0}},
        {{3, 0, 0, 0}, {100, 0, 0, 0}},
        {{60, 30, 10, 0}, {60, 30, 10, 0}},
        {{250, 250, 0, 0, 0}, {50, 50, 0, 0, 0}},
    };
    for (const RebalanceCase& c : cases) {
        std::vector<int> v = c.in;
        EXPECT_TRUE(Rebalance(v));
        EXPECT_EQ(v, c.out) << ::testing::PrintToString(c.in);
    }
}

TEST(Rebalance, AnAllZeroGroupIsRefusedAndLeftAlone) {
    // With nothing to scale from, Rebalance returns false and touches no field.
    std::vector<int> v = {0, 0, 0, 0};
    EXPECT_FALSE(Rebalance(v));
    EXPECT_EQ(v, (std::vector<int>{0, 0, 0, 0}));
}

TEST(SpinStep, StopsAt99UpAndZeroDown) {
    struct Case {
        const char* text;
        bool up;
        int out;
    };
    // Up stops at 99 even from 250, but down from 250 gives 249 with no upper clamp. Empty text
    // counts as 0, so it steps to 1 or stays at 0.
    for (const Case& c : std::vector<Case>{{"250", true, 99},
                                           {"250", false, 249},
                                           {"", true, 1},
                                           {"", false, 0},
                                           {"99", true, 99},
                                           {"0", false, 0},
                                           {"50", true, 51}})
        EXPECT_EQ(SpinStep(FieldValue(c.text), c.up), c.out) << c.text << (c.up ? " up" : " down");
}

TEST(PlanOwnership, EveryIntegerHasOneRowAndTheEnginesOwnAreNobodys) {
    int next = 0;
    // The rows must tile the record: each starts right after the previous row's last integer and
    // the final one ends at Plan::kSize - 1, so every integer has exactly one row.
    for (const test::PlanOwnership& o : test::kPlanOwnership) {
        EXPECT_EQ(FieldNumber(o.first), next);
        EXPECT_GE(o.last, o.first);
        next = FieldNumber(o.last) + 1;
    }
    EXPECT_EQ(next, Plan::kSize);
    for (const int i : {50, 68, 69, 70, 71, 182}) EXPECT_EQ(test::PlanOwnerOf(i), test::kNoPlanEditor) << i;
    // The counts of the editors' integers.
    const std::vector<std::pair<PlanEditorKind, std::size_t>> counts = {
        {PlanEditorKind::OffensivePlan, 30}, {PlanEditorKind::DefensivePlan, 35},
        {PlanEditorKind::DepthQbRbRcv, 26},  {PlanEditorKind::DepthOlKicking, 22},
        {PlanEditorKind::DepthDlLb, 29},     {PlanEditorKind::DepthSecondary, 16},
        {PlanEditorKind::RunDetails, 21},    {PlanEditorKind::PrimaryFormations, 2}};
    for (const auto& [kind, n] : counts) EXPECT_EQ(test::OwnedInts(kind).size(), n) << static_cast<int>(kind);
}

TEST(PercentEditors, FieldsAreExactlyTheOwnedIntegers) {
    for (const PercentEditorSpec* spec : {&OffensePlanSpec(), &DefensePlanSpec(), &RunDetailsSpec()}) {
        std::set<int> fields;
        // Comparing sets catches a missing or extra field. Comparing the set size with the field
        // count also catches a field listed twice.
        for (const PercentField& f : spec->fields) fields.insert(FieldNumber(f.plan_int));
        const std::vector<int> owned = test::OwnedInts(spec->kind);
        EXPECT_EQ(fields, std::set<int>(owned.begin(), owned.end())) << spec->caption;
        EXPECT_EQ(fields.size(), spec->fields.size()) << spec->caption;
    }
}

class FrameTest : public ::testing::Test {
protected:
    FrameTest() : editing(world.league, world.engine) {}
    // The user's school number from the league header. shared() is that school's plan record, the
    // one the editors write back to.
    int user() const { return world.league.header[CLeagueHeader::UserSchool]; }
    Plan& shared() { return world.league.team_plans[static_cast<std::size_t>(user())]; }
    // A working copy in which every integer differs from the shared record.
    static void Scramble(Plan& working) {
        // Adding 1000 to each integer makes every one differ, so any write-back of it shows in the
        // shared record.
        for (auto& x : working.ints(RecordCodec::kPass)) x += 1000;
    }

    // Declared before editing, so the league and engine are already built when editing's
    // constructor takes them.
    test::FixtureWorld world;
    TeamPlanEditing editing;
};

TEST_F(FrameTest, AnAcceptedEditorWritesBackExactlyItsOwnIntegers) {
    for (int kind = 0; kind < kPlanEditors; ++kind) {
        const Plan before = shared();
        const auto run = [](PlanEditorKind, Plan& working) {
            Scramble(working);
            return true;
        };
        // Kinds 0 to 3 go through EditPlanA and the rest through EditPlanB. The run scrambles
        // every integer and accepts, so any change outside the kind's owned list fails the check
        // below.
        ASSERT_TRUE(kind <= 3 ? editing.EditPlanA(kind, run) : editing.EditPlanB(kind, run));
        const std::vector<int> owned = test::OwnedInts(static_cast<PlanEditorKind>(kind));
        for (int i = 0; i < Plan::kSize; ++i) {
            const bool mine = std::find(owned.begin(), owned.end(), i) != owned.end();
            EXPECT_EQ(shared().raw(i, RecordCodec::kPass) != before.raw(i, RecordCodec::kPass), mine)
                << "editor " << kind << " int " << i;
        }
        // Restored so the next kind starts from the same record.
        shared() = before;
    }
}

TEST_F(FrameTest, ACancelledEditorWritesNothingAndTheFrameRefusesAKindOfTheOtherHalf) {
    const Plan before = shared();
    EXPECT_FALSE(editing.EditPlanA(0, [](PlanEditorKind, Plan& w) {
        Scramble(w);
        return false;
    }));
    // Kind 5 given to EditPlanA and kind 3 given to EditPlanB are refused even though their run
    // would accept.
    EXPECT_FALSE(editing.EditPlanA(5, [](PlanEditorKind, Plan&) { return true; }));
    EXPECT_FALSE(editing.EditPlanB(3, [](PlanEditorKind, Plan&) { return true; }));
    EXPECT_EQ(shared(), before);
}

TEST_F(FrameTest, ANewFormationRestartsTheCoordinatorTheSameOneLeavesHim) {
    const int post =
        world.league.staff_slots[static_cast<std::size_t>(user())][TeamStaffSlots::OffensiveCoord];
    ASSERT_GE(post, 0);
    OffensiveCoordRecord& oc = world.league.offensive_coords[static_cast<std::size_t>(post)];
    // The coordinator already runs formation 4 for 6 years, matching the plan's primary offense.
    oc[OffensiveCoordRecord::Formation] = 4;
    oc[OffensiveCoordRecord::YearsWithFormation] = 6;
    shared()[Plan::PrimaryOffense] = 4;

    // Another choice and then the first one again before OK: nothing changed.
    PrimaryFormationsEditor same(4, 1, SeasonBegins);
    // Choosing 9 and then 4 again ends on the stored formation, so the store leaves the
    // coordinator's years at 6 while the defense still changes.
    same.ChooseOffense(9);
    same.ChooseOffense(4);
    same.ChooseDefense(3);
    editing.StorePrimaryFormations(same.offense(), same.defense());
    EXPECT_EQ(oc[OffensiveCoordRecord::Formation], 4);
    EXPECT_EQ(oc[OffensiveCoordRecord::YearsWithFormation], 6);
    EXPECT_EQ(shared()[Plan::PrimaryDefense], 3);

    // A different offense moves both the plan and the coordinator to 11 and restarts his years at
    // 1.
    editing.StorePrimaryFormations(11, 0);
    EXPECT_EQ(shared()[Plan::PrimaryOffense], 11);
    EXPECT_EQ(oc[OffensiveCoordRecord::Formation], 11);
    EXPECT_EQ(oc[OffensiveCoordRecord::YearsWithFormation], 1);
    EXPECT_EQ(shared()[Plan::PrimaryDefense], 0);
}

TEST_F(FrameTest, AVacantCoordinatorPostChangesOnlyThePlan) {
    world.league.staff_slots[static_cast<std::size_t>(user())][TeamStaffSlots::OffensiveCoord] =
        TeamStaffSlots::kVacant;
    // The whole coordinator table is copied to show that no coordinator changes while the post is
    // vacant.
    const auto coords = world.league.offensive_coords;
    shared()[Plan::PrimaryOffense] = 0;
    editing.StorePrimaryFormations(7, 2);
    EXPECT_EQ(shared()[Plan::PrimaryOffense], 7);
    EXPECT_EQ(world.league.offensive_coords, coords);
}

TEST(PrimaryFormations, TilesOfTheSheetAndTheStageThatAllowsAChange) {
    EXPECT_EQ(FormationTile(11).x, 363);
    EXPECT_EQ(FormationTile(11).y, 51);
    EXPECT_EQ(FrontTile(3).x, 847);
    EXPECT_EQ(FrontTile(3).y, 51);
    EXPECT_EQ(FormationTile(0).x, 0);
    EXPECT_EQ(FormationTile(0).y, 0);
    EXPECT_EQ(FormationTile(7).x, 847);
    EXPECT_EQ(FormationTile(8).y, 51);
    EXPECT_TRUE(OffensiveFormationChangeable(SeasonBegins));
    // Outside SeasonBegins an offense choice is ignored (2 stays 2) while the defense choice still
    // takes.
    for (const int stage : {RegularSeason, EndSeason, CoachHiring, StaffHiring, Scheduling}) {
        EXPECT_FALSE(OffensiveFormationChangeable(stage)) << stage;
        PrimaryFormationsEditor editor(2, 1, stage);
        editor.ChooseOffense(5);
        editor.ChooseDefense(3);
        EXPECT_EQ(editor.offense(), 2);
        EXPECT_EQ(editor.defense(), 3);
    }
    EXPECT_STREQ(OffensiveFormationChoices()[11].text, "Power-I Formation");
    EXPECT_STREQ(DefensiveFrontChoices()[3].text, "46 Defense");
}

TEST(Notices, NoneWithBothOptionsOffOnlyTheOneNamingBothWithBothOn) {
    GameOptions options;
    options[GameOptions::ScoutsManageDepthCharts] = 0;
    options[GameOptions::ScoutsSetGamePlan] = 0;
    // With both options off, Notice returns no text at all.
    EXPECT_FALSE(TeamPlanEditing::Notice(options));
    options[GameOptions::ScoutsManageDepthCharts] = 1;
    options[GameOptions::ScoutsSetGamePlan] = 1;
    const auto both = TeamPlanEditing::Notice(options);
    ASSERT_TRUE(both);
    EXPECT_NE(both->find("manage both your game plan and your depth chart"), std::string_view::npos);
    EXPECT_EQ(kScoutsHandlingCaption, "Scouts Handling Depth Chart");
}

TEST_F(FrameTest, OpeningTheSelectScreenSignsFreePlayersForAThinPosition) {
    // Two of the user's four quarterbacks leave the active roster.
    int moved = 0;
    // The post-increment lets the first two quarterbacks through and breaks on the third.
    for (const int i : test::PlayersOf(world.league, user(), QB)) {
        if (moved++ >= 2) break;
        world.league.players[static_cast<std::size_t>(i)][PlayerRecord::Status] = Suspended;
    }
    // Counts the user's quarterbacks whose status is Active, each true comparison adding 1.
    const auto active_qbs = [&] {
        int n = 0;
        for (const int i : test::PlayersOf(world.league, user(), QB))
            n += world.league.players[static_cast<std::size_t>(i)][PlayerRecord::Status] == Active;
        return n;
    };
    ASSERT_EQ(active_qbs(), 2);
    editing.OpenSelectScreen();
    // Opening the screen must bring the active count back up to at least 3.
    EXPECT_GE(active_qbs(), 3);
}

class PercentEditorTest : public FrameTest {};

TEST_F(PercentEditorTest, OkStoresTheRebalancedSharesNotTheTypedOnes) {
    PercentPlanEditor editor(OffensePlanSpec(), editing.WorkingCopy());
    // Seven 1s rebalance to 15, 15, 14, 14, 14, 14, 14 and the lone 5 among the pass distances to
    // 100. Ok stores these, not the typed text.
    for (int k = 0; k < 7; ++k)
        editor.SetText(test::FieldOf(editor, FieldNumber(Plan::RunDirection) + k), "1");
    for (int k = 0; k < 5; ++k)
        editor.SetText(test::FieldOf(editor, FieldNumber(Plan::PassDistance) + k), k == 4 ? "5" : "0");
    // An empty message list from Ok means the editor accepted.
    EXPECT_TRUE(editor.Ok().empty());
    ASSERT_TRUE(editor.accepted());
    const std::vector<int> direction = {15, 15, 14, 14, 14, 14, 14};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(editor.working().run_direction(k), direction[static_cast<std::size_t>(k)]);
    EXPECT_EQ(editor.working().pass_distance(4), 100);
}

TEST_F(PercentEditorTest, BothGroupsZeroShowBothMessagesInOrderAndStayOpen) {
    PercentPlanEditor editor(DefensePlanSpec(), editing.WorkingCopy());
    for (int k = 0; k < 5; ++k) editor.SetText(test::FieldOf(editor, FieldNumber(Plan::Coverage) + k), "0");
    // Empty texts make the blitz group all zero, just as the typed zeros do for coverage.
    for (int k = 0; k < 8; ++k) editor.SetText(test::FieldOf(editor, FieldNumber(Plan::BlitzShare) + k), "");
    editor.SetText(test::FieldOf(editor, FieldNumber(Plan::GoalLinePackage)), "77");
    const std::vector<EditorMessage> m = editor.Ok();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].text, "Please fill in a positive value for at least one of the pass coverage fields");
    EXPECT_EQ(m[1].text, "Please fill in a positive value for at least one of the blitz personnel fields");
    EXPECT_EQ(m[0].caption, "Invalid Entry");
    EXPECT_FALSE(editor.accepted());
    // A rejected Ok writes nothing: the 77 typed into GoalLinePackage never reaches the working
    // record, and the fields keep their typed text.
    EXPECT_EQ(editor.working()[Plan::GoalLinePackage], shared()[Plan::GoalLinePackage]);
    EXPECT_EQ(editor.text(test::FieldOf(editor, FieldNumber(Plan::Coverage))), "0");
}

TEST_F(PercentEditorTest, TheRebalanceButtonOfOneGroupLeavesTheOthers) {
    PercentPlanEditor editor(RunDetailsSpec(), editing.WorkingCopy());
    const std::vector<std::string> carries = {"1", "1", "1", "0"};
    for (int k = 0; k < 4; ++k)
        editor.SetText(test::FieldOf(editor, FieldNumber(Plan::CarryShareBack1) + k),
                       carries[static_cast<std::size_t>(k)]);
    editor.SetText(test::FieldOf(editor, FieldNumber(Plan::FinesseRunPercent)), "7");
    // A successful rebalance returns no message. 1, 1, 1, 0 become 34, 33, 33, 0, and the finesse
    // field of the other group keeps its 7.
    EXPECT_FALSE(editor.RebalanceGroup(0));
    EXPECT_EQ(editor.text(test::FieldOf(editor, FieldNumber(Plan::CarryShareBack1))), "34");
    EXPECT_EQ(editor.text(test::FieldOf(editor, FieldNumber(Plan::CarryShareQuarterback))), "33");
    EXPECT_EQ(editor.text(test::FieldOf(editor, FieldNumber(Plan::FinesseRunPercent))), "7");
    for (int k = 0; k < 4; ++k)
        editor.SetText(test::FieldOf(editor, FieldNumber(Plan::CarryShareBack1) + k), "0");
    // An all-zero group returns the refusal message and sets rebalance_failed.
    const auto refused = editor.RebalanceGroup(0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "Please fill in a positive value for at least one of the player run fields");
    EXPECT_TRUE(editor.rebalance_failed());
}

TEST_F(PercentEditorTest, ScoutRecommendationsThenCancelLeavesTheSharedRecord) {
    // A slot naming another school's player makes the recommendation rebuild the depth chart
    // first; that rebuild is undone as well.
    const int other = test::PlayersOf(world.league, 1, QB).front();
    shared()[Plan::QB1] = world.league.players[static_cast<std::size_t>(other)][PlayerRecord::Id];
    // 12 is set first so that the 50 shown later proves the recommendation rewrote the field.
    shared()[Plan::FourthDownWillingness] = 12;
    // Whole copies of players and plans, compared after Cancel, show that neither the plan changes
    // nor the depth-chart rebuild survive.
    const auto players = world.league.players;
    const auto plans = world.league.team_plans;
    const bool accepted = editing.EditPlanA(0, [&](PlanEditorKind, Plan& working) {
        PercentPlanEditor editor(OffensePlanSpec(), working);
        editor.ScoutRecommendations(editing);
        EXPECT_EQ(editor.text(test::FieldOf(editor, FieldNumber(Plan::FourthDownWillingness))), "50");
        EXPECT_EQ(editor.text(test::FieldOf(editor, FieldNumber(Plan::RedZoneRunWillingness))), "50");
        return false;  // Cancel
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(world.league.team_plans, plans);
    EXPECT_EQ(world.league.players, players);
}

TEST_F(PercentEditorTest, ScoutRecommendationsThenOkStoresTheRecommendedPlan) {
    const Plan before = shared();
    ASSERT_TRUE(editing.EditPlanA(0, [&](PlanEditorKind, Plan& working) {
        PercentPlanEditor editor(OffensePlanSpec(), working);
        editor.ScoutRecommendations(editing);
        editor.Ok();
        // The editor's result is copied into the frame's working record, which the frame writes
        // back on accept.
        working = editor.working();
        return editor.accepted();
    }));
    EXPECT_EQ(shared()[Plan::FourthDownWillingness], 50);
    EXPECT_EQ(shared()[Plan::RedZoneRunWillingness], 50);
    int direction = 0;
    for (int k = 0; k < 7; ++k) direction += shared().run_direction(k);
    EXPECT_EQ(direction, 100);
    // The recommendation writes the run details too; this editor does not keep them.
    for (int c = 0; c < 16; ++c) EXPECT_EQ(shared().finesse_run_percent(c), before.finesse_run_percent(c));
    EXPECT_EQ(shared()[Plan::PlanSpare], before[Plan::PlanSpare]);
}

TEST_F(PercentEditorTest, SpinsRewriteTheField) {
    PercentPlanEditor editor(OffensePlanSpec(), editing.WorkingCopy());
    const int f = test::FieldOf(editor, FieldNumber(Plan::RedZoneRunWillingness));
    // 250 spun up clamps to 99 and empty text spun down gives 0, each written back as the field's
    // text.
    editor.SetText(f, "250");
    editor.Spin(f, true);
    EXPECT_EQ(editor.text(f), "99");
    editor.SetText(f, "");
    editor.Spin(f, false);
    EXPECT_EQ(editor.text(f), "0");
}

}  // namespace
}  // namespace elm

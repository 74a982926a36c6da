#pragma once
// What the tests expect of the team plan's integers: which editor writes each one back (the
// Select Screen's own map is private to it, so this is the tests' own statement of it), and the
// editors' fields and slots found by an integer's number, as the command line finds them.

#include <array>
#include <vector>

#include "engine/team_plan_record.h"
#include "team/depth_chart_editor.h"
#include "team/percent_plan_editor.h"
#include "team/team_plan_editing.h"

namespace elm::test {

// Integers that no plan editor writes (the engine's recommended plan and roster top-up do).
inline constexpr int kNoPlanEditor = -1;

// One run of integers and the editor that writes it back (kNoPlanEditor for none).
struct PlanOwnership {
    TeamPlanRecord::Field first;
    TeamPlanRecord::Field last;
    int owner;
};

inline constexpr int Editor(PlanEditorKind kind) { return static_cast<int>(kind); }

namespace owners {
using Plan = TeamPlanRecord;

// The last int of a run of `count` ints from `first`.
inline constexpr Plan::Field LastOf(Plan::Field first, int count) { return Plan::RunField(first, count - 1); }

inline constexpr int kOffense = Editor(PlanEditorKind::OffensivePlan);
inline constexpr int kDefense = Editor(PlanEditorKind::DefensivePlan);
inline constexpr int kQbRbRcv = Editor(PlanEditorKind::DepthQbRbRcv);
inline constexpr int kOlKick = Editor(PlanEditorKind::DepthOlKicking);
inline constexpr int kDlLb = Editor(PlanEditorKind::DepthDlLb);
inline constexpr int kSecondary = Editor(PlanEditorKind::DepthSecondary);
inline constexpr int kRunDetails = Editor(PlanEditorKind::RunDetails);
inline constexpr int kFormations = Editor(PlanEditorKind::PrimaryFormations);

inline constexpr std::array<PlanOwnership, 26> kTable = {{
    {Plan::RunPercent, LastOf(Plan::RunPercent, Plan::kGridCells), kOffense},  // run percentage grid
    {Plan::FinesseRunPercent, LastOf(Plan::FinesseRunPercent, Plan::kGridCells),
     kRunDetails},                                                                     // finesse runs grid
    {Plan::RunExpectation, LastOf(Plan::RunExpectation, Plan::kGridCells), kDefense},  // run expectation grid
    {Plan::FourthDownWillingness, Plan::RedZoneRunWillingness,
     kOffense},                                              // fourth-down and red-zone willingness
    {Plan::PlanSpare, Plan::PlanSpare, kNoPlanEditor},       // cleared by the recommended plan
    {Plan::CarryShareBack1, Plan::OptionRate, kRunDetails},  // carries and option runs
    {Plan::PassDistance, LastOf(Plan::RunDirection, Plan::kRunDirections),
     kOffense},                                              // pass distance, run direction
    {Plan::FoulRate, Plan::KickingGameRate, kNoPlanEditor},  // set by the recommended plan
    {Plan::GoalLinePackage, Plan::GoalLinePackage, kDefense},
    {Plan::DefensiveOption, Plan::DefensiveOption, kDlLb},  // linebacker orientation
    {Plan::CornerbackOrientation, Plan::CornerbackOrientation, kSecondary},
    {Plan::NickelPackage, Plan::BlitzMultiple, kDefense},         // packages, coverage, blitzing
    {Plan::DoubleCoverTop, Plan::DoubleCoverSecond, kSecondary},  // double coverage
    {Plan::BlitzShare, LastOf(Plan::BlitzShare, Plan::kBlitzShares), kDefense},  // blitz shares
    {Plan::QB1, Plan::WR5, kQbRbRcv},
    {Plan::LT, Plan::KickReturner2, kOlKick},
    {Plan::LDE, Plan::RILBBackup, kDlLb},
    {Plan::CB1, Plan::FSBackup, kSecondary},
    {Plan::ShortYardageBack, Plan::ShortYardageBack, kQbRbRcv},  // third and short
    {Plan::PlayingTimeQB, Plan::PlayingTimeWR2, kQbRbRcv},
    {Plan::PlayingTimeLT, Plan::PlayingTimeRT, kOlKick},
    {Plan::PlayingTimeLDE, Plan::PlayingTimeROLB, kDlLb},
    {Plan::PlayingTimeCB1, Plan::PlayingTimeFS, kSecondary},
    {Plan::PracticeShare, Plan::PracticeShare, kNoPlanEditor},       // the roster top-up's time split
    {Plan::StartersOnSpecialTeams, Plan::DepthWeighting, kQbRbRcv},  // the two willingness values
    {Plan::PrimaryOffense, Plan::PrimaryDefense, kFormations},
}};
}  // namespace owners
inline constexpr const auto& kPlanOwnership = owners::kTable;

// The editor that writes integer `plan_int` back, kNoPlanEditor for none.
inline int PlanOwnerOf(int plan_int) {
    for (const PlanOwnership& o : kPlanOwnership)
        if (plan_int >= FieldNumber(o.first) && plan_int <= FieldNumber(o.last)) return o.owner;
    return kNoPlanEditor;
}

// The integers an editor writes back, ascending.
inline std::vector<int> OwnedInts(PlanEditorKind kind) {
    std::vector<int> ints;
    for (const PlanOwnership& o : kPlanOwnership)
        if (o.owner == Editor(kind))
            for (int i = FieldNumber(o.first); i <= FieldNumber(o.last); ++i) ints.push_back(i);
    return ints;
}

// The percentage editor's field showing integer `plan_int`, -1 when it has none.
inline int FieldOf(const PercentPlanEditor& editor, int plan_int) {
    const auto& fields = editor.spec().fields;
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (FieldNumber(fields[f].plan_int) == plan_int) return static_cast<int>(f);
    return -1;
}

// The depth chart's slot holding integer `plan_int`, -1 when the unit has none.
inline int SlotOf(const DepthChartEditor& editor, int plan_int) {
    const auto& depth_slots = editor.unit().depth_slots;
    for (std::size_t k = 0; k < depth_slots.size(); ++k)
        if (FieldNumber(depth_slots[k].plan_int) == plan_int) return static_cast<int>(k);
    return -1;
}

}  // namespace elm::test

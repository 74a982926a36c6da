/*
 * Keeps the user's team plan consistent while the Select Screen's eight editors change it. Each
 * editor runs on a full working copy from WorkingCopy. When the editor is accepted, Edit copies
 * back only the integer runs that kOwnership gives to that editor. Primary Formations instead goes
 * through StorePrimaryFormations, so that a changed offense can also reset the coordinator.
 * RecommendPlan borrows the shared record: it saves it, lets the engine rebuild the plan in place,
 * copies the editor's runs into the working copy and puts the saved record back. FieldValue,
 * SpinStep and Rebalance are the number-field rules that the percentage editors share.
 */
#include "team/team_plan_editing.h"

#include <algorithm>
#include <numeric>

#include "shell/command_rules.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;
// Owners are plain ints so that kNoPlanEditor (-1) can sit in the same column; each value equals
// its editor's Select Screen row.
constexpr int kOffense = static_cast<int>(PlanEditorKind::OffensivePlan);
constexpr int kDefense = static_cast<int>(PlanEditorKind::DefensivePlan);
constexpr int kQbRbRcv = static_cast<int>(PlanEditorKind::DepthQbRbRcv);
constexpr int kOlKick = static_cast<int>(PlanEditorKind::DepthOlKicking);
constexpr int kDlLb = static_cast<int>(PlanEditorKind::DepthDlLb);
constexpr int kSecondary = static_cast<int>(PlanEditorKind::DepthSecondary);
constexpr int kRunDetails = static_cast<int>(PlanEditorKind::RunDetails);
constexpr int kFormations = static_cast<int>(PlanEditorKind::PrimaryFormations);
// Integers that no plan editor writes (the engine's recommended plan and roster top-up do).
constexpr int kNoPlanEditor = -1;

// One run of integers and the editor that writes it back (kNoPlanEditor for none); the runs
// cover all 187 integers, in ascending order without gaps.
struct PlanOwnership {
    Plan::Field first;
    Plan::Field last;
    int owner;
};

// The last int of a run of `count` ints from `first`.
constexpr Plan::Field LastOf(Plan::Field first, int count) { return Plan::RunField(first, count - 1); }

// WriteBack and RecommendPlan visit every entry and act on each one whose owner matches. One
// editor can therefore own several separate runs (the offensive plan owns three), and neither
// function ever copies the kNoPlanEditor runs.
constexpr std::array<PlanOwnership, 26> kOwnership = {{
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

// Row k carries PlanEditorKind k, so a row's position, its item data and its editor kind all
// agree.
constexpr std::array<SelectScreenRow, kPlanEditors> kRows = {{
    {PlanEditorKind::OffensivePlan, "Offensive Game Plan", "Offensive Game Plan - "},
    {PlanEditorKind::DefensivePlan, "Defensive Game Plan", "Defensive Game Plan - "},
    {PlanEditorKind::DepthQbRbRcv, "Depth Chart - QB/RB/Rcv", nullptr},
    {PlanEditorKind::DepthOlKicking, "Depth Chart - OL/Kicking", nullptr},
    {PlanEditorKind::DepthDlLb, "Depth Chart - DL/LB", nullptr},
    {PlanEditorKind::DepthSecondary, "Depth Chart - Secondary", nullptr},
    {PlanEditorKind::RunDetails, "Run Details", "Run Details - "},
    {PlanEditorKind::PrimaryFormations, "Primary Formations", "Primary Formations - "},
}};

}  // namespace

// Returns the namespace-scope table itself, so the reference stays valid for the whole program.
const std::array<SelectScreenRow, kPlanEditors>& SelectScreenRows() { return kRows; }

// Reading stops at the first character that is not a digit, so "7x9" gives 7, and "-5" or " 5"
// give 0; signs and spaces are never read.
int FieldValue(std::string_view text) {
    int64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 999999999) break;  // no field holds more than a few digits; never overflow
    }
    return static_cast<int>(v);
}

// Only the direction of the click is clamped: 250 up gives 99 but 250 down gives 249, and -3 down
// gives 0 while -3 up gives -2.
int SpinStep(int value, bool up) {
    if (up) return value + 1 >= 100 ? 99 : value + 1;
    return value - 1 < 0 ? 0 : value - 1;
}

// Each value becomes 100 * v / sum, rounded with a bias of sum / n, and the rounding leftover is
// then settled on the first fields. Example: {1, 1, 1} has sum 3 and bias 1, so each becomes 101 /
// 3 = 33; the total of 99 leaves d = 1, and the result is {34, 33, 33}. A single field {5} scales
// to 101 and then loses 1 to end at 100.
bool Rebalance(std::span<int> values) {
    const int n = static_cast<int>(values.size());
    const int64_t sum = std::accumulate(values.begin(), values.end(), int64_t{0});
    // A zero sum would divide by zero in the scaling below, and an empty span has nothing to
    // scale.
    if (sum < 1 || n == 0) return false;
    for (int& v : values) v = static_cast<int>((100 * static_cast<int64_t>(v) + sum / n) / sum);
    // d is the shortfall (positive) or excess (negative) against 100; the loops below give or take
    // at most one per field.
    const int d = 100 - std::accumulate(values.begin(), values.end(), 0);
    if (d > 0) {
        for (int k = 0; k < d && k < n; ++k) ++values[static_cast<std::size_t>(k)];
    } else if (d < 0) {
        // The excess comes off the first fields; a field at 0 passes its share to field E + 1.
        const int e = -d;
        for (int k = 0; k < e && k < n; ++k) {
            int& v = values[static_cast<std::size_t>(k)];
            if (v > 0)
                --v;
            else if (e < n && values[static_cast<std::size_t>(e)] > 0)
                --values[static_cast<std::size_t>(e)];
        }
    }
    return true;
}

TeamPlanEditing::TeamPlanEditing(League& league, CLeagueEngine& engine) : league_(league), engine_(engine) {}

// The user's school is read from the league header on every call, so each method follows a change
// of user school.
int TeamPlanEditing::school() const { return league_.header[CLeagueHeader::UserSchool]; }

// This is the league's own record, so writes through it change the league directly.
TeamPlanRecord& TeamPlanEditing::shared() { return league_.team_plan(school()); }

std::optional<std::string_view> TeamPlanEditing::Notice(const GameOptions& options) {
    return DepthChartWarning(options);
}

// The region is set before the top-up, so the engine runs it with the user's school's region as
// its default.
void TeamPlanEditing::OpenSelectScreen() {
    SetRegion();
    engine_.FillRosterNeeds(school());
}

TeamPlanRecord TeamPlanEditing::WorkingCopy() const { return league_.team_plan(school()); }

bool TeamPlanEditing::EditPlanA(int kind, const RunEditor& run) {
    // Kinds outside 0-3 are refused without running the editor; EditPlanB guards 4-7 the same way.
    if (kind < 0 || kind > 3) return false;
    return Edit(static_cast<PlanEditorKind>(kind), run);
}

bool TeamPlanEditing::EditPlanB(int kind, const RunEditor& run) {
    if (kind < 4 || kind >= kPlanEditors) return false;
    return Edit(static_cast<PlanEditorKind>(kind), run);
}

bool TeamPlanEditing::Edit(PlanEditorKind kind, const RunEditor& run) {
    // The copy is taken before the editor runs, so it starts from the current shared values. A
    // refused editor leaves the shared record untouched because nothing is written back.
    TeamPlanRecord working = WorkingCopy();
    if (!run(kind, working)) return false;
    // Primary Formations skips WriteBack so that a change of offense can reach the offensive
    // coordinator's record as well.
    if (kind == PlanEditorKind::PrimaryFormations)
        StorePrimaryFormations(working[Plan::PrimaryOffense], working[Plan::PrimaryDefense]);
    else
        WriteBack(kind, working);
    return true;
}

void TeamPlanEditing::WriteBack(PlanEditorKind kind, const TeamPlanRecord& working) {
    TeamPlanRecord& plan = shared();
    // Only the runs owned by `kind` are copied. Integers owned by other editors or by
    // kNoPlanEditor keep the shared record's values, whatever the working copy holds.
    for (const PlanOwnership& o : kOwnership)
        if (o.owner == static_cast<int>(kind)) plan.CopyFields(working, o.first, o.last);
}

void TeamPlanEditing::StorePrimaryFormations(int offense, int defense) {
    TeamPlanRecord& plan = shared();
    // Only a different offense touches the coordinator; accepting the same offense again leaves
    // their formation years as they were.
    if (offense != plan[Plan::PrimaryOffense]) {
        plan[Plan::PrimaryOffense] = offense;
        const auto s = static_cast<std::size_t>(school());
        // A school index past staff_slots is treated the same as a vacant post.
        const int coord = s < league_.staff_slots.size()
                              ? league_.staff_slots[s][TeamStaffSlots::OffensiveCoord]
                              : TeamStaffSlots::kVacant;
        // A vacant post has nobody whose experience could start again.
        if (coord >= 0 && static_cast<std::size_t>(coord) < league_.offensive_coords.size()) {
            OffensiveCoordRecord& oc = league_.offensive_coord(coord);
            oc[OffensiveCoordRecord::Formation] = offense;
            oc[OffensiveCoordRecord::YearsWithFormation] = 1;
        }
    }
    plan[Plan::PrimaryDefense] = defense;
}

void TeamPlanEditing::SetRegion() {
    const auto s = static_cast<std::size_t>(school());
    // A school index past the schools table leaves the engine's region as it was.
    if (s >= league_.schools.size()) return;
    const int city = league_.schools[s][SchoolRecord::HomeCity];
    // HomeCity is 1-based: city 3 reads fixed.city(2). A city of 0, or one past the table, leaves
    // the region unchanged.
    if (city >= 1 && static_cast<std::size_t>(city) <= league_.fixed.cities.size())
        engine_.default_region = league_.fixed.city(city - 1)[CityRecord::Region];
}

void TeamPlanEditing::RecommendPlan(PlanEditorKind kind, TeamPlanRecord& working) {
    const int s = school();
    // A full copy is kept because AutoDepthChart and RecommendGamePlan both write into the shared
    // record.
    const TeamPlanRecord saved = shared();
    SetRegion();
    // The recommendation reads the depth chart; one that names another school's players
    // is rebuilt first (and undone with the rest below).
    bool foreign = false;
    // The scan stops at the first slot whose player belongs to another school. An id with no
    // player (index -1) does not count as foreign.
    for (int k = 0; k < Plan::kDepthSlots && !foreign; ++k) {
        const int i = league_.PlayerIndexById(saved.slot(k));
        foreign = i >= 0 && league_.player(i)[PlayerRecord::School] != s;
    }
    if (foreign) engine_.AutoDepthChart(s);
    engine_.RecommendGamePlan(s);
    // `recommended` refers to the shared record itself, so the copy into `working` must happen
    // before the restore on the next line.
    const TeamPlanRecord& recommended = shared();
    for (const PlanOwnership& o : kOwnership)
        if (o.owner == static_cast<int>(kind)) working.CopyFields(recommended, o.first, o.last);
    // Restoring the saved record also undoes any depth chart rebuilt above, so only `working`
    // keeps the recommendation.
    shared() = saved;
}

}  // namespace elm

/*
 * Builds the field tables of the offensive plan, defensive plan and run details editors at compile
 * time, and edits a plan through the texts of those fields. Each table is 16 down-and-distance
 * grid cells followed by the editor's other fields, and each ShareGroup points into that table by
 * index and count. The constructor copies the plan into working_ and fills every text from it.
 * Spin, RebalanceGroup and SetText change only the texts. Ok writes the texts back into working_
 * only when no group refuses, and ScoutRecommendations replaces working_ and then rewrites every
 * text.
 */
#include "team/percent_plan_editor.h"

#include <array>

namespace elm {
namespace {

// Grid rows, indexed by cell / 4 in WithGrid.
constexpr std::array<const char*, 4> kDowns = {"First Down", "Second Down", "Third Down", "Fourth Down"};
// Grid columns, indexed by cell % 4, so each down row has the four distance bands in this order.
constexpr std::array<const char*, 4> kBands = {"1-2 Yds to Go", "3-7 Yds to Go", "8-10 Yds to Go",
                                               "11+ Yds to Go"};

using Plan = TeamPlanRecord;

// Field k of the run of fields that starts at `first`.
constexpr Plan::Field Nth(Plan::Field first, int k) { return Plan::RunField(first, k); }

// A down-and-distance grid of 16 two-character fields in front of the editor's other fields.
template <std::size_t N>
constexpr std::array<PercentField, 16 + N> WithGrid(const char* group, TeamPlanRecord::Field first_int,
                                                    const std::array<PercentField, N>& rest) {
    // Cell c takes the down c / 4, the band c % 4 and the integer c of the run that starts at
    // first_int. For example, c = 6 gives "Second Down", "3-7 Yds to Go" and Nth(first_int, 6).
    // All grid cells are two characters wide.
    std::array<PercentField, 16 + N> t{};
    for (int c = 0; c < 16; ++c)
        t[static_cast<std::size_t>(c)] = {group, kDowns[static_cast<std::size_t>(c / 4)],
                                          kBands[static_cast<std::size_t>(c % 4)], Nth(first_int, c), 2};
    // The editor's own fields follow the grid, so the index of rest[k] in the table is 16 + k, and
    // ShareGroup::first counts from there.
    for (std::size_t k = 0; k < N; ++k) t[16 + k] = rest[k];
    return t;
}

// The same caption text as kDefTendencies, which the run details table also uses for its option
// field.
constexpr const char* kOffTendencies = "Tendencies (league average = 50)";
constexpr const char* kRunDirection = "Run direction by percentage";
constexpr const char* kPassDistance = "Pass distance attempt by percentage in normal situations";

// 30 entries: grid cells 0..15, the two tendencies at 16 and 17, the seven run directions at
// 18..24 and the five pass distances at 25..29. kOffenseGroups depends on these positions.
constexpr auto kOffenseFields = WithGrid<14>(
    "Run percentage in normal situations", TeamPlanRecord::RunPercent,
    {{{kOffTendencies, nullptr, "Willingness to go for it on fourth down", Plan::FourthDownWillingness, 2},
      {kOffTendencies, nullptr, "Willingness to run the ball inside the opponent's 20-yard line",
       Plan::RedZoneRunWillingness, 3},
      {kRunDirection, nullptr, "LE", Plan::RunDirection, 3},
      {kRunDirection, nullptr, "LT", Nth(Plan::RunDirection, 1), 3},
      {kRunDirection, nullptr, "LG", Nth(Plan::RunDirection, 2), 3},
      {kRunDirection, nullptr, "C", Nth(Plan::RunDirection, 3), 3},
      {kRunDirection, nullptr, "RG", Nth(Plan::RunDirection, 4), 3},
      {kRunDirection, nullptr, "RT", Nth(Plan::RunDirection, 5), 3},
      {kRunDirection, nullptr, "RE", Nth(Plan::RunDirection, 6), 3},
      {kPassDistance, nullptr, "Screen", Plan::PassDistance, 3},
      {kPassDistance, nullptr, "1-10 Yards", Nth(Plan::PassDistance, 1), 3},
      {kPassDistance, nullptr, "11-20 Yards", Nth(Plan::PassDistance, 2), 3},
      {kPassDistance, nullptr, "21-30 Yards", Nth(Plan::PassDistance, 3), 3},
      {kPassDistance, nullptr, "31+ Yards", Nth(Plan::PassDistance, 4), 3}}});

// {18, 7} covers LE through RE and {25, 5} covers Screen through 31+ Yards. Adding, removing or
// reordering a field in kOffenseFields moves these indices.
constexpr std::array<ShareGroup, 2> kOffenseGroups = {{
    {18, 7, "Please fill in a positive value for at least one of the rushing direction fields"},
    {25, 5, "Please fill in a positive value for at least one of the passing distance fields"},
}};

constexpr const char* kDefTendencies = "Tendencies (league average = 50)";
constexpr const char* kCoverage = "Pass coverage in normal situations";
constexpr const char* kBlitz = "Blitz percentage by position";

// 35 entries: the grid at 0..15, six tendencies at 16..21, five coverages at 22..26 and eight
// blitz positions at 27..34.
constexpr auto kDefenseFields =
    WithGrid<19>("Run expectation percentage in normal situations", TeamPlanRecord::RunExpectation,
                 {{{kDefTendencies, nullptr, "Goal Line Package", Plan::GoalLinePackage, 2},
                   {kDefTendencies, nullptr, "Nickel Package", Plan::NickelPackage, 2},
                   {kDefTendencies, nullptr, "Dime Package", Plan::DimePackage, 2},
                   {kDefTendencies, nullptr, "Prevent Package", Plan::PreventPackage, 2},
                   {kDefTendencies, nullptr, "Tendency to blitz", Plan::BlitzTendency, 2},
                   {kDefTendencies, nullptr, "Blitz multiple players", Plan::BlitzMultiple, 2},
                   {kCoverage, nullptr, "Man to Man", Plan::Coverage, 3},
                   {kCoverage, nullptr, "Bump & Run", Nth(Plan::Coverage, 1), 3},
                   {kCoverage, nullptr, "2-Deep Zone", Nth(Plan::Coverage, 2), 3},
                   {kCoverage, nullptr, "3-Deep Zone", Nth(Plan::Coverage, 3), 3},
                   {kCoverage, nullptr, "4-Deep Zone", Nth(Plan::Coverage, 4), 3},
                   {kBlitz, nullptr, "L/WOLB", Plan::BlitzShare, 3},
                   {kBlitz, nullptr, "LI/WI/MLB", Nth(Plan::BlitzShare, 1), 3},
                   {kBlitz, nullptr, "R/SILB", Nth(Plan::BlitzShare, 2), 3},
                   {kBlitz, nullptr, "R/SOLB", Nth(Plan::BlitzShare, 3), 3},
                   {kBlitz, nullptr, "LCB/CB1", Nth(Plan::BlitzShare, 4), 3},
                   {kBlitz, nullptr, "RCB/CB2", Nth(Plan::BlitzShare, 5), 3},
                   {kBlitz, nullptr, "SS", Nth(Plan::BlitzShare, 6), 3},
                   {kBlitz, nullptr, "FS", Nth(Plan::BlitzShare, 7), 3}}});

// {22, 5} is Man to Man through 4-Deep Zone and {27, 8} is L/WOLB through FS in kDefenseFields.
constexpr std::array<ShareGroup, 2> kDefenseGroups = {{
    {22, 5, "Please fill in a positive value for at least one of the pass coverage fields"},
    {27, 8, "Please fill in a positive value for at least one of the blitz personnel fields"},
}};

constexpr const char* kCarries = "Percentage of overall carries by position";
// 21 entries: the grid at 0..15, the four carry shares at 16..19 and the option rate at 20, which
// falls outside the only share group.
constexpr auto kRunDetailsFields =
    WithGrid<5>("Finesse Runs as a percentage of running plays", TeamPlanRecord::FinesseRunPercent,
                {{{kCarries, nullptr, "RB", Plan::CarryShareBack1, 3},
                  {kCarries, nullptr, "FB", Plan::CarryShareBack2, 3},
                  {kCarries, nullptr, "QB", Plan::CarryShareQuarterback, 3},
                  {kCarries, nullptr, "Wing", Plan::CarryShareWing, 3},
                  {kDefTendencies, nullptr, "Use of Option Running Plays", Plan::OptionRate, 2}}});

// Fields 16..19 (RB, FB, QB, Wing) must total 100. The option rate at 20 is left out.
constexpr std::array<ShareGroup, 1> kRunDetailsGroups = {{
    {16, 4, "Please fill in a positive value for at least one of the player run fields"},
}};

// The specs' spans view the namespace-scope tables above, so they stay valid for the whole
// program, as PercentPlanEditor's reference to its spec requires.
const PercentEditorSpec kOffenseSpec{PlanEditorKind::OffensivePlan, "Offense", "Offensive Game Plan - ",
                                     kOffenseFields, kOffenseGroups};
const PercentEditorSpec kDefenseSpec{PlanEditorKind::DefensivePlan, "Defense", "Defensive Game Plan - ",
                                     kDefenseFields, kDefenseGroups};
const PercentEditorSpec kRunDetailsSpec{PlanEditorKind::RunDetails, "Run Details", "Run Details - ",
                                        kRunDetailsFields, kRunDetailsGroups};

}  // namespace

const PercentEditorSpec& OffensePlanSpec() { return kOffenseSpec; }
const PercentEditorSpec& DefensePlanSpec() { return kDefenseSpec; }
const PercentEditorSpec& RunDetailsSpec() { return kRunDetailsSpec; }

// Maps an editor kind to its spec. Any kind other than the three percentage editors gets nullptr,
// so callers must check before building a PercentPlanEditor.
const PercentEditorSpec* PercentSpecOf(PlanEditorKind kind) {
    switch (kind) {
        case PlanEditorKind::OffensivePlan:
            return &kOffenseSpec;
        case PlanEditorKind::DefensivePlan:
            return &kDefenseSpec;
        case PlanEditorKind::RunDetails:
            return &kRunDetailsSpec;
        default:
            return nullptr;
    }
}

// texts_ is sized to the field table before WriteFields, which indexes it by field. working_ is a
// member held by value, so edits never touch the caller's record until it reads working() back.
PercentPlanEditor::PercentPlanEditor(const PercentEditorSpec& spec, const TeamPlanRecord& working)
    : spec_(spec), working_(working), texts_(spec.fields.size()) {
    WriteFields();
}

void PercentPlanEditor::WriteFields() {
    // Text f becomes the decimal value of the plan integer named by field f's plan_int. Any text
    // the user has typed is overwritten.
    for (std::size_t f = 0; f < spec_.fields.size(); ++f)
        texts_[f] = std::to_string(working_[spec_.fields[f].plan_int]);
}

void PercentPlanEditor::Spin(int field, bool up) {
    // The text is read through FieldValue, stepped by SpinStep and written back with
    // std::to_string, so afterwards the field holds a plain number text.
    texts_[static_cast<std::size_t>(field)] = std::to_string(SpinStep(FieldValue(text(field)), up));
}

// Reads the group's count fields from index first onward and lets Rebalance adjust them in place.
// When Rebalance refuses, the texts are left as typed, the failure flag is set for Ok, and the
// group's message comes back with the invalid-entry caption.
std::optional<EditorMessage> PercentPlanEditor::RebalanceGroup(int group) {
    const ShareGroup& g = spec_.groups[static_cast<std::size_t>(group)];
    std::vector<int> values;
    for (int k = 0; k < g.count; ++k) values.push_back(FieldValue(text(g.first + k)));
    if (!Rebalance(values)) {
        rebalance_failed_ = true;
        return EditorMessage{g.message, kInvalidEntryCaption};
    }
    // Only a successful rebalance reaches here, and it writes each adjusted value back into its
    // field's text.
    for (int k = 0; k < g.count; ++k)
        texts_[static_cast<std::size_t>(g.first + k)] = std::to_string(values[static_cast<std::size_t>(k)]);
    return std::nullopt;
}

std::vector<EditorMessage> PercentPlanEditor::Ok() {
    // Cleared first so that a refusal from an earlier Ok or Rebalance click does not block this
    // one.
    rebalance_failed_ = false;
    std::vector<EditorMessage> messages;
    // Every group is rebalanced even after one refuses, so the caller gets every group's message
    // at once.
    for (int g = 0; g < static_cast<int>(spec_.groups.size()); ++g)
        if (auto m = RebalanceGroup(g)) messages.push_back(*m);
    // When any group refused, working_ stays unchanged and accepted_ keeps its previous value.
    if (rebalance_failed_) return messages;
    // Reads every field, including grid and tendency fields outside any group, from its text into
    // the working copy.
    for (std::size_t f = 0; f < spec_.fields.size(); ++f)
        working_[spec_.fields[f].plan_int] = FieldValue(texts_[f]);
    accepted_ = true;
    return messages;
}

// RecommendPlan fills working_ with the recommended values for this kind of editor. WriteFields
// then shows them in every field, replacing anything typed since the last write.
void PercentPlanEditor::ScoutRecommendations(TeamPlanEditing& editing) {
    editing.RecommendPlan(spec_.kind, working_);
    WriteFields();
}

}  // namespace elm

#include "team/percent_plan_editor.h"

#include <array>

namespace elm {
namespace {

constexpr std::array<const char*, 4> kDowns = {"First Down", "Second Down", "Third Down", "Fourth Down"};
constexpr std::array<const char*, 4> kBands = {"1-2 Yds to Go", "3-7 Yds to Go", "8-10 Yds to Go",
                                               "11+ Yds to Go"};

using Plan = TeamPlanRecord;

// Field k of the run of fields that starts at `first`.
constexpr Plan::Field Nth(Plan::Field first, int k) { return Plan::RunField(first, k); }

// A down-and-distance grid of 16 two-character fields in front of the editor's other fields.
// Spin ids run beside the edit ids at a fixed distance.
template <std::size_t N>
constexpr std::array<PercentField, 16 + N> WithGrid(const char* group, int first_edit, int spin_offset,
                                                    TeamPlanRecord::Field first_int,
                                                    const std::array<PercentField, N>& rest) {
    std::array<PercentField, 16 + N> t{};
    for (int c = 0; c < 16; ++c)
        t[static_cast<std::size_t>(c)] = {group,
                                          kDowns[static_cast<std::size_t>(c / 4)],
                                          kBands[static_cast<std::size_t>(c % 4)],
                                          first_edit + c,
                                          first_edit + c + spin_offset,
                                          Nth(first_int, c),
                                          2};
    for (std::size_t k = 0; k < N; ++k) t[16 + k] = rest[k];
    return t;
}

constexpr const char* kOffTendencies = "Tendencies (league average = 50)";
constexpr const char* kRunDirection = "Run direction by percentage";
constexpr const char* kPassDistance = "Pass distance attempt by percentage in normal situations";

constexpr auto kOffenseFields =
    WithGrid<14>("Run percentage in normal situations", 1118, 18, TeamPlanRecord::RunPercent,
                 {{{kOffTendencies, nullptr, "Willingness to go for it on fourth down", 1134, 1152,
                    Plan::FourthDownWillingness, 2},
                   {kOffTendencies, nullptr, "Willingness to run the ball inside the opponent's 20-yard line",
                    1135, 1153, Plan::RedZoneRunWillingness, 3},
                   {kRunDirection, nullptr, "LE", 1158, 1170, Plan::RunDirection, 3},
                   {kRunDirection, nullptr, "LT", 1159, 1171, Nth(Plan::RunDirection, 1), 3},
                   {kRunDirection, nullptr, "LG", 1160, 1180, Nth(Plan::RunDirection, 2), 3},
                   {kRunDirection, nullptr, "C", 1161, 1165, Nth(Plan::RunDirection, 3), 3},
                   {kRunDirection, nullptr, "RG", 1162, 1174, Nth(Plan::RunDirection, 4), 3},
                   {kRunDirection, nullptr, "RT", 1163, 1175, Nth(Plan::RunDirection, 5), 3},
                   {kRunDirection, nullptr, "RE", 1164, 1176, Nth(Plan::RunDirection, 6), 3},
                   {kPassDistance, nullptr, "Screen", 1173, 1177, Plan::PassDistance, 3},
                   {kPassDistance, nullptr, "1-10 Yards", 1166, 1178, Nth(Plan::PassDistance, 1), 3},
                   {kPassDistance, nullptr, "11-20 Yards", 1167, 1179, Nth(Plan::PassDistance, 2), 3},
                   {kPassDistance, nullptr, "21-30 Yards", 1168, 1172, Nth(Plan::PassDistance, 3), 3},
                   {kPassDistance, nullptr, "31+ Yards", 1169, 1181, Nth(Plan::PassDistance, 4), 3}}});

constexpr std::array<ShareGroup, 2> kOffenseGroups = {{
    {1156, 18, 7, "Please fill in a positive value for at least one of the rushing direction fields"},
    {1157, 25, 5, "Please fill in a positive value for at least one of the passing distance fields"},
}};

constexpr const char* kDefTendencies = "Tendencies (league average = 50)";
constexpr const char* kCoverage = "Pass coverage in normal situations";
constexpr const char* kBlitz = "Blitz percentage by position";
constexpr int kSpin = 49;  // the defensive plan and run details put each spin 49 ids after its edit

constexpr auto kDefenseFields = WithGrid<19>(
    "Run expectation percentage in normal situations", 1182, kSpin, TeamPlanRecord::RunExpectation,
    {{{kDefTendencies, nullptr, "Goal Line Package", 1198, 1198 + kSpin, Plan::GoalLinePackage, 2},
      {kDefTendencies, nullptr, "Nickel Package", 1201, 1201 + kSpin, Plan::NickelPackage, 2},
      {kDefTendencies, nullptr, "Dime Package", 1202, 1202 + kSpin, Plan::DimePackage, 2},
      {kDefTendencies, nullptr, "Prevent Package", 1218, 1218 + kSpin, Plan::PreventPackage, 2},
      {kDefTendencies, nullptr, "Tendency to blitz", 1221, 1221 + kSpin, Plan::BlitzTendency, 2},
      {kDefTendencies, nullptr, "Blitz multiple players", 1222, 1222 + kSpin, Plan::BlitzMultiple, 2},
      {kCoverage, nullptr, "Man to Man", 1203, 1203 + kSpin, Plan::Coverage, 3},
      {kCoverage, nullptr, "Bump & Run", 1204, 1204 + kSpin, Nth(Plan::Coverage, 1), 3},
      {kCoverage, nullptr, "2-Deep Zone", 1205, 1205 + kSpin, Nth(Plan::Coverage, 2), 3},
      {kCoverage, nullptr, "3-Deep Zone", 1206, 1206 + kSpin, Nth(Plan::Coverage, 3), 3},
      {kCoverage, nullptr, "4-Deep Zone", 1207, 1207 + kSpin, Nth(Plan::Coverage, 4), 3},
      {kBlitz, nullptr, "L/WOLB", 1223, 1223 + kSpin, Plan::BlitzShare, 3},
      {kBlitz, nullptr, "LI/WI/MLB", 1224, 1224 + kSpin, Nth(Plan::BlitzShare, 1), 3},
      {kBlitz, nullptr, "R/SILB", 1225, 1225 + kSpin, Nth(Plan::BlitzShare, 2), 3},
      {kBlitz, nullptr, "R/SOLB", 1226, 1226 + kSpin, Nth(Plan::BlitzShare, 3), 3},
      {kBlitz, nullptr, "LCB/CB1", 1227, 1227 + kSpin, Nth(Plan::BlitzShare, 4), 3},
      {kBlitz, nullptr, "RCB/CB2", 1228, 1228 + kSpin, Nth(Plan::BlitzShare, 5), 3},
      {kBlitz, nullptr, "SS", 1229, 1229 + kSpin, Nth(Plan::BlitzShare, 6), 3},
      {kBlitz, nullptr, "FS", 1230, 1230 + kSpin, Nth(Plan::BlitzShare, 7), 3}}});

constexpr std::array<ShareGroup, 2> kDefenseGroups = {{
    {1155, 22, 5, "Please fill in a positive value for at least one of the pass coverage fields"},
    {1156, 27, 8, "Please fill in a positive value for at least one of the blitz personnel fields"},
}};

constexpr const char* kCarries = "Percentage of overall carries by position";
constexpr auto kRunDetailsFields = WithGrid<5>(
    "Finesse Runs as a percentage of running plays", 1182, kSpin, TeamPlanRecord::FinesseRunPercent,
    {{{kCarries, nullptr, "RB", 1203, 1203 + kSpin, Plan::CarryShareBack1, 3},
      {kCarries, nullptr, "FB", 1204, 1204 + kSpin, Plan::CarryShareBack2, 3},
      {kCarries, nullptr, "QB", 1205, 1205 + kSpin, Plan::CarryShareQuarterback, 3},
      {kCarries, nullptr, "Wing", 1206, 1206 + kSpin, Plan::CarryShareWing, 3},
      {kDefTendencies, nullptr, "Use of Option Running Plays", 1207, 1207 + kSpin, Plan::OptionRate, 2}}});

constexpr std::array<ShareGroup, 1> kRunDetailsGroups = {{
    {1155, 16, 4, "Please fill in a positive value for at least one of the player run fields"},
}};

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

PercentPlanEditor::PercentPlanEditor(const PercentEditorSpec& spec, const TeamPlanRecord& working)
    : spec_(spec), working_(working), texts_(spec.fields.size()) {
    WriteFields();
}

void PercentPlanEditor::WriteFields() {
    for (std::size_t f = 0; f < spec_.fields.size(); ++f)
        texts_[f] = std::to_string(working_[spec_.fields[f].plan_int]);
}

int PercentPlanEditor::FieldOf(int plan_int) const {
    for (std::size_t f = 0; f < spec_.fields.size(); ++f)
        if (FieldNumber(spec_.fields[f].plan_int) == plan_int) return static_cast<int>(f);
    return -1;
}

void PercentPlanEditor::Spin(int field, bool up) {
    texts_[static_cast<std::size_t>(field)] = std::to_string(SpinStep(FieldValue(text(field)), up));
}

std::optional<EditorMessage> PercentPlanEditor::RebalanceGroup(int group) {
    const ShareGroup& g = spec_.groups[static_cast<std::size_t>(group)];
    std::vector<int> values;
    for (int k = 0; k < g.count; ++k) values.push_back(FieldValue(text(g.first + k)));
    if (!Rebalance(values)) {
        rebalance_failed_ = true;
        return EditorMessage{g.message, kInvalidEntryCaption};
    }
    for (int k = 0; k < g.count; ++k)
        texts_[static_cast<std::size_t>(g.first + k)] = std::to_string(values[static_cast<std::size_t>(k)]);
    return std::nullopt;
}

std::vector<EditorMessage> PercentPlanEditor::Ok() {
    rebalance_failed_ = false;
    std::vector<EditorMessage> messages;
    for (int g = 0; g < static_cast<int>(spec_.groups.size()); ++g)
        if (auto m = RebalanceGroup(g)) messages.push_back(*m);
    if (rebalance_failed_) return messages;
    for (std::size_t f = 0; f < spec_.fields.size(); ++f)
        working_[spec_.fields[f].plan_int] = FieldValue(texts_[f]);
    accepted_ = true;
    return messages;
}

void PercentPlanEditor::ScoutRecommendations(TeamPlanEditing& editing) {
    editing.RecommendPlan(spec_.kind, working_);
    WriteFields();
}

}  // namespace elm

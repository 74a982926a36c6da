// elmsworth-cli show KEY plan SCHOOL: a school's team plan, its named fields and then every
// depth-chart slot with the player it names, as the depth-chart editors group them.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_game.h"
#include "cli/cli_names.h"
#include "cli/plan_ints.h"
#include "cli/views.h"
#include "team/depth_chart_editor.h"
#include "team/primary_formations.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "show KEY plan SCHOOL";

using Plan = TeamPlanRecord;

// A run of consecutive plan ints printed under one name.
struct NamedRun {
    const char* name;
    // first is the field number of the run's first int, and count is how many ints PlanInts reads
    // from there; RunPercent's 16 print as 16 values on one line.
    int first;
    int count;
};
// The plan's fields outside the depth chart, in record order.
constexpr std::array<NamedRun, 35> kNamedFields = {{
    {"RunPercent", FieldNumber(Plan::RunPercent), 16},
    {"FinesseRunPercent", FieldNumber(Plan::FinesseRunPercent), 16},
    {"RunExpectation", FieldNumber(Plan::RunExpectation), 16},
    {"FourthDownWillingness", FieldNumber(Plan::FourthDownWillingness), 1},
    {"RedZoneRunWillingness", FieldNumber(Plan::RedZoneRunWillingness), 1},
    {"PlanSpare", FieldNumber(Plan::PlanSpare), 1},
    {"CarryShareRB", FieldNumber(Plan::CarryShareBack1), 1},
    {"CarryShareFB", FieldNumber(Plan::CarryShareBack2), 1},
    {"CarryShareQB", FieldNumber(Plan::CarryShareQuarterback), 1},
    {"CarryShareWing", FieldNumber(Plan::CarryShareWing), 1},
    {"OptionRate", FieldNumber(Plan::OptionRate), 1},
    {"PassDistance", FieldNumber(Plan::PassDistance), 5},
    {"RunDirection", FieldNumber(Plan::RunDirection), 7},
    {"FoulRate", FieldNumber(Plan::FoulRate), 1},
    {"OffensivePenaltyRate", FieldNumber(Plan::OffensivePenaltyRate), 1},
    {"DefensivePenaltyRate", FieldNumber(Plan::DefensivePenaltyRate), 1},
    {"KickingGameRate", FieldNumber(Plan::KickingGameRate), 1},
    {"GoalLinePackage", FieldNumber(Plan::GoalLinePackage), 1},
    {"LinebackerOrientation", FieldNumber(Plan::DefensiveOption), 1},
    {"CornerbackOrientation", FieldNumber(Plan::CornerbackOrientation), 1},
    {"NickelPackage", FieldNumber(Plan::NickelPackage), 1},
    {"DimePackage", FieldNumber(Plan::DimePackage), 1},
    {"Coverage", FieldNumber(Plan::Coverage), 5},
    {"PreventPackage", FieldNumber(Plan::PreventPackage), 1},
    {"BlitzTendency", FieldNumber(Plan::BlitzTendency), 1},
    {"BlitzMultiple", FieldNumber(Plan::BlitzMultiple), 1},
    {"DoubleCoverTop", FieldNumber(Plan::DoubleCoverTop), 1},
    {"DoubleCoverSecond", FieldNumber(Plan::DoubleCoverSecond), 1},
    {"BlitzShare", FieldNumber(Plan::BlitzShare), 8},
    {"PlayingTime", Plan::kPlayingTimeBase, 23},
    {"PlayersWeekShare", FieldNumber(Plan::PracticeShare), 1},
    {"StartersOnSpecialTeams", FieldNumber(Plan::StartersOnSpecialTeams), 1},
    {"InjuredPlayersWillingness", FieldNumber(Plan::DepthWeighting), 1},
    {"PrimaryOffense", FieldNumber(Plan::PrimaryOffense), 1},
    {"PrimaryDefense", FieldNumber(Plan::PrimaryDefense), 1},
}};

// Text of a primary formation (offense) or of a defensive front; a value outside its choice table
// gives an empty string instead of indexing past it.
std::string ChoiceText(int value, bool offense) {
    if (offense && value >= 0 && value < kOffensiveFormations)
        return OffensiveFormationChoices()[static_cast<std::size_t>(value)].text;
    if (!offense && value >= 0 && value < kDefensiveFronts)
        return DefensiveFrontChoices()[static_cast<std::size_t>(value)].text;
    return "";
}

// A library that could not be read leaves the name empty.
std::string NameOf(const std::function<std::string(int)>& lookup, int id) {
    return lookup ? lookup(id) : std::string();
}

int Run(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kUsage);
    // The key is checked before SCHOOL is parsed or anything is loaded, so a bad key alone exits
    // with kExitUsage.
    if (!CheckGameKey(args[0])) return kExitUsage;
    const std::optional<int> number = ParseSchoolNumber(args[2]);
    if (!number) return UsageError(kUsage, TakesSchool());
    const int school = *number;

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    // SCHOOL must fit both the league's school count and its team plans, since team_plan(school)
    // is read below; a miss exits with 1.
    if (school < 0 || school >= league->num_schools() ||
        static_cast<std::size_t>(school) >= league->team_plans.size()) {
        std::fprintf(stderr, "show plan: no school %d in this league\n", school);
        return 1;
    }
    const WeekNames names = LoadWeekNames(game, *league);
    const Plan& plan = league->team_plan(school);
    std::printf("school\t%d\t%s\n", school, names.SchoolName(school).c_str());
    // Each run prints its field number, a tab, its name, a tab, then its values separated by
    // spaces; a run with a count of 5 ends in five space-separated numbers.
    for (const NamedRun& run : kNamedFields) {
        std::printf("%d\t%s", run.first, run.name);
        const std::vector<int32_t> ints = PlanInts(plan, run.first, run.count);
        for (std::size_t k = 0; k < ints.size(); ++k) std::printf("%c%d", k == 0 ? '\t' : ' ', ints[k]);
        // Only the two primary fields get one more column, the choice text of their value; the
        // match is by field number.
        if (run.first == FieldNumber(Plan::PrimaryOffense))
            std::printf("\t%s", ChoiceText(plan[Plan::PrimaryOffense], true).c_str());
        if (run.first == FieldNumber(Plan::PrimaryDefense))
            std::printf("\t%s", ChoiceText(plan[Plan::PrimaryDefense], false).c_str());
        std::printf("\n");
    }
    // The four depth-chart editors in a fixed order, each listing its slots in its own order, one
    // line per slot.
    for (const PlanEditorKind kind : {PlanEditorKind::DepthQbRbRcv, PlanEditorKind::DepthOlKicking,
                                      PlanEditorKind::DepthDlLb, PlanEditorKind::DepthSecondary}) {
        const DepthUnitSpec& unit = *DepthUnitOf(kind);
        for (const DepthSlotSpec& slot : unit.depth_slots) {
            // The slot's int holds a player id; a negative index from PlayerIndexById leaves the
            // line at field number, caption, group and id.
            const int32_t id = plan[slot.plan_int];
            const int i = league->PlayerIndexById(id);
            std::printf("%d\t%s\t%s\t%d", FieldNumber(slot.plan_int), unit.caption, slot.group, id);
            if (i >= 0) {
                const PlayerRecord& p = league->player(i);
                // Uniform number, then first and last name from the name readers, either of which
                // may be empty.
                std::printf("\t%d\t%s %s", p[PlayerRecord::Uniform],
                            NameOf(names.first_name, p[PlayerRecord::FirstName]).c_str(),
                            NameOf(names.last_name, p[PlayerRecord::LastName]).c_str());
            }
            std::printf("\n");
        }
    }
    return 0;
}

// Registered under the word plan, with this help text and Run.
const ShowViewRegistration kPlan(
    "plan",
    "plan SCHOOL\n"
    "  the team plan of SCHOOL (index from 0): its named fields (first int, name, values), then\n"
    "  every depth slot (int, chart, group, player id, number, name)",
    &Run);

}  // namespace
}  // namespace elm::cli

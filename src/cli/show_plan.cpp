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
#include "cli/views.h"
#include "files/record_runs.h"
#include "team/depth_chart_editor.h"
#include "team/primary_formations.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "show KEY plan SCHOOL";

using Plan = TeamPlanRecord;

struct NamedRun {
    const char* name;
    int first;
    int count;
};
// The plan's fields outside the depth chart, in record order.
constexpr std::array<NamedRun, 35> kNamedFields = {{
    {"RunPercent", Plan::RunPercent, 16},
    {"FinesseRunPercent", Plan::FinesseRunPercent, 16},
    {"RunExpectation", Plan::RunExpectation, 16},
    {"FourthDownWillingness", Plan::FourthDownWillingness, 1},
    {"RedZoneRunWillingness", Plan::RedZoneRunWillingness, 1},
    {"PlanSpare", Plan::PlanSpare, 1},
    {"CarryShareRB", Plan::CarryShareBack1, 1},
    {"CarryShareFB", Plan::CarryShareBack2, 1},
    {"CarryShareQB", Plan::CarryShareQuarterback, 1},
    {"CarryShareWing", Plan::CarryShareWing, 1},
    {"OptionRate", Plan::OptionRate, 1},
    {"PassDistance", Plan::PassDistance, 5},
    {"RunDirection", Plan::RunDirection, 7},
    {"FoulRate", Plan::FoulRate, 1},
    {"OffensivePenaltyRate", Plan::OffensivePenaltyRate, 1},
    {"DefensivePenaltyRate", Plan::DefensivePenaltyRate, 1},
    {"KickingGameRate", Plan::KickingGameRate, 1},
    {"GoalLinePackage", Plan::GoalLinePackage, 1},
    {"LinebackerOrientation", Plan::DefensiveOption, 1},
    {"CornerbackOrientation", Plan::CornerbackOrientation, 1},
    {"NickelPackage", Plan::NickelPackage, 1},
    {"DimePackage", Plan::DimePackage, 1},
    {"Coverage", Plan::Coverage, 5},
    {"PreventPackage", Plan::PreventPackage, 1},
    {"BlitzTendency", Plan::BlitzTendency, 1},
    {"BlitzMultiple", Plan::BlitzMultiple, 1},
    {"DoubleCoverTop", Plan::DoubleCoverTop, 1},
    {"DoubleCoverSecond", Plan::DoubleCoverSecond, 1},
    {"BlitzShare", Plan::BlitzShare, 8},
    {"PlayingTime", Plan::kPlayingTimeBase, 23},
    {"PlayersWeekShare", Plan::PracticeShare, 1},
    {"StartersOnSpecialTeams", Plan::StartersOnSpecialTeams, 1},
    {"InjuredPlayersWillingness", Plan::DepthWeighting, 1},
    {"PrimaryOffense", Plan::PrimaryOffense, 1},
    {"PrimaryDefense", Plan::PrimaryDefense, 1},
}};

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
    if (!CheckGameKey(args[0])) return kExitUsage;
    char* end = nullptr;
    const long school = std::strtol(args[2].c_str(), &end, 10);
    if (args[2].empty() || *end != '\0') return UsageError(kUsage);

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    if (school < 0 || school >= league->num_schools() ||
        static_cast<std::size_t>(school) >= league->team_plans.size()) {
        std::fprintf(stderr, "show plan: no school %ld in this league\n", school);
        return 1;
    }
    const WeekNames names = LoadWeekNames(game, *league);
    const Plan& plan = league->team_plan(school);
    std::printf("school\t%ld\t%s\n", school, names.SchoolName(static_cast<int>(school)).c_str());
    for (const NamedRun& run : kNamedFields) {
        std::printf("%d\t%s", run.first, run.name);
        const std::vector<int32_t> ints = PlanInts(plan, run.first, run.count);
        for (std::size_t k = 0; k < ints.size(); ++k) std::printf("%c%d", k == 0 ? '\t' : ' ', ints[k]);
        if (run.first == Plan::PrimaryOffense)
            std::printf("\t%s", ChoiceText(plan[Plan::PrimaryOffense], true).c_str());
        if (run.first == Plan::PrimaryDefense)
            std::printf("\t%s", ChoiceText(plan[Plan::PrimaryDefense], false).c_str());
        std::printf("\n");
    }
    for (const PlanEditorKind kind : {PlanEditorKind::DepthQbRbRcv, PlanEditorKind::DepthOlKicking,
                                      PlanEditorKind::DepthDlLb, PlanEditorKind::DepthSecondary}) {
        const DepthUnitSpec& unit = *DepthUnitOf(kind);
        for (const DepthSlotSpec& slot : unit.depth_slots) {
            const int32_t id = plan[slot.plan_int];
            const int i = league->PlayerIndexById(id);
            std::printf("%d\t%s\t%s\t%d", slot.plan_int, unit.caption, slot.group, id);
            if (i >= 0) {
                const PlayerRecord& p = league->player(i);
                std::printf("\t%d\t%s %s", p[PlayerRecord::Uniform],
                            NameOf(names.first_name, p[PlayerRecord::FirstName]).c_str(),
                            NameOf(names.last_name, p[PlayerRecord::LastName]).c_str());
            }
            std::printf("\n");
        }
    }
    return 0;
}

const ShowViewRegistration kPlan(
    "plan",
    "plan SCHOOL\n"
    "  the team plan of SCHOOL (index from 0): its named fields (first int, name, values), then\n"
    "  every depth slot (int, chart, group, player id, number, name)",
    &Run);

}  // namespace
}  // namespace elm::cli

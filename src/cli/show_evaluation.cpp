#include "cli/show_evaluation.h"

#include <cstdio>

#include "cli/cli_game.h"
#include "engine/league.h"
#include "season/season_evaluation.h"

namespace elm::cli {

namespace {

constexpr const char* kUsage = "show KEY evaluation";

}  // namespace

int RunShowEvaluation(const CliContext& context, const CliArgs& args) {
    if (args.size() != 2u) return UsageError(kUsage);
    CliGame game(context);
    // The evaluation changes the league it runs on: that is the copy read into memory, and it
    // is never saved.
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    CLeagueEngine& engine = game.engine();
    const SeasonEvaluation evaluation = EvaluateFinishedSeason(*league, engine);
    std::fputs(SeasonEvaluationText(*league, evaluation).c_str(), stdout);
    return 0;
}

}  // namespace elm::cli

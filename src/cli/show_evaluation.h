#pragma once
// `show KEY evaluation`: the year-end evaluation of the season in progress, worked out on a
// copy of the saved game, which stays as it was.

#include <string_view>

#include "cli/command.h"

namespace elm::cli {

// args: KEY evaluation
int RunShowEvaluation(const CliContext& context, const CliArgs& args);

}  // namespace elm::cli

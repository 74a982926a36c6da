#pragma once
// The recruiting lists that `show` offers: class-rankings and top-high-schools.

#include <string_view>

#include "cli/command.h"

namespace elm::cli {

// args: KEY VIEW
int RunRecruitingView(const CliContext& context, const CliArgs& args);

}  // namespace elm::cli

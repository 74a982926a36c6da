#pragma once
// The computed views that `show` offers besides the stored tables: standings, power,
// recruits, 'staff SCHOOL' and 'awards [SEASON]'.

#include <string_view>

#include "cli/command.h"

namespace elm::cli {

// args: KEY VIEW [SCHOOL]
int RunShowView(const CliContext& context, const CliArgs& args);
// args: KEY offers. Per school its coach scores and the schools it offers its post to.
int RunShowOffers(const CliContext& context, const CliArgs& args);

}  // namespace elm::cli

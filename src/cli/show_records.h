#pragma once
// `show KEY records TABLE [--scope N] [--category C]` and `show KEY history [ENTRY]`.

#include <string_view>

#include "cli/command.h"

namespace elm::cli {

// args: KEY records|history ...
int RunShowRecordView(const CliContext& context, const CliArgs& args);

}  // namespace elm::cli

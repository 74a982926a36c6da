#pragma once
// `show KEY records TABLE [--scope N] [--category C]` and `show KEY history [ENTRY]`.

#include <string_view>

#include "cli/command.h"

namespace elm::cli {

bool IsRecordView(std::string_view name);
// args: KEY records|history ...
int RunShowRecordView(const CliContext& context, const CliArgs& args);

}  // namespace elm::cli

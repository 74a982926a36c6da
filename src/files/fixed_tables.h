#pragma once
// The fixed tables the program reads at start-up: cities (the universe folder's edited copy
// when there is one), states, courses, injury types and bowls.

#include "engine/league.h"
#include "platform/paths.h"

namespace elm {

// Throws FatalError as the shipped-file readers do.
FixedTables ReadFixedTables(const RunFolders& folders);

}  // namespace elm

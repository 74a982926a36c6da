#pragma once
// The text of the status bar's second pane: how to begin when no game is open, otherwise the
// year, the stage of the league year and the unread e-mail.

#include <string>

#include "files/view_state.h"

namespace elm {

struct CLeagueHeader;

// `header` is the open game's header; it is not read when no game is open.
std::string StatusText(const ViewState& state, const CLeagueHeader* header);

}  // namespace elm

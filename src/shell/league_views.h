#pragma once
// Computed views of a league for people and scripts: the standings and power ratings as the
// engine works them out, the recruit class with its ranks, and one school's staff. Tab-separated,
// a heading line first.

#include <optional>
#include <string>
#include <string_view>

#include "engine/league_engine.h"

namespace elm {

inline constexpr std::string_view kLeagueViews[] = {"standings", "power", "recruits", "staff"};

// True when `view` takes a school index ("staff").
bool ViewTakesSchool(std::string_view view);

// The text of `view` for the engine's league; "standings" and "power" recompute the engine's
// tables first. nullopt when the view is unknown.
std::optional<std::string> LeagueViewText(CLeagueEngine& engine, std::string_view view, int school = -1);

}  // namespace elm

#pragma once
// Tab-separated dumps of a league's tables, for people and scripts to inspect a saved game:
// a heading line (the row number, the named fields, then "int N" for every other int) and one
// line per record.

#include <optional>
#include <string>
#include <string_view>

#include "engine/league_fwd.h"

namespace elm {

// The tables that can be shown.
inline constexpr std::string_view kShowableTables[] = {"header", "schools", "conferences", "players", "mail"};

// The text of `table` ("players" lists the players whose school is `school`, a 0-based index).
// nullopt when the table is unknown.
std::optional<std::string> LeagueTableText(const League& league, std::string_view table, int school = -1);

}  // namespace elm

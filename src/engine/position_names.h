#pragma once
// The positions' short names ("QB" .. "S"), the one list every screen, report and printout uses.

#include <array>
#include <cstddef>

#include "engine/player_record.h"

namespace elm {

// Indexed by PositionCode; index 0 (no position) is empty.
inline constexpr std::array<const char*, kPositionCount + 1> kPositionAbbreviations = {
    "", "QB", "RB", "FB", "TE", "WR", "C", "G", "T", "P", "K", "DE", "DT", "ILB", "OLB", "CB", "S"};

// "QB" .. "S"; "" for a number that is no position.
constexpr const char* PositionAbbreviation(int position) {
    return position >= QB && position <= kPositionCount
               ? kPositionAbbreviations[static_cast<std::size_t>(position)]
               : "";
}

}  // namespace elm

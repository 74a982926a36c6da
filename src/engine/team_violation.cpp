/*
 * Applies the effect of a team violation that went unpunished to the user's school and its
 * offender, using one random draw per change.
 */
#include "engine/team_violation.h"

#include <algorithm>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

namespace {

constexpr int kConductCeiling = 99;

}  // namespace

void ApplyTeamViolationEffect(League& league, CLeagueEngine& engine, int offender) {
    const int user_school = league.header[CLeagueHeader::UserSchool];
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        auto& player = league.players[i];
        // With offender −1, no index matches, so every player of the school is treated as a
        // teammate.
        if (player[PlayerRecord::School] != user_school || static_cast<int>(i) == offender) continue;
        player[PlayerRecord::ConductRisk] += engine.RandInt(3, 6);
        player[PlayerRecord::Attitude] -= engine.RandInt(3, 6);
        // Values are clamped only after both draws; each player draws ConductRisk before Attitude.
        player[PlayerRecord::ConductRisk] = std::min(player[PlayerRecord::ConductRisk], kConductCeiling);
        player[PlayerRecord::Attitude] = std::max(player[PlayerRecord::Attitude], 0);
    }
    // Teammates have already been changed when this returns. The offender's raise below does not
    // check his school.
    if (offender < 0 || offender >= static_cast<int>(league.players.size())) return;
    auto& named = league.player(offender);
    named[PlayerRecord::ConductRisk] =
        std::min(named[PlayerRecord::ConductRisk] + engine.RandInt(10, 15), kConductCeiling);
}

}  // namespace elm

#pragma once
// What a team violation the coach let pass does to his team: the one rule behind the mail ring's
// unanswered violations (CLeagueEngine::ApplyTeammateMailEffects) and the coach's No in the
// e-mail window (shell/mail_answers.h).

#include "engine/league_fwd.h"

namespace elm {

// Every other player of the user's school grows more prone to trouble (ConductRisk up by 3-6, at
// most 99) and less content (Attitude down by 3-6, at least 0); the offender himself grows
// markedly more prone (up by 10-15, at most 99). `offender` is his index in the player table, or
// -1 (or any index outside the table, as a damaged file may hold) when he is no longer in it.
// Draws from `engine`, teammates first in table order, then the offender.
void ApplyTeamViolationEffect(League& league, CLeagueEngine& engine, int offender);

}  // namespace elm

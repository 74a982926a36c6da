#pragma once
// The coach's answer to a team-violation message: Yes suspends the player, No lets him play
// and unsettles his teammates. Deleting a message that was never answered counts as No, so
// the delete key is no way around the choice.

#include "engine/league_fwd.h"
#include "engine/league_header.h"

namespace elm {

enum class MailAnswer { Yes, No };

// Answers the team-violation message in ring slot `slot`. Only a message still waiting for
// an answer changes anything; returns true when it did. Draws from `engine`.
bool AnswerTeamViolation(League& league, CLeagueEngine& engine, int slot, MailAnswer answer);

// What deleting ring slot `slot` does before the slot is emptied: an unanswered violation is
// answered No. Returns true when that happened.
bool SettleMailBeforeDelete(League& league, CLeagueEngine& engine, int slot);

// The consequence of letting the offender play: every other player of the user's school
// grows more prone to trouble (ConductRisk up by 3-6, at most 99) and less content (Attitude down
// by 3-6, at least 0); the offender himself grows markedly more prone (up by 10-15, at most 99).
// `offender` is his index in the player table, or -1 when he is no longer in it.
void ApplyTeamViolationEffect(League& league, CLeagueEngine& engine, int offender);

// The index of the player a team-violation message names, or -1 when the player at that
// index is no longer the one named (he left and the table moved on).
int NamedOffender(const League& league, const MailEntry& entry);

}  // namespace elm

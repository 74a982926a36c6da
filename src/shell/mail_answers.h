#pragma once
// The coach's answer to a team-violation message: Yes suspends the player, No lets him play
// and unsettles his teammates. Deleting a message that was never answered counts as No, so
// the delete key is no way around the choice.

#include "engine/league_fwd.h"
#include "engine/league_header.h"
#include "engine/team_violation.h"  // the consequence of a No

namespace elm {

enum class MailAnswer { Yes, No };

// Answers the team-violation message in ring slot `slot`. Only a message still waiting for
// an answer changes anything; returns true when it did. Draws from `engine`.
bool AnswerTeamViolation(League& league, CLeagueEngine& engine, int slot, MailAnswer answer);

// What deleting ring slot `slot` does before the slot is emptied: an unanswered violation is
// answered No. Returns true when that happened.
bool SettleMailBeforeDelete(League& league, CLeagueEngine& engine, int slot);

// The index of the player a team-violation message names, or -1 when the player at that
// index is no longer the one named (he left and the table moved on).
int NamedOffender(const League& league, const MailEntry& entry);

}  // namespace elm

/*
 * Applies the coach's Yes or No to a team-violation message in the league header's mail ring.
 * NamedOffender checks that the player a message names is still at his stored index.
 * AnswerTeamViolation writes the answer into the message and then either suspends that player or
 * hands the No to ApplyTeamViolationEffect. SettleMailBeforeDelete sends a delete through the same
 * No path.
 */
#include "shell/mail_answers.h"

#include <algorithm>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

constexpr int kAnsweredYes = 1;
constexpr int kAnsweredNo = 2;

bool InRing(int slot) { return slot >= 0 && slot < CLeagueHeader::kMailSlots; }

}  // namespace

int NamedOffender(const League& league, const MailEntry& entry) {
    // Argument 4 is the player index. Arguments 1 and 2 are the last-name and first-name ids, and
    // both must still match that player's record.
    const int index = entry[MailEntry::Arg4];
    if (index < 0 || index >= static_cast<int>(league.players.size())) return -1;
    const auto& player = league.player(index);
    const bool same_person = player[PlayerRecord::LastName] == entry[MailEntry::Arg1] &&
                             player[PlayerRecord::FirstName] == entry[MailEntry::Arg2];
    return same_person ? index : -1;
}

bool AnswerTeamViolation(League& league, CLeagueEngine& engine, int slot, MailAnswer answer) {
    AssertSameLeague(league, engine);
    if (!InRing(slot)) return false;
    const MailSlot mail = league.header.mail(slot);
    const MailEntry entry = mail;
    if (!MailAwaitsAnswer(entry)) return false;
    const int offender = NamedOffender(league, entry);
    if (answer == MailAnswer::Yes) {
        // A nonzero answer in argument 3 makes MailAwaitsAnswer false, so a second answer or a
        // later delete changes nothing and returns false.
        mail[MailEntry::Arg3] = kAnsweredYes;
        // If the named player has gone, the answer is still recorded but no one is suspended.
        if (offender >= 0) league.player(offender)[PlayerRecord::Status] = Suspended;
    } else {
        mail[MailEntry::Arg3] = kAnsweredNo;
        ApplyTeamViolationEffect(league, engine, offender);
    }
    return true;
}

bool SettleMailBeforeDelete(League& league, CLeagueEngine& engine, int slot) {
    AssertSameLeague(league, engine);
    return AnswerTeamViolation(league, engine, slot, MailAnswer::No);
}

}  // namespace elm

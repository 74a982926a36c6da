#include "shell/mail_answers.h"

#include <algorithm>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

constexpr int kAnsweredYes = 1;
constexpr int kAnsweredNo = 2;

int32_t* SlotInts(League& league, int slot) {
    if (slot < 0 || slot >= CLeagueHeader::kMailSlots) return nullptr;
    return league.header.mail(slot);
}

}  // namespace

int NamedOffender(const League& league, const MailEntry& entry) {
    const int index = entry[MailEntry::Arg4];
    if (index < 0 || index >= static_cast<int>(league.players.size())) return -1;
    const auto& player = league.player(index);
    const bool same_person = player[PlayerRecord::LastName] == entry[MailEntry::Arg1] &&
                             player[PlayerRecord::FirstName] == entry[MailEntry::Arg2];
    return same_person ? index : -1;
}

bool AnswerTeamViolation(League& league, CLeagueEngine& engine, int slot, MailAnswer answer) {
    int32_t* ints = SlotInts(league, slot);
    if (!ints) return false;
    const MailEntry entry = MailEntryAt(league.header, slot);
    if (!MailAwaitsAnswer(entry)) return false;
    const int offender = NamedOffender(league, entry);
    if (answer == MailAnswer::Yes) {
        ints[FieldNumber(MailEntry::Arg3)] = kAnsweredYes;
        if (offender >= 0) league.player(offender)[PlayerRecord::Status] = Suspended;
    } else {
        ints[FieldNumber(MailEntry::Arg3)] = kAnsweredNo;
        ApplyTeamViolationEffect(league, engine, offender);
    }
    return true;
}

bool SettleMailBeforeDelete(League& league, CLeagueEngine& engine, int slot) {
    return AnswerTeamViolation(league, engine, slot, MailAnswer::No);
}

}  // namespace elm

#include "shell/mail_answers.h"

#include <algorithm>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

constexpr int kAnsweredYes = 1;
constexpr int kAnsweredNo = 2;
constexpr int kConductCeiling = 99;

bool InRing(int slot) { return slot >= 0 && slot < CLeagueHeader::kMailSlots; }

}  // namespace

int NamedOffender(const League& league, const MailEntry& entry) {
    const int index = entry[MailEntry::Arg4];
    if (index < 0 || index >= static_cast<int>(league.players.size())) return -1;
    const auto& player = league.player(index);
    const bool same_person = player[PlayerRecord::LastName] == entry[MailEntry::Arg1] &&
                             player[PlayerRecord::FirstName] == entry[MailEntry::Arg2];
    return same_person ? index : -1;
}

void ApplyTeamViolationEffect(League& league, CLeagueEngine& engine, int offender) {
    const int user_school = league.header[CLeagueHeader::UserSchool];
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        auto& player = league.players[i];
        if (player[PlayerRecord::School] != user_school || static_cast<int>(i) == offender) continue;
        player[PlayerRecord::ConductRisk] += engine.RandInt(3, 6);
        player[PlayerRecord::Attitude] -= engine.RandInt(3, 6);
        player[PlayerRecord::ConductRisk] = std::min(player[PlayerRecord::ConductRisk], kConductCeiling);
        player[PlayerRecord::Attitude] = std::max(player[PlayerRecord::Attitude], 0);
    }
    if (offender < 0 || offender >= static_cast<int>(league.players.size())) return;
    auto& named = league.player(offender);
    named[PlayerRecord::ConductRisk] =
        std::min(named[PlayerRecord::ConductRisk] + engine.RandInt(10, 15), kConductCeiling);
}

bool AnswerTeamViolation(League& league, CLeagueEngine& engine, int slot, MailAnswer answer) {
    if (!InRing(slot)) return false;
    const MailSlot mail = league.header.mail(slot);
    const MailEntry entry = mail;
    if (!MailAwaitsAnswer(entry)) return false;
    const int offender = NamedOffender(league, entry);
    if (answer == MailAnswer::Yes) {
        mail[MailEntry::Arg3] = kAnsweredYes;
        if (offender >= 0) league.player(offender)[PlayerRecord::Status] = Suspended;
    } else {
        mail[MailEntry::Arg3] = kAnsweredNo;
        ApplyTeamViolationEffect(league, engine, offender);
    }
    return true;
}

bool SettleMailBeforeDelete(League& league, CLeagueEngine& engine, int slot) {
    return AnswerTeamViolation(league, engine, slot, MailAnswer::No);
}

}  // namespace elm

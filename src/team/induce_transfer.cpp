/*
 * Decides whether the user's school may lure another school's player, and carries the move out.
 * Evaluate reads only the league tables. It runs a fixed chain of refusals: the player is already
 * the user's, too little eligibility, no scholarship to match, too little discontent, or a weaker
 * department in his major. Past these, arithmetic on the year and two stored per-player draws
 * picks Contacted or Request. OnInduceTransfer refreshes the scholarship count through the engine
 * before calling Evaluate, shows the prompts, books violation points on a refusal, and moves the
 * player on acceptance.
 */
#include "team/induce_transfer.h"

#include "platform/index.h"

namespace elm {

namespace {

using PR = PlayerRecord;

constexpr const char* kDeclined = "Transfer Declined";

// The school's strength in the department of a major.
int MajorStrength(const SchoolRecord& school, int major) { return school.course_value(major); }

}  // namespace

TransferDecision InduceTransfer::Evaluate(const League& league, int player, int scholarships_left) {
    TransferDecision d;
    if (player < 0 || At(player) >= league.players.size()) return d;
    const PlayerRecord& p = league.player(player);
    const int user = league.header[CLeagueHeader::UserSchool];
    const int own = p[PR::School];
    // A player already at the user's school leaves the decision at Kind::None, so nothing is
    // shown.
    if (own == user) return d;

    d.kind = TransferDecision::Kind::Declined;
    d.caption = kDeclined;
    // The checks run in this order, and only the first one that fails supplies the message.
    if (p[PR::EligibilityLeft] < 2) {
        d.text =
            "This player does not have enough eligibility to consider a transfer. "
            "He must have at least two seasons of eligibility remaining.";
        return d;
    }
    // Only a player on scholarship needs a free scholarship at the user's school.
    if (p[PR::Scholarship] == 1 && scholarships_left < 1) {
        d.text = "You do not have the ability to match this player's scholarship level.";
        return d;
    }
    const int unhappy = p[PR::PlayingTimeDiscontent];
    if (unhappy < 3) {
        d.text =
            "This player is simply not interested in transferring elsewhere. "
            "A player must at least be unhappy with his playing time before considering a transfer.";
        return d;
    }
    const int major = p[PR::Major];
    const bool own_known = own >= 0 && At(own) < league.schools.size();
    const bool user_known = user >= 0 && At(user) < league.schools.size();
    // This check is skipped when either school index is out of range. The user is refused only
    // when the player's school is more than 15 ahead: 70 against 54 declines, 70 against 55
    // passes.
    if (own_known && user_known &&
        MajorStrength(league.school(own), major) > MajorStrength(league.school(user), major) + 15) {
        d.text = "Your school is simply not strong enough in this player's chosen major.";
        return d;
    }

    const int64_t y = league.header[CLeagueHeader::Year];
    const int64_t a = p[PR::TransferDrawA];
    const int64_t b = p[PR::TransferDrawB];
    const int schools = league.header[CLeagueHeader::NumSchools];
    // The same luck value feeds both the contact test and the acceptance test. With discontent 3,
    // contact needs luck below 3, and acceptance of a request needs luck below 13.
    const int64_t luck = (11 * y + 13 * a + 17 * b) % 200;
    const bool contacted =
        luck < 7 * unhappy - 18 && schools > 0 && (23 * y + 17 * a + 11 * b) % schools == user;
    if (contacted) {
        d.kind = TransferDecision::Kind::Contacted;
        d.caption = "Accept Player";
        d.text =
            "Since this player contacted your school, you are not at risk of Syndicate investigation. "
            "Will you accept this student?";
        d.accepts = true;
        return d;
    }
    d.kind = TransferDecision::Kind::Request;
    d.caption = "Request Player Transfer";
    d.text =
        "Inducing this player to transfer constitutes a possible violation of Syndicate regulations. "
        "Proceeding may cause a risk of Synidcate investigation. "
        "Do you wish to continue?";
    d.accepts = luck < 7 * unhappy - 8 && (13 * y + 19 * a + 7 * b) % 100 < 20;
    // Points rise with conduct risk: a risk of 0 gives 1 point and a risk of 100 gives 3.
    d.violation_points = d.accepts ? 0 : p[PR::ConductRisk] / 34 + 1;
    return d;
}

TransferOutcome InduceTransfer::OnInduceTransfer(League& league, CLeagueEngine& engine, int player,
                                                 Prompt& prompt) {
    AssertSameLeague(league, engine);
    TransferOutcome out;
    if (player < 0 || At(player) >= league.players.size()) return out;
    const int user = league.header[CLeagueHeader::UserSchool];
    // This is the same early exit Evaluate makes, taken here before the scholarship recount.
    if (league.player(player)[PR::School] == user) return out;
    // Must run before ScholarshipsLeft is read on the next line, since Evaluate expects the count
    // as this call leaves it.
    engine.CountScholarships(user);
    // An unknown user school counts as 0 left, so a scholarship player is then declined.
    const int left = user >= 0 && At(user) < league.schools.size()
                         ? league.school(user)[SchoolRecord::ScholarshipsLeft]
                         : 0;
    const TransferDecision d = Evaluate(league, player, left);
    switch (d.kind) {
        case TransferDecision::Kind::None:
            return out;
        case TransferDecision::Kind::Declined:
            prompt.Message(d.text, d.caption);
            return out;
        case TransferDecision::Kind::Contacted:
            // A contacted player needs only the user's yes: no violation points and no second
            // message.
            if (!prompt.YesNo(d.text, d.caption, PromptIcon::Exclamation)) return out;
            break;
        case TransferDecision::Kind::Request:
            if (!prompt.YesNo(d.text, d.caption, PromptIcon::Exclamation)) return out;
            // The points are added to the school only when its index is valid, but the outcome
            // reports them either way.
            if (!d.accepts) {
                if (user >= 0 && At(user) < league.schools.size())
                    league.school(user)[SchoolRecord::ImproperInducements] += d.violation_points;
                out.violation_points = d.violation_points;
                prompt.Message("The player has refused your request to transfer to your school.", kDeclined);
                return out;
            }
            prompt.Message(
                "The player has agreed to transfer to your school. He will sit out the upcoming season.",
                "Player Accepts Transfer");
            break;
    }
    // Discontent is cleared and the player set Active before PlayerSchoolChanged is told of the
    // new school.
    PlayerRecord& p = league.player(player);
    p[PR::PlayingTimeDiscontent] = 0;
    p[PR::School] = user;
    p[PR::Status] = Active;
    league.PlayerSchoolChanged(player);
    out.transferred = true;
    return out;
}

}  // namespace elm

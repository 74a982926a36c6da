#pragma once
// The type codes of the in-game e-mail. The rules that post a message name its type here; the
// shell's mail texts (shell/mail_text.h) turn a type and its four arguments into words.

namespace elm {

enum MailType : int {
    kMailJobOffer = 1,
    kMailUserFired = 2,
    kMailCoachHired = 3,
    kMailCoachFired = 4,
    kMailStaffLeaves = 5,
    kMailNewStadium = 6,
    kMailStadiumRenovation = 7,
    kMailInvestigation = 8,
    kMailUserSuspension = 9,
    kMailSchoolSuspension = 10,
    kMailSchoolHallOfFame = 11,
    kMailLeagueHallOfFame = 12,
    kMailPostSeasonInvitation = 13,
    kMailLeavesForDraft = 14,
    kMailLeavesTeam = 15,
    kMailSuspended = 16,
    kMailAcademicallyIneligible = 17,
    kMailAcademicNotice = 18,
    kMailWantsFreeTime = 19,
    kMailWantsPlayingTime = 20,
    kMailWillingToTransfer = 21,
    kMailRecruitAccepts = 22,
    kMailRecruitDeclines = 23,
    kMailTransfersOut = 24,
    kMailPlayerOfTheYear = 25,
    kMailCoachOfTheYear = 26,
    kMailNationalChampion = 27,
    kMailLosesRelationship = 28,
    kMailTeamViolation = 29,
    kMailSyndicateLetter = 30,
    kMailPreSeason = 31,
    kMailSeasonConcluded = 32,
    kMailCoachHiringPhase = 33,
    kMailStaffHiringPhase = 34,
    kMailSchedulingPhase = 35,
    kMailWelcome = 36,
    kMailWantsScholarship = 37,
    kMailRecovered = 38,
};
inline constexpr int kMailTypes = 38;

// Types above this one, with argument 3 set to 1, survive one purge of the ring.
inline constexpr int kLastOrdinaryMailType = kMailWelcome;

}  // namespace elm

/*
 * Turns a mail-ring entry into the subject line, body text and icon that the mail screen shows. A
 * MailEntry holds a type and up to four arguments. SubjectText switches on the type. Body picks
 * one function per type from kBodies and passes it a BodyContext that bundles the formatter,
 * league and entry. Names come through MailTextFormatter, which calls the MailNameLookup functions
 * and falls back to kUnknownName, and Pick turns small argument codes into table texts.
 * FormatSubject and FormatBody first fetch the entry by ring slot, so a slot out of range gives a
 * default entry instead of a read outside the ring.
 */
#include "shell/mail_text.h"

#include <array>
#include <cstdint>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "shell/high_school_title.h"

namespace elm {
namespace {

using Entry = MailEntry;

// Picks entry `value - first` of a table of texts; "" outside it, so that a stray argument
// adds nothing rather than reading past the table.
template <std::size_t N>
std::string Pick(const std::array<const char*, N>& table, int value, int first = 1) {
    // The subtraction is done in 64 bits so value - first cannot overflow near the int limits.
    // With first = 1, value 3 picks table[2] and value 0 gives "".
    const int64_t i = static_cast<int64_t>(value) - first;
    if (i < 0 || i >= static_cast<int64_t>(N)) return "";
    return table[static_cast<std::size_t>(i)];
}

// Decimal text of an argument, used for years, counts and seat figures.
std::string Num(int32_t v) { return std::to_string(v); }

// Indexed by argument 4, counted from 1. Each entry supplies the end of the article that
// PlayerPhrase writes as ", a", so 6 gives ", a center" and 7 gives ", an offensive guard".
constexpr std::array<const char*, 16> kPositionTexts = {
    " quarterback",
    " running back",
    " fullback",
    " tight end",
    " wide receiver",
    " center",
    "n offensive guard",
    "n offensive tackle",
    " punter",
    " kicker",
    " defensive end",
    " defensive tackle",
    "n inside linebacker",
    "n outside linebacker",
    " cornerback",
    " safety",
};

// Argument 4 of a staff-leaves message, counted from 1: 1 to 8 are the regional scouts, 9 and 10
// the coordinators, 11 the syndicate coordinator. Each text ends with a blank line, so the next
// paragraph of StaffLeaves starts on its own.
constexpr std::array<const char*, 11> kStaffPosts = {
    "scout, Mid-Atlantic region.\r\n\r\n", "scout, New England region.\r\n\r\n",
    "scout, Great Lakes region.\r\n\r\n",  "scout, Southeast region.\r\n\r\n",
    "scout, Deep South region.\r\n\r\n",   "scout, Mid-West region.\r\n\r\n",
    "scout, Southwest region.\r\n\r\n",    "scout, Northwest region.\r\n\r\n",
    "offensive coordinator.\r\n\r\n",      "defensive coordinator.\r\n\r\n",
    "syndicate coordinator.\r\n\r\n",
};

// Argument 4 of an invitation, counted from 1. Value 2 is the round-of-16 game, and values from 3
// up are bowls, which is where SubjectText switches to "Bowl Game invitation".
constexpr std::array<const char*, 7> kInvitations = {
    " in a first-round playoff game.\r\n",
    " in a round-of-16 playoff game against the winner of a first-round game.\r\n",
    " in a minor bowl game.\r\n",
    " in a major bowl game.\r\n",
    " in a four-star bowl game.\r\n",
    " in a New Year's bowl game.\r\n",
    " in the Tarnwick Championship bowl game.\r\n",
};

// Argument 3 of a leaves-for-draft message: 1 for freshman through 4 for senior.
constexpr std::array<const char*, 4> kClassYears = {"freshman", "sophomore", "junior", "senior"};

// Reasons for leaving the team; 5 has no text of its own.
constexpr std::array<const char*, 6> kLeavingReasons = {
    "of a serious injury.\r\n",
    "of last season's suspension.\r\n",
    " of last season's academic problems.\r\n",
    " of poor grades this year.\r\n",
    "",
    " of a lack of playing time.\r\n",
};

// Argument 3 of a suspension message, counted from 1. A value beyond the 19 texts leaves the
// sentence ending at "for ".
constexpr std::array<const char*, 19> kSuspensionReasons = {
    "violating the Syndicate drug policies.\r\n",
    "accepting money from a member of the booster club.\r\n",
    "injuring another student in an off-campus fight.\r\n",
    "assaulting a female student in her dorm room.\r\n",
    "stealing from the campus book store.\r\n",
    "shoplifting from a neighborhood drug store.\r\n",
    "threatening a professor in the faculty lounge.\r\n",
    "statements violating the campus Political Correctness code.\r\n",
    "wearing non-Syndicate-approved bunny slippers on the sidelines.\r\n",
    "smoking cigarettes in the locker room.\r\n",
    "whistling loudly in the library while people were trying to study.\r\n",
    "considering Mabel Quintrell a 'bona-fide hottie,' violating Syndicate good-taste policies.\r\n",
    "refusing to attend placekicker sensitivity training.\r\n",
    "playing in the XFL during the off-season.\r\n",
    "starring in an off-Broadway production of Bye Bye Birdie.\r\n",
    "placing itching powder in the coaches' locker room shower heads.\r\n",
    "recording a truly awful rap album about the pain and humiliation of athletes foot.\r\n",
    "gambling on Arena Football playoff game reruns on ESPN.\r\n",
    "selling Ecstacy to junior high school students.\r\n",
};

// How strongly a player asks for playing time, by the size of his complaint.
std::string PlayingTimeDegree(int level) {
    // Thresholds are checked from the highest down, so the first match wins. Level 7 gives "a very
    // serious ", and 2 or less gives a plain "a ".
    if (level >= 10) return "an extremely angry ";
    if (level >= 8) return "an extreme ";
    if (level >= 6) return "a very serious ";
    if (level >= 3) return "a serious ";
    return "a ";
}

// An unset lookup and an id the lookup reports as unknown both read as kUnknownName, so a message
// shows that text rather than a blank where a name belongs.
std::string NameOr(const MailNameLookup::Lookup& lookup, int id) {
    if (!lookup) return kUnknownName;
    auto name = lookup(id);
    return name ? *name : kUnknownName;
}

// Subjects. Types 3-5, 11, 12, 14-26, 28, 29 and above 36 carry the last name.
std::string SubjectText(const MailTextFormatter& f, const Entry& m) {
    // The lambdas delay each lookup, so only the case taken reads its argument. A type not listed
    // gives an empty subject.
    const auto last = [&] { return f.LastName(m[Entry::Arg1]); };
    const auto school3 = [&] { return f.SchoolName(m[Entry::Arg3]); };
    const auto year3 = [&] { return Num(m[Entry::Arg3]); };
    switch (m[Entry::Type]) {
        case kMailJobOffer:
            return school3() + " offers job";
        case kMailUserFired:
            return school3() + " fires you";
        case kMailCoachHired:
            return school3() + " hires coach";
        case kMailCoachFired:
            return school3() + " fires coach";
        case kMailStaffLeaves:
            return "Staff member leaves";
        case kMailNewStadium:
            return "New stadium construction";
        case kMailStadiumRenovation:
            return "Stadium renovation";
        case kMailInvestigation:
            return "Syndicate investigation";
        case kMailUserSuspension:
        case kMailSchoolSuspension:
            return "Syndicate suspension";
        case kMailSchoolHallOfFame:
            return last() + " honored by school";
        case kMailLeagueHallOfFame:
            return last() + " receives honor";
        case kMailPostSeasonInvitation:
            return m[Entry::Arg4] >= 3 ? "Bowl Game invitation" : "Playoff invitation";
        case kMailLeavesForDraft:
        case kMailLeavesTeam:
            return last() + " leaves team";
        case kMailSuspended:
        case kMailAcademicallyIneligible:
            return last() + " suspended";
        case kMailAcademicNotice:
            return last() + " on academic notice";
        case kMailWantsFreeTime:
            return last() + " wants more free time";
        case kMailWantsPlayingTime:
            return last() + " wants more playing time";
        case kMailWillingToTransfer:
            return last() + " willing to transfer";
        case kMailRecruitAccepts:
        case kMailRecruitDeclines:
            return last() + " makes decision";
        case kMailTransfersOut:
            return last() + " transfers out";
        case kMailPlayerOfTheYear:
            return "Player of the Year";
        case kMailCoachOfTheYear:
            return "Coach of the Year";
        case kMailNationalChampion:
            return "Tarnwick Championship";
        case kMailLosesRelationship:
            return last() + " loses relationship";
        case kMailTeamViolation:
            return last() + " commits team violation";
        case kMailSyndicateLetter:
            return "Letter from the Syndicate";
        // The phase subjects take the season year from argument 3.
        case kMailPreSeason:
            return year3() + " Pre-Season";
        case kMailSeasonConcluded:
            return year3() + " Season Concluded";
        case kMailCoachHiringPhase:
            return year3() + " Coach Hiring Phase";
        case kMailStaffHiringPhase:
            return year3() + " Staff Hiring Phase";
        case kMailSchedulingPhase:
            return year3() + " Scheduling Phase";
        case kMailWelcome:
            return "Elmsworth";
        case kMailWantsScholarship:
            return last() + " wants scholarship";
        case kMailRecovered:
            return last() + " has recovered";
        default:
            return "";
    }
}

// ---------------------------------------------------------------------------------------
// Bodies, one function per message type.

struct BodyContext {
    // Holds only references, so a context lives no longer than the Body call that builds it on the
    // stack.
    const MailTextFormatter& f;
    const League& league;
    const Entry& m;
    // name() gives "First Last". player() adds the position phrase, which is why the player bodies
    // follow it with a comma.
    std::string name() const { return f.FullName(m); }
    std::string player() const { return f.PlayerPhrase(m); }
    std::string school(Entry::Field k) const { return f.SchoolName(m[k]); }
    std::string n(Entry::Field k) const { return Num(m[k]); }
    int32_t arg(Entry::Field k) const { return m[k]; }
};
using A = Entry;

std::string JobOffer(const BodyContext& c) {
    return c.school(A::Arg3) + " has offered you the head coaching job.\r\n\r\n" +
           "If you are interested, go to the new coaching job option on the college menu to accept the position.\r\n";
}

std::string UserFired(const BodyContext& c) {
    return "You have been fired as the coach of " + c.school(A::Arg3) + ".\r\n\r\n" +
           "To continue with another team, go to the new coaching job option on the college menu "
           "to accept a position with another school.\r\n";
}

std::string CoachHired(const BodyContext& c) {
    // A negative argument 4 means there was no previous school, so the "from" clause is left out.
    std::string from = c.arg(A::Arg4) >= 0 ? " from " + c.school(A::Arg4) : "";
    return c.school(A::Arg3) + " has hired " + c.name() + from + " as its new head coach.\r\n";
}

// The original text ran "after" straight into the number; the blank is restored.
std::string CoachFired(const BodyContext& c) {
    return c.school(A::Arg3) + " has fired " + c.name() + " from its head coaching position after " +
           c.n(A::Arg4) + " seasons of work.\r\n";
}

std::string StaffLeaves(const BodyContext& c) {
    // Argument 3 equal to 1 means retirement; any other value reads as hired away.
    std::string text = c.name() + " has " + (c.arg(A::Arg3) == 1 ? "retired " : "been hired away ") +
                       "from his position of " + Pick(kStaffPosts, c.arg(A::Arg4));
    // With the game option on, the text says a replacement was hired. With it off, the text tells
    // the user to hire one before scheduling.
    if (c.league.header.option(GameOptions::PresidentHiresStaff) != 0) {
        return text +
               "A replacement has been automatically hired for you. "
               "If you would like to handle this function for yourself in the future, turn off this option in the Game Options screen.\r\n";
    }
    return text +
           "You will need to find a replacement through the staff overview option on the college "
           "menu before continuing to the scheduling phase of this season.\r\n";
}

// Argument 3 is the capacity in hundreds: 655 reads "65,500".
std::string NewStadium(const BodyContext& c) {
    // The tens of thousands and the hundreds digit are printed apart, so 1000 reads "100,000".
    const int32_t hundreds = c.arg(A::Arg3);
    return std::string("Congratulations!\r\n\r\n") + "The university regents have agreed to construct a " +
           Num(hundreds / 10) + "," + Num(hundreds % 10) + "00-seat stadium, to open in " + c.n(A::Arg4) +
           ".\r\n";
}

std::string StadiumRenovation(const BodyContext& c) {
    // Argument 3 is again in hundreds and is printed with "00" appended, so 25 reads "2500 seats".
    return std::string("Congratulations!\r\n\r\n") +
           "The university regents have agreed to renovate your stadium by adding " + c.n(A::Arg3) +
           "00 seats. The project will be completed in " + c.n(A::Arg4) + ".";
}

std::string Investigation(const BodyContext& c) {
    return "The Syndicate has announced they will begin an investigation of rules violations at " +
           c.school(A::Arg3) + ".\r\n\r\n" +
           "You will learn the results of this investigation after the scheduling phase of this season.\r\n";
}

std::string UserSuspension(const BodyContext& c) {
    return "The Syndicate has announced the suspension of " + c.school(A::Arg3) +
           " for rules violations over the past season.\r\n\r\n" +
           "You will not be eligible for television revenue or post-season competition for one year.\r\n";
}

std::string SchoolSuspension(const BodyContext& c) {
    return "The Syndicate has announced the suspension of " + c.school(A::Arg3) +
           " for rules violations over the past season.\r\n\r\n" + c.school(A::Arg3) +
           " will not be eligible for television revenue or post-season competition for one year.\r\n";
}

std::string SchoolHallOfFame(const BodyContext& c) {
    return c.player() + ", has been inducted into the " + c.school(A::Arg3) + " Hall of Fame!\r\n";
}

std::string LeagueHallOfFame(const BodyContext& c) {
    return c.player() + " from " + c.school(A::Arg3) +
           ", has been inducted into the Tarnwick College Football Hall of Fame!\r\n";
}

// A round-of-16 opponent is not known yet, so that invitation names no school.
std::string PostSeasonInvitation(const BodyContext& c) {
    // Argument 4 picks the game from kInvitations. Argument 3 is the school to be played.
    const int32_t game = c.arg(A::Arg4);
    return std::string("Congratulations!\r\n\r\n") + "The Syndicate has invited your team to play " +
           (game == 2 ? "" : c.school(A::Arg3)) + Pick(kInvitations, game);
}

std::string LeavesForDraft(const BodyContext& c) {
    // Argument 3 picks the class year, counted from 1.
    return c.player() + ", has left your team as a " + Pick(kClassYears, c.arg(A::Arg3)) +
           " to become eligble for the professional draft.\r\n";
}

std::string LeavesTeam(const BodyContext& c) {
    // Argument 3 picks the reason, counted from 1.
    return c.player() + ", has left your team because " + Pick(kLeavingReasons, c.arg(A::Arg3));
}

std::string Suspended(const BodyContext& c) {
    // Argument 3 picks the offence, counted from 1.
    return c.player() + ", has been suspended for the season for " + Pick(kSuspensionReasons, c.arg(A::Arg3));
}

std::string AcademicallyIneligible(const BodyContext& c) {
    return c.player() +
           ", has been made academically ineligible for the upcoming season for failing a class.\r\n";
}

std::string AcademicNotice(const BodyContext& c) {
    return c.player() +
           ", is at risk for failing a class this year. Failing a class costs students a year of "
           "participation in school sports.\r\n";
}

std::string WantsFreeTime(const BodyContext& c) {
    return c.player() + ", has made a request to be allowed more free time for the upcoming season.\r\n";
}

std::string WantsPlayingTime(const BodyContext& c) {
    // Argument 3 is the complaint level, graded by PlayingTimeDegree.
    return c.player() + ", has made " + PlayingTimeDegree(c.arg(A::Arg3)) +
           "request for more playing time.\r\n";
}

std::string WillingToTransfer(const BodyContext& c) {
    // Argument 3 is the player's current school, the one he would leave.
    return c.player() + " from " + c.school(A::Arg3) +
           ", has indicated a desire to transfer to your school.\r\n\r\n" +
           "To extend that invitation, which carries no Syndicate investigation risk, ask him to "
           "transfer from his team's roster list on the roster menu.\r\n";
}

std::string TransfersOut(const BodyContext& c) {
    return c.player() + ", has left your team to transfer to " + c.school(A::Arg3) + ".\r\n";
}

std::string RecruitDeclines(const BodyContext& c) {
    return c.player() + ", has decided not to accept your offer and will attend " + c.school(A::Arg3) +
           " next season.\r\n";
}

std::string PlayerOfTheYear(const BodyContext& c) {
    return c.name() + " from " + c.school(A::Arg3) + " has been named Tarnwick Player of the Year!\r\n";
}

// Argument 3 is 999 when the coach of the year is the user.
std::string CoachOfTheYear(const BodyContext& c) {
    // In that case argument 4 holds the user's school, and no coach name is printed.
    if (c.arg(A::Arg3) == kNoSchool) {
        return std::string("Congratulations!\r\n\r\n") +
               "You have been named Coach of the Year for your stewardship of " + c.school(A::Arg4) +
               " last season.\r\n";
    }
    return c.name() + " of " + c.school(A::Arg3) +
           " has been named Coach of the Year for his performance this past season.\r\n";
}

std::string NationalChampion(const BodyContext& c) {
    const std::string school = c.school(A::Arg3);
    // The congratulations are added only when the champion is the school the league header records
    // as the user's.
    if (c.arg(A::Arg3) == c.league.header[CLeagueHeader::UserSchool]) {
        return "Congratulations!\r\n\r\n" + school +
               " has been awarded the Tarnwick National Championship.\r\n\r\nGreat Job!\r\n";
    }
    return school + " has been awarded the Tarnwick National Championship.\r\n";
}

std::string LosesRelationship(const BodyContext& c) {
    return c.player() +
           ", blames the breakup of his relationship on a lack of free time during the past season.\r\n";
}

std::string TeamViolation(const BodyContext& c) {
    // The answer is recorded by AnswerTeamViolation. This body only asks the question and names
    // the player without his position.
    return c.name() +
           " was caught committing a serious violation of team rules. "
           "Though the violation does not warrant Syndicate involvement, failure to suspend the player may cause unhappiness among teammates.\r\n\r\n"
           " Do you wish to suspend this player? "
           "A lack of response before play begins this week keeps the player eligible.\r\n";
}

std::string SyndicateLetter(const BodyContext& c) {
    // Widened to 64 bits so that negating the smallest 32-bit value still gives its size: -250
    // reads "lost $250", and 0 reads "broke even".
    const int64_t won = c.arg(A::Arg3);
    std::string outcome = won < 0   ? "lost $" + std::to_string(-won)
                          : won > 0 ? "won $" + std::to_string(won)
                                    : "broke even";
    return "The Syndicate announced it is investigating your school on reports that you were seen in "
           "Las Vegas placing bets at a blackjack table. Reportedly, you " +
           outcome + " during your visit.\r\n\r\n" +
           "These investigations nearly always turn out to be harmless, but the Syndicate wishes to "
           "stress its disapproval of any association between coaches and known gamblers.\r\n";
}

std::string PreSeason(const BodyContext& c) {
    // Argument 3 is the season year, as in the other phase messages.
    return "Welcome to the " + c.n(A::Arg3) + " pre-season phase of Elmsworth.\r\n\r\n" +
           "During this phase, you may manage the time for the players on your roster. This is the only "
           "time of the year you can do this, so make sure you choose carefully. It is also the only "
           "time, other than when you hire a new offensive coordinator, that you can change your team's "
           "primary offensive formation. Once you've simulated the first game of week one, these choices "
           "can not be changed.\r\n\r\n";
}

std::string SeasonConcluded(const BodyContext& c) {
    return "The " + c.n(A::Arg3) +
           " season has concluded. "
           "Take this time to review the season by viewing player statistics and awards. "
           "Select the End Season option from the Progress menu to continue to the next season.\r\n\r\n";
}

std::string CoachHiringPhase(const BodyContext& c) {
    return "Welcome to the Coach Hiring phase of the " + c.n(A::Arg3) + " season.\r\n\r\n" +
           "Use the New Coaching Opportunities option on the College Menu to review and accept new "
           "opportunities to coach other teams. Select the Begin Staff Hiring option from the Progress "
           "menu to continue to the Staff Hiring phase.\r\n\r\n";
}

std::string StaffHiringPhase(const BodyContext& c) {
    return "Welcome to the Staff Hiring phase of the " + c.n(A::Arg3) + " season.\r\n\r\n" +
           "View lists of staff members from the College menu to review qualifications and make offers. "
           "You must have a full staff of coordinators and scouts before you can continue.\r\n\r\n"
           "During this phase, you may change ticket prices. It is also the only time of the year you can "
           "induce players from other schools to transfer into your program.\r\n\r\n"
           "Select the Begin Scheduling option from the Progress menu to advance to the Scheduling phase "
           "of the season.\r\n\r\n";
}

std::string SchedulingPhase(const BodyContext& c) {
    return "Welcome to the Scheduling phase of the " + c.n(A::Arg3) + " season.\r\n\r\n" +
           "There are 10 stages to this phase. To make schedule requests with other schools, select the "
           "Schedule Request option from the Progress menu.\r\n\r\n"
           "After the 10th stage, the game will advance to the Pre-Season phase of the season.\r\n\r\n";
}

// Reads no argument; the text is fixed.
std::string Welcome(const BodyContext&) {
    return "Welcome to Elmsworth.\r\n\r\n"
           "A new career begins in the Pre-Season phase of the 2004 season.\r\n\r\n"
           "During this phase, you may manage the time for the players on your roster by selecting the Manage Player button on the Player Information screen. "
           "This is the only time of the year you can do this, so make sure you choose carefully. "
           "It is also the only time, other than when you hire a new offensive coordinator, that you can change your team's primary offensive formation.\r\n\r\n"
           "Begin play by selecting the Simulate Games option from the Season menu. "
           "Once you've simulated the first game of week one, you can no longer manage a player's time, other than by giving players extra blocks of time from the coaching staff.\r\n\r\n"
           "Each week during the season, prior to the first simulated game, you can recruit high school players. "
           "Access the recruit lists through the Recruits button on the Simulation screen.\r\n\r\n.";
}

std::string WantsScholarship(const BodyContext& c) {
    return c.player() +
           ", expressed the opinion that he should receive a full scholarship given his current level of playing time.\r\n";
}

std::string Recovered(const BodyContext& c) {
    return "Your trainer reports that " + c.player() +
           ", is considered completely recovered from his most recent injury.\r\n";
}

std::string RecruitAccepts(const BodyContext& c) {
    // Argument 3 is a high-school id counted from 1, used for the name, town and state alike. Only
    // the name passes through HighSchoolTitle.
    const int32_t hs = c.arg(A::Arg3);
    return c.player() + " from " + HighSchoolTitle(c.f.HighSchoolName(hs)) + " in " + c.f.HighSchoolTown(hs) +
           ", " + c.f.HighSchoolState(hs) +
           ", has accepted your invitation to play for your school next season.\r\n";
}

using BodyFn = std::string (*)(const BodyContext&);

// Bodies by type, 1 to 38.
constexpr std::array<BodyFn, kMailTypes + 1> kBodies = {
    nullptr,           JobOffer,
    UserFired,         CoachHired,
    CoachFired,        StaffLeaves,
    NewStadium,        StadiumRenovation,
    Investigation,     UserSuspension,
    SchoolSuspension,  SchoolHallOfFame,
    LeagueHallOfFame,  PostSeasonInvitation,
    LeavesForDraft,    LeavesTeam,
    Suspended,         AcademicallyIneligible,
    AcademicNotice,    WantsFreeTime,
    WantsPlayingTime,  WillingToTransfer,
    RecruitAccepts,    RecruitDeclines,
    TransfersOut,      PlayerOfTheYear,
    CoachOfTheYear,    NationalChampion,
    LosesRelationship, TeamViolation,
    SyndicateLetter,   PreSeason,
    SeasonConcluded,   CoachHiringPhase,
    StaffHiringPhase,  SchedulingPhase,
    Welcome,           WantsScholarship,
    Recovered,
};

}  // namespace

// The job, staff, Syndicate and suspension messages get 97. Player messages from leaves-for-draft
// through player of the year, lost relationships, team violations and every type from
// wants-scholarship up get 96. All others get 95.
int MailIcon(int type) {
    switch (type) {
        case kMailJobOffer:
        case kMailUserFired:
        case kMailStaffLeaves:
        case kMailInvestigation:
        case kMailUserSuspension:
        case kMailSchoolSuspension:
        case kMailSyndicateLetter:
            return 97;
        default:
            break;
    }
    if ((type >= kMailLeavesForDraft && type <= kMailPlayerOfTheYear) || type == kMailLosesRelationship ||
        type == kMailTeamViolation || type >= kMailWantsScholarship) {
        return 96;
    }
    return 95;
}

bool MailAwaitsAnswer(const MailEntry& entry) {
    // The answer is stored in argument 3, so a violation with 0 there has not been answered yet.
    // No other type ever waits for an answer.
    return entry[MailEntry::Type] == kMailTeamViolation && entry[MailEntry::Arg3] == 0;
}

MailEntry MailEntryAt(const CLeagueHeader& header, int slot) {
    // Outside the ring a default-constructed entry is returned, so callers never index outside the
    // ring.
    if (slot < 0 || slot >= CLeagueHeader::kMailSlots) return MailEntry{};
    return header.mail(slot);
}

std::string MailTextFormatter::FormatSubject(int slot) const {
    return Subject(MailEntryAt(league_.header, slot));
}
std::string MailTextFormatter::FormatBody(int slot) const { return Body(MailEntryAt(league_.header, slot)); }

std::string MailTextFormatter::Subject(const MailEntry& entry) const { return SubjectText(*this, entry); }

std::string MailTextFormatter::Body(const MailEntry& entry) const {
    // kBodies is indexed directly by type, in type-number order, with a null at index 0. The range
    // check keeps the index inside the table and off that null.
    const int type = entry[MailEntry::Type];
    if (type < 1 || type > kMailTypes) return "";
    const BodyContext context{*this, league_, entry};
    return kBodies[static_cast<std::size_t>(type)](context);
}

std::string MailTextFormatter::LastName(int id) const { return NameOr(names_.last_name, id); }
std::string MailTextFormatter::FirstName(int id) const { return NameOr(names_.first_name, id); }

// Argument 2 holds the first-name id and argument 1 the last-name id, the same pair that
// NamedOffender compares.
std::string MailTextFormatter::FullName(const MailEntry& entry) const {
    return FirstName(entry[MailEntry::Arg2]) + " " + LastName(entry[MailEntry::Arg1]);
}

std::string MailTextFormatter::PlayerPhrase(const MailEntry& entry) const {
    // A position outside the table falls back to kUnknownPosition after ", a".
    std::string position = Pick(kPositionTexts, entry[MailEntry::Arg4]);
    return FullName(entry) + ", a" + (position.empty() ? kUnknownPosition : position);
}

std::string MailTextFormatter::SchoolName(int index) const {
    // The range is checked here as well as in the lookup, so an index past num_schools reads as
    // kUnknownName even if a lookup would accept it.
    if (index < 0 || index >= league_.num_schools()) return kUnknownName;
    return NameOr(names_.school_name, index);
}

std::string MailTextFormatter::HighSchoolName(int id) const { return NameOr(names_.high_school_name, id); }
std::string MailTextFormatter::HighSchoolTown(int id) const { return NameOr(names_.high_school_town, id); }

// High schools are counted from 1 in a message; their state is 0-based and the state-name
// library counts from 1.
std::string MailTextFormatter::HighSchoolState(int high_school) const {
    const auto& table = league_.high_schools;
    if (high_school < 1 || high_school > static_cast<int>(table.size())) return kUnknownName;
    // For example, high school 3 reads record 2, and a State of 0 asks the library for id 1.
    const auto& record = table[static_cast<std::size_t>(high_school - 1)];
    return NameOr(names_.state_name, record[HighSchoolRecord::State] + 1);
}

}  // namespace elm

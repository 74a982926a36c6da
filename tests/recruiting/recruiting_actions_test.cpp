// The six recruiting actions on the board: what each spends and changes, the recruit's
// answers, and the refusals that change nothing.

#include <gtest/gtest.h>

#include <functional>

#include "recruiting/board_world.h"

namespace elm {
namespace {

using R = RecruitRecord;
using test::BoardWorld;
using Action = RecruitReply (RecruitingBoard::*)(int);

// True when part occurs anywhere in text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(RecruitingActions, AFirstCallWithoutHisMajorSpendsTheCallAndLeavesTheStanding) {
    BoardWorld w;
    w.Add(2)[R::FieldOfStudy] = 30;
    // Department slot 30 + 16 set to -1 means school 0 lacks his field 30.
    w.league.schools[0].department_value(30 + 16) = -1;
    RecruitingBoard board = w.Board();
    const RecruitReply reply = board.OnPhoneRecruit(0);
    EXPECT_EQ(reply.caption, "Phone Call Response");
    EXPECT_TRUE(reply.acted);
    EXPECT_TRUE(Contains(reply.text,
                         "Last1 mentioned he isn't considering your school because it doesn't offer a "
                         "major in his chosen field of study."))
        << reply.text;
    // The call is spent and counted on the recruit, the row and the remaining allowance, but his
    // standing stays 0.
    EXPECT_EQ(w.league.recruits[0].standing(0), 0);
    EXPECT_EQ(w.league.schools[0][SchoolRecord::PhoneCallsLeft], 9);
    EXPECT_EQ(w.league.recruits[0][R::UserPhoneCalls], 1);
    EXPECT_EQ(board.row(0).calls, 1);
    EXPECT_EQ(board.Remaining().phone_calls, 9);
}

TEST(RecruitingActions, AFirstCallOpensAtTheSchoolsOpeningValue) {
    BoardWorld w;
    w.Add(2);
    RecruitingBoard board = w.Board();
    // The pushed 0 makes the call's own draw add nothing, so the standing shows only the opening
    // value and the reason code's share.
    w.rng.Push(0);  // the call's draw adds nothing
    const RecruitReply reply = board.OnPhoneRecruit(0);
    const int opening = board.engine().m_Interest[0];
    const int code = board.engine().m_Reason[0];
    ASSERT_GE(code, 0);
    // The engine's opening interest and reason code are read back instead of fixed. For a code of
    // 17 the standing would be the opening value plus 7 / 3 = 2.
    EXPECT_EQ(w.league.recruits[0].standing(0), opening + (code % 10) / 3);
    EXPECT_EQ(board.row(0).status, StatusContacted);
    EXPECT_EQ(reply.text.rfind("Last1 seemed ", 0), 0u) << reply.text;
}

TEST(RecruitingActions, InterestStopsAt199) {
    BoardWorld w;
    w.league.schools[0][SchoolRecord::Prestige] = 95;
    R& r = w.Add(1);  // down the road from the user's school, which is his dream
    r[R::DistanceWish] = 95;
    r.standing(0) = 198;
    RecruitingBoard board = w.Board();
    // 198 plus the drawn 2 would be 200, one past the cap.
    w.rng.Push(32767);  // RandInt(0, 2) = 2
    const RecruitReply reply = board.OnPhoneRecruit(0);
    ASSERT_EQ(board.engine().m_Interest[0], 299);
    EXPECT_EQ(w.league.recruits[0].standing(0), 199);
    // A recruit who already has a standing hears the repeat-contact answer.
    EXPECT_EQ(reply.text, "Last1 thanked you for contacting him again.");
}

TEST(RecruitingActions, AboveTheCeilingCallsAndVisitsAddNothingAndSaySo) {
    BoardWorld w;
    w.Add(2).standing(0) = 190;  // beyond any opening value (at most 150) + 25
    RecruitingBoard board = w.Board();
    RecruitReply reply = board.OnPhoneRecruit(0);
    EXPECT_TRUE(
        Contains(reply.text, " Future phone calls or visits won't improve your chances of landing him."));
    EXPECT_TRUE(Contains(reply.text, "what you school can offer"));
    // The standing stays 190. PhoneCallsLeft reads 9, the count left after any single call.
    EXPECT_EQ(w.league.recruits[0].standing(0), 190);
    EXPECT_EQ(w.league.schools[0][SchoolRecord::PhoneCallsLeft], 9);
    EXPECT_EQ(w.rng.calls(), 0);  // no draw when nothing can be gained

    reply = board.OnVisitHome(0);
    // The visit answer names visits before calls, the reverse of the phone answer.
    EXPECT_TRUE(Contains(reply.text, " Future visits or calls won't improve your chances of landing him."));
    EXPECT_EQ(w.league.recruits[0].standing(0), 190);
}

TEST(RecruitingActions, AHomeVisitSpendsTheBudgetAndMarksTheState) {
    BoardWorld w;
    w.Add(20);  // far away: an airfare until the school has travelled to his state
    w.Add(20);
    w.league.recruits[0].standing(0) = 60;
    RecruitingBoard board = w.Board();
    // The cost is read from the board row before the visit, since the budget must fall by exactly
    // that amount.
    const int cost = board.row(0).visit_cost;
    const int budget = w.league.schools[0][SchoolRecord::VisitPointsLeft];
    const RecruitReply reply = board.OnVisitHome(0);
    EXPECT_EQ(reply.caption, "Visit Response");
    EXPECT_EQ(w.league.schools[0][SchoolRecord::VisitPointsLeft], budget - cost);
    EXPECT_EQ(w.league.schools[0].state_presence(20), 1);
    EXPECT_EQ(w.league.recruits[0][R::UserHomeVisits], 1);
    EXPECT_EQ(board.row(0).visits, 1);
    // Once the state is marked visited, the second recruit from state 20 costs less.
    EXPECT_LT(board.row(1).visit_cost, cost);  // the costs are measured again
    const std::string marks[4] = {"--", "-", "+", "++"};
    const int impression = board.CompareToScoutReport(0);
    // The scout column shows the scout rating followed by a mark chosen by CompareToScoutReport's
    // 0 to 3 result.
    EXPECT_EQ(board.text(0).scout, std::to_string(board.row(0).scout_rating) + marks[impression]);
    EXPECT_TRUE(Contains(reply.text, " Your impression is that he's"));
}

TEST(RecruitingActions, ARepeatVisitNamesTheLeadingMorePrestigiousSchool) {
    BoardWorld w;
    R& r = w.Add(2);
    r.standing(0) = 20;
    r.standing(2) = 1090;  // offered, interest 90
    r.standing(3) = 60;
    // School 3 is the more prestigious, yet school 2 is named, because its interest of 90 leads
    // school 3's 60.
    w.league.schools[2][SchoolRecord::Prestige] = 80;
    w.league.schools[3][SchoolRecord::Prestige] = 90;
    RecruitingBoard board = w.Board();
    const RecruitReply reply = board.OnVisitHome(0);
    EXPECT_EQ(
        reply.text.rfind("Last1 thanked you for contacting him again. He said he was strongly considering "
                         "interest from School 2 and probably wouldn't consider your school.",
                         0),
        0u)
        << reply.text;
}

TEST(RecruitingActions, ARequestOnAnOfferedRecruitAddsTheInvitation) {
    BoardWorld w;
    w.Add(2).standing(0) = 1050;
    RecruitingBoard board = w.Board();
    const RecruitReply reply = board.OnRequestVisit(0);
    EXPECT_EQ(reply.caption, "Visit Request Made");
    // The request adds 200 to the standing, 1050 becoming 1250, and uses one invitation, leaving
    // 7.
    EXPECT_EQ(w.league.recruits[0].standing(0), 1250);
    EXPECT_EQ(w.league.schools[0][SchoolRecord::VisitInvitationsLeft], 7);
    EXPECT_EQ(board.row(0).status, StatusConsidering);
    // Week 1, preference 60 for the user's school.
    EXPECT_EQ(
        reply.text,
        "Last1 said he would consider your invitation, but didn't think it was likely he would accept.");
}

TEST(RecruitingActions, RequestForecastFromWeekFour) {
    struct Case {
        int other_preference;
        const char* forecast;
    };
    const Case cases[] = {
        {44, " said he would probably accept your invitation."},
        {45, " said he would consider your invitation."},
        {74, " said he would consider your invitation."},
        {75,
         " said he would consider your invitation, but there was at least one interested school he'd probably choose ahead of yours."},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        w.league.header[CLeagueHeader::Week] = 4;
        R& r = w.Add(2);
        // Standing 40 is a prior contact. School 1's 240 marks it as having asked him to visit,
        // with the preference given by the row.
        r.standing(0) = 40;
        r.standing(1) = 240;
        r.preference(1) = c.other_preference;
        r.preference(2) = 100;  // not asked to visit: does not count
        RecruitingBoard board = w.Board();
        // The forecast borders lie between 44 and 45 and between 74 and 75 of the other school's
        // preference.
        EXPECT_EQ(board.OnRequestVisit(0).text, std::string("Last1") + c.forecast) << c.other_preference;
    }
}

TEST(RecruitingActions, ScholarshipOfferAndPositionWorries) {
    struct Case {
        const char* name;
        int position;
        std::function<void(League&)> rivals;
        const char* answer;
    };
    auto offered = [](League& lg) {
        // The rival is added straight to the league, before any board exists. It shares recruit
        // 0's position and sits in state 3.
        R& o = test::AddRecruit(lg, 3, lg.recruits[0][R::Position]);
        // The rivals are ranked 45 and 55 at the position, against recruit 0's 50.
        o[R::PositionRank] = 45;
        o.standing(0) = 1030;
    };
    auto signed_up = [](League& lg) {
        R& o = test::AddRecruit(lg, 3, lg.recruits[0][R::Position]);
        o[R::PositionRank] = 55;
        o.standing(0) = RecruitStanding::kCommitted;
        o[R::Commitment] = 1;
    };
    auto freshmen = [](League& lg) {
        for (int k = 0; k < 2; ++k) {
            PlayerRecord p;
            p[PlayerRecord::School] = 0;
            p[PlayerRecord::Position] = WR;
            p[PlayerRecord::Class] = 1;
            // The expected potential works out to 3900 / 30 + 101 = 231.
            p[PlayerRecord::PotentialOverall] = (4000 - 100) / 30 + 101;
            lg.players.push_back(p);
        }
    };
    const Case cases[] = {
        {"alone", QB, [](League&) {}, "Last1 thanks you for your offer."},
        {"an offered quarterback", QB, offered,
         "Last1 thanks you for the scholarship offer, but expresses a lot of concern that you've already offered a scholarship to a player at his position."},
        {"one offered receiver is allowed", WR, offered, "Last1 thanks you for your offer."},
        {"a signed back", RB, signed_up,
         "Last1 thanks you for the scholarship offer, but expresses a lot of concern that you've already signed a player at his position."},
        {"two freshmen receivers", WR, freshmen,
         "Last1 thanks you for the scholarship offer, but expresses a little concern that you have a freshman player at his position on your team."},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        // Add's third argument is the national rank: this recruit is ranked 100 nationally.
        R& r = w.Add(2, c.position, 100);
        r[R::PositionRank] = 50;
        r.standing(0) = 260;
        c.rivals(w.league);
        RecruitingBoard board = w.Board();
        const RecruitReply reply = board.OnOfferScholarship(0);
        EXPECT_EQ(reply.caption, "Scholarship Offer Made");
        EXPECT_EQ(reply.text, c.answer) << c.name;
        // In every case the offer adds 1000 to the standing, 260 becoming 1260, whatever worry the
        // answer voices.
        EXPECT_EQ(w.league.recruits[0].standing(0), 1260) << c.name;
    }
}

TEST(RecruitingActions, RevokingTheLastStandingStartsHimOverWithTheOthers) {
    BoardWorld w;
    R& r = w.Add(2);
    r.standing(0) = 1040;
    for (int s = 1; s < 4; ++s) r.standing(s) = -1;
    RecruitingBoard board = w.Board();
    const RecruitReply reply = board.OnRevokeOffer(0);
    EXPECT_EQ(reply.caption, "Removal Processed");
    EXPECT_EQ(reply.text, "Last1 received your message, and will no longer consider your school.");
    EXPECT_EQ(w.league.recruits[0].standing(0), -1);
    // With no other school left, the others' -1 standings reset to 0 and the user's becomes -1.
    for (int s = 1; s < 4; ++s) EXPECT_EQ(w.league.recruits[0].standing(s), 0) << s;
    EXPECT_EQ(board.row(0).status, StatusUnavailable);

    // While another school still wants him, the others stay as they are.
    BoardWorld v;
    R& q = v.Add(2);
    // School 2's 30 keeps another school interested, so school 1's -1 stays.
    q.standing(0) = 240, q.standing(1) = -1, q.standing(2) = 30, q.standing(3) = -1;
    RecruitingBoard other = v.Board();
    other.OnRevokeOffer(0);
    EXPECT_EQ(v.league.recruits[0].standing(1), -1);
    EXPECT_EQ(v.league.recruits[0].standing(2), 30);
}

TEST(RecruitingActions, BribeOutcomesAndTheViolationCount) {
    struct Case {
        std::vector<int> draws;
        const char* caption;
        int points;  // added to the count
        int standing;
    };
    // Character 0: d = RandInt(-7, 13).
    const Case cases[] = {
        {{0, 16384}, "Bribe Backfired", 5, -1},  // d = -7, then RandInt(0, 2) = 1
        {{0, 0}, "Bribe Failed", 3, 450},        // d = -7 without the backfire
        {{10923}, "Bribe Failed", 3, 450},       // d = 0
        {{32767}, "Bribe Accepted", 2, 471},     // d = 13: 13 + 8
    };
    for (const Case& c : cases) {
        BoardWorld w;
        R& r = w.Add(2);
        r.standing(0) = 450;
        r[R::CoordinatorSway] = 0;
        w.league.schools[0][SchoolRecord::ImproperInducements] = 4;
        RecruitingBoard board = w.Board();
        for (const int d : c.draws) w.rng.Push(d);
        const RecruitReply reply = board.OnOfferBribe(0);
        EXPECT_EQ(reply.caption, c.caption);
        EXPECT_EQ(w.league.schools[0][SchoolRecord::ImproperInducements], 4 + c.points) << c.caption;
        EXPECT_EQ(w.league.recruits[0].standing(0), c.standing) << c.caption;
        EXPECT_EQ(w.rng.calls(), static_cast<int>(c.draws.size()));
        // No answer is queued, so the scripted prompt lets the bribe go ahead after asking exactly
        // once.
        ASSERT_EQ(w.prompt.asked().size(), 1u);
        EXPECT_EQ(w.prompt.asked()[0].caption, "Confirm Bribe");
        EXPECT_EQ(w.prompt.asked()[0].text.rfind("Are you sure you want to bribe this player?", 0), 0u);
    }
}

TEST(RecruitingActions, ABribeNeedsAYesAndWarnsHarderAfterNinePoints) {
    BoardWorld w;
    // The 400 puts him among visiting recruits; his interest is 195.
    w.Add(2).standing(0) = 195 + 400;
    w.league.schools[0][SchoolRecord::ImproperInducements] = 9;
    RecruitingBoard board = w.Board();
    w.prompt.Queue(PromptAnswer::No);
    const RecruitReply declined = board.OnOfferBribe(0);
    EXPECT_TRUE(declined.text.empty());
    EXPECT_FALSE(declined.acted);
    EXPECT_EQ(w.league.schools[0][SchoolRecord::ImproperInducements], 9);
    EXPECT_EQ(w.league.recruits[0].standing(0), 595);
    // A count of 9 already on the books brings the sterner wording, and a No leaves the count and
    // the standing unchanged.
    EXPECT_EQ(w.prompt.asked()[0].text.rfind("Are you absolutely positive", 0), 0u);

    w.rng.Push(32767);
    board.OnOfferBribe(0);
    // The 13 + 8 = 21 gain would lift 195 to 216.
    EXPECT_EQ(w.league.recruits[0].standing(0), 599);  // the interest part stops at 199
}

// Every refusal answers with its message and changes nothing at all.
TEST(RecruitingActions, RefusalsSpendNothing) {
    struct Case {
        // A recruit of -1 means no recruit is chosen, and the setup drains the matching allowance
        // before the board opens.
        Action action;
        int recruit;
        int standing;
        std::function<void(League&)> setup;
        const char* caption;
        const char* text;
    };
    auto none = [](League&) {};
    auto no_calls = [](League& lg) { lg.schools[0][SchoolRecord::PhoneCallsLeft] = 0; };
    auto no_budget = [](League& lg) { lg.schools[0][SchoolRecord::VisitPointsLeft] = 0; };
    auto no_requests = [](League& lg) { lg.schools[0][SchoolRecord::VisitInvitationsLeft] = 0; };
    // kCommitted is the standing value that marks a recruit who has committed.
    const int committed = RecruitStanding::kCommitted;
    const Case cases[] = {
        {&RecruitingBoard::OnPhoneRecruit, -1, 0, none, "Wrong Number",
         "Sorry. Uncertain which player to call."},
        {&RecruitingBoard::OnPhoneRecruit, 0, 0, no_calls, "No Dial Tone", "Sorry. Out of phone calls."},
        {&RecruitingBoard::OnPhoneRecruit, 0, -1, none, "Call Blocked", nullptr},
        {&RecruitingBoard::OnPhoneRecruit, 0, committed, none, "Call Unnecessary", nullptr},
        {&RecruitingBoard::OnVisitHome, -1, 0, none, "Wrong Address", nullptr},
        {&RecruitingBoard::OnVisitHome, 0, 0, no_budget, "No Budget", nullptr},
        {&RecruitingBoard::OnVisitHome, 0, -1, none, "Visit Blocked", nullptr},
        {&RecruitingBoard::OnVisitHome, 0, committed, none, "Visit Unnecessary", nullptr},
        {&RecruitingBoard::OnRequestVisit, -1, 0, none, "Player not Identified", nullptr},
        {&RecruitingBoard::OnRequestVisit, 0, 0, none, "Request Failed",
         "Sorry. You have not yet contacted player in any manner."},
        {&RecruitingBoard::OnRequestVisit, 0, -1, none, "Request Failed",
         "Sorry. Player simply isn't interested in your school."},
        {&RecruitingBoard::OnRequestVisit, 0, committed, none, "Request Unnecessary", nullptr},
        {&RecruitingBoard::OnRequestVisit, 0, 1250, none, "Request Unnecessary",
         "Player would be glad to talk to you, but he's already considering your request."},
        {&RecruitingBoard::OnRequestVisit, 0, 450, none, "Request Unnecessary",
         "Player would be glad to talk to you, but he's already decided to visit your school."},
        {&RecruitingBoard::OnRequestVisit, 0, 50, no_requests, "Request Failed", nullptr},
        {&RecruitingBoard::OnOfferScholarship, -1, 0, none, "Player not Identified", nullptr},
        {&RecruitingBoard::OnOfferScholarship, 0, 0, none, "Request Failed", nullptr},
        {&RecruitingBoard::OnOfferScholarship, 0, -1, none, "Request Failed", nullptr},
        {&RecruitingBoard::OnOfferScholarship, 0, committed, none, "Offer Unnecessary", nullptr},
        {&RecruitingBoard::OnOfferScholarship, 0, 1050, none, "Offer Unnecessary",
         "Player would be glad to talk to you, but he's already received your scholarship offer."},
        {&RecruitingBoard::OnRevokeOffer, -1, 0, none, "Player not Identified", nullptr},
        {&RecruitingBoard::OnRevokeOffer, 0, 199, none, "Removal Failed",
         "Sorry. Player has not yet received scholarship offer or offer to visit your school."},
        {&RecruitingBoard::OnRevokeOffer, 0, committed, none, "Removal Failed",
         "Player is already committed to your school. It's too late to remove the offer"},
        {&RecruitingBoard::OnOfferBribe, -1, 0, none, "Confusion in Identification", nullptr},
        {&RecruitingBoard::OnOfferBribe, 0, -1, none, "Bribe Rejected",
         "Sorry. Player has already indicated no interest in your school."},
        {&RecruitingBoard::OnOfferBribe, 0, committed, none, "Bribe Unnecessary", nullptr},
        {&RecruitingBoard::OnOfferBribe, 0, 1250, none, "Bribe Rejected",
         "Sorry. You may only bribe a player who's visiting your school."},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        w.Add(2).standing(0) = c.standing;
        c.setup(w.league);
        RecruitingBoard board = w.Board();
        // Snapshots taken before the action let the test compare every school and recruit field
        // afterward.
        const std::vector<SchoolRecord> schools = w.league.schools;
        const std::vector<RecruitRecord> recruits = w.league.recruits;
        const RecruitReply reply = (board.*c.action)(c.recruit);
        EXPECT_EQ(reply.caption, c.caption) << c.standing;
        // A null text means only the caption is checked for that refusal.
        if (c.text) {
            EXPECT_EQ(reply.text, c.text);
        }
        EXPECT_FALSE(reply.acted) << c.caption;
        EXPECT_TRUE(w.league.schools == schools) << c.caption;
        EXPECT_TRUE(w.league.recruits == recruits) << c.caption;
        EXPECT_TRUE(w.prompt.asked().empty()) << c.caption;
        // A refusal must neither ask the user nor draw a random number.
        EXPECT_EQ(w.rng.calls(), 0) << c.caption;
    }
}

TEST(RecruitingActions, FirstContactCommentOnTeammatesAndTheCoordinator) {
    BoardWorld w;
    R& r = w.Add(3);
    r[R::PlayingTimeInput] = 40;  // 40 x 3 mod 29 = 4: very happy
    r[R::CoordinatorSway] = 50;
    // Two of school 0's players come from his high school 3, which drives the teammates remark.
    for (int k = 0; k < 2; ++k) {
        PlayerRecord p;
        p[PlayerRecord::School] = 0;
        p[PlayerRecord::HighSchool] = 3;
        w.league.players.push_back(p);
    }
    OffensiveCoordRecord coordinator;
    coordinator[OffensiveCoordRecord::RecruitingSkill] = 100;  // e = 100 x 33 / 100 = 33
    w.league.offensive_coords.push_back(coordinator);
    w.league.staff_slots[0][TeamStaffSlots::OffensiveCoord] = 0;
    RecruitingBoard board = w.Board();
    // The engine's interest for recruit 0 is computed before composing, as the dream-school test
    // also does before reading m_Interest.
    board.engine().RecruitSchoolInterest(0);
    // Each pair of code arguments picks different topics: 5 and 25 give teammates and the
    // coordinator, 7 and 17 his major.
    EXPECT_EQ(board.ComposeRecruitComment(5, 25, 0),
              " He said he is very happy to see high school teammates on your roster. He said he liked your "
              "offensive coordinator fairly well.");
    EXPECT_EQ(board.ComposeRecruitComment(7, 17, 0).rfind("Last1 said he was very happy about your school's "
                                                          "reputation in his chosen major, since academics "
                                                          "are very important to him.",
                                                          0),
              0u);
}

TEST(RecruitingActions, FirstContactCommentOnHisDreamSchool) {
    BoardWorld w;
    w.league.schools[0][SchoolRecord::Prestige] = 95;
    R& r = w.Add(1);
    r[R::DistanceWish] = 95;
    // Preference 100 for school 0, its prestige of 95 and its nearness together reach interest
    // 299. That yields three sentences: proximity, likely attendance and the childhood dream.
    r.preference(0) = 100;
    RecruitingBoard board = w.Board();
    board.engine().RecruitSchoolInterest(0);
    ASSERT_EQ(board.engine().m_Interest[0], 299);
    EXPECT_EQ(
        board.ComposeRecruitComment(9, 39, 0),
        "Last1 said he was extremely excited about the proximity of your school to his home, since he doesn't want to be too far from family and friends. "
        "He said he'd be very likely to attend your school if asked. "
        "Playing for School 0 has been a dream of his since childhood.");
}

}  // namespace
}  // namespace elm

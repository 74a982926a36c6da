// The six recruiting actions of the board and the recruit's answers. Each refusal comes before
// anything is spent, so a refused action leaves every value as it was.

#include <algorithm>

#include "engine/recruit_reasons.h"
#include "recruiting/recruiting_board.h"

namespace elm {

namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;

// How far a recruit's interest can be talked up beyond the school's opening value, by
// difficulty 0 (easiest) to 4.
constexpr int kDifficultyCeilings[5] = {30, 27, 25, 23, 20};

// A reaction band: the text for a reaction value above `above`. The last three bands carry
// three texts: more prestigious schools are interested; before week 4; from week 4.
struct ReactionBand {
    // Bands are tested from the first down, and a band takes the reaction value only when the
    // value is strictly greater than `above`. A value equal to a threshold therefore falls to the
    // next band.
    int above;
    const char* texts[3];
};

// Bands with an index below this count set mood 1 and use their single text. From index 5 on the
// mood is 0 and one of the three texts is chosen.
constexpr int kHappyBands = 5;  // the first five bands please him (mood 1)

// Thresholds fall from band to band, so the first band passed is the highest one the value
// exceeds. With w = 180 the bands 500 and 300 are skipped, and the 150 band gives " seemed
// extremely happy to receive your phone call. " with mood 1. The last threshold is the smallest
// int, so every value except that one lands in some band.
constexpr ReactionBand kPhoneReactions[] = {
    {500, {" seemed overjoyed to receive attention from you. "}},
    {300, {" seemed positively delighted to receive attention from you. "}},
    {150, {" seemed extremely happy to receive your phone call. "}},
    {0, {" seemed happy to receive your phone call. "}},
    {-150, {" seemed mildly pleased to receive your phone call. "}},
    {-350,
     {" seemed a little surprised to receive your phone call, as more prestigious schools have expressed interest. ",
      " seemed a little surprised to receive your phone call, and scouts have mentioned he should receive "
      "attention from more prestigious schools. ",
      " thanked you for your call. "}},
    {-700,
     {" definitely seemed surprised to receive your phone call, as more prestigious schools have expressed interest. ",
      " definitely seemed surprised to receive your phone call, and scouts have mentioned he should receive "
      "attention from more prestigious schools. ",
      " thanked you for your call. "}},
    {-2147483647 - 1,
     {" seemed amazed to receive your phone call, as more prestigious schools have expressed interest. ",
      " seemed amazed to receive your phone call, and mentioned he should receive attention from more prestigious schools. ",
      " thanked you for your call. "}},
};

// Same layout as the phone bands, with lower thresholds. w = 100 skips 400 and 200 and gets "
// seemed very happy to have you visit. ". w = -25 is not above -25, so it drops to the mildly
// pleased band.
constexpr ReactionBand kVisitReactions[] = {
    {400, {" seemed overjoyed to welcome your visit. "}},
    {200, {" seemed positively delighted to receive attention from you. "}},
    {75, {" seemed very happy to have you visit. "}},
    {-25, {" seemed happy to receive your visit. "}},
    {-170, {" seemed mildly pleased your visit. "}},
    {-400,
     {" seemed a little surprised to receive your visit, as more prestigious schools have expressed interest. ",
      " seemed a little surprised to receive your visit, and scouts have mentioned he should receive "
      "attention from more prestigious schools. ",
      " thanked you for your visit. "}},
    {-700,
     {" definitely seemed surprised to receive your visit, as more prestigious schools have expressed interest. ",
      " definitely seemed surprised to see you visit, and scouts have mentioned he should receive attention "
      "from more prestigious schools. ",
      " thanked you for your visit. "}},
    {-2147483647 - 1,
     {" seemed amazed to receive your visit, and mentioned he had received attention from more prestigious schools. ",
      " seemed amazed to receive your visit, and mentioned he should receive attention from more prestigious schools. ",
      " thanked you for your visit. "}},
};

// GainInterest appends this instead of drawing a gain once his interest passes the difficulty
// ceiling plus the school's opening value.
constexpr const char* kPhoneHint =
    " His high school coach mentioned that he now has a very good understanding of what you school can "
    "offer. Future phone calls or visits won't improve your chances of landing him.";
// The visit counterpart of the phone hint, appended by GainInterest from OnVisitHome.
constexpr const char* kVisitHint =
    " His high school coach mentioned that he now has a very good understanding of what you school can "
    "offer. Future visits or calls won't improve your chances of landing him.";

// Indexed by the result of CompareToScoutReport. kImpressionMarks uses the same index, so entry k
// of each array must describe the same judgement.
constexpr const char* kImpressions[4] = {
    " Your impression is that he's significantly worse than your scout reported.",
    " Your impression is that he's a little worse than your scout reported.",
    " Your impression is that he's better than your scout reported.",
    " Your impression is that he's quite a bit better than your scout reported.",
};
// Appended to the numeric scout rating on the board after a visit. A rating of 72 with impression
// 3 reads "72++".
constexpr const char* kImpressionMarks[4] = {"--", "-", "+", "++"};

// Indexed by the sentiment grade 0..9, from worst to best. PriorityComment sets mood 1 from index
// 4 upward.
constexpr const char* kSentiments[10] = {
    " expressed displeasure about ",        " said he wasn't happy about ",
    " said he was slightly unhappy about ", " said he was concerned about ",
    " said he was thinking about ",         " said he was mildly pleased about ",
    " said he was pleased about ",          " said he was very happy about ",
    " said he was exhilarated about ",      " said he was extremely excited about ",
};

// Used for a negative standing when calling, visiting or bribing.
constexpr const char* kNotInterested = "Sorry. Player has already indicated no interest in your school.";
// Used for a standing of 0 when requesting a visit or offering a scholarship.
constexpr const char* kNotContacted = "Sorry. You have not yet contacted player in any manner.";
// Used for a negative standing when requesting a visit or offering a scholarship.
constexpr const char* kSimplyNotInterested = "Sorry. Player simply isn't interested in your school.";
// Shared by calls, visit requests and scholarship offers when his standing equals kCommitted.
constexpr const char* kAlreadyCommitted =
    "Player would be glad to talk to you, but he's already committed to your school.";

// Returns the text of the first band that w exceeds, and writes `mood` only when a band is found.
// For the low bands the text depends on `more_prestigious`: when it is above 0, text 0 is used.
// Otherwise the week decides: text 1 before week 4, text 2 from week 4. Example: w = -400 on the
// phone table, with no rival and week 5, lands in the -700 band and returns " thanked you for your
// call. " with mood 0.
const char* Reaction(const ReactionBand* bands, int count, int w, int more_prestigious, int week, int& mood) {
    for (int b = 0; b < count; ++b) {
        if (w <= bands[b].above) continue;
        mood = b < kHappyBands ? 1 : 0;
        if (b < kHappyBands) return bands[b].texts[0];
        return bands[b].texts[more_prestigious > 0 ? 0 : (week < 4 ? 1 : 2)];
    }
    // Reached only when w equals the smallest int. The empty text is returned and `mood` keeps its
    // previous value.
    return "";
}

}  // namespace

// The value falls with the prestige rank, weighted by 13 minus a third of the week (integer
// division). Example: order 400, week 6 and prestige rank 20 give 400 - 11 * 20 = 180. In week 12
// the weight is 9 and the same inputs give 220.
int ReactionValueOf(int order, int week, int prestige_rank, int preference) {
    const int w = order - (13 - week / 3) * prestige_rank;
    // A recruit who would come if asked is never put out by the attention.
    return w < 0 && preference > 89 ? 0 : w;
}

// Before week 6 each prestige rank costs 20. From week 6 the factor is week - 26, which is
// negative until week 26 and positive after it. Example: order 500 and rank 10 give 300 in week 3,
// 340 in week 10 and 540 in week 30.
int ScholarshipValueOf(int order, int week, int prestige_rank) {
    return order + prestige_rank * (week < 6 ? -20 : week - 26);
}

// Both wrappers pass all eight bands of their table. `mood` is written through to the caller,
// which passes the board's mood_.
std::string PhoneReaction(int w, int more_prestigious, int week, int& mood) {
    return Reaction(kPhoneReactions, 8, w, more_prestigious, week, mood);
}

std::string VisitReaction(int w, int more_prestigious, int week, int& mood) {
    return Reaction(kVisitReactions, 8, w, more_prestigious, week, mood);
}

// Indexes rows_ directly, so `recruit` must already be a valid row. Every caller checks the range
// first.
int RecruitingBoard::ReactionValue(int recruit) const {
    return ReactionValueOf(rows_[static_cast<std::size_t>(recruit)].desirability_order,
                           league_.header[CLeagueHeader::Week], prestige_rank_,
                           league_.recruit(recruit).preference(user()));
}

// Counts schools whose prestige is strictly above the user's and whose standing with the recruit
// is above 0. `leader` gets the one with the highest standing, the first in table order on a tie,
// and stays -1 when the count is 0. The pointer is written unconditionally.
int RecruitingBoard::MorePrestigiousInterest(int recruit, int* leader) const {
    const League& lg = league_;
    const R& r = lg.recruit(recruit);
    const int own = lg.school(user())[SchoolRecord::Prestige];
    int count = 0;
    *leader = -1;
    for (int s = 0; s < schools(); ++s) {
        if (lg.school(s)[SchoolRecord::Prestige] <= own || r.standing(s) <= 0) continue;
        ++count;
        if (*leader < 0 || r.standing(s) > r.standing(*leader)) *leader = s;
    }
    return count;
}

// `lo` and `hi` bound the random draw and `share` is added to it. `hint` replaces the gain once
// the ceiling is passed.
void RecruitingBoard::GainInterest(int recruit, int lo, int hi, int share, const char* hint,
                                   std::string& message) {
    // Header values outside 0..4 are clamped, so the ceiling table is never read out of range.
    const int difficulty = std::clamp(static_cast<int>(league_.header[CLeagueHeader::Difficulty]), 0, 4);
    // A reference into the league's record, so the final update writes straight into the user's
    // standing.
    int32_t& st = league_.recruit(recruit).standing(user());
    const int interest = RS::Interest(st);  // the interest part of his standing
    // Ceiling example: at difficulty 2 (ceiling 25) with an opening value of 40, draws stop and
    // the hint is appended once the interest part exceeds 65.
    const int opening = engine_.m_Interest[static_cast<std::size_t>(user())];
    int gain = 0;
    // Nothing is drawn once he knows all the school can offer.
    if (kDifficultyCeilings[difficulty] + opening < interest) {
        message += hint;
    } else {
        // Only the difference between the capped new interest and the old one is added to `st`.
        // This leaves the other parts packed into the standing, such as the visit and offer flags,
        // as they were.
        gain = engine_.RandInt(lo, hi) + share;
    }
    // The interest part never passes its top.
    st += std::min(interest + gain, RS::kMaxInterest) - interest;
}

// Runs only for a first contact, when the standing is 0, and appends the recruit's comment to the
// reaction text. With a reason code of 0 or more it marks the row contacted and sets his standing
// for the user to the opening value. When the opening value is kFavouriteInterest, the standing is
// set to kMaxInterest instead. With a negative reason the standing stays 0.
std::string RecruitingBoard::FirstContact(int recruit, std::string message) {
    const int u = user();
    const int reason = engine_.m_Reason[static_cast<std::size_t>(u)];
    // ReasonGrade turns the reason code into the sentiment index. Composing the comment can also
    // overwrite mood_ through PriorityComment.
    message += ComposeRecruitComment(ReasonGrade(reason), reason, recruit);
    if (reason >= 0) {
        rows_[static_cast<std::size_t>(recruit)].status = StatusContacted;
        const int opening = engine_.m_Interest[static_cast<std::size_t>(u)];
        league_.recruit(recruit).standing(u) = opening == kFavouriteInterest ? RS::kMaxInterest : opening;
    }
    return message;
}

// Refusals are checked in order: bad index, no calls left, negative standing, committed. Nothing
// changes before all of them pass, and the call counters are spent last, after the message is
// built.
RecruitReply RecruitingBoard::OnPhoneRecruit(int i) {
    if (i < 0 || i >= static_cast<int>(rows_.size()))
        return {"Sorry. Uncertain which player to call.", "Wrong Number"};
    SchoolRecord& sc = league_.school(user());
    if (sc[SchoolRecord::PhoneCallsLeft] <= 0) return {"Sorry. Out of phone calls.", "No Dial Tone"};
    const int st = standing(i);
    if (st < 0) return {kNotInterested, "Call Blocked"};
    if (st == RS::kCommitted) return {kAlreadyCommitted, "Call Unnecessary"};

    // Called after every refusal and before m_Reason and m_Interest are read, here and in
    // FirstContact.
    engine_.RecruitSchoolInterest(i);
    const int week = league_.header[CLeagueHeader::Week];
    const std::string& last = texts_[static_cast<std::size_t>(i)].last_name;
    int leader = -1;
    const int N = MorePrestigiousInterest(i, &leader);
    // The reaction is computed even for a repeat contact. Its text is then replaced, but the mood
    // it wrote into mood_ stays.
    std::string message = last + PhoneReaction(ReactionValue(i), N, week, mood_);
    // A nonzero standing means an earlier contact. The message then names the leading more
    // prestigious school, if there is one.
    if (st != 0) {
        message = last + " thanked you for contacting him again.";
        if (leader >= 0)
            message += " He said he was strongly considering interest from " + SchoolName(leader) + ".";
    } else {
        message = FirstContact(i, message);
    }
    const int reason = engine_.m_Reason[static_cast<std::size_t>(user())];
    // A negative reason code draws nothing. The share is the last digit of the code divided by 3:
    // reason 17 gives 7 / 3 = 2 on top of RandInt(0, 2).
    if (reason >= 0) GainInterest(i, 0, 2, (reason % 10) / 3, kPhoneHint, message);

    // Spent only here, so every refusal above leaves calls and counters untouched.
    --sc[SchoolRecord::PhoneCallsLeft];
    ++league_.recruit(i)[R::UserPhoneCalls];
    ++rows_[static_cast<std::size_t>(i)].calls;
    return {message, "Phone Call Response", true, true};
}

// Same shape as the phone call. Refusals come first: bad index, travel budget below the row's
// visit cost, negative standing, committed. Then come the reaction, the interest gain, the scout
// impression and the spending.
RecruitReply RecruitingBoard::OnVisitHome(int i) {
    if (i < 0 || i >= static_cast<int>(rows_.size()))
        return {"Sorry. Uncertain which player to visit.", "Wrong Address"};
    SchoolRecord& sc = league_.school(user());
    const int cost = rows_[static_cast<std::size_t>(i)].visit_cost;
    if (sc[SchoolRecord::VisitPointsLeft] < cost)
        return {"Sorry. Don't have the travel budget remaining to visit this player.", "No Budget"};
    const int st = standing(i);
    if (st < 0) return {kNotInterested, "Visit Blocked"};
    if (st == RS::kCommitted)
        return {"Player would be glad to see you, but he's already committed to your school.",
                "Visit Unnecessary"};

    engine_.RecruitSchoolInterest(i);
    const int week = league_.header[CLeagueHeader::Week];
    R& r = league_.recruit(i);
    const std::string& last = texts_[static_cast<std::size_t>(i)].last_name;
    int leader = -1;
    const int N = MorePrestigiousInterest(i, &leader);
    std::string message = last + VisitReaction(ReactionValue(i), N, week, mood_);
    if (st != 0) {
        message = last + " thanked you for contacting him again.";
        if (leader >= 0) {
            message += " He said he was strongly considering interest from " + SchoolName(leader);
            const int theirs = r.standing(leader);
            // Compares only the interest parts. The warning is added when his interest for the
            // user trails the leader's by 20 or more, e.g. 40 against 60, but not 41 against 60. A
            // leader's standing of 999 or less picks the clause that mentions a scholarship offer.
            if (RS::Interest(st) < RS::Interest(theirs) - 19)
                message +=
                    theirs <= 999
                        ? " and probably wouldn't consider your school if they offered him a scholarship"
                        : " and probably wouldn't consider your school";
            message += ".";
        }
    } else {
        message = FirstContact(i, message);
    }
    const int reason = engine_.m_Reason[static_cast<std::size_t>(user())];
    // Visits draw RandInt(7, 10) plus the last digit of the reason code halved, so reason 17 adds
    // 3.
    if (reason >= 0) GainInterest(i, 7, 10, (reason % 10) / 2, kVisitHint, message);
    // The impression index selects both the sentence appended here and the mark stored on the
    // board below.
    const int impression = CompareToScoutReport(i);
    message += kImpressions[impression];

    sc[SchoolRecord::VisitPointsLeft] -= cost;
    ++r[R::UserHomeVisits];
    ++rows_[static_cast<std::size_t>(i)].visits;
    // The board's scout text is rebuilt from the numeric rating, so an earlier mark is replaced
    // rather than stacked.
    texts_[static_cast<std::size_t>(i)].scout =
        std::to_string(rows_[static_cast<std::size_t>(i)].scout_rating) + kImpressionMarks[impression];
    const int state = r[R::HomeState];
    // A home state outside 1..kStates leaves the presence flags unchanged.
    if (state >= 1 && state <= kStates) sc.state_presence(state) = 1;
    // Called after the presence flag is set, so the recomputed costs take the state just visited
    // into account.
    UpdateVisitCosts();
    return {message, "Visit Response", true, true};
}

// Checked in order: bad index, no contact yet, negative standing, committed, request pending,
// visit already granted, then requests left. Only after all of them pass is anything changed.
RecruitReply RecruitingBoard::OnRequestVisit(int i) {
    if (i < 0 || i >= static_cast<int>(rows_.size()))
        return {"Sorry. Uncertain which player to request visit.", "Player not Identified"};
    const int st = standing(i);
    if (st == 0) return {kNotContacted, "Request Failed"};
    if (st < 0) return {kSimplyNotInterested, "Request Failed"};
    if (st == RS::kCommitted) return {kAlreadyCommitted, "Request Unnecessary"};
    if (RS::VisitRequested(st))
        return {"Player would be glad to talk to you, but he's already considering your request.",
                "Request Unnecessary"};
    if (RS::VisitGranted(st))
        return {"Player would be glad to talk to you, but he's already decided to visit your school.",
                "Request Unnecessary"};
    SchoolRecord& sc = league_.school(user());
    // The button is disabled without requests left; the handler must not spend one it lacks.
    if (sc[SchoolRecord::VisitInvitationsLeft] <= 0)
        return {"Sorry. No visit requests remaining this week.", "Request Failed"};

    R& r = league_.recruit(i);
    // kVisitAsked is added onto the standing rather than assigned, so the interest part is kept.
    // The request itself is spent only after the forecast is built.
    r.standing(user()) += RS::kVisitAsked;
    rows_[static_cast<std::size_t>(i)].status = StatusConsidering;
    const int e = r.preference(user());
    const int week = league_.header[CLeagueHeader::Week];
    std::string forecast;
    // From week 4 the forecast compares his preference for the user (e) with h. h is the highest
    // preference among other schools whose standing is at least kVisitAsked, or 0 if there are
    // none. Example with e = 80: h up to 64 gives "probably accept", h up to 94 gives "consider",
    // and anything higher adds the warning about another school.
    if (week >= 4) {
        int h = 0;
        for (int s = 0; s < schools(); ++s)
            if (s != user() && r.standing(s) >= RS::kVisitAsked)
                h = std::max(h, static_cast<int>(r.preference(s)));
        if (h <= e - 16)
            forecast = " said he would probably accept your invitation.";
        else if (h <= e + 14)
            forecast = " said he would consider your invitation.";
        else
            forecast =
                " said he would consider your invitation, but there was at least one interested school he'd "
                "probably choose ahead of yours.";
    } else if (e >= 100) {
        // Before week 4 only his own preference counts, in steps of ten from 100 down to below 60.
        forecast = " said he would almost certainly accept your invitation.";
    } else if (e >= 90) {
        forecast = " said he would probably accept your invitation.";
    } else if (e >= 80) {
        forecast = " said he would give your invitation strong consideration.";
    } else if (e >= 70) {
        forecast = " said he would consider your invitation.";
    } else if (e >= 60) {
        forecast = " said he would consider your invitation, but didn't think it was likely he would accept.";
    } else {
        forecast =
            " said he would consider your invitation, but didn't think there was much chance he would accept.";
    }
    --sc[SchoolRecord::VisitInvitationsLeft];
    return {texts_[static_cast<std::size_t>(i)].last_name + forecast, "Visit Request Made", true, true};
}

// Refusals in order: bad index, no contact, negative standing, committed, and a standing already
// at or above kOffered.
RecruitReply RecruitingBoard::OnOfferScholarship(int i) {
    if (i < 0 || i >= static_cast<int>(rows_.size()))
        return {"Sorry. Uncertain which player to offer scholarship.", "Player not Identified"};
    const int st = standing(i);
    if (st == 0) return {kNotContacted, "Request Failed"};
    if (st < 0) return {kSimplyNotInterested, "Request Failed"};
    if (st == RS::kCommitted) return {kAlreadyCommitted, "Offer Unnecessary"};
    if (st >= RS::kOffered)
        return {"Player would be glad to talk to you, but he's already received your scholarship offer.",
                "Offer Unnecessary"};

    engine_.RecruitSchoolInterest(i);
    const League& lg = league_;
    const int u = user();
    const int week = lg.header[CLeagueHeader::Week];
    // Computed before kOffered is added to his standing. A value below 200 makes the thanks plain
    // and lets the rival concern appear.
    const int V =
        ScholarshipValueOf(rows_[static_cast<std::size_t>(i)].desirability_order, week, prestige_rank_);
    // Added onto the standing, so the offer stands from here even when the message voices concern.
    league_.recruit(i).standing(u) += RS::kOffered;

    // Does he worry about a rival for his place?
    const R& r = lg.recruit(i);
    const int position = r[R::Position];
    const int rank = r[R::PositionRank];
    enum Kind { None, Signed, Offered, Freshman } kind = None;
    int count = 0;
    // Rivals are other recruits at his position whose PositionRank lies strictly between rank - 90
    // and rank + 10. For rank 200 that is 111 through 209.
    for (int j = 0; j < static_cast<int>(lg.recruits.size()); ++j) {
        const R& o = lg.recruit(j);
        if (j == i || o[R::Position] != position || o[R::PositionRank] <= rank - 90 ||
            o[R::PositionRank] >= rank + 10)
            continue;
        // Both tests can hold for one recruit. Each match adds to `count` and overwrites `kind`,
        // so `kind` ends as the last match seen in the loop.
        if (o[R::Commitment] == 0 && o.standing(u) >= RS::kOffered) ++count, kind = Offered;
        if (o.standing(u) == RS::kCommitted) ++count, kind = Signed;
    }
    // Freshmen are checked only when no rival recruit was found. Example: NationalRank 1000 gives
    // t = 3000 / 30 + 100 = 200. Class 1 players at his position on the user's team with
    // PotentialOverall 201 to 299 then count.
    if (count == 0) {
        const int t = (4000 - r[R::NationalRank]) / 30 + 100;
        for (const PlayerRecord& p : lg.players)
            if (p[PlayerRecord::School] == u && p[PlayerRecord::Position] == position &&
                p[PlayerRecord::Class] == 1 && p[PlayerRecord::PotentialOverall] > t &&
                p[PlayerRecord::PotentialOverall] < t + 100)
                ++count, kind = Freshman;
    }
    const bool key_back = position == QB || position == RB;
    const std::string& last = texts_[static_cast<std::size_t>(i)].last_name;
    std::string message;
    // Quarterbacks and running backs voice concern at one rival and other positions at two, in
    // both cases only when V is below 200.
    if (count > (key_back ? 0 : 1) && V < 200) {
        message = last + " thanks you for the scholarship offer, but expresses " +
                  (key_back ? "a lot of" : "a little");
        message += kind == Signed ? " concern that you've already signed a player at his position."
                   : kind == Offered
                       ? " concern that you've already offered a scholarship to a player at his position."
                       : " concern that you have a freshman player at his position on your team.";
    } else {
        // A V of 200 or more always gets the sincere thanks, whatever the rival count.
        message = last + (V < 200 ? " thanks you for your offer." : " thanks you sincerely for your offer.");
    }
    return {message, "Scholarship Offer Made", true, true};
}

// Any standing below kVisitAsked is refused, which covers no contact and negative standings.
// Committed recruits are refused as well.
RecruitReply RecruitingBoard::OnRevokeOffer(int i) {
    if (i < 0 || i >= static_cast<int>(rows_.size()))
        return {"Sorry. Uncertain which player to remove scholarship from.", "Player not Identified"};
    const int st = standing(i);
    if (st < RS::kVisitAsked)
        return {"Sorry. Player has not yet received scholarship offer or offer to visit your school.",
                "Removal Failed"};
    if (st == RS::kCommitted)
        return {"Player is already committed to your school. It's too late to remove the offer",
                "Removal Failed"};

    R& r = league_.recruit(i);
    const int u = user();
    // Set outright, so any interest built up with the user is lost.
    r.standing(u) = RS::kOut;
    rows_[static_cast<std::size_t>(i)].status = StatusUnavailable;
    // A recruit whom every school has given up starts over with all the others.
    bool any = false;
    // The scan covers every school, the user's included, after its standing was set to kOut. It
    // stops at the first standing of 0 or more.
    for (int s = 0; s < schools() && !any; ++s) any = r.standing(s) >= 0;
    // When no such standing remains, every other school goes back to kNotContacted while the
    // user's stays kOut.
    if (!any)
        for (int s = 0; s < schools(); ++s)
            if (s != u) r.standing(s) = RS::kNotContacted;
    return {texts_[static_cast<std::size_t>(i)].last_name +
                " received your message, and will no longer consider your school.",
            "Removal Processed", true, true};
}

// Only a recruit who has agreed to visit can be bribed. The checks run as: bad index, negative
// standing, committed, no visit granted, then the yes/no prompt.
RecruitReply RecruitingBoard::OnOfferBribe(int i) {
    if (i < 0 || i >= static_cast<int>(rows_.size()))
        return {"Sorry. Uncertain which player to bribe.", "Confusion in Identification"};
    const int st = standing(i);
    if (st < 0) return {kNotInterested, "Bribe Rejected"};
    if (st == RS::kCommitted)
        return {
            "Player would be glad to receive something from you, but he's already committed to your school.",
            "Bribe Unnecessary"};
    if (!RS::VisitGranted(st))
        return {"Sorry. You may only bribe a player who's visiting your school.", "Bribe Rejected"};

    SchoolRecord& sc = league_.school(user());
    // A reference into the school record, so every increment below lands in the league data.
    int32_t& count = sc[SchoolRecord::ImproperInducements];
    // From 9 recorded inducements on, the harsher question is asked.
    const char* question = count < 9 ? "Are you sure you want to bribe this player? Bribing is an illegal "
                                       "activity, and you could place "
                                       "your team under sanctions if caught."
                                     : "Are you absolutely positive you want to bribe this player? You have "
                                       "already placed your team in "
                                       "peril with a high level of illegal activity.";
    // Declining returns an empty reply and changes nothing. The count rises only after
    // confirmation.
    if (!prompt_.YesNo(question, "Confirm Bribe")) return {};

    // Every confirmed attempt adds 2. A backfire adds 3 more (5 in all) and a plain rejection adds
    // 1 more (3 in all). Acceptance adds nothing further.
    count += 2;
    R& r = league_.recruit(i);
    const int c = r[R::CoordinatorSway];
    // The range is centred near CoordinatorSway / 15: sway 60 gives RandInt(-3, 17).
    const int d = engine_.RandInt(c / 15 - 7, c / 15 + 13);
    // A negative draw backfires only when the second draw returns 1. Otherwise it falls through to
    // the rejection at the end, as a draw of 0 does.
    if (d < 0 && engine_.RandInt(0, 2) == 1) {
        r.standing(user()) = RS::kOut;
        rows_[static_cast<std::size_t>(i)].status = StatusUnavailable;
        count += 3;
        return {
            "The bribe backfired. The player reported your bribe attempt to his coach, who tipped off "
            "investigators. The player is no longer interested in attending your school.",
            "Bribe Backfired", true, true};
    }
    if (d > 0) {
        int32_t& mine = r.standing(user());
        const int interest = RS::Interest(mine);
        // Adds d + 8 to the interest part, capped at kMaxInterest, and leaves the rest of the
        // standing intact.
        mine += std::min(interest + d + 8, RS::kMaxInterest) - interest;
        return {"The bribe was accepted. The player is now more likely to attend your school.",
                "Bribe Accepted", true};
    }
    count += 1;
    return {
        "The bribe was rejected. But the player may not have understood exactly what you proposed, so it "
        "shouldn't affect his decision.",
        "Bribe Failed", true};
}

// The order of the parts matters: PriorityComment sets mood_, and DreamSchoolComment reads it to
// choose its lead-in.
std::string RecruitingBoard::ComposeRecruitComment(int sentiment, int reason, int recruit) {
    const std::string& last = texts_[static_cast<std::size_t>(recruit)].last_name;
    std::string out;
    // What he cares about most, unless it is prestige.
    if (ReasonPriorityOf(reason) != kReasonReputation)
        out += last + PriorityComment(sentiment, reason, recruit);
    out += DreamSchoolComment();
    out += TeammatesComment(recruit);
    out += CoordinatorComment(recruit);
    // At the hardest level the fit shows only now.
    if (league_.header[CLeagueHeader::Difficulty] == 4) ComputeFitScore(recruit);
    return out;
}

// What he said about what he cares about most (the user school's reason code) and how he
// feels about the school; sets the mood the later sentences follow.
std::string RecruitingBoard::PriorityComment(int sentiment, int reason, int recruit) {
    const R& r = league_.recruit(recruit);
    const int u = user();
    std::string out;
    // A missing major sets mood 0 with its own sentence. The preference sentence below can still
    // follow.
    if (reason == kReasonNoMajor) {
        out +=
            " mentioned he isn't considering your school because it doesn't offer a major in his chosen field of study.";
        mood_ = 0;
    } else {
        // Only grades 0..9 add a phrase and set mood_, with grade 4 and above counting as pleased.
        if (sentiment >= 0 && sentiment <= 9) {
            out += kSentiments[sentiment];
            mood_ = sentiment >= 4 ? 1 : 0;
        }
        // Only the academics and distance priorities add a clause here. Other priorities add
        // nothing after the sentiment phrase.
        switch (ReasonPriorityOf(reason)) {
            case kReasonAcademics:
                out +=
                    "your school's reputation in his chosen major, since academics are very important to him.";
                break;
            case kReasonStayNear:
                out +=
                    "the proximity of your school to his home, since he doesn't want to be too far from family and friends.";
                break;
            case kReasonGoFar:
                out +=
                    "the distance he'd have to travel to reach your school, since he'd like to get as far as possible from his home town.";
                break;
            default:
                break;
        }
    }
    const int preference = r.preference(u);
    // Only the exact values 100 and 90 add this sentence: 100 speaks of attending, 90 of visiting.
    // A sentiment of 5 or more also sets mood 1; below 5 the sentence opens with "But".
    if (preference == 100 || preference == 90) {
        const char* what = preference == 100 ? "attend" : "visit";
        if (sentiment < 5) {
            out += std::string(" But said he'd be very likely to ") + what + " your school if asked.";
        } else {
            out += std::string(" He said he'd be very likely to ") + what + " your school if asked.";
            mood_ = 1;
        }
    }
    return out;
}

// Takes the last school in table order whose opening value is kFavouriteInterest. The lead-in
// depends on the user's school and on mood_ as PriorityComment left it: the user's own school gets
// "Playing for", mood 1 gets "However", and mood 0 gets "And".
std::string RecruitingBoard::DreamSchoolComment() const {
    const int u = user();
    std::string out;
    int dream = -1;
    for (int k = 0; k < schools(); ++k)
        if (engine_.m_Interest[static_cast<std::size_t>(k)] == kFavouriteInterest) dream = k;
    if (dream >= 0)
        out += std::string(dream == u ? " Playing for "
                                      : (mood_ == 1 ? " However, playing for " : " And playing for ")) +
               SchoolName(dream) + " has been a dream of his since childhood.";
    return out;
}

// Counts players on the user's roster whose high school equals his. With none, no sentence is
// added.
std::string RecruitingBoard::TeammatesComment(int recruit) const {
    const League& lg = league_;
    const R& r = lg.recruit(recruit);
    const int u = user();
    std::string out;
    const int hs = r[R::HighSchool];
    int teammates = 0;
    for (const PlayerRecord& p : lg.players)
        if (p[PlayerRecord::School] == u && p[PlayerRecord::HighSchool] == hs) ++teammates;
    if (teammates > 0) {
        // Example: PlayingTimeInput 7 and high school 12 give 84 % 29 = 26, which reads "happy". A
        // remainder of 0 reads "unhappy", and 1 to 4 reads "very happy".
        const int mood = (r[R::PlayingTimeInput] * hs) % 29;
        out += std::string(" He said he is ") +
               (mood == 0 ? "unhappy " : (mood <= 4 ? "very happy " : "happy ")) + "to see " +
               (teammates == 1 ? "a " : "") + "high school teammate" + (teammates != 1 ? "s" : "") +
               " on your roster.";
    }
    return out;
}

// How he likes the coordinator who would coach him, when coordinators sway him.
std::string RecruitingBoard::CoordinatorComment(int recruit) const {
    const League& lg = league_;
    const R& r = lg.recruit(recruit);
    const int u = user();
    std::string out;
    const bool defence = IsDefender(r[R::Position]);
    // Without a staff slot entry for the user, or with a coordinator index out of range,
    // `coordinator` stays false and no sentence is written.
    const TeamStaffSlots* slots =
        u >= 0 && u < static_cast<int>(lg.staff_slots.size()) ? &lg.team_staff(u) : nullptr;
    bool coordinator = false;
    int skill = 0;
    if (slots && defence) {
        const int k = (*slots)[TeamStaffSlots::DefensiveCoord];
        coordinator = k >= 0 && k < static_cast<int>(lg.defensive_coords.size());
        if (coordinator) skill = lg.defensive_coord(k)[DefensiveCoordRecord::RecruitingSkill];
    } else if (slots) {
        const int k = (*slots)[TeamStaffSlots::OffensiveCoord];
        coordinator = k >= 0 && k < static_cast<int>(lg.offensive_coords.size());
        if (coordinator) skill = lg.offensive_coord(k)[OffensiveCoordRecord::RecruitingSkill];
    }
    const int sway = r[R::CoordinatorSway];
    // Only recruits whose sway is above 40 comment on the coordinator.
    if (coordinator && sway > 40) {
        // The value is truncated twice. Example: skill 20 and sway 60 give int(40 * 0.667) = 26,
        // then 20 * 26 / 100 = 5, so he "didn't like" the coordinator "at all."
        int liking = skill * static_cast<int>((100 - sway) * 0.667) / 100;
        // Values 15 to 25 say nothing. Values above 25 count as liked and are folded to 40 -
        // liking, so 35 and up read "very much" and 26 to 29 end in a bare ".". Values of 14 and
        // below count as disliked.
        if (liking > 25 || liking <= 14) {
            const bool liked = liking > 14;
            out += std::string(" He said he ") + (liked ? "liked " : "didn't like ") + "your " +
                   (defence ? "defensive " : "offensive ") + "coordinator ";
            if (liking > 25) liking = 40 - liking;
            if (liking < 6)
                out += liked ? "very much." : "at all.";
            else if (liking <= 10)
                out += liked ? "fairly well." : "very much.";
            else
                out += ".";
        }
    }
    return out;
}

}  // namespace elm

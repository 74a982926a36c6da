/*
 * Scores and makes single head-coach carousel hires. CarouselScore judges one offer,
 * ChooseCarouselCandidate keeps the best over all schools, and HireHeadCoach moves that coach and
 * clears the offers involved. The prestige places come from a CarouselPass built once per pass,
 * and the scores read coach_performance, so it must be filled first.
 */
#include "career/carousel_move.h"

#include <cstdlib>

#include "career/career_rules.h"
#include "career/school_orders.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"

namespace elm {

namespace {

using HC = HeadCoachRecord;

int HeadCoachOf(const League& lg, int school) { return lg.team_staff(school)[TeamStaffSlots::HeadCoach]; }
const HeadCoachRecord& Coach(const League& lg, int coach) { return lg.head_coach(coach); }

int StyleDifference(const HeadCoachRecord& a, const HeadCoachRecord& b) {
    return std::abs(a[HC::Style1] - b[HC::Style1]) + std::abs(a[HC::Style2] - b[HC::Style2]) +
           std::abs(a[HC::Style3] - b[HC::Style3]);
}

}  // namespace

CarouselPass MakeCarouselPass(const League& lg, bool user_off_limits) {
    return {PlacesIn(PrestigeOrder(lg)), user_off_limits};
}

int CarouselScore(const League& lg, const CarouselPass& pass, int h, int k) {
    // Zero means no hire, so a school is never scored against itself or against a coach it sent no
    // offer; an offer counts only when its cell holds exactly 1.
    if (h == k || lg.job_offers.at(h, k) != 1) return 0;
    if (pass.user_off_limits && k == lg.header[CLeagueHeader::UserSchool]) return 0;
    const int hiring_coach = HeadCoachOf(lg, h);
    // A school that has already hired this year is done; one without a coach is not held back.
    if (hiring_coach >= 0 && Coach(lg, hiring_coach)[HC::Employed] == 1) return 0;
    // An offer to a post nobody holds has no coach to hire.
    const int candidate = HeadCoachOf(lg, k);
    if (candidate < 0) return 0;
    // A coach never steps down the prestige table to a school behind his own.
    const auto place = [&](int s) { return pass.prestige_place[static_cast<std::size_t>(s)]; };
    if (place(k) < place(h)) return 0;
    const int combined = lg.coach_performance_of(k).combined;
    if (combined == -1) return 0;
    if (hiring_coach < 0) return combined;
    // Example: combined 70 and style values 3,5,2 against 1,5,4 give a difference of 2+0+2 = 4, so
    // the score is 70 + 150 x 4 = 670.
    return combined + kStylePointWorth * StyleDifference(Coach(lg, hiring_coach), Coach(lg, candidate));
}

int ChooseCarouselCandidate(const League& lg, const CarouselPass& pass, int h) {
    // best_score starts at 0, so only a positive score wins, and the strict comparison keeps the
    // lowest index among equal scores.
    int best = -1, best_score = 0;
    for (int k = 0; k < lg.num_schools(); ++k) {
        const int score = CarouselScore(lg, pass, h, k);
        if (score > best_score) {
            best = k;
            best_score = score;
        }
    }
    return best;
}

void HireHeadCoach(League& lg, CLeagueEngine& engine, int h, int k) {
    AssertSameLeague(lg, engine);
    const int coach = HeadCoachOf(lg, k);
    // The former coach is read before h's post is overwritten below; read afterwards, it would be
    // the new coach.
    const int former = HeadCoachOf(lg, h);
    HeadCoachRecord& c = lg.head_coach(coach);
    engine.AddMail(kMailCoachHired, c[HC::LastName], c[HC::FirstName], h, k);
    lg.team_staff(h)[TeamStaffSlots::HeadCoach] = coach;
    c[HC::School] = h;
    // Employed 1 makes CarouselScore refuse any further hire by h.
    c[HC::Employed] = 1;
    if (former >= 0) lg.head_coach(former)[HC::School] = kNoSchool;
    lg.team_staff(k)[TeamStaffSlots::HeadCoach] = TeamStaffSlots::kVacant;
    // Clearing row h withdraws h's other offers; clearing column k drops every offer aimed at the
    // coach who just left k.
    for (int j = 0; j < lg.num_schools(); ++j) {
        lg.job_offers.at(h, j) = 0;
        lg.job_offers.at(j, k) = 0;
    }
}

int MakeCarouselMove(League& lg, CLeagueEngine& engine, const CarouselPass& pass, int h) {
    AssertSameLeague(lg, engine);
    const int k = ChooseCarouselCandidate(lg, pass, h);
    if (k >= 0) HireHeadCoach(lg, engine, h, k);
    return k;
}

void EnsureCoachPerformance(League& lg) {
    // Only a size mismatch triggers the recompute; scores of the right length are kept as they
    // are.
    if (static_cast<int>(lg.coach_performance.size()) != lg.num_schools()) RecomputeCoachPerformance(lg);
}

}  // namespace elm

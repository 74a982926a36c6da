// The carousel's second pass, run by Begin Staff Hiring once the user has answered his offers.

#include "career/career_rules.h"
#include "career/carousel_move.h"
#include "career/school_orders.h"
#include "career/user_coach.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "files/game_options.h"

namespace elm {

namespace {

// Every school still without a head coach takes the unemployed coach with the best draw. The
// user's own record is never among them: he keeps to the post he has chosen.
void FillVacantHeadCoachPosts(League& lg, CLeagueEngine& engine) {
    const int user_coach = UserHeadCoach(lg);
    for (int s = 0; s < lg.num_schools(); ++s) {
        int32_t& post = lg.team_staff(s)[TeamStaffSlots::HeadCoach];
        if (post != TeamStaffSlots::kVacant) continue;
        int chosen = -1, best_draw = -1;
        for (int c = 0; c < static_cast<int>(lg.head_coaches.size()); ++c) {
            if (c == user_coach || lg.head_coach(c)[HeadCoachRecord::School] != kNoSchool) continue;
            const int draw = engine.RandInt(5, 100);
            if (draw > best_draw) {
                best_draw = draw;
                chosen = c;
            }
        }
        if (chosen < 0) continue;
        HeadCoachRecord& coach = lg.head_coach(chosen);
        coach[HeadCoachRecord::School] = s;
        post = chosen;
        engine.AddMail(kMailCoachHired, coach[HeadCoachRecord::LastName], coach[HeadCoachRecord::FirstName],
                       s, -1);
    }
}

}  // namespace

void FinishCoachCarousel(League& lg, CLeagueEngine& engine) {
    if (lg.header.option(GameOptions::JobSecurity) != 0) return;
    EnsureCoachPerformance(lg);
    const CarouselPass pass = MakeCarouselPass(lg, true);
    for (const int h : PrestigeOrder(lg)) {
        bool hiring = false;
        for (int k = 0; k < lg.num_schools() && !hiring; ++k) hiring = lg.job_offers.at(h, k) == 1;
        if (hiring) MakeCarouselMove(lg, engine, pass, h);
    }
    FillVacantHeadCoachPosts(lg, engine);
}

}  // namespace elm

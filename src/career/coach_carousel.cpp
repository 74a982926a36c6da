#include "career/coach_carousel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "career/carousel_move.h"
#include "career/school_orders.h"
#include "career/user_coach.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "files/game_options.h"

namespace elm {

namespace {

int Prestige(const League& lg, int s) { return lg.school(s)[SchoolRecord::Prestige]; }
int Combined(const League& lg, int s) { return lg.coach_performance_of(s).combined; }

// The score a coach must beat before a school that has just lost its own will want him: the
// more prestigious the school, the higher the bar.
int VacatedSchoolBar(int prestige) {
    if (prestige <= 60) return 59;
    return 59 + static_cast<int>(std::trunc((prestige - 60) * 0.625));
}

// The school whose coach has just left looks at the coaches of the schools after it whose
// prestige lies 6 to 15 below its own. Its offers wait for the second pass.
void VacatedSchoolOffers(League& lg, CLeagueEngine& engine, int vacated) {
    AssertSameLeague(lg, engine);
    const int p = Prestige(lg, vacated);
    const int bar = VacatedSchoolBar(p);
    for (int j = vacated + 1; j < lg.num_schools(); ++j) {
        if (!(Prestige(lg, j) + 5 < p && p < Prestige(lg, j) + 16)) continue;
        if (Combined(lg, j) > bar && engine.RandInt(0, 4) == 1) lg.job_offers.at(vacated, j) = 1;
    }
}

// Should the user's own coach ever be hired away here, the school with the smallest score
// among the last eight offers him its post.
void OfferUserALastEightPost(League& lg) {
    const int n = lg.num_schools();
    int chosen = -1;
    for (int s = std::max(0, n - 8); s < n; ++s)
        if (chosen < 0 || Combined(lg, s) < Combined(lg, chosen)) chosen = s;
    if (chosen >= 0) lg.job_offers.at(chosen, lg.header[CLeagueHeader::UserSchool]) = 1;
}

// Every school still without a head coach takes the unemployed coach with the best draw. The
// user's own record is never among them: he keeps to the post he has chosen.
void FillVacantHeadCoachPosts(League& lg, CLeagueEngine& engine) {
    AssertSameLeague(lg, engine);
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

void StartCoachCarousel(League& lg, CLeagueEngine& engine) {
    AssertSameLeague(lg, engine);
    const int n = lg.num_schools();
    const int user = lg.header[CLeagueHeader::UserSchool];
    // A school that has offered its post to the user waits for his answer.
    std::vector<char> hiring(static_cast<std::size_t>(std::max(0, n)), 0);
    for (int h = 0; h < n; ++h) {
        bool offers = false;
        for (int k = 0; k < n && !offers; ++k) offers = lg.job_offers.at(h, k) == 1;
        const bool waits = user >= 0 && user < n && lg.job_offers.at(h, user) == 1;
        hiring[static_cast<std::size_t>(h)] = offers && !waits;
    }
    if (lg.header.option(GameOptions::JobSecurity) != 0) return;
    EnsureCoachPerformance(lg);

    const CarouselPass pass = MakeCarouselPass(lg, false);
    for (const int h : PrestigeOrder(lg)) {
        // A school whose coach has just been hired away keeps its offers, old and new, for
        // the second pass.
        if (!hiring[static_cast<std::size_t>(h)]) continue;
        const int vacated = MakeCarouselMove(lg, engine, pass, h);
        if (vacated < 0) continue;
        hiring[static_cast<std::size_t>(vacated)] = 0;
        VacatedSchoolOffers(lg, engine, vacated);
        if (vacated == user) OfferUserALastEightPost(lg);
    }
}

void FinishCoachCarousel(League& lg, CLeagueEngine& engine) {
    AssertSameLeague(lg, engine);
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

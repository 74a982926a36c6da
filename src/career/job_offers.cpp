// Coach scores over the last three seasons and the job offers they lead to.

#include <algorithm>
#include <array>

#include "career/career_rules.h"
#include "career/school_orders.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"

namespace elm {

namespace {

using H = SeasonHistoryRecord;

constexpr int kBestCombined = 270;
constexpr int kNotEligible = -1;
constexpr int kLastEightSchools = 8;
// From this year on the offering school may look further down the prestige table.
constexpr int kWiderSearchYear = 2016;

int Block(const SeasonHistoryRecord& entry, H::Field block, int school) {
    return entry.school_value(block, school);
}

int SeasonScore(const SeasonHistoryRecord& entry, int school) {
    return 3 * (Block(entry, H::AcademicRank, school) + 6 * Block(entry, H::PerformanceRank, school) +
                Block(entry, H::TvRank, school) + Block(entry, H::RecruitingRank, school));
}

// The combined score falls for a coach who has turned his school round or keeps it near the
// top, never below the best possible score.
int Lowered(int combined, int by) { return std::max(kBestCombined, combined - by); }

CoachPerformance ScoreCoach(const League& lg, int school) {
    const auto& hist = lg.season_history;
    const SeasonHistoryRecord& newest = hist[1];
    const SeasonHistoryRecord& middle = hist[2];
    const SeasonHistoryRecord& oldest = hist[3];
    CoachPerformance p;
    p.seasons = {SeasonScore(newest, school), SeasonScore(middle, school), SeasonScore(oldest, school)};
    const int coach = Block(newest, H::HeadCoach, school);
    if (coach != Block(middle, H::HeadCoach, school) || coach != Block(oldest, H::HeadCoach, school)) {
        p.combined = kNotEligible;
        return p;
    }
    int c = 5 * p.seasons[0] + 3 * p.seasons[1] + 2 * p.seasons[2];
    if (p.seasons[2] > p.seasons[1] + 500 || c > p.seasons[1] + 800) c = Lowered(c, 800);
    const int perf_newest = Block(newest, H::PerformanceRank, school);
    const int perf_middle = Block(middle, H::PerformanceRank, school);
    const int perf_oldest = Block(oldest, H::PerformanceRank, school);
    if (perf_newest < perf_middle + 3) c = Lowered(c, 600);
    if (perf_newest < 13) c = Lowered(c, 2000);
    if (perf_middle < 11) c = Lowered(c, 1500);
    if (perf_oldest < 9) c = Lowered(c, 1300);
    if (school == lg.header[CLeagueHeader::UserSchool]) c = Lowered(c, 800);
    p.combined = c;
    return p;
}

bool HighMovement(const League& lg) { return lg.header.option(GameOptions::AutosaveAndMovement) >= 2; }
bool JobSecurity(const League& lg) { return lg.header.option(GameOptions::JobSecurity) != 0; }

// The user's school is judged harder when coaches move a lot; a coach who cannot be judged
// yet keeps his mark, or he would become a candidate like any other.
void LowerUserUnderHighMovement(League& lg) {
    const int user = lg.header[CLeagueHeader::UserSchool];
    if (user < 0 || user >= static_cast<int>(lg.coach_performance.size())) return;
    int32_t& combined = lg.coach_performance_of(user).combined;
    if (combined != kNotEligible) combined -= 1000;
}

// Steps 2 to 4 of the offers: every school's three season scores and the combined score.
void ScoreEveryCoach(League& lg) {
    const int n = std::max(0, lg.num_schools());
    lg.coach_performance.assign(static_cast<std::size_t>(n), CoachPerformance{});
    if (lg.season_history.size() < 4u) return;  // three finished seasons are needed to judge anyone
    for (int s = 0; s < n; ++s) lg.coach_performance_of(s) = ScoreCoach(lg, s);
}

// How far below its expected rank a school may fall before its coach is let go.
int NormalTolerance(int w) {
    if (w <= 24) return w + 8;
    if (w <= 69) return w + 10;
    if (w <= 120) return w + (120 - w) / 9;
    return w - 2;
}
int HighTolerance(int w) {
    if (w <= 24) return w + 3;
    if (w <= 69) return w + 5;
    if (w <= 120) return w + (120 - w) / 15;
    return w - 2;
}
// The rank a candidate's school is expected to reach, eased for the schools further down.
int CandidateBar(int e) {
    if (e < 20) return e - 1;
    if (e < 50) return e - 3;
    if (e < 80) return e - 6;
    if (e < 110) return e - 8;
    return e - 10;
}

struct OfferContext {
    explicit OfferContext(League& league) : lg(league) {}
    League& lg;
    int n = 0;
    int user = -1;
    int year = 0;
    int difficulty = 0;
    std::vector<int> prestige_order;
    std::vector<int> prestige_place;  // 0-based
    std::vector<int> academic_place;  // 0-based

    int prestige(int s) const { return lg.school(s)[SchoolRecord::Prestige]; }
    int combined(int s) const { return lg.coach_performance_of(s).combined; }
    int pres_pos(int s) const { return prestige_place[static_cast<std::size_t>(s)] + 1; }
    int acad_pos(int s) const { return academic_place[static_cast<std::size_t>(s)] + 1; }
    bool last_eight(int s) const { return s >= n - kLastEightSchools; }
    // The seeded product that decides, school by school, whether an offer goes out.
    int product(int h, int c) const {
        return lg.school(c)[SchoolRecord::StudentGoodwill] * lg.header[CLeagueHeader::PriceLevel] +
               lg.school(h)[SchoolRecord::CommunityLoyalty] * year;
    }
    void offer(int h, int c) { lg.job_offers.at(h, c) = 1; }
};

// Normal movement: the school in prestige place u under-performs and looks 6 to 15 points
// down the prestige table. Returns whether it makes offers.
bool NormalOffers(OfferContext& x, int u, int h) {
    static constexpr std::array<int, 5> kUserModulus = {1, 2, 2, 4, 6};
    const int w = (19 * u + x.acad_pos(h)) / 20;
    if (!(x.combined(h) > 270 * NormalTolerance(w)) || x.last_eight(h)) return false;
    const int widest = x.year >= kWiderSearchYear ? 25 : 15;
    for (int c = 0; c < x.n; ++c) {
        const int gap = x.prestige(h) - x.prestige(c);
        if (gap < 6 || gap > widest) continue;
        const int f = CandidateBar((9 * x.pres_pos(c) + x.acad_pos(c)) / 10);
        const int m = c == x.user ? kUserModulus[static_cast<std::size_t>(x.difficulty)] : 2;
        if (x.combined(c) < 290 * f && x.combined(c) != kNotEligible && x.product(h, c) % m == 1)
            x.offer(h, c);
    }
    return true;
}

// High movement: tighter tolerances, a wider search, and a user who may be courted by schools
// of any prestige above his own less 25 (35 from 2016).
bool HighOffers(OfferContext& x, int u, int h) {
    static constexpr std::array<int, 5> kUserModulus = {1, 1, 1, 2, 3};
    const int w = (9 * u + x.acad_pos(h)) / 10;
    if (h == x.user) LowerUserUnderHighMovement(x.lg);
    if (!(x.combined(h) > 265 * HighTolerance(w)) || x.last_eight(h)) return false;
    const bool wider = x.year >= kWiderSearchYear;
    for (int c = 0; c < x.n; ++c) {
        if (c == h) continue;
        const int gap = x.prestige(h) - x.prestige(c);
        const int f = CandidateBar((19 * x.pres_pos(c) + x.acad_pos(c)) / 20);
        const int score = x.combined(c);
        if (score == kNotEligible) continue;
        if (c == x.user) {
            const int m = kUserModulus[static_cast<std::size_t>(x.difficulty)];
            if (gap <= (wider ? 35 : 25) && score < 330 * f && x.product(h, c) % m == 0) x.offer(h, c);
        } else if (gap >= 4 && gap <= (wider ? 35 : 25) && score < 320 * f && x.product(h, c) % 2 == 1) {
            x.offer(h, c);
        }
    }
    return true;
}

// A dismissed user is never left without a post to go to: the weakest-run school among the
// last eight offers him its own.
void OfferFallbackToUser(OfferContext& x) {
    int best = -1;
    for (int s = std::max(0, x.n - kLastEightSchools); s < x.n; ++s)
        if (best < 0 || x.combined(s) > x.combined(best)) best = s;
    if (best >= 0) x.offer(best, x.user);
}

// A school that also wants a coach who has done better than the user takes back its offer to
// the user.
void WithdrawOutbidOffers(OfferContext& x) {
    if (x.user < 0 || x.user >= x.n) return;
    const int user_score = x.combined(x.user);
    for (int h = 0; h < x.n; ++h) {
        if (x.lg.job_offers.at(h, x.user) != 1) continue;
        for (int c = 0; c < x.n; ++c) {
            if (c == x.user || x.lg.job_offers.at(h, c) != 1) continue;
            if (x.combined(c) < user_score) {
                x.lg.job_offers.at(h, x.user) = 0;
                break;
            }
        }
    }
}

}  // namespace

void RecomputeCoachPerformance(League& lg) {
    ScoreEveryCoach(lg);
    if (!JobSecurity(lg) && HighMovement(lg)) LowerUserUnderHighMovement(lg);
}

void RecomputeCoachPerformanceAfterLoad(League& lg) {
    if (lg.header[CLeagueHeader::Stage] == CoachHiring) RecomputeCoachPerformance(lg);
}

void MakeJobOffers(League& lg, CLeagueEngine&) {
    lg.job_offers.Clear();
    ScoreEveryCoach(lg);
    if (JobSecurity(lg)) return;

    OfferContext x{lg};
    x.n = std::clamp(lg.num_schools(), 0, JobOfferMatrix::kDim);
    x.user = lg.header[CLeagueHeader::UserSchool];
    x.year = lg.header[CLeagueHeader::Year];
    x.difficulty = std::clamp(static_cast<int>(lg.header[CLeagueHeader::Difficulty]), 0, 4);
    x.prestige_order = PrestigeOrder(lg);
    x.prestige_place = PlacesIn(x.prestige_order);
    x.academic_place = PlacesIn(AcademicOrder(lg));

    const bool high = HighMovement(lg);
    for (int u = 0; u < x.n; ++u) {
        const int h = x.prestige_order[static_cast<std::size_t>(u)];
        const bool offers = high ? HighOffers(x, u, h) : NormalOffers(x, u, h);
        if (offers && h == x.user) OfferFallbackToUser(x);
    }
    WithdrawOutbidOffers(x);
}

}  // namespace elm

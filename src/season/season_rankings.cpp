/*
 * Scores a finished season for each school and turns the scores into places, grades and changes.
 * Ranking holds the league, the engine, the school count and the evaluation vector. RankSeason
 * runs its steps in order, and later steps read places that earlier ones wrote; recruiting
 * targets, for example, use the prestige place from the performance step. The steps change
 * prestige, academic level, loyalty, goodwill, regional economies and the price level as they go,
 * so places taken before a change use the old values. RecordSeasonRankings then applies the user's
 * difficulty deduction, writes the places into season-history entry 0 and picks the Coach of the
 * Year.
 */
#include "season/season_rankings.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "records/season_history.h"

namespace elm {

namespace {

using SR = SchoolRecord;
using H = CLeagueHeader;
using SH = SeasonHistoryRecord;

// A banded rule: the first step whose `max_gain` is at least the gain gives the change.
struct GainStep {
    // Steps are searched in order, so their max_gain values must rise. Each table ends with
    // kAnyGain, so any gain finds a step.
    int max_gain;
    int change;
};
constexpr int kAnyGain = INT_MAX;

// Example: a gain of 5 in kPrestigeTop20 passes -11, -7, -3 and 0 and stops at {6, 1}, giving +1.
int ChangeForGain(std::span<const GainStep> steps, int gain) {
    for (const GainStep& s : steps)
        if (gain <= s.max_gain) return s.change;
    return 0;
}

// In the top five even a loss of places raises prestige: a gain of -1 or less still gives +1.
constexpr GainStep kPrestigeTop5[] = {{-1, 1}, {3, 2}, {7, 3}, {10, 4}, {kAnyGain, 5}};
constexpr GainStep kPrestigeTop20[] = {{-11, -3}, {-7, -2}, {-3, -1}, {0, 0},       {6, 1},
                                       {11, 2},   {16, 3},  {20, 4},  {kAnyGain, 5}};
constexpr GainStep kPrestigeTop50[] = {{-21, -5}, {-15, -4}, {-10, -3}, {-4, -2}, {0, -1},      {6, 0},
                                       {11, 1},   {17, 2},   {22, 3},   {25, 4},  {kAnyGain, 5}};
constexpr GainStep kPrestigeTop100[] = {{-26, -5}, {-15, -4}, {-9, -3}, {-3, -2}, {0, -1},      {8, 0},
                                        {16, 1},   {24, 2},   {32, 3},  {35, 4},  {kAnyGain, 5}};
constexpr GainStep kPrestigeRest[] = {{-26, -5}, {-15, -4}, {-9, -3}, {-3, -2},     {0, -1},
                                      {5, 0},    {9, 1},    {10, 2},  {kAnyGain, 3}};
// The last four places lose prestige whatever the gain: -5 for a gain of -4 or less, -3 for -3 to
// 0, and -1 otherwise.
constexpr GainStep kPrestigeLastFour[] = {{-4, -5}, {0, -3}, {kAnyGain, -1}};

constexpr GainStep kAcademicTop5[] = {{0, 0}, {2, 1}, {kAnyGain, 2}};
constexpr GainStep kAcademicTop20[] = {{-3, -4}, {-2, -3}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {kAnyGain, 4}};
constexpr GainStep kAcademicTop100[] = {{-3, -3}, {-2, -2}, {-1, -1}, {0, 0},
                                        {1, 1},   {2, 2},   {3, 3},   {kAnyGain, 4}};
constexpr GainStep kAcademicRest[] = {{-3, -3}, {-2, -2}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {kAnyGain, 3}};
// The last four places never gain academic level; the best they get is 0.
constexpr GainStep kAcademicLastFour[] = {{-2, -2}, {-1, -1}, {kAnyGain, 0}};

// QB, RB, FB, TE, WR, C, G, T, P, K, DE, DT, ILB, OLB, CB, S.
constexpr std::array<int, kPositionCount> kRecruitPositionWeights = {115, 110, 92,  94,  106, 98,  102, 108,
                                                                     85,  88,  109, 107, 97,  100, 105, 96};

// Only recruits with this Commitment value count in the recruiting step.
constexpr int kSignedWithScholarship = 2;
constexpr int kLastYearWithoutRevenueHistory = 2003;
constexpr int kCourseGrades = 5;
// Coach of the Year's school when he coaches the user's school.
constexpr int kUserCoachOfYear = 999;

// Returns kVacant for a school without a staff slot, otherwise the HeadCoach slot value. Callers
// use that value as an index only when it is non-negative.
int HeadCoachOf(const League& lg, int school) {
    if (school < 0 || static_cast<std::size_t>(school) >= lg.staff_slots.size())
        return TeamStaffSlots::kVacant;
    return lg.team_staff(school)[TeamStaffSlots::HeadCoach];
}

// A season with no last season behind it: the league's first, whose history holds only the
// season in progress, or one from before the league kept revenue history. It has no last
// season's television or donations to be placed by.
bool NoLastSeasonBehind(const League& lg) {
    return lg.header[H::Year] <= kLastYearWithoutRevenueHistory || lg.season_history.size() <= 1;
}

// Working state of one evaluation.
struct Ranking {
    // All steps share lg and eng; ev is the caller's vector, already sized to n.
    League& lg;
    CLeagueEngine& eng;
    int n;
    std::vector<SchoolEvaluation>& ev;

    SchoolRecord& School(int s) { return lg.school(s); }
    SchoolEvaluation& Ev(int s) { return ev[static_cast<std::size_t>(s)]; }

    // Returns each school's 1-based place, with the highest value first, through PlaceByValue.
    template <typename Value>
    std::vector<int> Places(Value value) {
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int s = 0; s < n; ++s) values[static_cast<std::size_t>(s)] = value(s);
        return PlaceByValue(values);
    }
    template <typename Value>
    void Place(int SchoolEvaluation::*place, Value value) {
        const std::vector<int> p = Places(value);
        for (int s = 0; s < n; ++s) Ev(s).*place = p[static_cast<std::size_t>(s)];
    }

    // Step 1: what each school brought to the season.
    void Gather() {
        const bool no_last_season = NoLastSeasonBehind(lg);
        for (int s = 0; s < n; ++s) {
            SchoolRecord& sc = School(s);
            SchoolEvaluation& e = Ev(s);
            // Loops over all rank tables but the last. Each adds n minus the school's rank, so
            // rank 10 among 120 schools adds 110. A department whose value is negative adds -50
            // instead.
            for (int j = 0; j < CLeagueEngine::kRankTables - 1; ++j) {
                e.academic_sum +=
                    sc.department_value(SR::kFirstDepartment + j) < 0
                        ? -50
                        : n - eng.m_SchoolRanks[static_cast<std::size_t>(j)][static_cast<std::size_t>(s)];
            }
            // Without a last season, prestige and the money scale stand in for its revenues.
            if (no_last_season) {
                e.last_tv = sc[SR::Prestige];
                e.last_donations = sc[SR::AlumniLoyalty];
            } else {
                e.last_tv = lg.header.revenue_previous(H::TvRevenue, s);
                e.last_donations = lg.header.revenue_previous(H::AlumniDonations, s);
            }
            // Only home games with a positive GameScore count. Each adds its ResultValue to
            // attendance and the full capacity to capacity_sum.
            for (int w = 1; w <= kWeeksPerSeason; ++w) {
                const ScheduleEntry& g = lg.schedule_entry(s, w);
                if (g[ScheduleEntry::GameScore] <= 0 || g[ScheduleEntry::Site] != kGameAtHome) continue;
                ++e.home_games;
                e.attendance_sum += g[ScheduleEntry::ResultValue];
                e.capacity_sum += sc[SR::Capacity];
            }
            // Kept in per mille: 5400 attended over 6000 seats gives 900, the level
            // StadiumProjectScore treats as full. A school without home games keeps 0.
            if (e.capacity_sum != 0) e.percent_of_capacity = e.attendance_sum * 1000 / e.capacity_sum;
            if (e.home_games != 0) e.average_attendance = e.attendance_sum / e.home_games;
            e.ticket_revenue = lg.header.revenue_current(H::StadiumRevenue, s) +
                               lg.header.revenue_current(H::SuiteRevenue, s);
            e.final_rank = eng.OverallRank(s);
        }
    }

    // Step 2.
    void Academics() {
        // Both places come from values as they stood before this step changes AcademicLevel.
        Place(&SchoolEvaluation::level_place, [&](int s) { return School(s)[SR::AcademicLevel]; });
        Place(&SchoolEvaluation::academic_place, [&](int s) { return Ev(s).academic_sum; });
        std::vector<int> sum(static_cast<std::size_t>(n)), count(static_cast<std::size_t>(n));
        for (const PlayerRecord& p : lg.players) {
            const int s = p[PlayerRecord::School];
            if (s < 0 || s >= n) continue;
            // Grades are summed per school over every graded course of its players.
            for (int k = 0; k < kCourseGrades; ++k) {
                const int grade = p.course_grade(k);
                // A course that was never graded (a player who joined after the last grading)
                // says nothing about the school's students.
                if (grade < 0) continue;
                sum[static_cast<std::size_t>(s)] += grade;
                ++count[static_cast<std::size_t>(s)];
            }
        }
        for (int s = 0; s < n; ++s) {
            SchoolEvaluation& e = Ev(s);
            // The gain is the move from the level place to the academic place, so level place 30
            // and academic place 20 give a gain of 10.
            e.acad = SeasonScore(n, e.level_place, e.level_place - e.academic_place);
            e.academic_change = AcademicLevelChange(n, e.level_place, e.academic_place);
            SR& sc = School(s);
            sc[SR::AcademicLevel] = std::clamp(sc[SR::AcademicLevel] + e.academic_change, 0, 100);
            const int c = count[static_cast<std::size_t>(s)];
            // The average is kept in tenths: grades summing to 17 over 5 courses give 34.
            if (c > 0) e.grade_point_average = sum[static_cast<std::size_t>(s)] * 10 / c;
        }
    }

    // Step 3.
    void Performance() {
        // Taken before this step changes prestige, and read again by Recruiting and CampusValues.
        Place(&SchoolEvaluation::prestige_place, [&](int s) { return School(s)[SR::Prestige]; });
        for (int s = 0; s < n; ++s) {
            SchoolEvaluation& e = Ev(s);
            // The gain compares the prestige place with the final rank: place 30 finishing 20th
            // gains 10.
            e.perf = SeasonScore(n, e.prestige_place, e.prestige_place - e.final_rank);
            e.prestige_change = PrestigeChange(n, e.prestige_place, e.final_rank);
            SR& sc = School(s);
            sc[SR::Prestige] = std::clamp(sc[SR::Prestige] + e.prestige_change, 0, 100);
        }
    }

    // Steps 4 to 6.
    void Money() {
        Place(&SchoolEvaluation::tv_place, [&](int s) { return lg.header.revenue_current(H::TvRevenue, s); });
        Place(&SchoolEvaluation::last_tv_place, [&](int s) { return Ev(s).last_tv; });
        Place(&SchoolEvaluation::donations_place,
              [&](int s) { return lg.header.revenue_current(H::AlumniDonations, s); });
        Place(&SchoolEvaluation::last_donations_place, [&](int s) { return Ev(s).last_donations; });
        Place(&SchoolEvaluation::ticket_place, [&](int s) { return Ev(s).ticket_revenue; });
        Place(&SchoolEvaluation::capacity_place, [&](int s) { return Ev(s).percent_of_capacity; });
        for (int s = 0; s < n; ++s) {
            SchoolEvaluation& e = Ev(s);
            e.tv = SeasonScore(n, e.last_tv_place, e.last_tv_place - e.tv_place);
            e.don = SeasonScore(n, e.last_donations_place, e.last_donations_place - e.donations_place);
            SR& sc = School(s);
            // Alumni loyalty moves by the prestige table, applied to the last and the current
            // donations places.
            sc[SR::AlumniLoyalty] = std::clamp(
                sc[SR::AlumniLoyalty] + PrestigeChange(n, e.last_donations_place, e.donations_place), 0, 100);
            // Averages the two places and scales the result to 100. With n = 120, ticket place 10
            // and capacity place 20: (242 - 30) / 2 = 106, and 106 x 100 / 120 gives 88.
            e.tick = std::clamp((2 * n + 2 - e.ticket_place - e.capacity_place) / 2 * 100 / n, 0, 100);
        }
    }

    // Steps 7 and 8.
    void Recruiting() {
        // The target is never below 600: prestige place 50 gives 800, while place 10 gives 160,
        // which is raised to 600.
        for (int s = 0; s < n; ++s) Ev(s).recruiting_target = std::max(Ev(s).prestige_place * 16, 600);
        std::vector<int> above_sum(static_cast<std::size_t>(n)), above_count(static_cast<std::size_t>(n));
        std::vector<int> class_sum(static_cast<std::size_t>(n)), class_count(static_cast<std::size_t>(n));
        for (const RecruitRecord& r : lg.recruits) {
            if (n == 0) break;
            if (r[RecruitRecord::Commitment] != kSignedWithScholarship) continue;
            int c = 0;  // a signed recruit whom no school holds counts for the first school
            // Searches from the highest index down, so a recruit committed to several schools
            // counts for the highest one.
            for (int s = n - 1; s >= 0; --s)
                if (r.standing(s) == RecruitStanding::kCommitted) {
                    c = s;
                    break;
                }
            const std::size_t ci = static_cast<std::size_t>(c);
            const int w = RecruitPositionWeight(r[RecruitRecord::Position]);
            const int rank = r[RecruitRecord::NationalRank];
            const int target = Ev(c).recruiting_target;
            if (rank < target) {
                // Each recruit ranked above the target adds at least 10, and each signed recruit
                // adds at least 100 to the class value. Both amounts are scaled by the position
                // weight.
                above_sum[ci] += std::max((target - rank) * w / 100, 10);
                ++above_count[ci];
            }
            class_sum[ci] += std::max((5000 - rank) * w / 100, 100);
            ++class_count[ci];
        }
        for (int s = 0; s < n; ++s) {
            const std::size_t i = static_cast<std::size_t>(s);
            // Dividing by at least 5 (at least 8 for the class) keeps a small group from averaging
            // high: 3 recruits summing 300 give 300 x 100 / 5 = 6000, not 10000.
            Ev(s).above_target_value = above_sum[i] * 100 / std::max(above_count[i], 5);
            Ev(s).class_value = class_sum[i] * 100 / std::max(class_count[i], 8);
        }
        Place(&SchoolEvaluation::above_target_place, [&](int s) { return Ev(s).above_target_value; });
        Place(&SchoolEvaluation::class_place, [&](int s) { return Ev(s).class_value; });
        // Place 1 gives 100 and place n gives 100 / n.
        for (int s = 0; s < n; ++s) Ev(s).recr = (n - Ev(s).above_target_place + 1) * 100 / n;
    }

    // Step 9: the stadium and student values follow the prestige change, more kindly for the
    // schools that were already at the top.
    void CampusValues() {
        lg.social_values.fill(0);
        for (int s = 0; s < n; ++s) {
            SchoolEvaluation& e = Ev(s);
            const int c = e.prestige_change;
            const int p = e.prestige_place;
            // The draw range starts at the prestige change ± 5 and shifts by place. A change of +2
            // at place 3 of 120 goes from -3..7, through the place steps, to 3..13, and the clamps
            // make it 3..10.
            int lo = c - 5, hi = c + 5;
            if (p > n / 2) lo -= 2, hi -= 2;
            if (p < 26) lo += 3, hi += 2;
            if (p < 10) lo += 2, hi += 2;
            if (p < 4) lo += 1, hi += 2;
            if (p == 1) lo += 5, hi += 2;
            hi = std::clamp(hi, -4, 10);
            lo = std::clamp(lo, -7, 6);
            // lo is clamped to at most 6 and hi to at least -4, so the two can cross; lo then
            // drops to hi.
            if (lo > hi) lo = hi;
            SR& sc = School(s);
            sc[SR::CommunityLoyalty] += eng.RandInt(lo, hi);
            // Community loyalty and student goodwill take separate draws, and only the goodwill
            // draw d enters the social value.
            const int d = eng.RandInt(lo, hi);
            sc[SR::StudentGoodwill] += d;
            sc[SR::CommunityLoyalty] = std::clamp(sc[SR::CommunityLoyalty], 0, 100);
            sc[SR::StudentGoodwill] = std::clamp(sc[SR::StudentGoodwill], 0, 100);
            // Example: goodwill 60 after the clamp and d = 4 give (3 + 11 / 3 - 5) / 2 = (3 + 3 -
            // 5) / 2 = 0.
            e.social_value = (sc[SR::StudentGoodwill] / 20 + (d + 7) / 3 - 5) / 2;
            lg.social_value(s) = e.social_value;
        }
    }

    // Step 10: the regional economies drift, the money unit follows their mean, and every
    // city drifts toward its region.
    void Economy() {
        int drift = 0;
        for (int r = 0; r < kRegions; ++r) {
            int32_t& v = lg.header.regional_value(r);
            // Near the ends the range narrows: at v = -19 the draw runs from -1 to 3, so -20 is
            // the floor, and 20 is the ceiling in the same way.
            const int lo = v < -17 ? -20 - v : -3;
            const int hi = v > 17 ? 20 - v : 3;
            const int d = eng.RandInt(lo, hi);
            v += d;
            drift += d;
        }
        // The truncated mean drift sets the price level's range: a mean of 0 gives RandInt(-1, 3).
        // The level is then kept within 15 to 32000.
        const int m = drift / kRegions;
        int32_t& unit = lg.header[H::PriceLevel];
        unit += eng.RandInt(std::clamp(m - 1, -3, 1), std::clamp(m + 5, -1, 3));
        unit = std::clamp(unit, 15, 32000);
        for (CityRecord& city : lg.fixed.cities) {
            const int region = city[CityRecord::Region];
            // A city drifts within ±3 of a third of its region's value, trimmed so it stays within
            // 0 to 100. A city with an unknown region centres on 0.
            const int q = region >= 0 && region < kRegions ? lg.header.regional_value(region) / 3 : 0;
            int32_t& local = city[CityRecord::Economy];
            int lo = q - 3, hi = q + 3;
            if (local + lo < 0) lo = -local;
            if (local + hi > 100) hi = 100 - local;
            if (hi < lo) hi = lo;
            local = std::clamp(local + eng.RandInt(lo, hi), 0, 100);
        }
    }
};

}  // namespace

// Sorts indexes by value, highest first. stable_sort gives equal values consecutive places in
// index order, so no two schools share a place: {5, 9, 5} gives {2, 1, 3}. Values at or below
// kUnplacedValue get place 0, and since the order is descending, the loop stops at the first such
// value.
std::vector<int> PlaceByValue(std::span<const int> values) {
    const int n = static_cast<int>(values.size());
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return values[static_cast<std::size_t>(a)] > values[static_cast<std::size_t>(b)];
    });
    std::vector<int> place(values.size(), 0);
    int next = 1;
    for (int i = 0; i < n; ++i) {
        const int s = order[static_cast<std::size_t>(i)];
        if (values[static_cast<std::size_t>(s)] <= kUnplacedValue) break;
        place[static_cast<std::size_t>(s)] = next++;
    }
    return place;
}

// r is the new place. The score blends how far base + gain reaches across the band's span with the
// new place's share of n, weighted by the band r falls in. Near the top the place weighs most: r =
// 1 gives a weight of 100. Example: n = 120, old place 30 and gain 10 give r = 20, weight 90 x 60
// / 98 + 20 = 75 and x = 22, so (88 x 25 + 84 x 75) / 100 = 85.
int SeasonScore(int n, int old_place, int gain) {
    if (n <= 0) return 0;
    const int r = old_place - gain;
    int base, span, weight;
    if (r > n - 11) {
        base = 17, span = 35, weight = (n - r) * 2;
    } else if (r < 12) {
        base = 7, span = 15, weight = (51 - r) * 2;
    } else {  // 12 <= r <= n - 11, so n is above 22
        base = 12, span = 25, weight = (n - r - 10) * 60 / (n - 22) + 20;
    }
    const int x = std::clamp(base + gain, 0, span);
    return std::clamp(((x * 100 / span) * (100 - weight) + ((n - r + 1) * 100 / n) * weight) / 100, 0, 100);
}

// The bands go by new place, and the bottom four are checked first. First place gives +5, or +3
// when it was already first. Example: from place 15 to 8 is a gain of 7, which kPrestigeTop20
// turns into +2.
int PrestigeChange(int n, int old_place, int new_place) {
    const int r = new_place, g = old_place - new_place;
    if (r < 1) return 0;
    if (r > n - 4) return ChangeForGain(kPrestigeLastFour, g);
    if (r == 1) return old_place == 1 ? 3 : 5;
    if (r <= 5) return ChangeForGain(kPrestigeTop5, g);
    if (r <= 20) return ChangeForGain(kPrestigeTop20, g);
    if (r <= 50) return ChangeForGain(kPrestigeTop50, g);
    if (r <= 100) return ChangeForGain(kPrestigeTop100, g);
    return ChangeForGain(kPrestigeRest, g);
}

// Uses the same bands without the 21-to-50 one. A repeated first place gains nothing, and a new
// first place gains +2.
int AcademicLevelChange(int n, int old_place, int new_place) {
    const int r = new_place, g = old_place - new_place;
    if (r < 1) return 0;
    if (r > n - 4) return ChangeForGain(kAcademicLastFour, g);
    if (r == 1) return old_place == 1 ? 0 : 2;
    if (r <= 5) return ChangeForGain(kAcademicTop5, g);
    if (r <= 20) return ChangeForGain(kAcademicTop20, g);
    if (r <= 100) return ChangeForGain(kAcademicTop100, g);
    return ChangeForGain(kAcademicRest, g);
}

// Position codes 1 to kPositionCount index the table; any other code gives the neutral 100.
int RecruitPositionWeight(int position) {
    if (position < 1 || position > kPositionCount) return 100;
    return kRecruitPositionWeights[static_cast<std::size_t>(position - 1)];
}

// Difficulty 0 gives 10, 2 gives 5 and 4 gives 0. Higher values go negative: 5 gives 10 - 12 = -2.
int DifficultyDeduction(int difficulty) { return 10 - static_cast<int>(2.5 * difficulty); }

// n is limited by the school count, the size of the schools vector and kMaxSchools.
SeasonEvaluation RankSeason(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    SeasonEvaluation result;
    const int n =
        std::clamp(std::min(league.num_schools(), static_cast<int>(league.schools.size())), 0, kMaxSchools);
    result.schools.assign(static_cast<std::size_t>(n), {});
    Ranking r{league, engine, n, result.schools};
    // Gather must come first, because every later step reads its values. Performance must precede
    // Recruiting, which sets its targets from prestige_place.
    r.Gather();
    r.Academics();
    r.Performance();
    r.Money();
    r.Recruiting();
    r.CampusValues();
    r.Economy();
    return result;
}

void RecordSeasonRankings(League& league, SeasonEvaluation& evaluation) {
    const int n = static_cast<int>(evaluation.schools.size());
    const int user = league.header[H::UserSchool];
    if (user >= 0 && user < n) {
        // Applied to the user's six grades before the coaching score is formed from them, so it
        // also changes the user's chance at Coach of the Year. A negative deduction raises the
        // grades.
        const int a = DifficultyDeduction(league.header[H::Difficulty]);
        SchoolEvaluation& e = evaluation.schools[static_cast<std::size_t>(user)];
        for (int* score : {&e.perf, &e.acad, &e.recr, &e.tv, &e.tick, &e.don})
            *score = std::clamp(*score - a, 0, 100);
    }
    if (league.season_history.empty()) league.season_history.resize(1);
    SeasonHistory entry(league.season_history[0]);
    for (int s = 0; s < n; ++s) {
        SchoolEvaluation& e = evaluation.schools[static_cast<std::size_t>(s)];
        entry.SetSchool(SchoolBlock::Attendance, s, e.average_attendance);
        entry.SetSchool(SchoolBlock::AttendancePercent, s, e.percent_of_capacity);
        entry.SetSchool(SchoolBlock::GradePointAverage, s, e.grade_point_average);
        entry.SetSchool(SchoolBlock::AcademicRank, s, e.academic_place);
        entry.SetSchool(SchoolBlock::TicketRank, s, e.ticket_place);
        entry.SetSchool(SchoolBlock::DonationsRank, s, e.donations_place);
        entry.SetSchool(SchoolBlock::TvRank, s, e.tv_place);
        // The performance rank block holds the engine's final rank, not a place from PlaceByValue.
        entry.SetSchool(SchoolBlock::PerformanceRank, s, e.final_rank);
        entry.SetSchool(SchoolBlock::RecruitingRank, s, e.class_place);
        league.school(s)[SR::LastAttendance] = e.average_attendance;
        const int head_coach = HeadCoachOf(league, s);
        if (head_coach >= 0) entry.SetSchool(SchoolBlock::HeadCoach, s, head_coach);
        // Weights are 5 for recruiting, 14 for performance, 4 for academics, 2 each for tickets
        // and donations, and 1 for television. Grades of 50 each give 250 + 700 + 200 + 100 + 100
        // + 50 = 1400.
        e.coaching_score = 5 * e.recr + 2 * (7 * e.perf + 2 * e.acad + e.tick + e.don) + e.tv;
        entry.SetSchool(SchoolBlock::OverallScore, s, e.coaching_score);
    }
    if (user >= 0 && user < n) {
        const SchoolEvaluation& e = evaluation.schools[static_cast<std::size_t>(user)];
        entry[SH::UserRecruitingGrade] = e.recr;
        entry[SH::UserRecruitingRank] = e.class_place;
        entry[SH::UserPerformanceGrade] = e.perf;
        entry[SH::UserPerformanceRank] = e.final_rank;
        entry[SH::UserAcademicGrade] = e.acad;
        entry[SH::UserAcademicRank] = e.academic_place;
        entry[SH::UserTvGrade] = e.tv;
        entry[SH::UserDonationsGrade] = e.don;
        entry[SH::UserTicketGrade] = e.tick;
    }
    entry[SH::CoachOfYearSchool] = 0;

    // Coach of the Year: the best coaching score; on a tie the lower index keeps it.
    int best = -1, best_score = -1;
    // Starting best_score at -1 lets any non-negative score be chosen.
    for (int s = 0; s < n; ++s)
        if (evaluation.schools[static_cast<std::size_t>(s)].coaching_score > best_score)
            best = s, best_score = evaluation.schools[static_cast<std::size_t>(s)].coaching_score;
    evaluation.coach_of_the_year_school = best;
    if (best < 0) return;
    const int h = HeadCoachOf(league, best);
    // Without a valid head coach, the last name, first name and school fields are all set to -1.
    if (h < 0 || h >= static_cast<int>(league.head_coaches.size())) {
        entry[SH::CoachOfYearLastName] = entry[SH::CoachOfYearFirstName] = entry[SH::CoachOfYearSchool] = -1;
        return;
    }
    const HeadCoachRecord& coach = league.head_coach(h);
    entry[SH::CoachOfYearLastName] = coach[HeadCoachRecord::LastName];
    entry[SH::CoachOfYearFirstName] = coach[HeadCoachRecord::FirstName];
    // When the winner is the user's school, kUserCoachOfYear replaces the coach's school.
    entry[SH::CoachOfYearSchool] = best == user ? kUserCoachOfYear : coach[HeadCoachRecord::School];
}

}  // namespace elm

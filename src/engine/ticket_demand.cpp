/*
 * Projects each school's ticket demand. SeatSplit divides the stadium into six seat locations and
 * AffordablePrices sets what fans of each would pay. ComputeTicketProfile turns these and the
 * school's prices into a ratio per location (higher is cheaper), and from it each location's fill,
 * the season-ticket total and the walk-up damping. ProjectTicketDemand stores these on the school
 * and on its schedule entries 1..8, then nudges community loyalty and student goodwill by how
 * cheap or dear the prices were. The profile uses the loyalty from before that nudge.
 */
#include "engine/ticket_demand.h"

#include <algorithm>

namespace elm {

namespace {

using SR = SchoolRecord;

// Per-location values for locations 0..4. The loops over them stop at 5, so the luxury boxes have
// none. A location whose ratio is below its cutoff fills 0.
constexpr std::array<int, 5> kFillCutoff = {16, 26, 10, 6, 14};
// The five weights add to 100, so w reaches 100 only when every ordinary location is dear.
constexpr std::array<int, 5> kDearWeight = {32, 23, 14, 21, 10};
constexpr std::array<int, 5> kCheapRise = {3, 2, 2, 1, 4};

// Prestige 80 gives 0. Each point above 90 counts double (95 gives 30), and anything below 40
// gives the floor of −40.
int PrestigeModifier(int prestige) {
    const int d = prestige - 80;
    if (d < -40) return -40;
    return d > 10 ? 2 * d : d;
}

int DifficultyPercent(int difficulty) {
    static constexpr std::array<int, 5> kPercent = {106, 102, 100, 98, 94};
    // Difficulties outside 0..4 take the same 106% as difficulty 0.
    return difficulty >= 0 && difficulty <= 4 ? kPercent[static_cast<std::size_t>(difficulty)] : 106;
}

// Up to ratio 100 the fill falls from r by s per 100 points short; up to 200 it rises toward q = r
// + s; above 200 it is q. For example, with r 68, s 10 and n 5, ratio 90 gives 68 − 1 + 5 = 72.
int OrdinaryFill(int ratio, int cutoff, int q, int r, int s, int n) {
    if (ratio < cutoff) return 0;
    int v = q;
    if (ratio <= 100)
        v = r - s * (100 - ratio) / 100;
    else if (ratio <= 200)
        v = r + s * (ratio - 100) / 100;
    return std::clamp(v + n, 0, 100);
}

// Boxes below ratio 4 stay empty. age_bonus is 50 for a stadium opened this year and drops 1 every
// two years. For example, with loyalty 60 and a ten-year-old stadium, h = 30 + 45 = 75, and ratio
// 50 gives 85 before n.
int LuxuryFill(int p, int loyalty, int opened, int year, int n) {
    if (p < 4) return 0;
    const int age_bonus = std::max(0, (opened - year + 100) / 2);
    const int h = loyalty / 2 + age_bonus;
    int v = 100;
    if (p <= 15)
        v = h / 5;
    else if (p <= 100)
        v = h + p - 40;
    else if (p <= 200)
        v = h + p - 70;
    return std::clamp(v + n, 0, 100);
}

// Damping rises with loyalty from 63 (below 36) to 100 (at 100). For example, loyalty 60 gives 72
// and 80 gives 85.
int WalkUpDamping(int loyalty) {
    if (loyalty > 90) return (loyalty - 90) / 2 + 95;
    if (loyalty >= 76) return loyalty + 5;
    if (loyalty >= 60) return (loyalty - 59) / 2 + 72;
    if (loyalty >= 36) return (loyalty - 35) / 3 + 64;
    return 63;
}

int RoundedShare(int open_seats, double share) { return static_cast<int>(open_seats * share + 0.5); }

}  // namespace

std::array<int, kSeatLocations> SeatSplit(const SR& s) {
    const int capacity = s[SR::Capacity];
    const int boxes = s[SR::LuxuryBoxCount];
    const int students = s[SR::StudentSeats];
    // open is counted in single seats, since capacity and students are in hundreds and a box holds
    // 25. The four rates add to 0.01, handing out 36, 26, 15 and 23 percent in hundreds; boxes / 4
    // is the boxes' seats in hundreds.
    const int open = 100 * capacity - 25 * boxes - 100 * students;
    std::array<int, kSeatLocations> seats = {RoundedShare(open, 0.0036),
                                             RoundedShare(open, 0.0026),
                                             RoundedShare(open, 0.0015),
                                             RoundedShare(open, 0.0023),
                                             students,
                                             boxes / 4};
    int sum = 0;
    for (int v : seats) sum += v;
    // The end zone takes up the rounding so the locations add up to the capacity.
    seats[EndZone] += capacity - sum;
    return seats;
}

std::array<int, kSeatLocations> AffordablePrices(const League& lg, int school) {
    const SR& s = lg.school(school);
    // For example, PriceLevel 20 with market value 40 gives base 40 and j 54, so the prices are
    // 54, 62, 81, 126, 43 and the luxury figure.
    const int m = lg.header[CLeagueHeader::PriceLevel] * 5;
    int base = s[SR::TicketMarketValue] * m / 100;
    int luxury = static_cast<int>(s[SR::LuxuryMarketValue] * 2.6) * m / 100;
    if (school == lg.header[CLeagueHeader::UserSchool]) {
        const int pct = DifficultyPercent(lg.header[CLeagueHeader::Difficulty]);
        base = base * pct / 100;
        luxury = luxury * pct / 100;
    }
    const int year = lg.header[CLeagueHeader::Year];
    // The factor starts at 100% in its first year and falls a point every two years, to a floor of
    // 20%.
    if (year >= 2016) luxury = luxury * (132 - std::min(year - 1952, 224) / 2) / 100;
    const int j = static_cast<int>(base * 1.35);
    return {j,
            static_cast<int>(j * 1.15),
            static_cast<int>(j * 1.5),
            static_cast<int>(j * 2.35),
            static_cast<int>(j * 0.8),
            luxury};
}

TicketProfile ComputeTicketProfile(const League& lg, int school) {
    const SR& s = lg.school(school);
    TicketProfile t;
    const int n = PrestigeModifier(s[SR::Prestige]);
    // pricing is 20 at n −40 and 25 at n 0. A price of 0 or less counts as ratio 300, the top of
    // every fill curve. For example, affordable 54, pricing 25 and price 15 give 90.
    const int pricing = (n + 40) / 8 + 20;
    const auto seats = SeatSplit(s);
    const auto affordable = AffordablePrices(lg, school);
    for (int k = 0; k < kSeatLocations; ++k) {
        const int price = SeatPrice(s, k);
        t.ratio[static_cast<std::size_t>(k)] =
            price <= 0 ? 300 : affordable[static_cast<std::size_t>(k)] * pricing / price;
    }
    const int loyalty = s[SR::CommunityLoyalty];
    // Loyalty 60 gives q 78, r 68 and spread 10.
    const int q = std::min(loyalty + 18, 100);
    const int r = (std::max(loyalty - 2, 25) + q) / 2;
    const int spread = q - r;
    for (int k = 0; k < 5; ++k)
        t.fill[static_cast<std::size_t>(k)] = OrdinaryFill(
            t.ratio[static_cast<std::size_t>(k)], kFillCutoff[static_cast<std::size_t>(k)], q, r, spread, n);
    t.fill[LuxuryBoxes] =
        LuxuryFill(t.ratio[LuxuryBoxes], loyalty, s[SR::StadiumOpened], lg.header[CLeagueHeader::Year], n);

    // Counted from the boxes themselves: 25 seats a box, so boxes x fill / 400 is hundreds of seats.
    t.season_tickets = s[SR::LuxuryBoxCount] * t.fill[LuxuryBoxes] / 400;
    for (int k : {StudentSection, PremiumSideline, AlumniSection, UpperDeck, EndZone})
        t.season_tickets += seats[static_cast<std::size_t>(k)] * t.fill[static_cast<std::size_t>(k)] / 100;

    t.damping = WalkUpDamping(loyalty);
    return t;
}

void ProjectTicketDemand(League& lg) {
    // Only schools present in both the header count and the table are projected.
    const int schools = std::min(lg.num_schools(), static_cast<int>(lg.schools.size()));
    for (int school = 0; school < schools; ++school) {
        const TicketProfile t = ComputeTicketProfile(lg, school);
        SR& s = lg.school(school);
        s[SR::SeasonTickets] = t.season_tickets;

        // Dear locations leave more of the game-day interest to walk-up buyers.
        int w = 0;
        for (int k = 0; k < 5; ++k)
            if (t.ratio[static_cast<std::size_t>(k)] < 50) w += kDearWeight[static_cast<std::size_t>(k)];
        int damping = t.damping;
        // For example, damping 72 with w 53 becomes 72 + 28 × 53 / 100 = 86.
        if (damping < 100) damping = std::min(100, damping + (100 - damping) * w / 100);

        // Written only when the schedule holds this school's entry 8: entry 1 takes season
        // tickets, 2 the damping, and 3 onward one fill per location.
        if (lg.schedule.size() >= static_cast<std::size_t>(ScheduleIndex(school, 8) + 1)) {
            lg.schedule_entry(school, 1)[ScheduleEntry::SeasonValue] = t.season_tickets;
            lg.schedule_entry(school, 2)[ScheduleEntry::SeasonValue] = damping;
            for (int k = 0; k < kSeatLocations; ++k)
                lg.schedule_entry(school, 3 + k)[ScheduleEntry::SeasonValue] =
                    t.fill[static_cast<std::size_t>(k)];
        }

        int rise = 0, fall = 0;
        bool very_cheap = false, very_dear = false;
        for (int k = 0; k < 5; ++k) {
            const int ratio = t.ratio[static_cast<std::size_t>(k)];
            if (ratio > 250) rise += kCheapRise[static_cast<std::size_t>(k)];
            if (ratio < 60) fall += kCheapRise[static_cast<std::size_t>(k)];
            very_cheap = very_cheap || ratio > 400;
            very_dear = very_dear || ratio < 30;
        }
        auto& loyalty = s[SR::CommunityLoyalty];
        // The rise is capped before the fall applies. For example, two locations above 250 with
        // rises 3 and 2 give 5 / 4 = +1, and a single one above 400 with rise 4 gives 7 / 4 = +1.
        loyalty = std::min(100, loyalty + (rise + (very_cheap ? 3 : 0)) / 4);
        loyalty = std::max(0, loyalty - (fall + (very_dear ? 3 : 0)) / 4);

        auto& goodwill = s[SR::StudentGoodwill];
        const int students = t.ratio[StudentSection];
        // Student ratio 290 adds 3 (the cap) and ratio 25 takes off 5; between 75 and 200,
        // goodwill stays as it is.
        if (students > 200)
            goodwill = std::min(100, goodwill + std::min((students - 200) / 30, 3));
        else if (students < 75)
            goodwill = std::max(0, goodwill - std::min((75 - students) / 10, 8));
    }
}

}  // namespace elm

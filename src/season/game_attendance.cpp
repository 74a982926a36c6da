#include "season/game_attendance.h"

#include <algorithm>

#include "season/week_rules.h"

namespace elm {

namespace {

using SR = SchoolRecord;
using SE = ScheduleEntry;

// The gate is money in thousands: seat prices times sold seats (hundreds of seats, each x100)
// come down by a thousand at each step.
constexpr int64_t kGateDivisor = 1000;
// The home school keeps 85 of each thousand of its gate, the visitor takes 15.
constexpr int64_t kHomeGateShare = 85;
constexpr int64_t kVisitorGateShare = 15;
// The luxury boxes (section 6) in the arrays of sections.
constexpr std::size_t kLuxuryBoxes = 5;

struct Weather {
    int temperature = 0;
    int condition = 0;
};

Weather GameWeather(League& league, int visitor, int week) {
    const int code = league.schedule_entry(visitor, std::clamp(week, 1, kWeeksPerSeason))[SE::Weather];
    return {code % 1000 - 50, code / 1000};
}

struct Record {
    int wins = 0;
    int losses = 0;
};

Record PlayedRecord(League& league, int school) {
    Record r;
    for (int w = 1; w <= kWeeksPerSeason; ++w) {
        const ScheduleEntry& e = league.schedule_entry(school, w);
        if (!e.played()) continue;
        if (e[SE::Result] == SE::kWin) ++r.wins;
        if (e[SE::Result] == SE::kLoss) ++r.losses;
    }
    return r;
}

// The home school's ticket profile, as the pre-season ticket-demand step writes it into the
// spare int of its week 1..8 rows: setting 0 the season tickets, 1 the walk-up damping, 2..7 the
// season-ticket fill of the six sections.
int StadiumSetting(League& league, int home, int k) {
    return league.schedule_entry(home, k + 1)[SE::SeasonValue];
}

// Read through the two rosters rather than the whole player table; a school playing itself
// counts its stars once.
int StarPlayers(const League& league, int visitor, int home) {
    auto count = [&league](int school) {
        int stars = 0;
        for (const int32_t i : league.RosterOf(school)) {
            const PlayerRecord& p = league.player(i);
            if (p[PlayerRecord::Status] == Active && p[PlayerRecord::Popularity] > 83) ++stars;
        }
        return stars;
    };
    return count(visitor) + (home == visitor ? 0 : count(home));
}

int WeatherPenalty(int temperature, int condition) {
    static constexpr int kByCondition[] = {0, 2, 6, 12};
    int d = kByCondition[std::clamp(condition, 0, 3)];
    if (temperature > 85) d += 1;
    if (temperature < 40) d += 2;
    if (temperature <= 24) d += 5;
    if (temperature <= 9) d += 4;
    return d;
}

int Price(const SchoolRecord& s, int section) { return s.seat_price(section - 1); }

// Sold seats and capacities go into the block in hundreds; the total and the capacity last.
void FinishBlock(AttendanceBlock& block, const std::array<int, 6>& capacity, const std::array<int, 6>& sold,
                 int stadium_capacity) {
    block[AttendanceBlock::Total] = 0;
    for (int k = 0; k < 6; ++k) {
        block.sold(k + 1) = sold[static_cast<std::size_t>(k)] / 100;
        block.capacity(k + 1) = capacity[static_cast<std::size_t>(k)] / 100;
        block[AttendanceBlock::Total] += sold[static_cast<std::size_t>(k)] / 100;
    }
    block[AttendanceBlock::Capacity] = stadium_capacity;
}

int64_t GeneralSold(const std::array<int, 6>& sold, const std::array<int, 6>& weight) {
    int64_t sum = 0;
    for (int k = 0; k < 5; ++k)
        sum += static_cast<int64_t>(sold[static_cast<std::size_t>(k)]) * weight[static_cast<std::size_t>(k)];
    return sum;
}

// The home school's gate at its own prices, split between the two schools; the luxury boxes'
// money is the home school's alone.
void ShareHomeGate(League& league, int visitor, int home, const std::array<int, 6>& sold) {
    const SchoolRecord& h = league.school(home);
    std::array<int, 6> prices{};
    for (int k = 0; k < 6; ++k) prices[static_cast<std::size_t>(k)] = Price(h, k + 1);
    const int64_t gate = GeneralSold(sold, prices) / kGateDivisor;
    league.header.revenue_current(CLeagueHeader::StadiumRevenue, home) +=
        static_cast<int32_t>(gate * kHomeGateShare / kGateDivisor);
    league.header.revenue_current(CLeagueHeader::StadiumRevenue, visitor) +=
        static_cast<int32_t>(gate * kVisitorGateShare / kGateDivisor);
    league.header.revenue_current(CLeagueHeader::SuiteRevenue, home) +=
        static_cast<int32_t>(static_cast<int64_t>(prices[kLuxuryBoxes]) * sold[kLuxuryBoxes] / kGateDivisor);
}

// At a neutral site each of the two schools takes the same money, priced at the league's
// averages: the general sections at three times the average premium-sideline price (counted in
// twenty-thousandths), the luxury boxes at twice the average box price.
constexpr int64_t kNeutralGeneralPriceFactor = 3;
constexpr int64_t kNeutralBoxPriceFactor = 2;
constexpr int64_t kNeutralGateDivisor = 20 * kGateDivisor;

void ShareNeutralSiteGate(League& league, std::array<int, 2> schools, const std::array<int, 6>& sold) {
    int64_t sideline_prices = 0, box_prices = 0;
    for (int s = 0; s < league.num_schools(); ++s) {
        sideline_prices += league.school(s)[SR::PremiumSidelinePrice];
        box_prices += league.school(s)[SR::LuxuryBoxPrice];
    }
    const int n = std::max(league.num_schools(), 1);
    const int64_t general_price = kNeutralGeneralPriceFactor * sideline_prices / n;
    const int64_t box_price = kNeutralBoxPriceFactor * box_prices / n;
    const int64_t general = GeneralSold(sold, {1, 1, 1, 1, 1, 0});
    for (const int s : schools) {
        league.header.revenue_current(CLeagueHeader::StadiumRevenue, s) +=
            static_cast<int32_t>(general * general_price / kNeutralGateDivisor);
        league.header.revenue_current(CLeagueHeader::SuiteRevenue, s) +=
            static_cast<int32_t>(box_price * sold[kLuxuryBoxes] / kGateDivisor);
    }
}

}  // namespace

AttendanceBlock ComputeAttendance(League& league, CLeagueEngine& engine, int visitor, int home, int week) {
    AssertSameLeague(league, engine);
    AttendanceBlock block;
    SchoolRecord& h = league.school(home);
    const auto capacity = SectionCapacities(h[SR::Capacity], h[SR::StudentSeats], h[SR::LuxuryBoxCount]);
    const Record hr = PlayedRecord(league, home);
    const Record vr = PlayedRecord(league, visitor);

    int interest = 100 + 3 * vr.wins - 3 * vr.losses + 3 * StarPlayers(league, visitor, home);
    if (week < kChampionshipWeek) interest -= 50;
    const Weather weather = GameWeather(league, visitor, week);
    block[AttendanceBlock::Temperature] = weather.temperature;
    block[AttendanceBlock::Condition] = weather.condition;

    int penalty = std::min(std::max((100 - h[SR::CommunityLoyalty]) / 8, 0), 9) +
                  WeatherPenalty(weather.temperature, weather.condition);
    const double demand = (6 * hr.wins + interest - 5 * hr.losses) * 1.1;
    const int whole_demand = static_cast<int>(demand);
    int draw = 0;
    if (week < kChampionshipWeek) {
        penalty += (100 - whole_demand) / 20;
        draw = std::max(engine.RandInt(penalty - 3, penalty + 3), 0);
    } else if (penalty >= 13) {
        draw = std::max(engine.RandInt(1, penalty - 13), 0);
    }
    const int fill_index = std::clamp(whole_demand - draw, 0, 100);
    const int fill = ((100 - StadiumSetting(league, home, 1)) * fill_index + 50) / 100;

    std::array<int, 6> sold{};
    for (int k = 0; k < 6; ++k)
        sold[static_cast<std::size_t>(k)] =
            SoldSeats(capacity[static_cast<std::size_t>(k)], fill, StadiumSetting(league, home, k + 2));

    ShareHomeGate(league, visitor, home, sold);

    FinishBlock(block, capacity, sold, h[SR::Capacity]);
    block[AttendanceBlock::Shortfall] = draw * StadiumSetting(league, home, 0) / 100;
    return block;
}

NeutralStadium NeutralSiteStadium(const League& league, int city) {
    const CityRecord& c = league.fixed.city(city - 1);
    NeutralStadium stadium;
    bool found = false;
    if (c[CityRecord::Mark] > 0) {
        for (int s = 0; s < league.num_schools(); ++s) {
            const SchoolRecord& school = league.school(s);
            if (school[SR::HomeCity] != city) continue;
            stadium = {school[SR::Capacity], school[SR::LuxuryBoxCount], school[SR::StudentSeats]};
            found = true;
        }
    }
    if (found) return stadium;
    static constexpr std::array<std::pair<int, int>, 8> kTiers = {
        {{1000, 800}, {900, 700}, {800, 600}, {800, 550}, {750, 500}, {700, 450}, {600, 400}, {500, 300}}};
    // Only tiers 1..8 have a range; a city outside them is treated as the nearest tier.
    const auto [high, low] = kTiers[static_cast<std::size_t>(std::clamp(c[CityRecord::SizeTier], 1, 8) - 1)];
    // A place west or south of the map's origin would give a negative remainder and a stadium
    // below the tier's range: the remainders are taken as positive.
    auto remainder = [](int64_t value, int64_t by) { return static_cast<int>(((value % by) + by) % by); };
    const int64_t b = static_cast<int64_t>(c[CityRecord::Latitude]) + c[CityRecord::Longitude];
    stadium.capacity = low + remainder(17 * b, high - low);
    stadium.student_seats = 0;
    stadium.luxury_boxes = (low + remainder(13 * b, stadium.capacity)) / 10;
    return stadium;
}

AttendanceBlock ComputeNeutralSiteAttendance(League& league, int visitor, int home, int week) {
    AttendanceBlock block;
    const ScheduleEntry& entry = league.schedule_entry(visitor, std::clamp(week, 1, kWeeksPerSeason));
    const int city =
        std::clamp(NeutralSiteCity(entry[SE::Site]), 1, static_cast<int>(league.fixed.cities.size()));
    const Weather weather = GameWeather(league, visitor, week);
    block[AttendanceBlock::Temperature] = weather.temperature;
    block[AttendanceBlock::Condition] = weather.condition;

    auto standing = [&league](int s) {
        const SchoolRecord& r = league.school(s);
        return (r[SR::Prestige] + r[SR::AlumniLoyalty]) * 100 / 130;
    };
    const int a = standing(visitor), b = standing(home);
    const int interest = (3 * std::max(a, b) + std::min(a, b)) / 4;
    const int kind = entry[SE::Kind] == 9 ? 2 : entry[SE::Kind];
    static constexpr int kByCondition[] = {0, 5, 8, 14};
    const int t = weather.temperature;
    int factor = 16 * kind + 30 - kByCondition[std::clamp(weather.condition, 0, 3)];
    if (t > 80) factor -= static_cast<int>(0.7 * (t - 80));
    if (t < 50) factor -= static_cast<int>(0.4 * (50 - t));
    if (t < 30) factor -= static_cast<int>(1.2 * (30 - t));
    // A bitter day can push the factor below zero; a stadium never sells fewer than no seats.
    const int fill = std::clamp(interest * factor / 100, 0, 100);

    const NeutralStadium stadium = NeutralSiteStadium(league, city);
    const auto capacity = SectionCapacities(stadium.capacity, stadium.student_seats, stadium.luxury_boxes);
    std::array<int, 6> sold{};
    for (int k = 0; k < 6; ++k)
        sold[static_cast<std::size_t>(k)] = SoldSeats(capacity[static_cast<std::size_t>(k)], fill, 0);

    ShareNeutralSiteGate(league, {visitor, home}, sold);
    FinishBlock(block, capacity, sold, stadium.capacity);
    block[AttendanceBlock::Shortfall] = 0;
    return block;
}

}  // namespace elm

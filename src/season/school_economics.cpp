/*
 * Does a school's year-end money work. UpdateSchoolEconomics first opens a stadium due next
 * season, then sets the ticket and luxury demand from stadium age, city economy, loyalty and
 * prestige. For computer schools it then prices the six sections from those demands.
 * DrawInvestigation separately clears the inducement counter and probation, then draws against
 * InvestigationBar.
 */
#include "season/school_economics.h"

#include <algorithm>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/ticket_demand.h"

namespace elm {

namespace {

using SR = SchoolRecord;
using H = CLeagueHeader;

// A stadium older than this counts as fifty years old.
constexpr int kOldStadiumAge = 50;

// The price of a section whose demand value is `demand`; `slope` sets how fast the price falls
// from its peak at a demand of 80.
int MarketPrice(int demand, int unit, double slope, int discount) {
    // Below 40 the price is flat and from 40 to 79 it rises, so demand 60 at unit 100 gives 60.
    // From 80 the slope term peaks: slope 7.5, no discount, demand 80 gives 250 and demand 100
    // gives 100.
    if (demand < 40) return unit * 19 / 100;
    if (demand < 80) return (demand - 30) * unit * 2 / 100;
    return (100 + static_cast<int>(slope * (100 - demand)) - discount) * unit / 100;
}

// Cities are numbered from 1, and 0 or an out-of-range city gives an economy of 0.
int CityLocalValue(const League& lg, const SchoolRecord& sc) {
    const int city = sc[SR::HomeCity];
    if (city < 1 || static_cast<std::size_t>(city) > lg.fixed.cities.size()) return 0;
    return lg.fixed.city(city - 1)[CityRecord::Economy];
}

void OpenNewStadium(SchoolRecord& sc, int year) {
    sc[SR::Surface] = sc[SR::NewSurface];
    sc[SR::StadiumOpened] = year + 1;
    sc[SR::Capacity] = sc[SR::NewCapacity];
    sc[SR::LuxuryBoxCount] = sc[SR::NewLuxuryBoxCount];
    sc[SR::StudentSeats] = sc[SR::NewStudentSeats];
    for (SR::Field f : {SR::NewStadiumUnderWay, SR::NewStadiumOpens, SR::LastRenovation, SR::NewCapacity,
                        SR::NewStudentSeats, SR::NewLuxuryBoxCount, SR::NewSurface})
        sc[f] = 0;
    // This must follow the clearing loop, which also zeroes LastRenovation.
    sc[SR::LastRenovation] = year + 1;
    // Both loyalties gain 6, capped at 100.
    sc[SR::CommunityLoyalty] = std::min(sc[SR::CommunityLoyalty] + 6, 100);
    sc[SR::AlumniLoyalty] = std::min(sc[SR::AlumniLoyalty] + 6, 100);
}

// The discount lowers both bounds of each premium draw. All four draws happen even when the
// student price is then zeroed.
void SetComputerPrices(SchoolRecord& sc, int unit, CLeagueEngine& engine) {
    const int discount = SeasonTicketDiscount(sc[SR::SeasonTickets], sc[SR::Capacity]);
    const int base = SectionOnePrice(sc[SR::TicketMarketValue], unit, discount);
    SeatPrice(sc, EndZone) = base;
    SeatPrice(sc, UpperDeck) = engine.RandInt(100 - discount, 130 - discount) * base / 100;
    SeatPrice(sc, AlumniSection) = engine.RandInt(130 - discount, 160 - discount) * base / 100;
    SeatPrice(sc, PremiumSideline) = engine.RandInt(150 - discount, 190 - discount) * base / 100;
    SeatPrice(sc, StudentSection) = engine.RandInt(20, 100 - discount) * base / 100;
    if (sc[SR::StudentSeats] == 0) SeatPrice(sc, StudentSection) = 0;
    SeatPrice(sc, LuxuryBoxes) =
        sc[SR::LuxuryBoxCount] == 0 ? 0 : LuxuryBoxPrice(sc[SR::LuxuryMarketValue], unit);
}

}  // namespace

int SectionOnePrice(int demand, int unit, int discount) { return MarketPrice(demand, unit, 7.5, discount); }

int LuxuryBoxPrice(int demand, int unit) { return MarketPrice(demand, unit, 12.5, 0); }

int SeasonTicketDiscount(int season_tickets, int capacity) {
    // This uses integer percent and truncation, so 30% sold gives (25 × 0.7) = 17. A capacity of 0
    // counts as 0% sold and gives 38.
    const int sold = capacity > 0 ? season_tickets * 100 / capacity : 0;
    return sold < 55 ? static_cast<int>((55 - sold) * 0.7) : 0;
}

void UpdateSchoolEconomics(League& league, CLeagueEngine& engine, int school) {
    AssertSameLeague(league, engine);
    SchoolRecord& sc = league.school(school);
    const int year = league.header[H::Year];
    if (sc[SR::NewStadiumUnderWay] == 1 && year == sc[SR::NewStadiumOpens] - 1) OpenNewStadium(sc, year);
    const int age = year - sc[SR::StadiumOpened];
    // At age 0 this is 100 and at age 30 it is 70; from 50 on it is 50.
    const int g = age >= kOldStadiumAge ? 50 : 100 - age;
    const int local = CityLocalValue(league, sc);
    // Combined loyalty below 100 counts as 100.
    const int m = std::max(sc[SR::CommunityLoyalty] + sc[SR::AlumniLoyalty], 100);
    // For example, m 120, local 50, prestige 60 and g 70 give (120 + 50 + 300 + 140) / 10 = 61.
    sc[SR::TicketMarketValue] = (m + local + 5 * sc[SR::Prestige] + 2 * g) / 10;
    sc[SR::LuxuryMarketValue] = (g + 2 * (local + sc[SR::AlumniLoyalty])) / 5;
    // The user sets his own prices.
    if (school != league.header[H::UserSchool]) SetComputerPrices(sc, league.header[H::PriceLevel], engine);
}

int InvestigationBar(int counter, int shield) {
    // A counter above 8 gets 10 added. For example, counter 10 with shield 50 gives 20 × 100 / 100
    // = 20, about a 20-in-391 chance.
    return (counter <= 8 ? counter : counter + 10) * (150 - shield) / 100;
}

bool DrawInvestigation(League& league, CLeagueEngine& engine, int school) {
    AssertSameLeague(league, engine);
    SchoolRecord& sc = league.school(school);
    int shield = 0;
    // Without a staff slot, or with a coordinator index out of range, the shield stays 0.
    if (static_cast<std::size_t>(school) < league.staff_slots.size()) {
        const int k = league.team_staff(school)[TeamStaffSlots::SyndicateCoord];
        if (k >= 0 && static_cast<std::size_t>(k) < league.syndicate_coords.size())
            shield = league.syndicate_coord(k)[SyndicateCoordRecord::Investigation];
    }
    const int counter = sc[SR::ImproperInducements];
    // These are cleared before the draw, so a school that escapes ends with both at 0.
    sc[SR::ImproperInducements] = 0;
    sc[SR::Probation] = 0;
    if (engine.RandInt(0, 390) >= InvestigationBar(counter, shield)) return false;
    sc[SR::Probation] = 1;
    const bool user = school == league.header[H::UserSchool];
    engine.AddMail(user ? kMailUserSuspension : kMailSchoolSuspension, 0, 0, school, 0);
    return true;
}

}  // namespace elm

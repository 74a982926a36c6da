#pragma once
// Each school's ticket profile for the coming season: how full each seat location is with
// season-ticket holders, how many season tickets are sold, and how strongly game-day
// interest is damped before it adds walk-up buyers. Prices also move the community's
// loyalty and the students' goodwill. No random draws.

#include <array>

#include "engine/league.h"

namespace elm {

enum SeatLocation : int {
    EndZone = 0,
    UpperDeck = 1,
    AlumniSection = 2,
    PremiumSideline = 3,
    StudentSection = 4,
    LuxuryBoxes = 5,
};
inline constexpr int kSeatLocations = 6;
inline constexpr std::array<const char*, kSeatLocations> kSeatLocationNames = {
    "End Zone", "Upper Deck", "Alumni Section", "Premium Sideline", "Student Section", "Luxury Boxes"};

// The price field of a seat location (dollars; the luxury boxes in hundreds of dollars).
inline int32_t& SeatPrice(SchoolRecord& school, int location) { return school.seat_price(location); }
inline int32_t SeatPrice(const SchoolRecord& school, int location) { return school.seat_price(location); }

// Seats of each location in hundreds; they add up to the stadium capacity.
std::array<int, kSeatLocations> SeatSplit(const SchoolRecord& school);

// Prices a school's public will pay (dollars; the luxury boxes in hundreds of dollars).
std::array<int, kSeatLocations> AffordablePrices(const League& league, int school);

struct TicketProfile {
    std::array<int, kSeatLocations> ratio{};  // affordable x pricing factor / price
    std::array<int, kSeatLocations> fill{};   // season-ticket fill, percent
    int season_tickets = 0;                   // hundreds
    int damping = 0;                          // walk-up damping 0..100
};

// The profile of one school, without changing anything.
TicketProfile ComputeTicketProfile(const League& league, int school);

// Every school in turn: writes its SeasonTickets, the profile rows of its schedule (weeks 1 to
// 8, SeasonValue) and moves its CommunityLoyalty and StudentGoodwill.
void ProjectTicketDemand(League& league);

}  // namespace elm

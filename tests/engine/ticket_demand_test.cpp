/*
 * Tests for the ticket demand code: SeatSplit divides a stadium's capacity among the seat
 * locations, AffordablePrices gives each location its price by school, difficulty and year,
 * ComputeTicketProfile turns prices into ratios, fills and season tickets, and ProjectTicketDemand
 * writes that profile into the school's schedule rows and moves loyalty and goodwill. Each test
 * starts from TicketLeague's two identical schools and changes only the fields it is about, mostly
 * on school 1, the computer's. Schedule rows are read back through schedule_entry(school, row), so
 * row numbers here must match the rows the projection writes.
 */
#include "engine/ticket_demand.h"

#include <gtest/gtest.h>

#include <numeric>

namespace elm {
namespace {

using SR = SchoolRecord;

// Two schools with two rows of schedule each: school 0 the user's.
League TicketLeague() {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 2;
    lg.header[CLeagueHeader::PriceLevel] = 20;
    lg.header[CLeagueHeader::UserSchool] = 0;
    lg.schools.assign(2, {});
    // Two schools' worth of schedule rows, so schedule_entry(1, k) has a row to receive each value
    // ProjectTicketDemand writes.
    lg.schedule.assign(2 * kWeeksPerSeason, {});
    for (SR& s : lg.schools) {
        s[SR::Prestige] = 80;
        s[SR::StadiumOpened] = 1960;
        s[SR::Capacity] = 600;
        s[SR::LuxuryBoxCount] = 40;
        s[SR::StudentSeats] = 80;
        s[SR::CommunityLoyalty] = 60;
        s[SR::TicketMarketValue] = 40;
        s[SR::LuxuryMarketValue] = 50;
        s[SR::StudentGoodwill] = 50;
        // Indices 0 to 4 are the five ordinary locations; the luxury boxes have their own price
        // field on the next line.
        for (int k = 0; k < 5; ++k) SeatPrice(s, k) = 30;
        s[SR::LuxuryBoxPrice] = 100;
    }
    return lg;
}

// For every capacity, including zero, and every box count, the locations must sum to the capacity
// exactly; the boxes always take boxes / 4 (41 boxes give 10) and the student section takes
// exactly StudentSeats.
TEST(TicketDemand, SeatLocationsAddUpToTheCapacity) {
    for (int capacity : {0, 1, 99, 457, 1000}) {
        for (int boxes : {0, 3, 41}) {
            SR s;
            s[SR::Capacity] = capacity;
            s[SR::LuxuryBoxCount] = boxes;
            s[SR::StudentSeats] = capacity / 7;
            const auto seats = SeatSplit(s);
            EXPECT_EQ(std::accumulate(seats.begin(), seats.end(), 0), capacity);
            EXPECT_EQ(seats[LuxuryBoxes], boxes / 4);
            EXPECT_EQ(seats[StudentSection], capacity / 7);
        }
    }
    SR s;
    s[SR::Capacity] = 600;  // 60,000 seats, no boxes or students: shares 216, 156, 90, 138
    const auto seats = SeatSplit(s);
    EXPECT_EQ(seats[UpperDeck], 156);
    EXPECT_EQ(seats[AlumniSection], 90);
    EXPECT_EQ(seats[PremiumSideline], 138);
    EXPECT_EQ(seats[EndZone], 216);
    // 1,000 seats: the shares round up to 4, 3, 2 and 2 hundreds, one too many, so the end zone
    // gives one back and ends below its own 36 %.
    s[SR::Capacity] = 10;
    EXPECT_EQ(SeatSplit(s), (std::array<int, kSeatLocations>{3, 3, 2, 2, 0, 0}));
}

TEST(TicketDemand, NoStudentSectionAndNoStudentPriceCountsAsCheap) {
    League lg = TicketLeague();
    SR& s = lg.schools[1];
    // Every other location priced at its affordable price: ratio about 100, neither dear nor cheap.
    const auto affordable = AffordablePrices(lg, 1);
    // Each ordinary price is a quarter of its affordable price; the test then only checks that
    // every ratio falls between 60 and 250.
    for (int k = 0; k < 4; ++k) SeatPrice(s, k) = affordable[static_cast<std::size_t>(k)] * 25 / 100;
    s[SR::StudentSeats] = 0;
    SeatPrice(s, StudentSection) = 0;
    const TicketProfile t = ComputeTicketProfile(lg, 1);
    ASSERT_EQ(t.ratio[StudentSection], 300);
    for (int k = 0; k < 4; ++k) {
        ASSERT_GE(t.ratio[static_cast<std::size_t>(k)], 60) << k;
        ASSERT_LE(t.ratio[static_cast<std::size_t>(k)], 250) << k;
    }
    // Two runs show the projection builds on its own result: loyalty goes up by one and goodwill
    // by three per run, and the second run's walk-up row uses the raised loyalty 61, giving (61 -
    // 59) / 2 + 72 = 73 where the first gave 72.
    for (int run = 1; run <= 2; ++run) {
        ProjectTicketDemand(lg);
        // Walk-up damping of loyalty 60 with no dear weight; the loyalty rise of 4 / 4.
        EXPECT_EQ(lg.schedule_entry(1, 2)[ScheduleEntry::SeasonValue], run == 1 ? 72 : (61 - 59) / 2 + 72);
        EXPECT_EQ(s[SR::CommunityLoyalty], 60 + run);
        EXPECT_EQ(s[SR::StudentGoodwill], 50 + 3 * run);
    }
}

TEST(TicketDemand, UsersSchoolPaysByDifficultyAndLuxuryFadesAfter2015) {
    League lg = TicketLeague();
    const auto computer = AffordablePrices(lg, 1);
    // base 40 x 100 / 100 = 40, J = 54; luxury trunc(130) = 130.
    EXPECT_EQ(computer[EndZone], 54);
    EXPECT_EQ(computer[PremiumSideline], static_cast<int>(54 * 2.35));
    EXPECT_EQ(computer[LuxuryBoxes], 130);
    // Difficulty only changes the user's school 0: at level 4 the price is cut to 94 %, so the end
    // zone is 40 × 94 / 100 = 37, then × 1.35 = 49, and the boxes 130 × 94 / 100 = 122.
    lg.header[CLeagueHeader::Difficulty] = 4;
    const auto user = AffordablePrices(lg, 0);
    EXPECT_EQ(user[EndZone], static_cast<int>(40 * 94 / 100 * 1.35));
    EXPECT_EQ(user[LuxuryBoxes], 130 * 94 / 100);
    // In 2015 the box price is still whole; by 2019 it is 99 % (128), and in 2300 only 20 % (26).
    lg.header[CLeagueHeader::Year] = 2015;
    EXPECT_EQ(AffordablePrices(lg, 1)[LuxuryBoxes], 130);
    lg.header[CLeagueHeader::Year] = 2019;
    EXPECT_EQ(AffordablePrices(lg, 1)[LuxuryBoxes], 130 * 99 / 100);
    lg.header[CLeagueHeader::Year] = 2300;
    EXPECT_EQ(AffordablePrices(lg, 1)[LuxuryBoxes], 130 * 20 / 100);
}

TEST(TicketDemand, SeasonTicketsCountTwentyFiveSeatsABox) {
    League lg = TicketLeague();
    SR& s = lg.schools[1];
    for (int k = 0; k < 5; ++k) SeatPrice(s, k) = 5000;  // every ordinary ratio below its cut-off
    s[SR::LuxuryBoxPrice] = 10;                          // ratio 130 x 25 / 10 = 325: fill 100
    const TicketProfile t = ComputeTicketProfile(lg, 1);
    ASSERT_EQ(t.fill[LuxuryBoxes], 100);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(t.fill[static_cast<std::size_t>(k)], 0) << k;
    // 40 full boxes are 1,000 seats: 10 hundreds.
    EXPECT_EQ(t.season_tickets, 40 * 100 / 400);
    s[SR::LuxuryBoxCount] = 7;  // 175 seats: one hundred, counted from the boxes, not from 7 / 4
    EXPECT_EQ(ComputeTicketProfile(lg, 1).season_tickets, 1);
}

TEST(TicketDemand, AFreeLocationIsFilledToTheTopOfTheBand) {
    League lg = TicketLeague();
    // A price of zero gives the same ratio of 300 as the missing student price in the test above.
    lg.schools[1][SR::EndZonePrice] = 0;
    const TicketProfile t = ComputeTicketProfile(lg, 1);
    EXPECT_EQ(t.ratio[EndZone], 300);
    EXPECT_EQ(t.fill[EndZone], 78);  // Q = 60 + 18, n = 0
}

TEST(TicketDemand, LoyaltyOfZeroGivesANegativeSpread) {
    League lg = TicketLeague();
    SR& s = lg.schools[1];
    s[SR::CommunityLoyalty] = 0;
    // Q 18, R 21, S -3: a dearer (101) and a cheaper (200) ticket.
    const int affordable = AffordablePrices(lg, 1)[UpperDeck];
    const int pricing = 25;  // prestige 80
    // Half of the price used above, which the test expects to give a ratio of at least 200.
    SeatPrice(s, UpperDeck) = affordable * pricing / 200;
    const TicketProfile t = ComputeTicketProfile(lg, 1);
    ASSERT_GE(t.ratio[UpperDeck], 200);
    EXPECT_LE(t.fill[UpperDeck], 21);
}

TEST(TicketDemand, ProjectionWritesTheProfileRowsAndMovesTheMoods) {
    League lg = TicketLeague();
    SR& s = lg.schools[1];
    s[SR::StudentSeats] = 0;
    SeatPrice(s, StudentSection) = 0;  // no student section, no price: counts as cheap
    // The profile is taken before the projection runs, so the asserts below show the rows hold the
    // profile of the moods as they stood before they moved.
    const TicketProfile t = ComputeTicketProfile(lg, 1);
    ProjectTicketDemand(lg);
    EXPECT_EQ(s[SR::SeasonTickets], t.season_tickets);
    EXPECT_EQ(lg.schedule_entry(1, 1)[ScheduleEntry::SeasonValue], t.season_tickets);
    // Rows 3 onward hold the fill of each location in index order, one row per location.
    for (int k = 0; k < kSeatLocations; ++k)
        EXPECT_EQ(lg.schedule_entry(1, 3 + k)[ScheduleEntry::SeasonValue],
                  t.fill[static_cast<std::size_t>(k)]);
    // The same rise of three as in the cheap test above; nothing was made dear.
    EXPECT_EQ(s[SR::StudentGoodwill], 53);
    EXPECT_EQ(lg.schedule_entry(1, 9)[ScheduleEntry::SeasonValue], 0);
}

TEST(TicketDemand, DearTicketsRaiseWalkUpDampingAndCostLoyalty) {
    League lg = TicketLeague();
    SR& s = lg.schools[1];
    for (int k = 0; k < 5; ++k) SeatPrice(s, k) = 5000;  // every ratio far below 30
    ProjectTicketDemand(lg);
    // Loyalty 60 gives a walk-up base of 72; with every price dear the weight is 100, so the row
    // becomes 72 + 28 × 100 / 100 = 100, and loyalty falls by 15 / 4 = 3.
    const int base = (60 - 59) / 2 + 72;
    EXPECT_EQ(lg.schedule_entry(1, 2)[ScheduleEntry::SeasonValue],
              std::min(100, base + (100 - base) * 100 / 100));
    EXPECT_EQ(s[SR::CommunityLoyalty], 60 - (12 + 3) / 4);
    EXPECT_EQ(s[SR::StudentGoodwill], 50 - 7);
}

}  // namespace
}  // namespace elm

// A school's money side at the year end: the seat prices of the computer schools, a new
// stadium that opens, and the syndicate investigation.

#include "season/school_economics.h"

#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "engine/ticket_demand.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using SR = SchoolRecord;

// SectionOnePrice takes demand, unit and discount. The traced values are flat at 3 below demand
// 40, climb to 19 at 79, jump to 50 at 80, then fall 15 for every ten points: 35 at 90 and 20 at
// 100.
TEST(SectionOnePrice, PeaksAtDemandEightyAndFallsFromThere) {
    struct Case {
        int demand, price;
    };
    // Unit 20, no discount (at least 55 per cent of the seats sold as season tickets).
    const Case cases[] = {{0, 3}, {39, 3}, {40, 4}, {79, 19}, {80, 50}, {90, 35}, {100, 20}};
    for (const Case& c : cases) EXPECT_EQ(SectionOnePrice(c.demand, 20, 0), c.price) << c.demand;
    // The strict comparison keeps the first demand that reaches the highest price, so at == 80
    // also shows that no lower demand ties the peak.
    int highest = 0, at = -1;
    for (int demand = 0; demand <= 100; ++demand)
        if (SectionOnePrice(demand, 20, 0) > highest) highest = SectionOnePrice(demand, 20, 0), at = demand;
    EXPECT_EQ(at, 80);
    // The discount only reaches the top band.
    EXPECT_EQ(SectionOnePrice(80, 20, 10), 48);
    EXPECT_EQ(SectionOnePrice(79, 20, 10), 19);
}

TEST(LuxuryBoxPrice, SteeperFallFromTheSamePeak) {
    // The same peak at 80 but much higher, 350, and a fall of 250 by demand 100, compared with 30
    // for section one.
    EXPECT_EQ(LuxuryBoxPrice(30, 100), 19);
    EXPECT_EQ(LuxuryBoxPrice(70, 100), 80);
    EXPECT_EQ(LuxuryBoxPrice(80, 100), 350);
    EXPECT_EQ(LuxuryBoxPrice(100, 100), 100);
}

TEST(SeasonTicketDiscount, NoneFromFiftyFivePerCentSold) {
    // Arguments are tickets sold and capacity; 55 per cent or more sold gives no discount.
    EXPECT_EQ(SeasonTicketDiscount(55, 100), 0);
    EXPECT_EQ(SeasonTicketDiscount(100, 100), 0);
    EXPECT_EQ(SeasonTicketDiscount(54, 100), 0);  // (55 - 54) x 0.7 is below one
    // Nothing sold gives 55 x 0.7 = 38.5, which truncates to 38.
    EXPECT_EQ(SeasonTicketDiscount(0, 100), 38);
    EXPECT_EQ(SeasonTicketDiscount(10, 0), 38);  // no capacity: nothing sold
    EXPECT_EQ(SeasonTicketDiscount(0, -5), 38);
}

class SchoolEconomicsTest : public ::testing::Test {
protected:
    // Every school gets price level 20, 500 seats with 400 season tickets (80 per cent, so no
    // discount), a stadium from 1990, 20 student seats and 10 boxes, and distinct seat prices 11 +
    // k so that any change shows.
    SchoolEconomicsTest() {
        lg().header[CLeagueHeader::PriceLevel] = 20;
        lg().header[CLeagueHeader::Year] = 2010;
        for (SchoolRecord& s : lg().schools) {
            s[SR::Capacity] = 500;
            s[SR::SeasonTickets] = 400;
            s[SR::StadiumOpened] = 1990;
            s[SR::StudentSeats] = 20;
            s[SR::LuxuryBoxCount] = 10;
            for (int k = 0; k < kSeatLocations; ++k) SeatPrice(s, k) = 11 + k;
        }
    }
    League& lg() { return world.league; }
    SchoolRecord& school(int s) { return lg().schools[static_cast<std::size_t>(s)]; }
    test::FixtureWorld world;
};

TEST_F(SchoolEconomicsTest, TheUsersPricesNeverChange) {
    const SchoolRecord before = school(0);
    UpdateSchoolEconomics(lg(), world.engine, 0);
    for (int k = 0; k < kSeatLocations; ++k) EXPECT_EQ(SeatPrice(school(0), k), SeatPrice(before, k));
}

TEST_F(SchoolEconomicsTest, AComputerSchoolsPricesFollowItsDemandAndItsSections) {
    // School 3 has no student section and school 4 has no luxury boxes; both are updated with
    // every draw pinned at the top of its range.
    school(3)[SR::StudentSeats] = 0;
    school(4)[SR::LuxuryBoxCount] = 0;
    for (int s : {3, 4}) {
        ScriptedRandom draws;
        draws.SetFallback(32767);  // every draw at the top of its range
        world.engine.SetRandom(draws);
        UpdateSchoolEconomics(lg(), world.engine, s);
        const SchoolRecord& sc = school(s);
        // The expected base uses the same unit 20 as the price level and no discount, because 400
        // of 500 seats is above 55 per cent.
        const int base = SectionOnePrice(sc[SR::TicketMarketValue], 20, 0);
        EXPECT_EQ(SeatPrice(sc, EndZone), base);
        // The other sections are 130, 160 and 190 per cent of the base, with integer division.
        EXPECT_EQ(SeatPrice(sc, UpperDeck), 130 * base / 100);
        EXPECT_EQ(SeatPrice(sc, AlumniSection), 160 * base / 100);
        EXPECT_EQ(SeatPrice(sc, PremiumSideline), 190 * base / 100);
        // The student section is drawn even when there is none, so the draws stay in step.
        EXPECT_EQ(draws.calls(), 4);
        // The engine goes back to the fixture generator before draws goes out of scope at the end
        // of each pass.
        world.engine.SetRandom(world.rng);
    }
    // A school without a section gets price 0 there, while its other section is still priced.
    EXPECT_EQ(SeatPrice(school(3), StudentSection), 0);
    EXPECT_GT(SeatPrice(school(3), LuxuryBoxes), 0);
    EXPECT_GT(SeatPrice(school(4), StudentSection), 0);
    EXPECT_EQ(SeatPrice(school(4), LuxuryBoxes), 0);
}

TEST_F(SchoolEconomicsTest, DemandValuesFromLoyaltyMoneyCityPrestigeAndStadiumAge) {
    SchoolRecord& sc = school(2);
    sc[SR::CommunityLoyalty] = 30;
    // With these values the expected sums below take loyalty as 100, prestige 70 as 350 and the
    // stadium age as its cap of 50.
    sc[SR::AlumniLoyalty] = 40;  // together below 100, which counts as 100
    sc[SR::Prestige] = 70;
    sc[SR::StadiumOpened] = 1950;  // 60 years old: counts as 50
    // The home city is one-based; its economy enters both market values.
    const int local = lg().fixed.cities[static_cast<std::size_t>(sc[SR::HomeCity] - 1)][CityRecord::Economy];
    UpdateSchoolEconomics(lg(), world.engine, 2);
    EXPECT_EQ(sc[SR::TicketMarketValue], (100 + local + 350 + 100) / 10);
    EXPECT_EQ(sc[SR::LuxuryMarketValue], (50 + 2 * (local + 40)) / 5);
}

// The completion year is 2011 and the current year is 2010, so the stadium opens now: the new
// fields are copied in, the opening and renovation years become 2011, and the pending fields are
// cleared.
TEST_F(SchoolEconomicsTest, ANewStadiumOpensTheYearBeforeItsCompletionYear) {
    SchoolRecord& sc = school(1);
    sc[SR::NewStadiumUnderWay] = 1;
    sc[SR::NewStadiumOpens] = 2011;
    sc[SR::NewCapacity] = 900;
    sc[SR::NewStudentSeats] = 60;
    sc[SR::NewLuxuryBoxCount] = 30;
    sc[SR::NewSurface] = 1;
    sc[SR::CommunityLoyalty] = 97;
    sc[SR::AlumniLoyalty] = 50;
    UpdateSchoolEconomics(lg(), world.engine, 1);
    EXPECT_EQ(sc[SR::Capacity], 900);
    EXPECT_EQ(sc[SR::StudentSeats], 60);
    EXPECT_EQ(sc[SR::LuxuryBoxCount], 30);
    EXPECT_EQ(sc[SR::Surface], 1);
    EXPECT_EQ(sc[SR::StadiumOpened], 2011);
    EXPECT_EQ(sc[SR::LastRenovation], 2011);
    EXPECT_EQ(sc[SR::NewStadiumUnderWay], 0);
    EXPECT_EQ(sc[SR::NewCapacity], 0);
    // Opening raises community loyalty from 97 to 100 and alumni loyalty from 50 to 56.
    EXPECT_EQ(sc[SR::CommunityLoyalty], 100);
    EXPECT_EQ(sc[SR::AlumniLoyalty], 56);

    // A stadium due in 2013 is more than a year away, so capacity stays 500 and it is still under
    // way.
    SchoolRecord& later = school(2);
    later[SR::NewStadiumUnderWay] = 1;
    later[SR::NewStadiumOpens] = 2013;
    later[SR::NewCapacity] = 900;
    UpdateSchoolEconomics(lg(), world.engine, 2);
    EXPECT_EQ(later[SR::Capacity], 500);
    EXPECT_EQ(later[SR::NewStadiumUnderWay], 1);
}

TEST(InvestigationBar, CounterAboveEightWeighsTenMore) {
    // The first argument is the inducement counter and the second the coordinator's investigation
    // value; counter 8 gives a bar of 12 and counter 9 gives 28, and the coordinator values 100
    // and 50 bring that 28 down to 9 and 19.
    EXPECT_EQ(InvestigationBar(9, 0), 28);
    EXPECT_EQ(InvestigationBar(8, 0), 12);
    EXPECT_EQ(InvestigationBar(0, 0), 0);
    EXPECT_EQ(InvestigationBar(9, 100), 9);
    EXPECT_EQ(InvestigationBar(9, 50), 19);
}

// The generator value that makes RandInt(0, 390) give `value`.
int RandForDraw(int value) {
    // A linear search over every generator value for the first one whose scaled result is value;
    // it returns -1 if none maps there. Example: value 0 gives r = 0.
    for (int r = 0; r <= RandomSource::kRandMax; ++r)
        if (r * 391 / 32767 == value) return r;
    return -1;
}

TEST(DrawInvestigation, TwentyEightOfTheDrawsWithoutACoordinatorAtCounterNine) {
    test::FixtureWorld world;
    League& lg = world.league;
    lg.staff_slots[3][TeamStaffSlots::SyndicateCoord] = TeamStaffSlots::kVacant;
    struct Case {
        int school, counter, draw;
        bool investigated;
        int mail;
    };
    // School 3, with no coordinator and counter 9, is investigated on draw 27 but not on 28, so a
    // draw below the bar of 28 triggers it; counter 0 never does. Investigations of school 3 send
    // mail type 10, and those of the user, school 0, send type 9.
    const Case cases[] = {
        {3, 9, 27, true, 10}, {3, 9, 28, false, 0},  {3, 0, 0, false, 0},
        {0, 9, 0, true, 9},   {0, 9, 390, false, 0},
    };
    for (const Case& c : cases) {
        // The league carries over between cases, so school 0's coordinator is cleared only when
        // its cases begin, after school 3's.
        if (c.school == 0) lg.staff_slots[0][TeamStaffSlots::SyndicateCoord] = TeamStaffSlots::kVacant;
        SchoolRecord& sc = lg.schools[static_cast<std::size_t>(c.school)];
        sc[SR::ImproperInducements] = c.counter;
        // Probation starts at 1 so the check below can see it kept when investigated and cleared
        // otherwise.
        sc[SR::Probation] = 1;
        ScriptedRandom draws{RandForDraw(c.draw)};
        world.engine.SetRandom(draws);
        const int mail_before = lg.header[CLeagueHeader::MailCount];
        EXPECT_EQ(DrawInvestigation(lg, world.engine, c.school), c.investigated)
            << c.counter << " " << c.draw;
        // Exactly one draw per call, and the counter is reset whether or not an investigation
        // follows.
        EXPECT_EQ(draws.calls(), 1);
        EXPECT_EQ(sc[SR::ImproperInducements], 0);
        EXPECT_EQ(sc[SR::Probation], c.investigated ? 1 : 0);
        EXPECT_EQ(lg.header[CLeagueHeader::MailCount], mail_before + (c.investigated ? 1 : 0));
        if (c.investigated) {
            bool found = false;
            // The new mail can sit in any slot, so every slot is searched for a matching type
            // whose third argument is the school.
            for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
                const MailEntry m = lg.header.mail(slot);
                if (m[MailEntry::Type] == c.mail && m[MailEntry::Arg3] == c.school) found = true;
            }
            EXPECT_TRUE(found) << c.mail;
        }
        world.engine.SetRandom(world.rng);
    }
}

TEST(DrawInvestigation, TheCoordinatorLowersTheChance) {
    test::FixtureWorld world;
    League& lg = world.league;
    const int k = lg.staff_slots[3][TeamStaffSlots::SyndicateCoord];
    // The fixture must give school 3 a coordinator, or indexing syndicate_coords with k would be
    // invalid.
    ASSERT_GE(k, 0);
    lg.syndicate_coords[static_cast<std::size_t>(k)][SyndicateCoordRecord::Investigation] = 100;
    lg.schools[3][SR::ImproperInducements] = 9;
    ScriptedRandom draws{RandForDraw(9)};
    world.engine.SetRandom(draws);
    // Draw 9 is not below the lowered bar of 9, so there is no investigation.
    EXPECT_FALSE(DrawInvestigation(lg, world.engine, 3));  // bar 19 x 50 / 100 = 9
    world.engine.SetRandom(world.rng);
}

}  // namespace
}  // namespace elm

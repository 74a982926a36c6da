// Home crowds over a played season of a new league: the season tickets sold before the season
// are in the stands of every home game, and the luxury boxes that are taken bring suite money.

#include <gtest/gtest.h>

#include "season/week_rules.h"
#include "support/cli_fixture.h"

namespace elm {
namespace {

using SE = ScheduleEntry;
using SR = SchoolRecord;

class CliCrowdsTest : public test::CliGameTest {};

// Seats (x100) of each section that the school's season-ticket holders fill, from the ticket
// profile of its week 3..8 rows.
std::array<int, 6> SeasonTicketSeats(League& league, int school) {
    const SR& s = league.schools[static_cast<std::size_t>(school)];
    const auto capacity = SectionCapacities(s[SR::Capacity], s[SR::StudentSeats], s[SR::LuxuryBoxCount]);
    std::array<int, 6> seats{};
    for (int k = 0; k < 6; ++k)
        seats[static_cast<std::size_t>(k)] = SoldSeats(capacity[static_cast<std::size_t>(k)], 0,
                                                       league.schedule_entry(school, 3 + k)[SE::SeasonValue]);
    return seats;
}

TEST_F(CliCrowdsTest, SeasonTicketHoldersFillTheirSeatsAndTheBoxesPay) {
    const test::CliRun run = Cli("--seed 21 sim 00000001 --weeks 14 --no-logs");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto league = Load();
    ASSERT_TRUE(league);
    League& lg = *league;

    int home_games = 0, below = 0, box_schools = 0, unpaid = 0;
    for (int school = 0; school < lg.num_schools(); ++school) {
        const SR& s = lg.schools[static_cast<std::size_t>(school)];
        const auto seats = SeasonTicketSeats(lg, school);
        int floor = 0;  // hundreds, as the schedule keeps a game's attendance
        for (const int k : seats) floor += k / 100;
        // The school's own money from its boxes at home; neutral sites only add to it.
        int64_t box_money = 0;
        for (int week = 1; week <= 14; ++week) {
            const SE& e = lg.schedule_entry(school, week);
            if (e[SE::Site] != 1 || !e.played()) continue;
            ++home_games;
            if (e[SE::ResultValue] < floor) ++below;
            EXPECT_GE(e[SE::ResultValue], floor) << "school " << school << " week " << week;
            box_money += static_cast<int64_t>(s[SR::LuxuryBoxPrice]) * seats[5] / 1000;
        }
        const int suites = lg.header.revenue_current(CLeagueHeader::SuiteRevenue, school);
        EXPECT_GE(suites, box_money) << "school " << school;
        if (box_money > 0) {
            ++box_schools;
            if (suites == 0) ++unpaid;
        }
    }
    EXPECT_GT(home_games, 500);
    EXPECT_EQ(below, 0) << "of " << home_games << " home games";
    EXPECT_GT(box_schools, 50);
    EXPECT_EQ(unpaid, 0) << "of " << box_schools << " schools whose boxes are taken";
}

}  // namespace
}  // namespace elm

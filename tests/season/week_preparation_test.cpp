// Readying a week: the weather from the host city's climate, the televised games and the
// schools' game strengths.

#include "season/week_preparation.h"

#include <gtest/gtest.h>

#include <map>

#include "files/record_codec.h"
#include "files/saved_game.h"
#include "season/game_attendance.h"
#include "season/week_rules.h"
#include "season/week_world.h"
#include "support/ranking_tables.h"

namespace elm {
namespace {

using SE = ScheduleEntry;

// City numbers count from 1, so city 1 is cities[0]. With precipitation -200 no game is wet. 400
// draws per week are expected to reach both ends of the range: 71 to 78 in week 1, 56 to 64 in
// week 11.
TEST(GameWeather, TemperatureRangesByWeek) {
    test::WeekWorld w;
    League& lg = w.world.league;
    CityRecord& city = lg.fixed.cities[0];
    city[CityRecord::Precipitation] = -200;  // never wet
    for (const auto& [week, lo, hi] : {std::tuple{1, 71, 78}, {11, 56, 64}}) {
        int seen_lo = 999, seen_hi = -999;
        for (int k = 0; k < 400; ++k) {
            const GameWeather g = DrawGameWeather(lg, w.world.engine, 1, week);
            EXPECT_EQ(g.condition, 0);
            seen_lo = std::min(seen_lo, g.temperature);
            seen_hi = std::max(seen_hi, g.temperature);
        }
        EXPECT_EQ(seen_lo, lo) << "week " << week;
        EXPECT_EQ(seen_hi, hi) << "week " << week;
    }
}

// A cold city still never snows without precipitation. A hot city with precipitation 300 and no
// volatility gives only conditions 1 and 2, each at 70 degrees.
TEST(GameWeather, WetGamesAreColderAndSnowNeedsPrecipitation) {
    test::WeekWorld w;
    League& lg = w.world.league;
    CityRecord& city = lg.fixed.cities[0];
    // A cold, dry city: never snow.
    city[CityRecord::SeptemberHigh] = city[CityRecord::DecemberHigh] = 20;
    city[CityRecord::Precipitation] = -200;
    for (int k = 0; k < 100; ++k) EXPECT_EQ(DrawGameWeather(lg, w.world.engine, 1, 12).condition, 0);
    // A hot, always wet city without spread: the dry draw is always 85 (the range is empty), so
    // every game is rain or storm at 70.
    city[CityRecord::SeptemberHigh] = city[CityRecord::DecemberHigh] = 90;
    city[CityRecord::SeptemberVolatility] = city[CityRecord::DecemberVolatility] = 0;
    city[CityRecord::Precipitation] = 300;
    std::map<int, int> conditions;
    for (int k = 0; k < 200; ++k) {
        const GameWeather g = DrawGameWeather(lg, w.world.engine, 1, 5);
        ++conditions[g.condition];
        EXPECT_EQ(g.temperature, 70);
    }
    EXPECT_EQ(conditions[0] + conditions[3], 0);
    EXPECT_GT(conditions[1], 0);
    EXPECT_GT(conditions[2], 0);
}

// 40 schools play 20 games. Counting only the visitor entries (site 0) counts each game once: 17
// get a television level from 1 to 5, with a single game at each of 4 and 5, and 3 stay at 0.
TEST(PrepareWeekGames, TelevisesSeventeenGamesFiveToOne) {
    test::WeekWorld w(test::FixtureOptions{.schools = 40, .conferences = 4});
    League& lg = w.world.league;
    PrepareWeekGames(lg, w.world.engine);
    std::map<int, int> values;
    for (int s = 0; s < lg.num_schools(); ++s) {
        const ScheduleEntry& e = lg.schedule_entry(s, 1);
        const int opp = e[SE::Opponent] - 1;
        // Both entries of a game must agree on level and weather, and every game gets a positive
        // weather value.
        EXPECT_EQ(e[SE::Level], lg.schedule_entry(opp, 1)[SE::Level]);
        EXPECT_EQ(e[SE::Weather], lg.schedule_entry(opp, 1)[SE::Weather]);
        EXPECT_GT(e[SE::Weather], 0);
        if (e[SE::Site] == 0) ++values[e[SE::Level]];
    }
    EXPECT_EQ(values, (std::map<int, int>{{0, 3}, {1, 7}, {2, 5}, {3, 3}, {4, 1}, {5, 1}}));
}

// The default fixture's week 1 has four games, all televised, at levels 5, 4, 3 and 3.
TEST(PrepareWeekGames, AWeekOfFewGamesTelevisesThemAll) {
    test::WeekWorld w;
    League& lg = w.world.league;
    PrepareWeekGames(lg, w.world.engine);
    std::multiset<int> values;
    for (int s = 0; s < lg.num_schools(); ++s)
        if (lg.schedule_entry(s, 1)[SE::Site] == 0) values.insert(lg.schedule_entry(s, 1)[SE::Level]);
    EXPECT_EQ(values, (std::multiset<int>{5, 4, 3, 3}));
}

// A game of week 1 between schools of different conferences, listed from the visitor's entry.
std::pair<int, int> CrossConferenceGame(League& lg) {
    for (int s = 0; s < lg.num_schools(); ++s) {
        const ScheduleEntry& e = lg.schedule_entry(s, 1);
        const int opp = e[SE::Opponent] - 1;
        if (e[SE::Site] != 0 || opp < 0 || opp >= lg.num_schools()) continue;
        if (lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] !=
            lg.schools[static_cast<std::size_t>(opp)][SchoolRecord::Conference])
            return {s, opp};
    }
    return {-1, -1};
}

// Probation 2 on either school cuts both parts to a tenth, by integer division. Probation is reset
// after each school so the next one starts clean.
TEST(TelevisionInterest, ProbationOfEitherSchoolLeavesATenthOfEachPart) {
    test::WeekWorld w(test::FixtureOptions{.schools = 40, .conferences = 4});
    League& lg = w.world.league;
    PrepareWeekGames(lg, w.world.engine);
    const auto [visitor, home] = CrossConferenceGame(lg);
    ASSERT_GE(visitor, 0);
    const TelevisionInterest clean = TelevisionInterestOf(lg, w.world.engine, visitor, home, 1);
    // At least 100 in each part makes a tenth at least 10, so the cut cannot pass by both sides
    // being 0.
    ASSERT_GE(clean.match_up, 100);
    ASSERT_GE(clean.stakes, 100);
    for (const int school : {visitor, home}) {
        auto& probation = lg.schools[static_cast<std::size_t>(school)][SchoolRecord::Probation];
        probation = 2;
        const TelevisionInterest t = TelevisionInterestOf(lg, w.world.engine, visitor, home, 1);
        EXPECT_EQ(t.match_up, clean.match_up / 10) << "school " << school;
        EXPECT_EQ(t.stakes, clean.stakes / 10) << "school " << school;
        EXPECT_EQ(t.score(), t.match_up + t.stakes);
        probation = 0;
    }
}

// From week 5 the stakes fall to two fifths when the conferences' names differ or when either
// school is out of the race. Week 4 is spared either way, and the match-up part never changes.
TEST(TelevisionInterest, AfterWeekFourLessIsAtStakeAcrossConferencesOrOutOfTheRace) {
    test::WeekWorld w(test::FixtureOptions{.schools = 40, .conferences = 4});
    League& lg = w.world.league;
    CLeagueEngine& engine = w.world.engine;
    PrepareWeekGames(lg, engine);
    const auto [visitor, home] = CrossConferenceGame(lg);
    ASSERT_GE(visitor, 0);
    auto conference_of = [&](int school) -> ConferenceRecord& {
        const int c = lg.schools[static_cast<std::size_t>(school)][SchoolRecord::Conference];
        return lg.conferences[static_cast<std::size_t>(c - 1)];
    };
    const int visitor_name = conference_of(visitor)[ConferenceRecord::NameIndex];
    const int home_name = conference_of(home)[ConferenceRecord::NameIndex];
    ASSERT_NE(visitor_name, home_name);
    struct Case {
        int week;
        bool same_conference_name;
        int out_of_the_race;  // -1 none
        bool less;
    };
    const Case cases[] = {
        {4, false, -1, false},    {4, true, visitor, false}, {5, true, -1, false},   {5, false, -1, true},
        {5, true, visitor, true}, {5, true, home, true},     {9, false, home, true},
    };
    auto race_mark = [&](int school) -> int32_t& {
        return RankingTablesForTests::Standing(engine, school)[CLeagueEngine::StRaceMark];
    };
    ASSERT_NE(race_mark(visitor), CLeagueEngine::kRaceOut);
    ASSERT_NE(race_mark(home), CLeagueEngine::kRaceOut);
    for (const Case& c : cases) {
        // Each case first measures the baseline with the home conference renamed to the visitor's,
        // so full is always the same-conference, both-in-the-race value.
        conference_of(home)[ConferenceRecord::NameIndex] = visitor_name;
        const TelevisionInterest full = TelevisionInterestOf(lg, engine, visitor, home, c.week);
        conference_of(home)[ConferenceRecord::NameIndex] = c.same_conference_name ? visitor_name : home_name;
        // The race mark is saved and restored around the measurement so later cases start with
        // both schools in the race.
        const int32_t mark = c.out_of_the_race >= 0 ? race_mark(c.out_of_the_race) : 0;
        if (c.out_of_the_race >= 0) race_mark(c.out_of_the_race) = CLeagueEngine::kRaceOut;
        const TelevisionInterest t = TelevisionInterestOf(lg, engine, visitor, home, c.week);
        if (c.out_of_the_race >= 0) race_mark(c.out_of_the_race) = mark;
        EXPECT_EQ(t.match_up, full.match_up) << "week " << c.week;
        // Two fifths of the stakes, give or take the rounding of the week's weighting.
        const int expected = c.less ? full.stakes * 2 / 5 : full.stakes;
        EXPECT_NEAR(t.stakes, expected, c.less ? 2 : 0)
            << "week " << c.week << (c.same_conference_name ? " same" : " across") << " out "
            << c.out_of_the_race;
    }
    conference_of(home)[ConferenceRecord::NameIndex] = home_name;
    // The weeks weigh the stakes: week 9 counts twelve parts to week 1's four.
    const TelevisionInterest week1 = TelevisionInterestOf(lg, engine, visitor, home, 1);
    const TelevisionInterest week9 = TelevisionInterestOf(lg, engine, visitor, home, 9);
    // With the names restored the game is across conferences: week 9 keeps two fifths, and its
    // weighting is three times week 1's, hence 0.4 x 3.
    EXPECT_NEAR(week9.stakes, 0.4 * week1.stakes * 3, 3);
}

// In weeks 1 and 5 the game strength is WeekBlend of the power rating and the team strength; from
// week 6 it is the power rating alone.
TEST(PrepareWeekGames, StrengthBlendsWithTheTeamStrengthOnlyInTheFirstFiveWeeks) {
    test::WeekWorld w;
    League& lg = w.world.league;
    CLeagueEngine& e = w.world.engine;
    for (const int week : {1, 5, 6}) {
        lg.header[CLeagueHeader::Week] = week;
        PrepareWeekGames(lg, e);
        for (int s = 0; s < lg.num_schools(); ++s) {
            const int value = e.power(s, CLeagueEngine::PwRating1);
            const int expected =
                week > 5 ? value : e.WeekBlend(value, e.team_strength()[static_cast<std::size_t>(s)]);
            EXPECT_EQ(GameStrength(lg, s), expected) << "week " << week << " school " << s;
        }
    }
    // Week 1 takes the pre-season strength alone.
    lg.header[CLeagueHeader::Week] = 1;
    PrepareWeekGames(lg, e);
    // The blend at week 1 returns the pre-season team strength itself.
    EXPECT_EQ(GameStrength(lg, 3), e.team_strength()[3]);
}

class AttendanceTest : public ::testing::Test {
protected:
    // School 1 visits school 0 in week 3. Clearing the home school's season values for every week
    // zeroes its eight ticket settings and leaves the weather dry at 60.
    AttendanceTest() {
        visitor = 1;
        home = 0;
        for (int w = 1; w <= kWeeksPerSeason; ++w) Lg().schedule_entry(home, w)[SE::SeasonValue] = 0;
        SetWeather(60, 0);
    }
    League& Lg() { return w.world.league; }
    // Setting k (0..7) of the home school's ticket profile, kept in its week k + 1 row.
    void SetSetting(int k, int value) { Lg().schedule_entry(home, k + 1)[SE::SeasonValue] = value; }
    void SetWeather(int temperature, int condition) {
        // Packs condition and temperature into one value: 60 dry gives 110, and -10 in snow
        // (condition 3) gives 3040.
        Lg().schedule_entry(visitor, week)[SE::Weather] = condition * 1000 + temperature + 50;
    }
    test::WeekWorld w;
    int visitor, home;
    int week = 3;
};

// The six sections hold 174, 126, 73, 112, 10 and 5, adding up to 500. The block reports back the
// temperature decoded from the weather value.
TEST_F(AttendanceTest, SectionsAndABonusPastCapacitySellsTheSection) {
    // Every setting bonus 100: every section sells out.
    for (int k = 2; k <= 7; ++k) SetSetting(k, 100);
    const AttendanceBlock b = ComputeAttendance(Lg(), w.world.engine, visitor, home, week);
    const int capacities[] = {174, 126, 73, 112, 10, 5};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(b.capacity(k), capacities[k - 1]) << "section " << k;
        EXPECT_EQ(b.sold(k), capacities[k - 1]) << "section " << k;
    }
    EXPECT_EQ(b[AttendanceBlock::Total], 500);
    EXPECT_EQ(b[AttendanceBlock::Capacity], 500);
    EXPECT_EQ(b[AttendanceBlock::Temperature], 60);
}

TEST_F(AttendanceTest, TicketProfileRowsOfWeeksOneToEightSetTheCrowd) {
    // Week 2 damps every walk-up buyer away, so each section holds its season-ticket fill of
    // weeks 3..8 alone; week 9 is no part of the profile.
    const int fills[] = {10, 20, 30, 40, 50, 60};
    SetSetting(0, 44);
    SetSetting(1, 100);
    for (int k = 0; k < 6; ++k) SetSetting(k + 2, fills[k]);
    Lg().schedule_entry(home, 9)[SE::SeasonValue] = 100;
    SchoolRecord& h = Lg().schools[static_cast<std::size_t>(home)];
    // SoldSeats returns a scaled figure; dividing by 100 and rounding down gives the block's count
    // for each section.
    const auto capacity = SectionCapacities(h[SchoolRecord::Capacity], h[SchoolRecord::StudentSeats],
                                            h[SchoolRecord::LuxuryBoxCount]);
    const int suites_before = Lg().header.revenue_current(CLeagueHeader::SuiteRevenue, home);
    const AttendanceBlock b = ComputeAttendance(Lg(), w.world.engine, visitor, home, week);
    int total = 0;
    for (int k = 1; k <= 6; ++k) {
        const int sold = SoldSeats(capacity[static_cast<std::size_t>(k - 1)], 0, fills[k - 1]);
        EXPECT_EQ(b.sold(k), sold / 100) << "section " << k;
        total += sold / 100;
    }
    EXPECT_EQ(b[AttendanceBlock::Total], total);
    // 60 % of 20 boxes of 25 seats at $45 a seat.
    EXPECT_EQ(Lg().header.revenue_current(CLeagueHeader::SuiteRevenue, home) - suites_before,
              45 * SoldSeats(capacity[5], 0, 60) / 1000);
    EXPECT_GT(Lg().header.revenue_current(CLeagueHeader::SuiteRevenue, home), suites_before);
}

// Loyalty 100 removes the stadium part of the shortfall. Setting 0 at 100 lets the weather draw
// show. 300 draws are expected to reach the top of 1 to D - 13.
TEST_F(AttendanceTest, WeatherPenaltyOfARainyColdDay) {
    // Past week 14 the draw is 1..D-13, so a penalty of D shows as the largest draw.
    week = 15;
    Lg().schools[static_cast<std::size_t>(home)][SchoolRecord::CommunityLoyalty] = 100;  // no stadium penalty
    auto largest_draw = [&](int temperature, int condition) {
        SetWeather(temperature, condition);
        SetSetting(0, 100);  // the shortfall shows the draw
        int most = 0;
        for (int k = 0; k < 300; ++k)
            most = std::max(most, ComputeAttendance(Lg(), w.world.engine, visitor, home,
                                                    week)[AttendanceBlock::Shortfall]);
        return most;
    };
    EXPECT_EQ(largest_draw(60, 0), 0);
    // Rain at 20 degrees: 2 + 2 + 5 = 9, below 13: still no draw; snow adds 12 more.
    EXPECT_EQ(largest_draw(20, 1), 0);
    EXPECT_EQ(largest_draw(20, 3), 9 + 12 - 2 - 13);
    EXPECT_EQ(largest_draw(5, 3), 12 + 2 + 5 + 4 - 13);
}

TEST_F(AttendanceTest, StarsOfEitherSchoolDrawACrowdAndOthersDoNot) {
    // Each active star (popularity above 83) of the two schools adds 3 to the interest; the
    // draw is replayed from one seed so that only the stars differ.
    League& lg = Lg();
    // Popularity 50 everywhere leaves no star until make_stars makes some.
    for (PlayerRecord& p : lg.players) p[PlayerRecord::Popularity] = 50;
    auto crowd = [&] {
        // Reseeding before every computation makes the draws identical, so any change in the crowd
        // comes from the stars alone.
        w.world.rng.Seed(11);
        return ComputeAttendance(lg, w.world.engine, visitor, home, week)[AttendanceBlock::Total];
    };
    // Makes the first `count` players on the school's roster stars of popularity 90 with the given
    // status.
    auto make_stars = [&](int school, int count, int status) {
        for (const int32_t i : lg.RosterOf(school)) {
            if (count == 0) break;
            PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
            p[PlayerRecord::Popularity] = 90;
            p[PlayerRecord::Status] = status;
            --count;
        }
    };
    const int none = crowd();
    make_stars(2, 10, Active);         // another school's stars
    make_stars(home, 10, Active + 1);  // stars who are not active
    // Stars of a third school and inactive home stars leave the crowd exactly as it was.
    EXPECT_EQ(crowd(), none);
    make_stars(visitor, 10, Active);
    const int visiting_stars = crowd();
    EXPECT_GT(visiting_stars, none);
    // A player who joins the home school in place counts for it once the roster knows.
    const int32_t star = lg.RosterOf(visitor).front();
    lg.players[static_cast<std::size_t>(star)][PlayerRecord::School] = home;
    // Tells the league that the player's school changed. The moved star now counts for the home
    // school, and the crowd stays the same as with him visiting.
    lg.PlayerSchoolChanged(star);
    EXPECT_EQ(crowd(), visiting_stars);
}

// City 41 is cities[40]. With tier 8 and no mark, every latitude tried gives a stadium of 300 to
// 499 with no student seats.
TEST_F(AttendanceTest, NeutralSiteInACityWithoutAStadium) {
    CityRecord& city = Lg().fixed.cities[40];
    city[CityRecord::SizeTier] = 8;
    city[CityRecord::Mark] = 0;
    for (int lat : {0, 17, 2600, 4999, -300}) {
        city[CityRecord::Latitude] = lat;
        const NeutralStadium s = NeutralSiteStadium(Lg(), 41);
        EXPECT_GE(s.capacity, 300) << lat;
        EXPECT_LE(s.capacity, 499) << lat;
        EXPECT_EQ(s.student_seats, 0);
    }
}

// School 5 is made an elite school of capacity 720. Marking its home city with 2 makes a neutral
// game there seat 720.
TEST_F(AttendanceTest, NeutralSiteAtAnEliteHomeCitySeatsTheSameAfterTheMarksAreRestored) {
    League& lg = Lg();
    const int elite = 5;
    lg.schools[static_cast<std::size_t>(elite)][SchoolRecord::Conference] = kEliteConference;
    lg.schools[static_cast<std::size_t>(elite)][SchoolRecord::Capacity] = 720;
    const int city = lg.schools[static_cast<std::size_t>(elite)][SchoolRecord::HomeCity];
    lg.fixed.cities[static_cast<std::size_t>(city - 1)][CityRecord::Mark] = 2;
    const NeutralStadium before = NeutralSiteStadium(lg, city);
    EXPECT_EQ(before.capacity, 720);
    // A saved game keeps no marks: a load starts from the shipped cities and marks them again.
    lg.fixed.cities[static_cast<std::size_t>(city - 1)][CityRecord::Mark] = 0;
    RestoreEliteHomeMarks(lg);
    const NeutralStadium after = NeutralSiteStadium(lg, city);
    EXPECT_EQ(after.capacity, before.capacity);
    EXPECT_EQ(after.luxury_boxes, before.luxury_boxes);
}

// Even at -10 in snow the neutral game has no shortfall and a crowd of 0 or more. In fair weather
// it draws a crowd, and neither school's stadium revenue falls.
TEST_F(AttendanceTest, NeutralSiteSharesTheGateAndSellsEvenInTheCold) {
    Lg().schedule_entry(visitor, week)[SE::Site] = 2 + 12;
    SetWeather(-10, 3);
    const CLeagueHeader before = Lg().header;
    const AttendanceBlock b = ComputeNeutralSiteAttendance(Lg(), visitor, home, week);
    EXPECT_GE(b[AttendanceBlock::Total], 0);
    EXPECT_EQ(b[AttendanceBlock::Shortfall], 0);
    SetWeather(70, 0);
    const AttendanceBlock fair = ComputeNeutralSiteAttendance(Lg(), visitor, home, week);
    EXPECT_GT(fair[AttendanceBlock::Total], 0);
    for (int s : {visitor, home})
        EXPECT_GE(Lg().header.raw(FieldNumber(CLeagueHeader::StadiumRevenue) + 2 * s, RecordCodec::kPass),
                  before.raw(FieldNumber(CLeagueHeader::StadiumRevenue) + 2 * s, RecordCodec::kPass));
}

// A sold-out home game at set prices: the gate g = sum of price x seats sold over sections 1-5
// (in thousands); the home school keeps 85 % of it, the visitor gets 15 %, and the premium
// section's money goes to the home school alone.
TEST_F(AttendanceTest, TheVisitorTakesFifteenPercentOfTheGate) {
    // Settings 2 to 7 at 100, written straight into the home school's week 3 to 8 rows, sell every
    // section out.
    League& lg = Lg();
    for (int k = 2; k <= 7; ++k) lg.schedule_entry(home, k + 1)[SE::SeasonValue] = 100;
    SchoolRecord& h = lg.schools[static_cast<std::size_t>(home)];
    const int prices[6] = {10, 20, 30, 40, 50, 100};
    for (int k = 0; k < 6; ++k) h.seat_price(k) = prices[k];
    CLeagueHeader before = lg.header;
    const AttendanceBlock b = ComputeAttendance(lg, w.world.engine, visitor, home, week);
    int64_t g = 0;
    // The gate treats b.sold(k) as hundreds of seats: price x sold x 100 gives dollars, and
    // dividing by 1000 gives thousands. The sixth, premium section stays out of the gate.
    for (int k = 1; k <= 5; ++k) g += static_cast<int64_t>(prices[k - 1]) * b.sold(k) * 100;
    g /= 1000;
    ASSERT_GT(g, 1000);
    auto gained = [&](CLeagueHeader::Field block, int s) {
        return lg.header.revenue_current(block, s) - before.revenue_current(block, s);
    };
    // Sold out, 1143 x 15 / 1000 = 17 to the visitor and 1143 x 85 / 1000 = 97 to the home school.
    // Integer division drops the rest.
    EXPECT_EQ(gained(CLeagueHeader::StadiumRevenue, visitor), g * 15 / 1000);
    EXPECT_EQ(gained(CLeagueHeader::StadiumRevenue, home), g * 85 / 1000);
    EXPECT_EQ(gained(CLeagueHeader::SuiteRevenue, home), 100 * b.sold(6) * 100 / 1000);
    EXPECT_EQ(gained(CLeagueHeader::SuiteRevenue, visitor), 0);
    // The fixture's sold-out stadium: 1,143 thousand at the gate.
    if (b[AttendanceBlock::Total] == b[AttendanceBlock::Capacity]) {
        EXPECT_EQ(g, 1143);
        EXPECT_EQ(gained(CLeagueHeader::StadiumRevenue, visitor), 17);
        EXPECT_EQ(gained(CLeagueHeader::StadiumRevenue, home), 97);
    }
}

}  // namespace
}  // namespace elm

// The League's checked rows: an index inside a table reaches that table's own row, const or
// not; one outside it (negative, or at or past the end) throws std::out_of_range naming the
// table and the index, and never reads the memory beside the table.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/league.h"

namespace elm {
namespace {

// One entry per table under test. size and resize go straight to the container, and direct takes
// element i by plain operator[] with no check. row and const_row call the League's checked
// accessor through a non-const and a const League. Every address comes back as const void*, so
// rows of any record type fit in one vector and compare directly.
struct Table {
    const char* name;  // as the error names it
    std::function<std::size_t(const League&)> size;
    std::function<void(League&, std::size_t)> resize;  // no-op for the fixed-size arrays
    std::function<const void*(const League&, std::size_t)> direct;
    std::function<const void*(League&, int)> row;
    std::function<const void*(const League&, int)> const_row;
};

// The resize lambda takes auto&, which makes it a template. Only inside a template does if
// constexpr leave the discarded resize call unchecked, so grows=false compiles for containers that
// have no resize. The (void) casts keep both parameters used in that case.
#define ELM_TABLE(member, accessor, name, grows)                                          \
    Table {                                                                               \
        name, [](const League& lg) { return lg.member.size(); },                          \
            [](auto& lg, std::size_t n) {                                                 \
                if constexpr (grows) lg.member.resize(n);                                 \
                (void)lg, (void)n;                                                        \
            },                                                                            \
            [](const League& lg, std::size_t i) -> const void* { return &lg.member[i]; }, \
            [](League& lg, int i) -> const void* { return &lg.accessor(i); },             \
            [](const League& lg, int i) -> const void* { return &lg.accessor(i); }        \
    }

std::vector<Table> Tables() {
    return {
        ELM_TABLE(conferences, conference, "conferences", false),
        ELM_TABLE(schools, school, "schools", true),
        ELM_TABLE(players, player, "players", true),
        ELM_TABLE(player_seasons, player_season, "player_seasons", true),
        ELM_TABLE(recruits, recruit, "recruits", true),
        ELM_TABLE(high_schools, high_school, "high_schools", true),
        ELM_TABLE(head_coaches, head_coach, "head_coaches", true),
        ELM_TABLE(scouts, scout, "scouts", true),
        ELM_TABLE(offensive_coords, offensive_coord, "offensive_coords", true),
        ELM_TABLE(defensive_coords, defensive_coord, "defensive_coords", true),
        ELM_TABLE(syndicate_coords, syndicate_coord, "syndicate_coords", true),
        ELM_TABLE(staff_slots, team_staff, "staff_slots", true),
        ELM_TABLE(team_plans, team_plan, "team_plans", true),
        ELM_TABLE(team_histories, team_history, "team_histories", true),
        ELM_TABLE(season_history, season_history_entry, "season_history", true),
        ELM_TABLE(awards_history, awards_season, "awards_history", true),
        ELM_TABLE(hall_of_fame, hall_of_fame_entry, "hall_of_fame", true),
        ELM_TABLE(coach_performance, coach_performance_of, "coach_performance", true),
        ELM_TABLE(social_values, social_value, "social_values", false),
        ELM_TABLE(fixed.cities, fixed.city, "cities", true),
        ELM_TABLE(fixed.states, fixed.state, "states", true),
        ELM_TABLE(fixed.courses, fixed.course, "courses", true),
        ELM_TABLE(fixed.injuries, fixed.injury, "injuries", true),
        ELM_TABLE(fixed.bowls, fixed.bowl, "bowls", true),
    };
}
#undef ELM_TABLE

// The message of what `reach` throws; fails the test when it throws nothing or another kind.
std::string OutOfRangeMessage(const std::function<void()>& reach) {
    // Every failure path returns the empty string. A caller's find of a non-empty pattern in that
    // string then fails as well, instead of matching by chance.
    try {
        reach();
    } catch (const std::out_of_range& e) {
        return e.what();
    } catch (...) {
        // Caught here, so a wrong exception type becomes one recorded failure and the loop over
        // tables keeps going.
        ADD_FAILURE() << "threw something other than std::out_of_range";
        return {};
    }
    ADD_FAILURE() << "threw nothing";
    return {};
}

TEST(LeagueRows, InsideATableEachAccessorReachesThatTablesOwnRow) {
    League lg;
    for (const Table& t : Tables()) {
        // Three rows in each growable table. The fixed tables keep their own size, which the next
        // assert requires to be at least 3.
        t.resize(lg, 3);
        const std::size_t n = t.size(lg);
        ASSERT_GE(n, 3u) << t.name;
        // Indices 0, 1 and n - 1 cover both ends of the table. Equal addresses prove the accessor
        // reaches that very element, not a copy or a neighbouring row.
        for (const std::size_t i : {std::size_t{0}, std::size_t{1}, n - 1}) {
            EXPECT_EQ(t.row(lg, static_cast<int>(i)), t.direct(lg, i)) << t.name << " " << i;
            EXPECT_EQ(t.const_row(lg, static_cast<int>(i)), t.direct(lg, i)) << t.name << " " << i;
        }
    }
}

TEST(LeagueRows, OutsideATableThrowsNamingTheTableAndTheIndex) {
    League lg;
    for (const Table& t : Tables()) {
        t.resize(lg, 3);
        const int n = static_cast<int>(t.size(lg));
        // -1, n and n + 1 sit just outside the table, and INT_MIN and INT_MAX at the ends of int.
        // The pattern's trailing space keeps index 1 from matching inside index 12.
        for (const int i : {-1, n, n + 1, INT_MIN, INT_MAX}) {
            const std::string what = OutOfRangeMessage([&] { t.row(lg, i); });
            EXPECT_NE(what.find(std::string(t.name) + ": index " + std::to_string(i) + " "),
                      std::string::npos)
                << what;
            // The const accessor must throw the very same message, not merely an exception of the
            // same kind.
            EXPECT_EQ(OutOfRangeMessage([&] { t.const_row(lg, i); }), what) << t.name;
        }
    }
}

TEST(LeagueRows, AnEmptyTableHasNoRowZero) {
    // A default League holds no players and no cities, so index 0 is already outside. The const
    // League reaches the const overloads.
    const League lg;
    EXPECT_NE(OutOfRangeMessage([&] { lg.player(0); }).find("players: index 0 "), std::string::npos);
    EXPECT_NE(OutOfRangeMessage([&] { lg.fixed.city(0); }).find("cities: index 0 "), std::string::npos);
}

TEST(LeagueRows, ScheduleEntryIsCheckedAgainstTheWholeSchedule) {
    League lg;
    lg.schedule.resize(2 * kWeeksPerSeason);
    const League& view = lg;
    // The hits and misses here fit one index, school * kWeeksPerSeason + week - 1, checked against
    // the whole schedule. (0, 1) gives 0, and (1, kWeeksPerSeason) gives 2 * kWeeksPerSeason - 1,
    // the last entry.
    EXPECT_EQ(&lg.schedule_entry(0, 1), &lg.schedule[0]);
    EXPECT_EQ(&view.schedule_entry(1, kWeeksPerSeason), &lg.schedule[2 * kWeeksPerSeason - 1]);
    struct Case {
        int school, week, index;
    };
    // (0, 0) gives -1, (2, 1) gives 2 * kWeeksPerSeason and (-1, 1) gives -kWeeksPerSeason. Each
    // message names that combined index, not the school or the week.
    for (const Case c : {Case{0, 0, -1}, Case{2, 1, 2 * kWeeksPerSeason}, Case{-1, 1, -kWeeksPerSeason}}) {
        const std::string what = OutOfRangeMessage([&] { lg.schedule_entry(c.school, c.week); });
        EXPECT_NE(what.find("schedule: index " + std::to_string(c.index) + " "), std::string::npos) << what;
        EXPECT_EQ(OutOfRangeMessage([&] { view.schedule_entry(c.school, c.week); }), what);
    }
}

TEST(LeagueRows, PlayerByIdStillFindsThePlayer) {
    League lg;
    lg.players.resize(3);
    // The id lookup goes by the Id field, not the row position: id 77 sits in row 2, and an id no
    // row holds gives nullptr.
    lg.players[2][PlayerRecord::Id] = 77;
    EXPECT_EQ(lg.PlayerById(77), &lg.players[2]);
    EXPECT_EQ(lg.PlayerById(78), nullptr);
}

}  // namespace
}  // namespace elm

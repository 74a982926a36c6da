#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "platform/fatal_error.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using test::FixtureWorld;
using test::PlayersOf;

int RawFor(int lo, int hi, int value) {
    for (int r = 0; r <= 32767; ++r)
        if (lo + (static_cast<long long>(r) * (hi - lo + 1)) / 32767 >= value) return r;
    return 32767;
}

TEST(Distance, MilesPerDegreeAtFortyNorth) {
    EXPECT_EQ(CLeagueEngine::Distance(4000, 9000, 4000, 9100), 53);
    EXPECT_EQ(CLeagueEngine::Distance(4000, 9000, 4100, 9000), 71);
    EXPECT_EQ(CLeagueEngine::Distance(4000, 9000, 4000, 9000), 0);
    EXPECT_EQ(CLeagueEngine::Distance(4000, 9100, 4000, 9000), 53);
}

struct StateWorld {
    League league;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine{league, rng};
    StateWorld(int f1, int n1, int f2, int n2, int f3, int n3) {
        StateRecord st{};
        st[StateRecord::CityBand1First] = f1;
        st[StateRecord::CityBand1Count] = n1;
        st[StateRecord::CityBand2First] = f2;
        st[StateRecord::CityBand2Count] = n2;
        st[StateRecord::CityBand3First] = f3;
        st[StateRecord::CityBand3Count] = n3;
        league.fixed.states.push_back(st);
    }
};

TEST(RandomCityInState, BandsWeighTenFourAndOne) {
    struct Case {
        int h, band_pick, expected;
    };
    // Bands (1, 2), (3, 4), (7, 5): g = 36, h in 1..41.
    const Case cases[] = {{1, 1, 1}, {19, 2, 2}, {20, 3, 3}, {35, 6, 6}, {36, 7, 7}, {41, 11, 11}};
    for (const auto& c : cases) {
        StateWorld w(1, 2, 3, 4, 7, 5);
        w.rng.Push(RawFor(1, 41, c.h));
        const int lo = c.h < 20 ? 1 : (c.h < 36 ? 3 : 7);
        const int hi = c.h < 20 ? 2 : (c.h < 36 ? 6 : 11);
        w.rng.Push(RawFor(lo, hi, c.band_pick));
        EXPECT_EQ(w.engine.RandomCityInState(1), c.expected) << "h " << c.h;
    }
}

TEST(RandomCityInState, BoundaryDrawIntoAnEmptyBandStaysInTheState) {
    StateWorld w(5, 2, 0, 0, 0, 0);  // g = 20, h = 20 would take the empty small band
    w.rng.Push(RawFor(1, 20, 20));
    w.rng.Push(RawFor(5, 6, 6));
    EXPECT_EQ(w.engine.RandomCityInState(1), 6);
}

TEST(RandomCityInState, StateWithoutCitiesIsADataError) {
    StateWorld w(5, 0, 9, 0, 12, 0);
    EXPECT_THROW(w.engine.RandomCityInState(1), FatalError);
    EXPECT_THROW(w.engine.RandomCityInState(7), FatalError);  // no such state
}

TEST(SchoolDistance, MeasuresFromTheHomeCity) {
    FixtureWorld w;
    const int city = w.league.schools[0][SchoolRecord::HomeCity];
    const CityRecord& c = w.league.fixed.cities[static_cast<std::size_t>(city - 1)];
    EXPECT_EQ(w.engine.SchoolDistance(0, c[CityRecord::Latitude], c[CityRecord::Longitude] + 100),
              CLeagueEngine::Distance(c[CityRecord::Latitude], c[CityRecord::Longitude],
                                      c[CityRecord::Latitude], c[CityRecord::Longitude] + 100));
}

TEST(Injuries, PlayingPercentAndCategory) {
    struct Case {
        int weeks, length, recovery, threshold, percent, status;
    };
    const Case cases[] = {
        {4, 8, 60, 79, 80, 3},    {4, 8, 60, 80, 0, 4},    {1004, 8, 60, 70, 80, 3}, {0, 8, 60, 99, 100, 0},
        {1000, 8, 0, 99, 100, 3}, {666, 8, 0, 50, 100, 1}, {998, 8, 0, 0, 0, 3},     {1001, 4, 0, 0, 75, 3},
        {2, 8, 100, 95, 100, 1},  {2, 0, 50, 10, 100, 1},  {3, 10, 0, 40, 70, 3},    {1, 10, 20, 40, 92, 1},
        {2, 10, 20, 40, 84, 2},   {-3, 10, 0, 40, 100, 0},
    };
    for (const auto& c : cases) {
        FixtureWorld w;
        w.league.fixed.injuries[0][InjuryRecord::RecoveryPercent] = c.recovery;
        w.league.fixed.injuries[0][InjuryRecord::Threshold] = c.threshold;
        PlayerRecord& p = w.league.players[0];
        p[PlayerRecord::InjuryWeeks] = c.weeks;
        p[PlayerRecord::InjuryLength] = c.length;
        p[PlayerRecord::Injury] = 1;
        EXPECT_EQ(w.engine.PlayingPercent(0), c.percent) << c.weeks << "/" << c.length;
        EXPECT_EQ(w.engine.InjuryStatus(0), c.status) << c.weeks << "/" << c.length;
    }
}

void OfferEverything(SchoolRecord& s) {
    for (int d = 30; d <= 77; ++d) s.department_value(d) = 50;
}

TEST(FillRosterNeeds, SignsTheBestFreePlayerWhereAPositionIsShort) {
    FixtureWorld w;
    League& lg = w.league;
    OfferEverything(lg.schools[0]);
    const auto qbs = PlayersOf(lg, 0, QB);
    ASSERT_EQ(qbs.size(), 4u);
    for (std::size_t k = 1; k < qbs.size(); ++k)
        lg.players[static_cast<std::size_t>(qbs[k])][PlayerRecord::Status] = Suspended;
    const auto free_qbs = PlayersOf(lg, kNoSchool, QB);
    ASSERT_EQ(free_qbs.size(), 3u);
    PlayerRecord& star = lg.players[static_cast<std::size_t>(free_qbs[1])];
    star[PlayerRecord::CurrentOverall] = 1000;
    lg.team_plans[0][TeamPlanRecord::PracticeShare] = 17;

    w.engine.FillRosterNeeds(0);
    EXPECT_EQ(PlayersOf(lg, 0, QB).size(), 6u);  // one active + two signed = the quota of 3
    EXPECT_EQ(star[PlayerRecord::School], 0);
    EXPECT_EQ(star[PlayerRecord::SeasonSchool], 0);
    EXPECT_EQ(star[PlayerRecord::SeasonYear], 2004);
    EXPECT_GE(star[PlayerRecord::Uniform], 1);
    EXPECT_EQ(star[PlayerRecord::StudyShare], 20);
    EXPECT_EQ(star[PlayerRecord::RelaxationShare], 23);
    // Home town redrawn in the state of the school's home city while the league is young.
    const int state =
        lg.fixed
            .cities[static_cast<std::size_t>(lg.schools[0][SchoolRecord::HomeCity] - 1)][CityRecord::State];
    EXPECT_EQ(
        lg.fixed.cities[static_cast<std::size_t>(star[PlayerRecord::HighSchool] - 1)][CityRecord::State],
        state);
}

TEST(FillRosterNeeds, NobodySignedWithoutAnEligibleFreePlayer) {
    FixtureWorld w;
    League& lg = w.league;
    const auto ks = PlayersOf(lg, 0, K);
    lg.players[static_cast<std::size_t>(ks[0])][PlayerRecord::Status] = Suspended;
    for (int i : PlayersOf(lg, kNoSchool, K)) {
        // A free kicker whose major the school does not teach cannot come.
        lg.players[static_cast<std::size_t>(i)][PlayerRecord::Major] = 20;
        lg.schools[0].department_value(36) = -1;
    }
    w.engine.FillRosterNeeds(0);
    EXPECT_EQ(PlayersOf(lg, 0, K).size(), 2u);
}

void MakeRedshirtable(PlayerRecord& p, int year) {
    p[PlayerRecord::Class] = year;
    p[PlayerRecord::RedshirtUsed] = 0;
    p[PlayerRecord::Status] = Active;
    p[PlayerRecord::InjuryWeeks] = 0;
    p.season(PlayerSeasonRecord::GamesPlayed) = 0;
}

TEST(AutoRedshirt, SparesTheBestFreshmenAndEveryPositionAtItsQuota) {
    FixtureWorld w;
    League& lg = w.league;
    const auto wrs = PlayersOf(lg, 0, WR);  // 7 receivers, quota 4: surplus 3
    for (int i : wrs) MakeRedshirtable(lg.players[static_cast<std::size_t>(i)], 1);
    const auto punters = PlayersOf(lg, 0, P);  // exactly the quota
    for (int i : punters) MakeRedshirtable(lg.players[static_cast<std::size_t>(i)], 1);
    std::vector<std::pair<int, int>> ranked;
    for (int i : wrs) ranked.push_back({-w.engine.EstimatedRating(0, i), i});
    std::stable_sort(ranked.begin(), ranked.end(), [](auto a, auto b) { return a.first < b.first; });

    w.engine.AutoRedshirt(0);
    // Freshman protection for receivers is 2: the best four are never red-shirted.
    for (std::size_t r = 0; r < ranked.size(); ++r)
        EXPECT_EQ(lg.players[static_cast<std::size_t>(ranked[r].second)][PlayerRecord::Status],
                  r < 4 ? Active : Redshirted)
            << r;
    for (int i : punters) EXPECT_EQ(lg.players[static_cast<std::size_t>(i)][PlayerRecord::Status], Active);
}

TEST(AutoRedshirt, SeniorsAndPlayersWhoPlayedStay) {
    FixtureWorld w;
    League& lg = w.league;
    const auto wrs = PlayersOf(lg, 0, WR);
    for (std::size_t k = 0; k < wrs.size(); ++k) {
        PlayerRecord& p = lg.players[static_cast<std::size_t>(wrs[k])];
        MakeRedshirtable(p, k % 2 ? 4 : 2);
        if (k % 2 == 0) p.season(PlayerSeasonRecord::GamesPlayed) = 1;
    }
    w.engine.AutoRedshirt(0);
    for (int i : wrs) EXPECT_EQ(lg.players[static_cast<std::size_t>(i)][PlayerRecord::Status], Active);
}

TEST(RecallRedshirts, BringsBackTheBestRedshirtWhereShort) {
    FixtureWorld w;
    League& lg = w.league;
    const auto rbs = PlayersOf(lg, 0, RB);  // 5, quota 3
    for (std::size_t k = 0; k < rbs.size(); ++k) {
        PlayerRecord& p = lg.players[static_cast<std::size_t>(rbs[k])];
        p[PlayerRecord::InjuryWeeks] = 0;
        p[PlayerRecord::Class] = 3;
        p[PlayerRecord::Status] = k < 2 ? Active : Redshirted;
    }
    int best = -1;
    for (std::size_t k = 2; k < rbs.size(); ++k)
        if (best < 0 || w.engine.EstimatedRating(0, rbs[k]) > w.engine.EstimatedRating(0, best))
            best = rbs[k];
    w.engine.RecallRedshirts(0);
    int recalled = 0;
    for (std::size_t k = 2; k < rbs.size(); ++k)
        recalled += lg.players[static_cast<std::size_t>(rbs[k])][PlayerRecord::Status] == Active;
    EXPECT_EQ(recalled, 1);
    EXPECT_EQ(lg.players[static_cast<std::size_t>(best)][PlayerRecord::Status], Active);
}

// A marked injury (1000 on top of the weeks) counts by its weeks: a red-shirt candidate has
// fewer than 4 left. The receivers' worst freshman, injured, is red-shirted exactly when he is
// still a candidate; left out, the surplus falls by one and he stays.
TEST(AutoRedshirt, InjuryWeeksCountWithoutTheMarker) {
    struct Case {
        int stored;
        bool candidate;
    };
    const Case cases[] = {{0, true},    {3, true},     {4, false},    {1000, true}, {1001, true},
                          {1003, true}, {1004, false}, {1010, false}, {998, false}, {666, false}};
    for (const auto& c : cases) {
        FixtureWorld w;
        League& lg = w.league;
        const auto wrs = PlayersOf(lg, 0, WR);  // 7 receivers, quota 4
        for (int i : wrs) MakeRedshirtable(lg.players[static_cast<std::size_t>(i)], 1);
        int worst = wrs.front();
        for (int i : wrs)
            if (w.engine.EstimatedRating(0, i) <= w.engine.EstimatedRating(0, worst)) worst = i;
        PlayerRecord& injured = lg.players[static_cast<std::size_t>(worst)];
        injured[PlayerRecord::InjuryWeeks] = c.stored;
        w.engine.AutoRedshirt(0);
        EXPECT_EQ(injured[PlayerRecord::Status], c.candidate ? Redshirted : Active) << c.stored;
        int redshirted = 0;
        for (int i : wrs)
            redshirted += lg.players[static_cast<std::size_t>(i)][PlayerRecord::Status] == Redshirted;
        EXPECT_EQ(redshirted, c.candidate ? 3 : 2) << c.stored;
    }
}

// A marked injury counts by its weeks when red-shirts are recalled too: fewer than 5 left and a
// player still counts, as an active player who fills the quota or as the red-shirt to recall.
TEST(RecallRedshirts, InjuryWeeksCountWithoutTheMarker) {
    struct Case {
        int stored;
        bool counted;
    };
    const Case cases[] = {{0, true},    {4, true},     {5, false},   {1000, true},
                          {1004, true}, {1005, false}, {998, false}, {666, false}};
    for (const bool injure_active : {true, false}) {
        for (const auto& c : cases) {
            FixtureWorld w;
            League& lg = w.league;
            const auto rbs = PlayersOf(lg, 0, RB);  // 5, quota 3
            // Three active backs fill the quota when the injured one counts; otherwise two.
            const std::size_t active = injure_active ? 3 : 2;
            for (std::size_t k = 0; k < rbs.size(); ++k) {
                PlayerRecord& p = lg.players[static_cast<std::size_t>(rbs[k])];
                p[PlayerRecord::InjuryWeeks] = 0;
                p[PlayerRecord::Class] = 3;
                p[PlayerRecord::Status] = k < active ? Active : Redshirted;
            }
            int best = -1;
            for (std::size_t k = active; k < rbs.size(); ++k)
                if (best < 0 || w.engine.EstimatedRating(0, rbs[k]) > w.engine.EstimatedRating(0, best))
                    best = rbs[k];
            const int injured = injure_active ? rbs[0] : best;
            lg.players[static_cast<std::size_t>(injured)][PlayerRecord::InjuryWeeks] = c.stored;
            w.engine.RecallRedshirts(0);
            int recalled = 0;
            for (std::size_t k = active; k < rbs.size(); ++k)
                recalled += lg.players[static_cast<std::size_t>(rbs[k])][PlayerRecord::Status] == Active;
            const std::string what = (injure_active ? "active " : "red-shirt ") + std::to_string(c.stored);
            if (injure_active) {
                EXPECT_EQ(recalled, c.counted ? 0 : 1) << what;
            } else {
                EXPECT_EQ(recalled, 1) << what;
                EXPECT_EQ(lg.players[static_cast<std::size_t>(best)][PlayerRecord::Status],
                          c.counted ? Active : Redshirted)
                    << what;
            }
        }
    }
}

}  // namespace
}  // namespace elm

namespace elm {
namespace {

// The draws come in a fixed order: one per player in the table for every place filled, then
// the uniform number, then the two draws of the home town.
TEST(FillRosterNeeds, DrawsOncePerPlayerForEveryPlaceFilled) {
    test::FixtureWorld w;
    League& lg = w.league;
    ScriptedRandom script;
    w.engine.SetRandom(script);
    OfferEverything(lg.schools[0]);
    const auto ks = PlayersOf(lg, 0, K);
    lg.players[static_cast<std::size_t>(ks[0])][PlayerRecord::Status] = Suspended;
    // With every draw 0 the free kicker of the best overall is signed, the earliest on a tie.
    const auto free_ks = PlayersOf(lg, kNoSchool, K);
    int best = free_ks[0];
    for (int i : free_ks)
        if (lg.players[static_cast<std::size_t>(i)][PlayerRecord::CurrentOverall] >
            lg.players[static_cast<std::size_t>(best)][PlayerRecord::CurrentOverall])
            best = i;
    w.engine.FillRosterNeeds(0);
    EXPECT_EQ(script.calls(), static_cast<int>(lg.players.size()) + 1 + 2);
    EXPECT_EQ(lg.players[static_cast<std::size_t>(best)][PlayerRecord::School], 0);
    EXPECT_EQ(PlayersOf(lg, 0, K).size(), 3u);
}

TEST(AssignCourses, FourDrawsPerPlayer) {
    test::FixtureWorld w;
    ScriptedRandom script;
    w.engine.SetRandom(script);
    w.engine.AssignCourses();
    EXPECT_EQ(script.calls(), 4 * static_cast<int>(w.league.players.size()));
}

// The top generator value takes the last course still open to the player, so four of them
// walk down his list: a course once drawn is out of the later draws, as is his major.
TEST(AssignCourses, ADrawnCourseLeavesTheLaterDraws) {
    test::FixtureWorld w;
    ScriptedRandom script;
    script.SetFallback(32767);
    w.engine.SetRandom(script);
    w.engine.AssignCourses();
    int players_with_four = 0;
    for (const PlayerRecord& p : w.league.players) {
        const int first = p.course(0);
        if (first == 0) continue;
        for (int slot = 1; slot < 4; ++slot) {
            if (p.course(slot) == 0) break;
            EXPECT_LT(p.course(slot), p.course(slot - 1)) << "player " << p[PlayerRecord::Id];
        }
        for (int slot = 0; slot < 4; ++slot) EXPECT_NE(p.course(slot), p[PlayerRecord::Major]);
        players_with_four += p.course(3) != 0 ? 1 : 0;
    }
    EXPECT_GT(players_with_four, 0);
}

// The weights a school and aptitude band give its players are worked out once per run and
// shared: a whole table drawn at once must come out as each player drawn alone, with the
// same generator, whatever his major (it is left out of his draws alone).
TEST(AssignCourses, SharedWeightsDrawAsEachPlayerAlone) {
    test::FixtureWorld w;
    League& lg = w.league;
    for (std::size_t i = 0; i < lg.players.size(); ++i) {
        PlayerRecord& p = lg.players[i];
        p[PlayerRecord::Major] = 1 + static_cast<int>(i * 7) % CourseRecord::kCourses;
        p[PlayerRecord::Aspiration] = static_cast<int>(i * 13) % 100;
    }
    ASSERT_FALSE(PlayersOf(lg, kNoSchool, QB).empty()) << "players of no school are covered too";
    League alone = lg;
    LcgRandom together_rng(9), alone_rng(9);
    ScriptedPrompt prompt;
    CLeagueEngine together(lg, together_rng);
    together.AssignCourses();
    CLeagueEngine one_by_one(alone, alone_rng);
    const std::vector<PlayerRecord> players = alone.players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        alone.players = {players[i]};
        one_by_one.AssignCourses();
        for (int slot = 0; slot < 4; ++slot)
            ASSERT_EQ(lg.players[i].course(slot), alone.players[0].course(slot))
                << "player " << i << " slot " << slot;
    }
}

}  // namespace
}  // namespace elm

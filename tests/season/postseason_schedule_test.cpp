// The post-season schedule: conference strength and ranking, champions, the playoff's seeds
// and rounds, the bowl field, the host-city draw and the appearance streak.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "season/postseason_world.h"
#include "support/ranking_tables.h"

namespace elm {
namespace {

using SE = ScheduleEntry;
using CR = ConferenceRecord;
using LE = CLeagueEngine;
using test::PostseasonWorld;

std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// ----- conference strength and ranking ------------------------------------------------------

TEST(ConferenceRanking, StrengthTakesTheFirstPositiveRecordThenAveragesTheRest) {
    League lg;
    // Records 0..12 are groups 0..12; records 13, 14, 15 are second records of groups 0, 1, 2.
    for (int k = 0; k < kConferences; ++k)
        lg.conferences[static_cast<std::size_t>(k)][CR::NameIndex] = k % 13;
    const int values[kConferences] = {81, -5, 0, -10, 30, 30, 30, 30, 30, 30, 30, 30, 30, 60, 40, 30};
    for (int k = 0; k < kConferences; ++k)
        lg.conferences[static_cast<std::size_t>(k)][CR::Strength] = values[k];
    const auto s = ConferenceStrengths(lg, CR::Strength);
    EXPECT_EQ(s[0], 70);   // (81 + 60) / 2, truncated
    EXPECT_EQ(s[1], 40);   // -5 is replaced by the next value
    EXPECT_EQ(s[2], 30);   // so is 0
    EXPECT_EQ(s[3], -10);  // a lone negative value stays
    // The bowls read their own field.
    lg.conferences[5][CR::StrengthAtCreation] = 12;
    EXPECT_EQ(ConferenceStrengths(lg, CR::StrengthAtCreation)[5], 12);
}

TEST(ConferenceRanking, StrongestFirstLowerGroupOnEqualStrengthNegativeNeverRanked) {
    struct Case {
        std::array<int, kPostseasonConferences> strengths;
        int ranks;
        std::array<int, kPostseasonConferences> expected;
    };
    const Case cases[] = {
        {{70, 40, 30, -10, 70, 1, 2, 3, 4, 5, 6, 7, 0}, 13, {1, 3, 4, 0, 2, 11, 10, 9, 8, 7, 6, 5, 12}},
        // Only the first eight ranks are given to the playoff.
        {{70, 40, 30, -10, 70, 1, 2, 3, 4, 5, 6, 7, 0}, 8, {1, 3, 4, 0, 2, 0, 0, 0, 8, 7, 6, 5, 0}},
        {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 6, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0}},
        {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3}, 13, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(RankConferences(c.strengths, c.ranks), c.expected);
}

// ----- champions ---------------------------------------------------------------------------

TEST(ConferenceChampion, FirstPlaceOfAnUndividedTableOrTheTitleGameWinner) {
    struct Case {
        int place;
        bool divided;
        int points_for, points_against;
        bool champion;
    };
    const Case cases[] = {
        {1, false, 0, 0, true},   {2, false, 0, 0, false},  {1, true, 24, 21, true},
        {1, true, 21, 24, false}, {1, true, 17, 17, false},  // a level title game crowns nobody
        {2, true, 24, 21, false},
    };
    test::FixtureWorld w;
    for (const Case& c : cases) {
        w.league.conferences[0][CR::Division1] = c.divided ? 1 : 0;
        RankingTablesForTests::Standing(w.engine, 0)[LE::StConference] = 0;
        RankingTablesForTests::Standing(w.engine, 0)[LE::StPlace] = c.place;
        ScheduleEntry& title = w.league.schedule_entry(0, kChampionshipWeek);
        title[SE::PointsFor] = c.points_for;
        title[SE::PointsAgainst] = c.points_against;
        EXPECT_EQ(IsConferenceChampion(w.league, w.engine, 0), c.champion)
            << c.place << " " << c.divided << " " << c.points_for << "-" << c.points_against;
    }
}

// ----- crafted rankings over the full-size fixture ------------------------------------------
//
// Schools s < 117 belong to record s % 15, the elite eight (117..124) to record 15. The first
// school of each record is placed first; the split records' title games go to schools 2, 6
// and 12. Final rank follows `order` (best first), then the school index.
class CraftedRankings : public ::testing::Test {
protected:
    CraftedRankings() : w(true) {}
    League& lg() { return w.lg(); }
    LE& engine() { return w.world.engine; }

    void Craft(const std::vector<int>& order = {}) {
        const int n = lg().num_schools();
        std::vector<int> by_rank = order;
        for (int s = 0; s < n; ++s)
            if (std::find(order.begin(), order.end(), s) == order.end()) by_rank.push_back(s);
        for (int r = 0; r < n; ++r)
            RankingTablesForTests::Power(engine(), by_rank[static_cast<std::size_t>(r)], LE::PwOverallRank) =
                r + 1;
        std::array<int, kConferences> seen{};
        for (int s = 0; s < n; ++s) {
            const int record = lg().schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] - 1;
            RankingTablesForTests::Standing(engine(), s)[LE::StConference] = record;
            RankingTablesForTests::Standing(engine(), s)[LE::StPlace] =
                ++seen[static_cast<std::size_t>(record)];
        }
        for (const auto& [winner, loser] : {std::pair{2, 3}, std::pair{6, 7}, std::pair{12, 11}}) {
            lg().schedule_entry(winner, kChampionshipWeek)[SE::PointsFor] = 30;
            lg().schedule_entry(loser, kChampionshipWeek)[SE::PointsAgainst] = 30;
        }
    }
    // Unmirrored results are enough for the rules that read a school's own slots.
    void GiveNetRecord(int school, int net) {
        for (int k = 0; k < std::abs(net); ++k) {
            ScheduleEntry& e = lg().schedule_entry(school, 1 + k);
            e[SE::GameScore] = 100;
            e[SE::PointsFor] = net > 0 ? 20 : 10;
            e[SE::PointsAgainst] = net > 0 ? 10 : 20;
        }
    }

    PostseasonWorld w;
};

// Groups by strength: 8, 3, 11, 6, 1, 9, 4, 12 take ranks 1..8; 7, 2, 10, 5, 0 ranks 9..13.
// Their champions: group 8 school 10, 3 school 4, 11 school 14, 6 school 8, 1 school 1, 9 school
// 12, 4 school 5, 12 school 117; unranked: 7 school 9, 2 school 2, 10 school 13, 5 school 6, 0
// school 0.
TEST_F(CraftedRankings, ByesGoToTheChampionsOfTheEightStrongestConferencesBySeed) {
    Craft();
    const PlayoffField f = SeedPlayoff(lg(), engine());
    const std::array<int, 9> byes = {-1, 10, 4, 14, 8, 1, 12, 5, 117};
    EXPECT_EQ(f.bye, byes);
}

TEST_F(CraftedRankings, ChampionsOfConferencesRankedNineToThirteenTakeTheFirstAtLargeSeeds) {
    // Schools 50..59 rank above every unranked champion; they still come after them.
    Craft({50, 51, 52, 53, 54, 55, 56, 57, 58, 59});
    const PlayoffField f = SeedPlayoff(lg(), engine());
    // Unranked champions by final rank (0, 2, 6, 9, 13 follow 50..59 in index order).
    EXPECT_EQ(std::vector<int>(f.first_round.begin() + 2, f.first_round.begin() + 7),
              (std::vector<int>{0, 2, 6, 9, 13}));
    EXPECT_EQ(std::vector<int>(f.first_round.begin() + 7, f.first_round.end()),
              (std::vector<int>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 3}));
}

TEST_F(CraftedRankings, ProbationMakesAnAtLargeSchoolALastResortButKeepsABye) {
    Craft();
    lg().schools[3][SchoolRecord::Probation] = 1;   // would be seed 7
    lg().schools[10][SchoolRecord::Probation] = 1;  // the best conference's champion
    const PlayoffField f = SeedPlayoff(lg(), engine());
    EXPECT_EQ(f.bye[1], 10);
    EXPECT_EQ(std::vector<int>(f.first_round.begin() + 7, f.first_round.end()),
              (std::vector<int>{7, 11, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
    // With nobody else left, a school on probation is still taken.
    for (int s = 0; s < lg().num_schools(); ++s)
        if (s != 3 && s != 10 && s > 8)
            lg().schools[static_cast<std::size_t>(s)][SchoolRecord::Probation] = 1;
    const PlayoffField g = SeedPlayoff(lg(), engine());
    EXPECT_EQ(g.first_round[2], 0);
    EXPECT_NE(std::find(g.first_round.begin(), g.first_round.end(), 3), g.first_round.end());
}

TEST_F(CraftedRankings, TopBowlPlacesAreTheSixStrongestChampionsAndTheTwoBestOthers) {
    Craft();
    const BowlField f = SelectBowlTeams(lg(), engine());
    EXPECT_EQ(f.places, (std::vector<int>{0, 1, 2, 4, 8, 10, 12, 14}));
}

TEST_F(CraftedRankings, ASchoolOnProbationTakesNoTopPlaceAndNoInvitation) {
    Craft();
    for (int s = 20; s < 70; ++s) GiveNetRecord(s, 2);
    lg().schools[10][SchoolRecord::Probation] = 1;  // champion of the strongest conference
    lg().schools[20][SchoolRecord::Probation] = 1;  // the best winning school
    const BowlField f = SelectBowlTeams(lg(), engine());
    EXPECT_EQ(f.places, (std::vector<int>{0, 1, 2, 4, 8, 12, 14}));  // short of the eighth place
    for (const auto& pair : f.invited)
        for (int s : pair) {
            EXPECT_NE(s, 10);
            EXPECT_NE(s, 20);
        }
}

// Eligibility counts the unchosen schools with a winning net record, those on probation too.
TEST_F(CraftedRankings, ALosingRecordKeepsASchoolOutOnlyWhenThirtyEightWinningSchoolsAreLeft) {
    struct Case {
        int winners;       // schools 20 .. 20 + winners - 1 win
        int on_probation;  // the last winner is on probation
        bool strict;
    };
    const Case cases[] = {{38, 0, true}, {37, 0, false}, {38, 1, true}, {60, 0, true}};
    for (const Case& c : cases) {
        PostseasonWorld fresh(true);
        w.world.league = fresh.world.league;
        Craft();
        for (int s = 20; s < 20 + c.winners; ++s) GiveNetRecord(s, s % 3 == 0 ? 1 : 3);
        if (c.on_probation)
            lg().schools[static_cast<std::size_t>(19 + c.winners)][SchoolRecord::Probation] = 1;
        const BowlField f = SelectBowlTeams(lg(), engine());
        int losing_invited = 0, open = 0;
        for (int b = 5; b <= 23; ++b)
            for (int s : f.invited[static_cast<std::size_t>(b)]) {
                if (s < 0)
                    ++open;
                else if (NetRecord(lg(), s) < 1)
                    ++losing_invited;
            }
        if (c.strict) {
            EXPECT_EQ(losing_invited, 0) << c.winners;
            EXPECT_EQ(open, std::max(0, 38 - (c.winners - c.on_probation))) << c.winners;
        } else {
            EXPECT_GT(losing_invited, 0) << c.winners;
            EXPECT_EQ(open, 0);
        }
    }
}

// Bowl 5 names a conference whose schools are all on probation on each side, so both of its
// invitations go to the second pass. Each avoids the conference the other side's tie-in names
// (groups 11 and 12), not the conference of the school the other side took: the two best free
// schools, both of group 0, meet.
TEST_F(CraftedRankings, SecondPassAvoidsTheOtherTieInsConferenceNotTheOtherInvitee) {
    // Nobody is first in a table, so nobody is a champion: schools 0 and 1 take the two top
    // places and 15 and 30 (both of record 0) are the best free schools.
    Craft({0, 1, 15, 30});
    for (int s = 0; s < lg().num_schools(); ++s) {
        RankingTablesForTests::Standing(engine(), s)[LE::StPlace] = 2;
        const int g = ConferenceGroupOf(lg(), s);
        if (g == 11 || g == 12) lg().schools[static_cast<std::size_t>(s)][SchoolRecord::Probation] = 1;
        GiveNetRecord(s, 1);
    }
    lg().fixed.bowls.resize(5);
    // Group 11 is ranked 3, group 12 ranked 8.
    lg().fixed.bowls[4][BowlRecord::TieIn1] = 3;
    lg().fixed.bowls[4][BowlRecord::TieIn2] = 8;
    const BowlField f = SelectBowlTeams(lg(), engine());
    EXPECT_EQ(f.places, (std::vector<int>{0, 1}));
    ASSERT_EQ(f.invited.size(), 6u);
    EXPECT_EQ(f.invited[5], (std::array<int, 2>{15, 30}));
}

// A tie-in takes its conference's first-placed school before any other of the conference,
// however far down the final ranking the first-placed school is: group 0 (ranked 13) has its
// best schools 15 and 30 at ranks 3 and 4, and its last-ranked school first in the table.
TEST_F(CraftedRankings, ATieInTakesTheConferencesFirstPlacedSchoolFirst) {
    Craft({0, 1, 15, 30});
    int first_placed = -1;
    for (int s = 0; s < lg().num_schools(); ++s) {
        RankingTablesForTests::Standing(engine(), s)[LE::StPlace] = 2;
        GiveNetRecord(s, 1);
        if (ConferenceGroupOf(lg(), s) == 0) first_placed = s;  // the last by index: ranked last of its group
    }
    ASSERT_GT(first_placed, 30);
    RankingTablesForTests::Standing(engine(), first_placed)[LE::StPlace] = 1;
    lg().fixed.bowls.resize(5);
    lg().fixed.bowls[4][BowlRecord::TieIn1] = 13;  // group 0
    lg().fixed.bowls[4][BowlRecord::TieIn2] = 13;
    const BowlField f = SelectBowlTeams(lg(), engine());
    EXPECT_EQ(f.places, (std::vector<int>{0, 1}));
    ASSERT_EQ(f.invited.size(), 6u);
    EXPECT_EQ(f.invited[5], (std::array<int, 2>{first_placed, 15}));
}

// ----- the playoff rounds -------------------------------------------------------------------

TEST(OrderedForNextRound, BestFinalRankFirstMissingWinnersTakeTheBestPlaces) {
    test::FixtureWorld w;
    for (int s = 0; s < 8; ++s) RankingTablesForTests::Power(w.engine, s, LE::PwOverallRank) = 20 - s;
    EXPECT_EQ(OrderedForNextRound(w.engine, {1, 4, 2, 7}, 4), (std::vector<int>{7, 4, 2, 1}));
    EXPECT_EQ(OrderedForNextRound(w.engine, {1, 4, 2}, 4), (std::vector<int>{-1, 4, 2, 1}));
    EXPECT_EQ(OrderedForNextRound(w.engine, {}, 2), (std::vector<int>{-1, -1}));
}

class PlayoffTest : public ::testing::Test {
protected:
    PlayoffTest() : w(true) {}
    League& lg() { return w.lg(); }
    // The field of week 16 as the scheduling will see it, before it runs.
    PlayoffField FieldBeforeWeek16() {
        w.AdvanceTo(kChampionshipWeek);
        test::ScriptWeek(lg(), w.script, kChampionshipWeek);
        lg().header[CLeagueHeader::Week] = 16;
        w.world.engine.ComputeStandings();
        w.world.engine.ComputePowerRatings();
        return SeedPlayoff(lg(), w.world.engine);
    }
    PostseasonWorld w;
};

TEST_F(PlayoffTest, FirstRoundPairsSeedsTwoAndSeventeenInGame23DownToNineAndTenInGame16) {
    const PlayoffField f = FieldBeforeWeek16();
    lg().header[CLeagueHeader::UserSchool] = f.first_round[2];
    w.Schedule();
    for (int t = 0; t < 8; ++t) {
        const int a = f.first_round[static_cast<std::size_t>(t + 2)];
        const int b = f.first_round[static_cast<std::size_t>(17 - t)];
        EXPECT_EQ(w.TeamsOfGame(16, 23 - t), Sorted({a, b})) << "game " << 23 - t;
        const ScheduleEntry& e = lg().schedule_entry(a, 16);
        EXPECT_EQ(e[SE::Opponent], b + 1);
        EXPECT_EQ(e[SE::ConferenceGame], 0);
        EXPECT_GE(e[SE::Site], 3);
        EXPECT_EQ(lg().schedule_entry(b, 16)[SE::Site], e[SE::Site]);
    }
    for (int seed = 1; seed <= 8; ++seed) {
        const int s = f.bye[static_cast<std::size_t>(seed)];
        ASSERT_GE(s, 0);
        EXPECT_EQ(lg().schedule_entry(s, 16)[SE::Opponent], kOpenWeek);
        EXPECT_EQ(lg().schedule_entry(s, 17)[SE::Kind], seed);
    }
    EXPECT_EQ(w.Invitations(), (std::vector<std::pair<int, int>>{{f.first_round[17], 1}}));
    // Every school's game strength is its power-rating value, for the week's list.
    for (int s = 0; s < lg().num_schools(); ++s)
        EXPECT_EQ(GameStrength(lg(), s), w.world.engine.power(s, LE::PwRating1)) << s;
}

TEST_F(PlayoffTest, AByeTeamIsInvitedWithoutAnOpponent) {
    const PlayoffField f = FieldBeforeWeek16();
    lg().header[CLeagueHeader::UserSchool] = f.bye[3];
    w.Schedule();
    EXPECT_EQ(w.Invitations(), (std::vector<std::pair<int, int>>{{0, 2}}));
}

// Seed s meets the winner in place 9 - s: seed 1 the lowest-ranked first-round winner in game
// 15, seed 8 the best in game 8.
TEST_F(PlayoffTest, SecondRoundMeetsByesWithWinnersInReverseOrder) {
    const PlayoffField f = FieldBeforeWeek16();
    w.Schedule();
    test::ScriptWeek(lg(), w.script, 16);
    lg().header[CLeagueHeader::Week] = 17;
    const std::size_t mail_before = w.Invitations().size();
    w.Schedule();
    const std::vector<int> order = OrderedForNextRound(w.world.engine, RoundWinners(lg(), 16, 1), 8);
    ASSERT_EQ(std::count(order.begin(), order.end(), -1), 0);
    for (int seed = 1; seed <= 8; ++seed) {
        const int bye = f.bye[static_cast<std::size_t>(seed)];
        EXPECT_EQ(w.TeamsOfGame(17, 16 - seed), Sorted({bye, order[static_cast<std::size_t>(8 - seed)]}));
        EXPECT_EQ(lg().schedule_entry(bye, 17)[SE::Kind], 2);
    }
    EXPECT_GT(w.world.engine.OverallRank(order[7]), w.world.engine.OverallRank(order[0]));
    EXPECT_EQ(w.Invitations().size(), mail_before);  // later rounds send no mail
}

// A tied first-round game advances nobody; the missing winner takes the best place, so the
// weakest bye team, seed 8, is the one left without a game.
TEST_F(PlayoffTest, ATiedFirstRoundGameLeavesSeedEightWithoutAGame) {
    const PlayoffField f = FieldBeforeWeek16();
    w.Schedule();
    const int a = f.first_round[2], b = f.first_round[17];
    test::ScriptWeek(lg(), w.script, 16, [&](int x, int y) {
        return (x == a && y == b) || (x == b && y == a) ? std::pair{14, 14} : std::pair{-1, -1};
    });
    lg().header[CLeagueHeader::Week] = 17;
    w.Schedule();
    EXPECT_TRUE(w.TeamsOfGame(17, 8).empty());
    EXPECT_EQ(lg().schedule_entry(f.bye[8], 17)[SE::Opponent], kOpenWeek);
    EXPECT_EQ(lg().schedule_entry(a, 17)[SE::Opponent], kOpenWeek);
    EXPECT_EQ(lg().schedule_entry(b, 17)[SE::Opponent], kOpenWeek);
    for (int seed = 1; seed <= 7; ++seed) EXPECT_EQ(w.TeamsOfGame(17, 16 - seed).size(), 2u) << seed;
}

TEST_F(PlayoffTest, QuarterfinalsSemifinalsAndFinalPairPlacesOfTheOrder) {
    FieldBeforeWeek16();
    w.Schedule();
    struct Round {
        int week, places;
        std::vector<std::array<int, 3>> pairings;  // better place, other place, game
    };
    const Round rounds[] = {
        {17, 8, {}},
        {18, 8, {{1, 8, 7}, {2, 7, 6}, {3, 6, 5}, {4, 5, 4}}},
        {19, 4, {{1, 4, 3}, {2, 3, 2}}},
        {20, 2, {{1, 2, 1}}},
    };
    for (const Round& r : rounds) {
        test::ScriptWeek(lg(), w.script, r.week - 1);
        lg().header[CLeagueHeader::Week] = r.week;
        w.Schedule();
        const std::vector<int> order =
            OrderedForNextRound(w.world.engine, RoundWinners(lg(), r.week - 1, r.week - 16), r.places);
        for (const auto& [better, other, game] : r.pairings) {
            const int x = order[static_cast<std::size_t>(better - 1)],
                      y = order[static_cast<std::size_t>(other - 1)];
            EXPECT_EQ(w.TeamsOfGame(r.week, game), Sorted({x, y})) << "week " << r.week << " game " << game;
            EXPECT_EQ(lg().schedule_entry(x, r.week)[SE::Kind], r.week - 15);
        }
    }
}

// ----- bowls --------------------------------------------------------------------------------

class BowlTest : public ::testing::Test {
protected:
    BowlTest() : w(false) {
        w.AdvanceTo(kChampionshipWeek);
        test::ScriptWeek(lg(), w.script, kChampionshipWeek);
        lg().header[CLeagueHeader::Week] = 16;
    }
    League& lg() { return w.lg(); }
    BowlField Field() {
        w.world.engine.ComputeStandings();
        w.world.engine.ComputePowerRatings();
        return SelectBowlTeams(lg(), w.world.engine);
    }
    PostseasonWorld w;
};

TEST_F(BowlTest, TopBowlsTakeTheirPlacesAndTierBowlsTheirInvitationsInTheirWeeks) {
    const BowlField f = Field();
    ASSERT_EQ(f.places.size(), 8u);
    w.Schedule();
    const int weeks[24] = {0,  20, 19, 19, 18, 18, 18, 18, 17, 17, 17, 17,
                           17, 17, 17, 17, 16, 16, 16, 16, 16, 16, 16, 16};
    for (int b = 1; b <= 23; ++b) {
        const BowlRecord& bowl = lg().fixed.bowls[static_cast<std::size_t>(b - 1)];
        const std::vector<int> expected =
            b <= 4 ? Sorted({f.places[static_cast<std::size_t>(bowl[BowlRecord::Place1] - 1)],
                             f.places[static_cast<std::size_t>(bowl[BowlRecord::Place2] - 1)]})
                   : Sorted({f.invited[static_cast<std::size_t>(b)][0],
                             f.invited[static_cast<std::size_t>(b)][1]});
        EXPECT_EQ(w.TeamsOfGame(weeks[b], b), expected) << "bowl " << b;
        EXPECT_EQ(lg().schedule_entry(expected[0], weeks[b])[SE::Site], bowl[BowlRecord::HostCity] + 2);
    }
}

TEST_F(BowlTest, InvitationsCarryTheBowlsWeekLessThirteen) {
    const BowlField f = Field();
    const League start = lg();
    struct Case {
        int bowl, value;
    };
    for (const Case c :
         {Case{1, 7}, Case{2, 6}, Case{4, 5}, Case{6, 5}, Case{9, 4}, Case{16, 3}, Case{23, 3}}) {
        lg() = start;
        const BowlRecord& bowl = lg().fixed.bowls[static_cast<std::size_t>(c.bowl - 1)];
        const int user = c.bowl <= 4 ? f.places[static_cast<std::size_t>(bowl[BowlRecord::Place2] - 1)]
                                     : f.invited[static_cast<std::size_t>(c.bowl)][1];
        const int other = c.bowl <= 4 ? f.places[static_cast<std::size_t>(bowl[BowlRecord::Place1] - 1)]
                                      : f.invited[static_cast<std::size_t>(c.bowl)][0];
        lg().header[CLeagueHeader::UserSchool] = user;
        w.Schedule();
        EXPECT_EQ(w.Invitations(), (std::vector<std::pair<int, int>>{{other, c.value}})) << "bowl " << c.bowl;
    }
}

// A top bowl short of a team (a placed champion is on probation) is written for neither team:
// the school in the last place plays no bowl at all.
TEST_F(BowlTest, ABowlShortOfATeamIsPlayedByNeither) {
    const BowlField before = Field();
    const auto rank = RankConferences(ConferenceStrengths(lg(), CR::StrengthAtCreation), 6);
    int champion = -1;
    for (int s : before.places)
        if (champion < 0 && IsConferenceChampion(lg(), w.world.engine, s) &&
            rank[static_cast<std::size_t>(ConferenceGroupOf(lg(), s))] > 0)
            champion = s;
    ASSERT_GE(champion, 0);
    lg().schools[static_cast<std::size_t>(champion)][SchoolRecord::Probation] = 1;
    const BowlField f = Field();
    ASSERT_EQ(f.places.size(), 7u);
    w.Schedule();
    EXPECT_TRUE(w.TeamsOfGame(18, 4).empty());
    for (int wk = 16; wk <= 20; ++wk) {
        EXPECT_EQ(lg().schedule_entry(champion, wk)[SE::Opponent], kOpenWeek) << "week " << wk;
        EXPECT_EQ(lg().schedule_entry(f.places[6], wk)[SE::Opponent], kOpenWeek) << "week " << wk;
    }
}

// A bowl whose host city is outside the table, or too small for a stadium, is moved to a
// free city of the first team's region like any drawn site.
TEST_F(BowlTest, ABowlHostCityOutsideTheTableOrWithoutAStadiumRangeIsDrawnInstead) {
    const BowlField f = Field();
    lg().fixed.bowls[0][BowlRecord::HostCity] = 99999;
    lg().fixed.cities[static_cast<std::size_t>(lg().fixed.bowls[1][BowlRecord::HostCity] - 1)]
                     [CityRecord::SizeTier] = 0;
    w.Schedule();
    for (int b : {1, 2}) {
        const int week = b == 1 ? 20 : 19;
        const int a = f.places[static_cast<std::size_t>(
            lg().fixed.bowls[static_cast<std::size_t>(b - 1)][BowlRecord::Place1] - 1)];
        const int site = lg().schedule_entry(a, week)[SE::Site];
        ASSERT_GE(site, 3);
        EXPECT_TRUE(QualifiesAsSiteCity(lg(), site - 3)) << "bowl " << b;
        EXPECT_EQ(lg().fixed.cities[static_cast<std::size_t>(site - 3)][CityRecord::Region],
                  SchoolRegion(lg(), a));
    }
}

// ----- week 15 ------------------------------------------------------------------------------

TEST(TitleGames, DivisionWinnersMeetInTheRegionOfTheFirstDivisionInEvenYears) {
    for (const int year : {2004, 2005}) {
        PostseasonWorld w(false);
        w.lg().header[CLeagueHeader::Year] = year;
        w.AdvanceTo(kChampionshipWeek);
        const LE& e = w.world.engine;
        auto first_of = [&](int record) {
            for (int s = 0; s < w.lg().num_schools(); ++s)
                if (e.standing(s)[LE::StConference] == record && e.standing(s)[LE::StPlace] == 1) return s;
            return -1;
        };
        int games = 0;
        for (int s = 0; s < w.lg().num_schools(); ++s)
            games += w.lg().schedule_entry(s, 15)[SE::Opponent] != kOpenWeek;
        EXPECT_EQ(games, 6);
        for (int k : {2, 6, 11}) {
            const int a = first_of(k), b = first_of(k + 1);
            const ScheduleEntry& ea = w.lg().schedule_entry(a, kChampionshipWeek);
            const ScheduleEntry& eb = w.lg().schedule_entry(b, kChampionshipWeek);
            EXPECT_EQ(ea[SE::Opponent], b + 1);
            EXPECT_EQ(eb[SE::Opponent], a + 1);
            EXPECT_EQ(ea[SE::Kind], kTitleGameKind);
            EXPECT_EQ(ea[SE::ConferenceGame], 0);
            EXPECT_EQ(ea[SE::PostSeasonGame], 0);
            EXPECT_EQ(ea[SE::Site], eb[SE::Site]);
            ASSERT_TRUE(QualifiesAsSiteCity(w.lg(), ea[SE::Site] - 3));
            const int host = year % 2 == 0 ? a : b;
            EXPECT_EQ(w.lg().fixed.cities[static_cast<std::size_t>(ea[SE::Site] - 3)][CityRecord::Region],
                      SchoolRegion(w.lg(), host))
                << year << " record " << k;
        }
        EXPECT_TRUE(w.Invitations().empty());
    }
}

// ----- appearance streaks -------------------------------------------------------------------

// Week 17 lengthens the run of every school with a game in weeks 16 to 20 and ends the rest;
// the longest run never falls and the head coach counts the appearance.
TEST(AppearanceStreak, WeekSeventeenCountsGamesOfWeeksSixteenToTwenty) {
    for (const bool playoff : {true, false}) {
        PostseasonWorld w(playoff);
        League& lg = w.lg();
        w.AdvanceTo(16);
        test::ScriptWeek(lg, w.script, 16);
        const int n = lg.num_schools();
        std::vector<int> streak(static_cast<std::size_t>(n)), longest(static_cast<std::size_t>(n)),
            coach(static_cast<std::size_t>(n));
        for (int s = 0; s < n; ++s) {
            TeamHistoryRecord& h = lg.team_histories[static_cast<std::size_t>(s)];
            h[TeamHistoryRecord::PostSeasonStreak] = s % 4;
            h[TeamHistoryRecord::LongestPostSeasonStreak] = s % 7;
            streak[static_cast<std::size_t>(s)] = s % 4;
            longest[static_cast<std::size_t>(s)] = s % 7;
            coach[static_cast<std::size_t>(s)] = lg.head_coaches[static_cast<std::size_t>(
                lg.staff_slots[static_cast<std::size_t>(s)][TeamStaffSlots::HeadCoach])]
                                                                [HeadCoachRecord::PostSeasonAppearances];
        }
        lg.header[CLeagueHeader::Week] = 17;
        w.Schedule();
        int appearing = 0;
        for (int s = 0; s < n; ++s) {
            bool appears = false;
            for (int wk = 16; wk <= 20; ++wk)
                appears = appears || lg.schedule_entry(s, wk)[SE::Opponent] <= n;
            appearing += appears;
            const TeamHistoryRecord& h = lg.team_histories[static_cast<std::size_t>(s)];
            const int expected = appears ? streak[static_cast<std::size_t>(s)] + 1 : 0;
            EXPECT_EQ(h[TeamHistoryRecord::PostSeasonStreak], expected) << s;
            EXPECT_EQ(h[TeamHistoryRecord::LongestPostSeasonStreak],
                      std::max(longest[static_cast<std::size_t>(s)], expected))
                << s;
            EXPECT_EQ(lg.head_coaches[static_cast<std::size_t>(lg.staff_slots[static_cast<std::size_t>(
                          s)][TeamStaffSlots::HeadCoach])][HeadCoachRecord::PostSeasonAppearances],
                      coach[static_cast<std::size_t>(s)] + (appears ? 1 : 0))
                << s;
        }
        // The playoff's field by week 17: sixteen first-round teams and eight byes; the bowls' 46.
        EXPECT_EQ(appearing, playoff ? 24 : 46);
    }
}

// ----- the host-city draw -------------------------------------------------------------------

// Ten cities: index 0 and the last two are never drawn; of the rest only those without a
// stadium and of size 1 to 8 qualify.
struct SiteCities {
    SiteCities() : engine(lg, rng) {
        struct City {
            int region, tier, mark;
        };
        const City cities[] = {{2, 5, 0}, {2, 5, 0}, {2, 0, 0}, {2, 9, 0}, {2, 5, 1},
                               {3, 8, 0}, {3, 1, 0}, {2, 5, 0}, {2, 5, 0}, {2, 5, 0}};
        for (const City& c : cities) {
            CityRecord r;
            r[CityRecord::Region] = c.region;
            r[CityRecord::SizeTier] = c.tier;
            r[CityRecord::Mark] = c.mark;
            lg.fixed.cities.push_back(r);
        }
    }
    std::set<int> Draws(int region, int times = 200) {
        std::set<int> seen;
        for (int k = 0; k < times; ++k) seen.insert(PickPostseasonSiteCity(lg, engine, region));
        return seen;
    }
    League lg;
    LcgRandom rng{5};
    ScriptedPrompt prompt;
    CLeagueEngine engine;
};

TEST(PickPostseasonSiteCity, DrawsOnlyFreeCitiesOfStadiumSizeInTheRegion) {
    SiteCities c;
    EXPECT_EQ(c.Draws(2), (std::set<int>{1, 7}));
    EXPECT_EQ(c.Draws(3), (std::set<int>{5, 6}));
}

TEST(PickPostseasonSiteCity, ARegionWithoutACityKeepsItsDrawThenDrawsFromEveryRegion) {
    SiteCities c;
    EXPECT_EQ(c.Draws(6), (std::set<int>{1, 5, 6, 7}));
    // The region's empty draw still takes a number from the generator.
    LcgRandom twin{77};
    c.rng.Seed(77);
    CLeagueEngine e(c.lg, twin);
    for (int k = 0; k < 20; ++k) {
        e.RandInt(0, -1);
        const int expected = std::array<int, 4>{1, 5, 6, 7}[static_cast<std::size_t>(e.RandInt(0, 3))];
        EXPECT_EQ(PickPostseasonSiteCity(c.lg, c.engine, 6), expected);
    }
}

TEST(PickPostseasonSiteCity, NoCityAnywhereGivesMinusOne) {
    SiteCities c;
    for (CityRecord& city : c.lg.fixed.cities) city[CityRecord::SizeTier] = 0;
    EXPECT_EQ(c.Draws(2, 5), (std::set<int>{-1}));
}

}  // namespace
}  // namespace elm

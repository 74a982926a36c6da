#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "ranking_league.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using E = CLeagueEngine;
using test::AddGame;
using test::MakeRankingLeague;

struct Standings {
    League lg;
    ScriptedRandom rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine{lg, rng};
    explicit Standings(int schools) : lg(MakeRankingLeague(schools)) {}
    const E::StandingsRow& row(int s) const { return engine.standing(s); }
    void Conference(int s, int c) { lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Conference] = c; }
};

TEST(RawPercentage, RoundsAndSeparatesWinlessAndUnbeaten) {
    struct Case {
        int w, l, t, raw;
    };
    const Case cases[] = {
        {7, 3, 0, 70000}, {2, 1, 0, 66667}, {8, 0, 0, 100008}, {0, 0, 0, 40},
        {0, 4, 0, 36},    {1, 1, 1, 50000}, {0, 0, 2, 50000},  {3, 0, 1, 87500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(E::RawPercentage(c.w, c.l, c.t), c.raw) << c.w << "-" << c.l << "-" << c.t;
}

TEST(ComputeStandings, RecordsPointsAndShownPercentages) {
    Standings st(7);
    for (int s = 0; s < 7; ++s) st.Conference(s, s + 1);  // nobody shares a conference
    for (int w = 1; w <= 10; ++w) AddGame(st.lg, 0, 1, w, w <= 7 ? 21 : 7, 14, false);
    AddGame(st.lg, 2, 3, 1, 10, 3, false);
    AddGame(st.lg, 2, 3, 2, 10, 3, false);
    AddGame(st.lg, 2, 3, 3, 0, 3, false);
    for (int w = 1; w <= 8; ++w) AddGame(st.lg, 4, 5, w, 30, 0, false);
    st.lg.team_histories[0][TeamHistoryRecord::Touchdowns] = 9;
    st.lg.team_histories[0].opponent_stat(TeamHistoryRecord::Touchdowns) = 4;
    st.lg.team_histories[0].opponent_stat(TeamHistoryRecord::FumblesLost) = 3;
    st.lg.team_histories[0][TeamHistoryRecord::InterceptionsThrown] = 1;
    st.engine.ComputeStandings();

    EXPECT_EQ(st.row(0)[E::StWins], 7);
    EXPECT_EQ(st.row(0)[E::StLosses], 3);
    EXPECT_EQ(st.row(0)[E::StOverallPct], 700);
    EXPECT_EQ(st.row(0)[E::StPointsFor], 7 * 21 + 3 * 7);
    EXPECT_EQ(st.row(0)[E::StPointsAgainst], 140);
    EXPECT_EQ(st.row(0)[E::StHistoryMargin], 5);
    EXPECT_EQ(st.row(0)[E::StTurnoverMargin], 2);
    EXPECT_EQ(st.row(2)[E::StOverallPct], 666);
    EXPECT_EQ(st.row(4)[E::StOverallPct], 1000);
    EXPECT_EQ(st.row(6)[E::StOverallPct], 0);
    // Schedule strength keeps the raw scale: school 5 met only the 8-0 school.
    EXPECT_EQ(st.row(5)[E::StScheduleStrength], 100008);
    EXPECT_EQ(st.row(4)[E::StScheduleStrength], 32);
    EXPECT_EQ(st.row(6)[E::StScheduleStrength], 0);
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(st.row(s)[E::StPlace], 0) << "one-school conference is not ordered";
        EXPECT_EQ(st.row(s)[E::StRaceMark], E::kRaceInRace);
        EXPECT_EQ(st.row(s)[E::StConference], s);
    }
}

TEST(ComputeStandings, RaceMarks) {
    {
        Standings st(3);  // finished: 2-0, 1-1, 0-2
        AddGame(st.lg, 0, 1, 1, 20, 10);
        AddGame(st.lg, 0, 2, 2, 20, 10);
        AddGame(st.lg, 1, 2, 3, 20, 10);
        st.engine.ComputeStandings();
        EXPECT_EQ(st.row(0)[E::StPlace], 1);
        EXPECT_EQ(st.row(0)[E::StRaceMark], E::kRaceClinched);
        EXPECT_EQ(st.row(1)[E::StRaceMark], E::kRaceOut);
        EXPECT_EQ(st.row(2)[E::StRaceMark], E::kRaceOut);
        EXPECT_EQ(st.row(0)[E::StConfPct], 1000);
    }
    {
        Standings st(3);  // 1-0 leader; the other two can still tie its points
        AddGame(st.lg, 0, 1, 1, 20, 10);
        AddGame(st.lg, 1, 2, 2, 0, 0, true, false);
        AddGame(st.lg, 0, 2, 3, 0, 0, true, false);
        st.engine.ComputeStandings();
        EXPECT_EQ(st.row(0)[E::StPlace], 1);
        EXPECT_EQ(st.row(0)[E::StConfGamesLeft], 1);
        EXPECT_EQ(st.row(0)[E::StMaxConfPoints], 20);
        EXPECT_EQ(st.row(0)[E::StRaceMark], E::kRaceLeads);
        EXPECT_EQ(st.row(1)[E::StMaxConfPoints], 10);
        EXPECT_EQ(st.row(1)[E::StRaceMark], E::kRaceInRace);
        EXPECT_EQ(st.row(2)[E::StPlace], 2);  // 0-0 (raw 40) above 0-1 (raw 39)
        EXPECT_EQ(st.row(2)[E::StRaceMark], E::kRaceInRace);
    }
}

// A leader whose points another school can still equal only leads; one point clear, or with
// nobody left to play, he has clinched.
TEST(ComputeStandings, ALeaderLevelWithWhatAnotherCanReachOnlyLeads) {
    {
        Standings st(3);
        AddGame(st.lg, 0, 1, 1, 20, 10);
        AddGame(st.lg, 1, 2, 2, 0, 0, true, false);
        st.engine.ComputeStandings();
        ASSERT_EQ(st.row(0)[E::StPlace], 1);
        EXPECT_EQ(st.row(0)[E::StConfGamesLeft], 0);
        EXPECT_EQ(st.row(2)[E::StMaxConfPoints], st.row(0)[E::StMaxConfPoints]);
        EXPECT_EQ(st.row(0)[E::StRaceMark], E::kRaceLeads);
    }
    {
        Standings st(3);
        AddGame(st.lg, 0, 1, 1, 20, 10);
        AddGame(st.lg, 0, 2, 2, 20, 10);
        AddGame(st.lg, 1, 2, 3, 0, 0, true, false);
        st.engine.ComputeStandings();
        ASSERT_EQ(st.row(0)[E::StPlace], 1);
        EXPECT_LT(st.row(2)[E::StMaxConfPoints], st.row(0)[E::StMaxConfPoints]);
        EXPECT_EQ(st.row(0)[E::StRaceMark], E::kRaceClinched);
    }
}

TEST(ComputeStandings, ProbationOrdersAtZeroButShowsTheRealRecord) {
    Standings st(3);
    st.lg.schools[0][SchoolRecord::Probation] = 1;
    AddGame(st.lg, 0, 1, 1, 30, 0);
    AddGame(st.lg, 0, 2, 2, 30, 0);
    AddGame(st.lg, 1, 2, 3, 30, 0);
    st.engine.ComputeStandings();
    EXPECT_EQ(st.row(1)[E::StPlace], 1);
    EXPECT_EQ(st.row(2)[E::StPlace], 2);
    EXPECT_EQ(st.row(0)[E::StPlace], 3);
    EXPECT_EQ(st.row(0)[E::StMaxConfPoints], -1);
    EXPECT_EQ(st.row(0)[E::StRaceMark], E::kRaceOut);
    EXPECT_EQ(st.row(0)[E::StConfPct], 1000);
    EXPECT_EQ(st.row(1)[E::StRaceMark], E::kRaceClinched);
}

// Round robin (circle method) where the higher index always wins: places run in reverse
// index order.
void RoundRobin(League& lg, int count) {
    const int m = count + count % 2;  // an odd count gets a bye
    for (int r = 0; r < m - 1; ++r) {
        auto play = [&](int a, int b) {
            if (a >= count || b >= count) return;
            AddGame(lg, std::max(a, b), std::min(a, b), r + 1, 24, 10);
        };
        play(r, m - 1);
        for (int i = 1; i < m / 2; ++i) play((r + i) % (m - 1), (r - i + m - 1) % (m - 1));
    }
}

// A conference of 2 to 11 schools is ordered by the chain (here the round robin's record); one
// school alone, or more than 11, is not ordered at all: no places, and every school stays in
// the race.
TEST(ComputeStandings, OnlyConferencesOfTwoToElevenAreOrdered) {
    for (const int size : {1, 2, 5, 11, 12, 14}) {
        Standings st(size);
        RoundRobin(st.lg, size);
        st.engine.ComputeStandings();
        const bool ordered = size >= 2 && size <= 11;
        for (int s = 0; s < size; ++s) {
            EXPECT_EQ(st.row(s)[E::StWins], s) << "size " << size;
            EXPECT_EQ(st.row(s)[E::StPlace], ordered ? size - s : 0) << "size " << size << " school " << s;
            if (!ordered) {
                EXPECT_EQ(st.row(s)[E::StRaceMark], E::kRaceInRace) << "size " << size;
            }
        }
        if (ordered) {
            EXPECT_EQ(st.row(size - 1)[E::StRaceMark], E::kRaceClinched);
        }
    }
}

// Schools dealt round two conferences (one when all share it), every game still to play: each
// conference of 2 to 11 gets the places 1 to its size and one leader; any other conference gets
// no places and no race marks, whatever its neighbour gets.
TEST(ComputeStandings, ConferenceSizesInAFixtureLeague) {
    struct Case {
        int schools, conferences;
    };
    const Case cases[] = {{2, 2}, {3, 2}, {4, 2}, {22, 2}, {23, 2}, {24, 2}, {12, 1}, {11, 1}};
    for (const auto& c : cases) {
        test::FixtureOptions options;
        options.schools = c.schools;
        options.conferences = c.conferences;
        test::FixtureWorld w(options);
        w.engine.ComputeStandings();
        for (int conf = 0; conf < c.conferences; ++conf) {
            std::vector<int> members;
            for (int s = 0; s < c.schools; ++s)
                if (w.engine.standing(s)[E::StConference] == conf) members.push_back(s);
            const int size = static_cast<int>(members.size());
            const std::string what = std::to_string(c.schools) + " schools, conference " +
                                     std::to_string(conf) + " of " + std::to_string(size);
            std::vector<int> places, leaders;
            for (const int s : members) {
                const E::StandingsRow& row = w.engine.standing(s);
                places.push_back(row[E::StPlace]);
                if (row[E::StRaceMark] == E::kRaceLeads || row[E::StRaceMark] == E::kRaceClinched)
                    leaders.push_back(s);
                if (size < 2 || size > 11) {
                    EXPECT_EQ(row[E::StPlace], 0) << what;
                    EXPECT_EQ(row[E::StRaceMark], E::kRaceInRace) << what;
                }
            }
            if (size < 2 || size > 11) continue;
            std::sort(places.begin(), places.end());
            std::vector<int> expected(static_cast<std::size_t>(size));
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(places, expected) << what;
            EXPECT_EQ(leaders.size(), 1u) << what;
        }
    }
}

TEST(ComputeStandings, HeadToHeadSubgroupStartsOver) {
    // E 2-0-1 and D 2-1 lead; A, B and C are level at 1-2-1. A and B tied each other and both
    // beat C, so C is last whatever its other figures; A and B are split by history margin.
    Standings st(5);
    const int A = 0, B = 1, C = 2, D = 3, Ee = 4;
    AddGame(st.lg, A, B, 1, 7, 7);
    AddGame(st.lg, A, C, 2, 14, 7);
    AddGame(st.lg, B, C, 3, 14, 7);
    AddGame(st.lg, D, A, 4, 14, 7);
    AddGame(st.lg, Ee, A, 5, 14, 7);
    AddGame(st.lg, D, B, 6, 14, 7);
    AddGame(st.lg, Ee, B, 7, 14, 7);
    AddGame(st.lg, C, D, 8, 14, 7);
    AddGame(st.lg, C, Ee, 9, 7, 7);
    st.lg.team_histories[C][TeamHistoryRecord::Touchdowns] =
        500;  // best history margin, but out of the subgroup
    for (const int b_margin : {0, 50}) {
        st.lg.team_histories[A][TeamHistoryRecord::Touchdowns] = 20;
        st.lg.team_histories[B][TeamHistoryRecord::Touchdowns] = b_margin;
        st.engine.ComputeStandings();
        EXPECT_EQ(st.row(Ee)[E::StPlace], 1);
        EXPECT_EQ(st.row(D)[E::StPlace], 2);
        EXPECT_EQ(st.row(A)[E::StPlace], b_margin > 20 ? 4 : 3);
        EXPECT_EQ(st.row(B)[E::StPlace], b_margin > 20 ? 3 : 4);
        EXPECT_EQ(st.row(C)[E::StPlace], 5);
    }
    EXPECT_EQ(st.rng.calls(), 0) << "no draw needed";
}

TEST(ComputeStandings, LevelOnEverythingGoesToTheDraw) {
    Standings st(2);
    st.engine.ComputeStandings();
    EXPECT_EQ(st.row(0)[E::StPlace], 1);
    EXPECT_EQ(st.row(1)[E::StPlace], 2);
    st.rng.Push(32767);
    st.engine.ComputeStandings();
    EXPECT_EQ(st.row(1)[E::StPlace], 1);
    EXPECT_EQ(st.row(0)[E::StPlace], 2);
    EXPECT_EQ(st.row(0)[E::StOverallPct], 0);
}

}  // namespace
}  // namespace elm

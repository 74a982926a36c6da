// The Player of the Year ballot: weights by seed, home state and region, the draw's bands,
// the count's steps and finish, the speed and the candidates' statistics lines.

#include "season/player_of_year_vote.h"

#include <gtest/gtest.h>

#include "season/honours_world.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;

class BallotTest : public ::testing::Test {
protected:
    BallotTest() : world() {}
    void SetUp() override {
        League& lg = world.league;
        // School 0 lies in state index 4 (1-based 5), region 3; state 10 shares the region.
        lg.schools[0][SchoolRecord::HomeCity] = 1;
        lg.fixed.cities[0][CityRecord::State] = 5;
        lg.fixed.cities[0][CityRecord::Region] = 3;
        for (std::size_t s = 0; s < lg.fixed.states.size(); ++s) lg.fixed.states[s][StateRecord::Region] = 0;
        lg.fixed.states[4][StateRecord::Region] = 3;
        lg.fixed.states[10][StateRecord::Region] = 3;
        for (int p = 0; p < 10; ++p) candidates.push_back(test::PlayersOf(lg, p < 5 ? 1 : 2, QB + p % 3)[0]);
        candidates[0] = test::PlayersOf(lg, 0, QB)[0];
    }
    test::FixtureWorld world;
    std::vector<int> candidates;
};

TEST_F(BallotTest, SeedKWeighsTwentyFiveLessKWithSixtyAtHomeAndSeventeenInTheRegion) {
    PlayerOfYearVote vote(world.league, world.engine, candidates);
    EXPECT_EQ(vote.Weight(0, 4), 102);  // at home, where the region matches as well
    EXPECT_EQ(vote.Weight(0, 10), 42);  // in the region only
    EXPECT_EQ(vote.Weight(0, 20), 25);
    for (int k = 1; k < 10; ++k) EXPECT_EQ(vote.Weight(k, 20), 25 - k) << k;
    // At home in a state whose region is not the city's: the sixty alone.
    world.league.fixed.states[4][StateRecord::Region] = 6;
    EXPECT_EQ(vote.Weight(0, 4), 85);
}

TEST_F(BallotTest, ACandidateWithoutASchoolWeighsTwentyFiveLessK) {
    world.league.players[static_cast<std::size_t>(candidates[3])][PR::School] = 999;
    PlayerOfYearVote vote(world.league, world.engine, candidates);
    for (int state : {4, 10, 20}) EXPECT_EQ(vote.Weight(3, state), 22) << state;
    EXPECT_EQ(vote.CandidateTeam(3, test::NumberedNames(world.league)), "---");
    EXPECT_EQ(vote.CandidateTeam(0, test::NumberedNames(world.league)), "S0");
}

TEST(BallotDraw, ADrawGoesToTheSeedWhoseBandHoldsIt) {
    const std::array<int, 10> plain = {25, 24, 23, 22, 21, 20, 19, 18, 17, 16};
    const std::pair<int, int> cases[] = {{0, 0},  {25, 0},  {26, 1},  {49, 1},
                                         {50, 2}, {189, 8}, {190, 9}, {204, 9}};
    for (const auto& [e, seed] : cases) EXPECT_EQ(PlayerOfYearVote::SeedOfDraw(plain, e), seed) << e;
}

TEST(BallotSpeed, TheSliderSetsTheTimeBetweenStates) {
    const std::pair<int, int> cases[] = {{0, 5000}, {5, 2500}, {9, 500}, {10, 100}};
    for (const auto& [position, ms] : cases)
        EXPECT_EQ(PlayerOfYearVote::IntervalMs(position), ms) << position;
}

TEST_F(BallotTest, TheUsersVoteIsOneVoteBeforeAnyStateIsCounted) {
    PlayerOfYearVote vote(world.league, world.engine, candidates);
    EXPECT_EQ(vote.last_state(), PlayerOfYearVote::kNeutralState);
    vote.OnVote(3);
    vote.OnVote(5);  // the button is gone after the first vote
    for (int k = 0; k < 10; ++k) EXPECT_EQ(vote.total(k), k == 3 ? 1 : 0) << k;
    EXPECT_EQ(vote.Leader(), 3);
}

TEST_F(BallotTest, TheCountFinishesOneTickAfterTheLastStateAndEqualTotalsGoToTheBetterSeed) {
    for (StateRecord& s : world.league.fixed.states) s[StateRecord::HomeStateWeight] = 0;
    PlayerOfYearVote vote(world.league, world.engine, candidates);
    for (int n = 1; n <= PlayerOfYearVote::kStates; ++n) {
        ASSERT_TRUE(vote.OnTimer()) << n;
        EXPECT_EQ(vote.counted_states(), n);
        EXPECT_FALSE(vote.finished());
        // A state without votes is still counted, every candidate getting none from it.
        for (int k = 0; k < 10; ++k) EXPECT_EQ(vote.state_votes(k), 0);
    }
    EXPECT_EQ(vote.winner(), 0);
    EXPECT_FALSE(vote.OnTimer());
    EXPECT_TRUE(vote.finished());
    EXPECT_EQ(vote.winner(), candidates[0]);  // every total 0: the first seed
    EXPECT_FALSE(vote.OnTimer());
}

TEST_F(BallotTest, EveryStatesVotesAreSharedOutAndAddUp) {
    int all = 0;
    for (std::size_t s = 0; s < world.league.fixed.states.size(); ++s) {
        world.league.fixed.states[s][StateRecord::HomeStateWeight] = static_cast<int>(s % 7) + 3;
        all += static_cast<int>(s % 7) + 3;
    }
    PlayerOfYearVote vote(world.league, world.engine, candidates);
    vote.OnVote(9);
    while (vote.OnTimer()) {
        int state_sum = 0;
        for (int k = 0; k < 10; ++k) state_sum += vote.state_votes(k);
        EXPECT_EQ(state_sum, vote.last_state() % 7 + 3);
    }
    int sum = 0;
    for (int k = 0; k < 10; ++k) sum += vote.total(k);
    EXPECT_EQ(sum, all + 1);
    EXPECT_EQ(vote.winner(), candidates[static_cast<std::size_t>(vote.Leader())]);
}

TEST_F(BallotTest, FewerThanTenCandidatesFillTheirSeatsWithTheFirstPlayer) {
    PlayerOfYearVote vote(world.league, world.engine, {candidates[0], candidates[1]});
    EXPECT_EQ(vote.seeds(), 10);
    EXPECT_EQ(vote.candidates()[5], 0);
}

TEST_F(BallotTest, TheCountedBallotVotesAndRunsTheCountToItsEnd) {
    CountedBallot ballot(world.engine, 4);
    const int winner = ballot.Vote(world.league, candidates);
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), winner), candidates.end());
}

TEST(BallotStatistics, EachPositionGroupHasItsLine) {
    PlayerRecord qb;
    qb[PR::Position] = QB;
    qb.season(PS::PassCompletions) = 180;
    qb.season(PS::PassAttempts) = 300;
    qb.season(PS::PassYards) = 2400;
    qb.season(PS::PassTouchdowns) = 20;
    qb.season(PS::PassInterceptions) = 9;
    EXPECT_EQ(PlayerOfYearVote::StatisticsLine(qb), "180-for-300, 2400 yds, 20 TD, 9 Int");
    PlayerRecord rb;
    rb[PR::Position] = RB;
    rb.season(PS::Rushes) = 250;
    rb.season(PS::RushYards) = 1200;
    rb.season(PS::RushTouchdowns) = 12;
    EXPECT_EQ(PlayerOfYearVote::StatisticsLine(rb), "250-1200 yds, 12TD");
    PlayerRecord de;
    de[PR::Position] = DE;
    de.season(PS::Tackles) = 60;
    de.season(PS::Assists) = 20;
    de.season(PS::SacksTenths) = 45;
    de.season(PS::Interceptions) = 1;
    de.season(PS::PassesDefended) = 3;
    EXPECT_EQ(PlayerOfYearVote::StatisticsLine(de), "60 Tck, 20 Ast, 4.5 Sck, 1 Int, 3 Defn");
    PlayerRecord wr;
    wr[PR::Position] = WR;
    wr.season(PS::Catches) = 70;
    wr.season(PS::ReceivingYards) = 1100;
    wr.season(PS::ReceivingTouchdowns) = 9;
    EXPECT_EQ(PlayerOfYearVote::StatisticsLine(wr), "70 receptions, 1100 yds, 9TD");
    PlayerRecord g;
    g[PR::Position] = G;
    g.season(PS::KeyRunBlocks) = 40;
    g.season(PS::BlockingChances) = 300;
    g.season(PS::SacksAllowed) = 2;
    EXPECT_EQ(PlayerOfYearVote::StatisticsLine(g), "40-300 blocks, 2SkA");
    PlayerRecord k;
    k[PR::Position] = K;
    k.season(PS::FieldGoals) = 18;
    k.season(PS::FieldGoalAttempts) = 22;
    k.season(PS::LongestFieldGoal) = 51;
    EXPECT_EQ(PlayerOfYearVote::StatisticsLine(k), "18-22 FG, 51 Lg");
}

TEST(BallotHeading, TheStateColumnNamesTheStateCountedLast) {
    HonoursNames names;
    names.state_name = [](int id) { return "S" + std::to_string(id); };
    EXPECT_EQ(PlayerOfYearVote::StateHeading(0, names), "S1");
    EXPECT_EQ(PlayerOfYearVote::StateHeading(50, names), "S51");
    EXPECT_EQ(PlayerOfYearVote::StateHeading(PlayerOfYearVote::kNeutralState, names), "State");
    EXPECT_EQ(PlayerOfYearVote::StateHeading(150, names), "State");
}

TEST_F(BallotTest, ACandidatesNameCarriesJrWhenHeDoes) {
    PlayerRecord& p = world.league.players[static_cast<std::size_t>(candidates[2])];
    p[PR::Junior] = 1;
    PlayerOfYearVote vote(world.league, world.engine, candidates);
    const HonoursNames names = test::NumberedNames(world.league);
    EXPECT_EQ(vote.CandidateName(2, names),
              "F" + std::to_string(p[PR::FirstName]) + " L" + std::to_string(p[PR::LastName]) + " Jr.");
}

}  // namespace
}  // namespace elm

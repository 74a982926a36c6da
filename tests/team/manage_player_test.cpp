/*
 * Tests PlayerManagement, the editor for one player of the user's school. It holds five time
 * shares, with practice first, taken from the team plan, and then the player's own four. It
 * rebalances them as sliders move and locks toggle, and writes them back on OnOK. It also handles
 * release, scholarship, tutoring blocks, uniform numbers, redshirts and position changes, whose
 * position rescaling uses the engine's random draws. ManageWorld picks school 0's first running
 * back and sets his shares and the team's practice share to 15 + 10 + 25 + 25 + 25 = 100. Tests
 * build a new PlayerManagement after changing records it reads.
 */
#include "team/manage_player.h"

#include <gtest/gtest.h>

#include <set>

#include "support/fixture_league.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using PM = PlayerManagement;

struct ManageWorld : test::FixtureWorld {
    ManageWorld() {
        player = test::PlayersOf(league, 0, RB).front();
        // With practice at 15, these four shares fill the remaining 85.
        SetShares(player, 10, 25, 25, 25);
        league.team_plans[0][TeamPlanRecord::PracticeShare] = 15;
    }
    PlayerRecord& P(int i) { return league.players[static_cast<std::size_t>(i)]; }
    void SetShares(int i, int study, int weights, int playbook, int relax) {
        P(i)[PR::StudyShare] = study;
        P(i)[PR::TrainingShare] = weights;
        P(i)[PR::FootballStudyShare] = playbook;
        P(i)[PR::RelaxationShare] = relax;
    }
    // Every player of the user's school holds four shares in 0..100 that fill the week
    // beside the team's practice share.
    void ExpectTeamSharesSound() {
        // Room is what the team's practice share leaves, and every roster player's four shares
        // must add up to exactly that.
        const int room = 100 - league.team_plans[0][TeamPlanRecord::PracticeShare];
        for (const int32_t i : league.RosterOf(0)) {
            const PlayerRecord& r = P(i);
            const int s[] = {r[PR::StudyShare], r[PR::TrainingShare], r[PR::FootballStudyShare],
                             r[PR::RelaxationShare]};
            for (const int v : s) {
                EXPECT_GE(v, 0) << i;
                EXPECT_LE(v, 100) << i;
            }
            EXPECT_EQ(s[0] + s[1] + s[2] + s[3], room) << i;
        }
    }
    int player = 0;
};

TEST(ManagePlayerTime, MovedStudyHallTakesFromTheSharesAfterIt) {
    ManageWorld w;
    // The four shares add up to 85, matching the practice share of 15.
    w.SetShares(w.player, 10, 10, 40, 25);
    PM m(w.league, w.engine, w.player);
    EXPECT_EQ(m.shares()[PM::kPractice], 15);
    // Study hall grows from 10 to 30, and the extra 20 comes from the shares after it, in order.
    // Weight training gives all of its 10 and drops to 0, then football study gives 10 and falls
    // from 40 to 30. Practice, which sits before study hall, is untouched.
    m.RebalanceTime(PM::kStudyHall, 30);
    EXPECT_EQ(m.shares(), (std::array<int, 5>{15, 30, 0, 30, 25}));

    PM locked(w.league, w.engine, w.player);
    // With every share after study hall locked and practice never taken from, study hall has
    // nothing to draw on.
    for (const int k : {PM::kWeightTraining, PM::kFootballStudy, PM::kRelaxation}) locked.ToggleLock(k);
    locked.RebalanceTime(PM::kStudyHall, 30);
    EXPECT_EQ(locked.shares()[PM::kStudyHall], 10);  // springs back
}

TEST(ManagePlayerTime, MovedShareTakesWhatTheLockedOnesLeave) {
    ManageWorld w;
    // Only 15 + 40 = 55 of the week is filled here, so the moved share decides the remainder.
    w.SetShares(w.player, 10, 10, 10, 10);
    PM n(w.league, w.engine, w.player);
    for (const int k : {PM::kStudyHall, PM::kWeightTraining, PM::kFootballStudy, PM::kRelaxation})
        n.ToggleLock(k);
    n.ToggleLock(PM::kPractice);
    // Practice is asked for 20 but takes all that the four locked tens leave: 100 - 40 = 60.
    n.RebalanceTime(PM::kPractice, 20);
    EXPECT_EQ(n.shares()[PM::kPractice], 60);  // above the slider's range
}

TEST(ManagePlayerOk, PracticeQuestionOnlyWhenShareZeroDiffers) {
    ManageWorld w;
    PM same(w.league, w.engine, w.player);
    // Moving study hall leaves practice equal to the team's 15, so OnOK writes the player's shares
    // without asking.
    same.RebalanceTime(PM::kStudyHall, 20);  // practice stays 15
    EXPECT_TRUE(same.OnOK(w.prompt));
    EXPECT_TRUE(w.prompt.asked().empty());
    EXPECT_EQ(w.P(w.player)[PR::StudyShare], 20);

    // These shares add up to 80, which leaves 20 for practice against the team's 15, so OnOK must
    // ask about changing the team plan.
    w.SetShares(w.player, 10, 25, 25, 20);  // his own split leaves 20 for practice
    PM differs(w.league, w.engine, w.player);
    w.prompt.Queue(PromptAnswer::No);
    // Answering No returns false and leaves the team plan at 15.
    EXPECT_FALSE(differs.OnOK(w.prompt));
    ASSERT_EQ(w.prompt.asked().size(), 1u);
    EXPECT_EQ(w.prompt.asked()[0].caption, "Confirm Practice Time Change");
    EXPECT_EQ(w.league.team_plans[0][TeamPlanRecord::PracticeShare], 15);
    // With nothing queued, OnOK writes practice 20 and rescales every roster player's shares to
    // fill the new room of 80.
    EXPECT_TRUE(differs.OnOK(w.prompt));
    EXPECT_EQ(w.league.team_plans[0][TeamPlanRecord::PracticeShare], 20);
    w.ExpectTeamSharesSound();
}

TEST(ManagePlayerOk, TeamRescaleKeepsEverySharesInRange) {
    // The whole week on the practice field leaves nothing for the other four shares.
    const int practices[] = {100, 60, 0, 37, 99};
    for (const int practice : practices) {
        ManageWorld w;
        // Every player starts at 30 + 20 + 20 + 15 = 85 to match the default practice of 15, so
        // the rescale has to shrink or grow them.
        for (const int32_t i : w.league.RosterOf(0)) w.SetShares(i, 30, 20, 20, 15);
        // Putting the player's whole remainder in relaxation makes his practice share exactly the
        // case value.
        w.SetShares(w.player, 0, 0, 0, 100 - practice);
        PM m(w.league, w.engine, w.player);
        ASSERT_EQ(m.shares()[PM::kPractice], practice);
        EXPECT_TRUE(m.OnOK(w.prompt));
        EXPECT_EQ(w.league.team_plans[0][TeamPlanRecord::PracticeShare], practice);
        w.ExpectTeamSharesSound();
    }
}

TEST(ManagePlayerRelease, PenaltyByPopularity) {
    // Penalties grow with popularity: 39 gives 0, 40 gives 1, 89 gives 4, 90 gives 7, 95 gives 9
    // and 100 gives 12.
    const std::pair<int, int> cases[] = {{95, 9}, {89, 4}, {39, 0}, {40, 1}, {90, 7}, {100, 12}};
    for (const auto& [popularity, penalty] : cases)
        EXPECT_EQ(PM::ReleasePenalty(popularity), penalty) << popularity;
}

TEST(ManagePlayerRelease, TeammatesLoseHappinessAndBlocksReturn) {
    ManageWorld w;
    const int mate = test::PlayersOf(w.league, 0, QB).front();
    w.P(w.player)[PR::Popularity] = 95;
    // His three tutoring blocks go back to the school, so the budget rises from 2 to 5.
    w.P(w.player)[PR::Tutoring] = 3;
    w.P(mate)[PR::Attitude] = 50;
    const int low = test::PlayersOf(w.league, 0, WR).front();
    // A teammate with only 4 attitude shows that the penalty stops at 0 instead of going below it.
    w.P(low)[PR::Attitude] = 4;
    w.league.schools[0][SchoolRecord::TutoringBudget] = 2;
    PM m(w.league, w.engine, w.player);
    EXPECT_TRUE(m.OnReleasePlayer(w.prompt));
    EXPECT_EQ(w.P(w.player)[PR::School], kNoSchool);
    EXPECT_EQ(w.P(w.player)[PR::Scholarship], 0);
    EXPECT_EQ(w.P(w.player)[PR::Uniform], 0);
    EXPECT_EQ(w.P(w.player)[PR::Tutoring], 0);
    EXPECT_EQ(w.league.schools[0][SchoolRecord::TutoringBudget], 5);
    // Popularity 95 costs each teammate 9, so 50 drops to 41.
    EXPECT_EQ(w.P(mate)[PR::Attitude], 41);
    EXPECT_EQ(w.P(low)[PR::Attitude], 0);
    EXPECT_TRUE(w.league.RosterIndexAgrees());
    // Once released he has no school, so release, number and slider controls are all disabled.
    const ManageControls c = m.Controls();
    EXPECT_FALSE(c.release);
    EXPECT_FALSE(c.number);
    EXPECT_FALSE(c.sliders[PM::kStudyHall]);
    EXPECT_TRUE(m.OnOK(w.prompt));  // no school: closes without writing
    EXPECT_TRUE(m.changed());
}

TEST(ManagePlayerRelease, NoKeepsThePlayer) {
    ManageWorld w;
    // The No answer keeps him at school 0 and marks nothing as changed.
    w.prompt.Queue(PromptAnswer::No);
    PM m(w.league, w.engine, w.player);
    EXPECT_FALSE(m.OnReleasePlayer(w.prompt));
    EXPECT_EQ(w.P(w.player)[PR::School], 0);
    EXPECT_FALSE(m.changed());
}

TEST(ManagePlayerLists, PositionsByWeightBand) {
    ManageWorld w;
    w.P(w.player)[PR::Position] = RB;
    // For a running back, QB is offered at 257 pounds but not at 258, and the current position
    // always comes first in the list.
    const std::pair<int, bool> cases[] = {{258, false}, {257, true}};
    for (const auto& [weight, offered] : cases) {
        w.P(w.player)[PR::Weight] = weight;
        const auto list = PM(w.league, w.engine, w.player).PositionList();
        EXPECT_EQ(list.front(), RB);
        EXPECT_EQ(std::find(list.begin(), list.end(), QB) != list.end(), offered) << weight;
    }
}

TEST(ManagePlayerLists, TightEndNumbersStartInTheEighties) {
    ManageWorld w;
    const int te = test::PlayersOf(w.league, 0, TE).front();
    // Clearing every number leaves only the two set below as taken.
    for (const int32_t i : w.league.RosterOf(0)) w.P(i)[PR::Uniform] = 0;
    w.P(te)[PR::Uniform] = 44;
    w.P(test::PlayersOf(w.league, 0, QB).front())[PR::Uniform] = 81;
    // The list starts with his current number 44, then free numbers from 80 upward, skipping 81
    // because the quarterback wears it. That gives 80 at index 1, 82 at index 2 and 80 + k at each
    // later index k, so index 10 holds 90. Zero is never offered, and 44 appears only once.
    const auto list = PM(w.league, w.engine, te).NumberList();
    ASSERT_GT(list.size(), 20u);
    EXPECT_EQ(list[0], 44);
    EXPECT_EQ(list[1], 80);
    EXPECT_EQ(list[2], 82);
    EXPECT_EQ(list[10], 90);
    EXPECT_EQ(std::count(list.begin(), list.end(), 0), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), 44), 1);
}

TEST(ManagePlayerPosition, LevelsOfTheDrawAcrossAndWithinGroups) {
    ManageWorld w;
    PlayerRecord& r = w.P(w.player);
    // RB to WR stays in group 3: L = 64, so key attributes keep 49..79 %.
    for (int k = 1; k <= kDevelopedAttributes; ++k) r.potential(k) = 200;
    // Endurance is checked as attribute 41 in the loop below, alongside the key potentials.
    r[PR::Endurance] = 200;
    r.development(10) = 55;
    r[PR::Position] = RB;
    PM m(w.league, w.engine, w.player);
    ASSERT_TRUE(m.OnChangePosition(WR, w.prompt));
    EXPECT_EQ(r[PR::Position], WR);
    // Key potentials of 200 scaled into 49..79 % give values between 98 and 158.
    for (const int a : {12, 13, 14, 15, 18, 41}) {
        const int v = a == 41 ? r[PR::Endurance] : r.potential(a);
        EXPECT_GE(v, 98) << a;
        EXPECT_LE(v, 158) << a;
    }
    EXPECT_EQ(r.potential(2), 200);     // not a key attribute of group 3
    EXPECT_EQ(r.development(6), 100);   // int 26
    EXPECT_EQ(r.development(10), 100);  // int 30, set whole
    // Both overalls are recomputed from the new ratings, with 0 for the current overall and 1 for
    // the potential overall.
    EXPECT_EQ(r[PR::CurrentOverall], CLeagueEngine::OverallRatingOf(r, 0));
    EXPECT_EQ(r[PR::PotentialOverall], CLeagueEngine::OverallRatingOf(r, 1));

    // QB to P crosses groups: the keys stay, developments fall to 35..90 %.
    ManageWorld q;
    const int qb = test::PlayersOf(q.league, 0, QB).front();
    PlayerRecord& s = q.P(qb);
    for (int k = 1; k <= kDevelopedAttributes; ++k) {
        s.potential(k) = 200;
        s.development(k) = 100;
    }
    PM n(q.league, q.engine, qb);
    // Across groups, potential 1 keeps its full 200 while development 1 is scaled from 100 into
    // 35..90.
    ASSERT_TRUE(n.OnChangePosition(P, q.prompt));
    EXPECT_EQ(s.potential(1), 200);
    EXPECT_GE(s.development(1), 35);
    EXPECT_LE(s.development(1), 90);
}

// Which development ints (21..60, attribute k at int 20 + k) a position change sets whole,
// leaves alone or scales, worked out by the int numbers. The draws all come out at their
// lowest, so a scaled int keeps 75 % within a group and 35 % across groups.
TEST(ManagePlayerPosition, DevelopmentIntsSetWholeKeptOrScaled) {
    const std::set<int> whole = {26, 27, 30, 34, 36, 40, 41, 42, 45, 48, 50, 59};
    constexpr int kLeftAlone = 31;
    struct Case {
        int from, to;
        int scaled;  // what 80 becomes
    };
    // The scaled targets are 80 * 35 / 100 = 28 across groups and 80 * 75 / 100 = 60 within a
    // group.
    for (const Case c : {Case{QB, P, 80 * 35 / 100}, Case{RB, WR, 80 * 75 / 100}}) {
        ManageWorld w;
        ScriptedRandom lowest;  // every draw 0: RandInt gives its lower bound
        // This engine replaces the world's own, so that every draw in the position change takes
        // its lowest value.
        CLeagueEngine engine(w.league, lowest);
        PlayerRecord& r = w.P(w.player);
        r[PR::Position] = c.from;
        for (int k = 1; k <= kDevelopedAttributes; ++k) r.development(k) = 80;
        PM m(w.league, engine, w.player);
        ASSERT_TRUE(m.OnChangePosition(c.to, w.prompt));
        for (int n = 21; n <= 60; ++n) {
            const int expected = whole.count(n) != 0 ? 100 : n == kLeftAlone ? 80 : c.scaled;
            // Subtracting the development base turns int number n back into the attribute index
            // that development() takes.
            EXPECT_EQ(r.development(n - PlayerRecord::kDevelopmentBase), expected)
                << "int " << n << ", " << c.from << " to " << c.to;
        }
    }
}

TEST(ManagePlayerActions, ScholarshipBlocksNumberAndRedshirt) {
    ManageWorld w;
    PlayerRecord& r = w.P(w.player);
    r[PR::Scholarship] = 0;
    // Clearing every other scholarship keeps the school far below its limit.
    for (const int32_t i : w.league.RosterOf(0))
        if (i != w.player) w.P(i)[PR::Scholarship] = 0;
    // A budget of one block lets the first OnGiveTimeBlock succeed and the second fail.
    w.league.schools[0][SchoolRecord::TutoringBudget] = 1;
    r[PR::Tutoring] = 0;
    r[PR::Status] = Active;
    r[PR::RedshirtUsed] = 0;
    r.season(PlayerSeasonRecord::GamesPlayed) = 0;
    PM m(w.league, w.engine, w.player);
    EXPECT_TRUE(m.Controls().scholarship);
    EXPECT_TRUE(m.OnGiveScholarship(w.prompt));
    EXPECT_EQ(r[PR::Scholarship], 1);
    EXPECT_FALSE(m.Controls().scholarship);
    EXPECT_TRUE(m.OnGiveTimeBlock());
    EXPECT_FALSE(m.OnGiveTimeBlock());
    EXPECT_EQ(r[PR::Tutoring], 1);
    EXPECT_FALSE(m.Controls().time_block);
    m.OnChangeNumber(77);
    EXPECT_EQ(r[PR::Uniform], 77);
    // The redshirt button's caption switches once the player is redshirted.
    EXPECT_EQ(m.Controls().redshirt_caption, "&Redshirt Player");
    m.OnRedshirt(w.prompt);
    EXPECT_EQ(r[PR::Status], Redshirted);
    EXPECT_EQ(m.Controls().redshirt_caption, "Remove &Redshirt");
    EXPECT_EQ(w.prompt.asked().back().caption, "Place Redshirt Marker");
    // Controls reads the stage each time it is called, so moving to the regular season disables
    // the study hall slider on the same PlayerManagement.
    w.league.header[CLeagueHeader::Stage] = RegularSeason;
    EXPECT_FALSE(m.Controls().sliders[PM::kStudyHall]);
    EXPECT_TRUE(m.changed());
    // The title joins uniform number, the given name and position.
    EXPECT_EQ(m.Title("Ada Byron"), "77 Ada Byron RB");
}

// A school holds at most 60 scholarships: with 59 held the player can get one, with 60 he
// cannot, and trying changes nothing.
TEST(ManagePlayerActions, NoScholarshipPastTheSchoolsLimit) {
    struct Case {
        int held;
        bool open;
    };
    for (const Case c : {Case{58, true}, Case{59, true}, Case{60, false}, Case{61, false}}) {
        ManageWorld w;
        int held = 0;
        // Gives scholarships to the first players in roster order other than the target until the
        // case's count is reached; the assert checks that the roster held enough players.
        for (const int32_t i : w.league.RosterOf(0)) {
            const bool give = i != w.player && held < c.held;
            w.P(i)[PR::Scholarship] = give ? 1 : 0;
            held += give ? 1 : 0;
        }
        ASSERT_EQ(held, c.held);
        PM m(w.league, w.engine, w.player);
        EXPECT_EQ(m.Controls().scholarship, c.open) << c.held << " held";
        // A closed case must refuse the grant as well as disable the control, and leave the player
        // without a scholarship.
        EXPECT_EQ(m.OnGiveScholarship(w.prompt), c.open) << c.held << " held";
        EXPECT_EQ(w.P(w.player)[PR::Scholarship], c.open ? 1 : 0) << c.held << " held";
    }
}

}  // namespace
}  // namespace elm

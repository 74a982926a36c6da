/*
 * Tests InduceTransfer. Evaluate turns a league, a player and a count of scholarships left into a
 * TransferDecision with a kind, a caption, a text, an accepts flag and violation points.
 * OnInduceTransfer acts on that decision through the engine and a prompt: it either moves the
 * player or charges the user's school. TransferWorld sets the league to the staff hiring stage and
 * picks a school 1 running back who passes every refusal step, so each test changes one field and
 * watches the kind. Acceptance and contact depend on two draws stored on the player, so FindDraws
 * writes draws that force the branch a test needs before it calls either method.
 */
#include "team/induce_transfer.h"

#include <gtest/gtest.h>

#include "support/fixture_league.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using Kind = TransferDecision::Kind;

// Player `target` of school 1 passes every refusal step until a test changes one field.
struct TransferWorld : test::FixtureWorld {
    TransferWorld() {
        league.header[CLeagueHeader::Stage] = StaffHiring;
        // The target comes from school 1 because a player of the asking school 0 gets Kind::None,
        // as OwnPlayerAsksNothing shows.
        target = test::PlayersOf(league, 1, RB).front();
        // These values pass the refusal steps that the first test crosses one at a time:
        // eligibility declines at 1, a scholarship player declines with 0 scholarships left, and
        // discontent declines at 2.
        P()[PR::EligibilityLeft] = 3;
        P()[PR::Scholarship] = 1;
        P()[PR::PlayingTimeDiscontent] = 9;
        P()[PR::Major] = 20;
        P()[PR::ConductRisk] = 50;
        // Both schools start with equal values at this department index, so the major step sees no
        // gap until a test raises school 1's value.
        league.schools[0].department_value(20 + 16) = 50;
        league.schools[1].department_value(20 + 16) = 50;
    }
    PlayerRecord& P() { return league.players[static_cast<std::size_t>(target)]; }
    // The default of five scholarships left lets a scholarship player through; passing 0 makes
    // that step decline him.
    TransferDecision Decide(int scholarships_left = 5) {
        return InduceTransfer::Evaluate(league, target, scholarships_left);
    }
    // Draws A and B that make the luck value L (year 2004) and the two other tests come out as asked.
    bool FindDraws(bool want_contact, bool want_accept) {
        // Mirrors the three draw formulas over year, discontent and school count. With discontent
        // 9, contact needs luck below 7*9-18 = 45 and acceptance needs luck below 55.
        const int64_t y = league.header[CLeagueHeader::Year];
        const int u = P()[PR::PlayingTimeDiscontent];
        const int schools = league.num_schools();
        // Tries every pair in 0..199 and keeps the first that fits. A false result means no pair
        // fits, and every caller asserts against that.
        for (int a = 0; a < 200; ++a)
            for (int b = 0; b < 200; ++b) {
                const int64_t luck = (11 * y + 13 * a + 17 * b) % 200;
                const bool contact = luck < 7 * u - 18 && (23 * y + 17 * a + 11 * b) % schools == 0;
                // Acceptance is false whenever contact is true.
                const bool accept = !contact && luck < 7 * u - 8 && (13 * y + 19 * a + 7 * b) % 100 < 20;
                // When contact is wanted, the acceptance result is not compared, because it cannot
                // be true then.
                if (contact == want_contact && (want_contact || accept == want_accept)) {
                    P()[PR::TransferDrawA] = a;
                    P()[PR::TransferDrawB] = b;
                    return true;
                }
            }
        return false;
    }
    int target = 0;
};

TEST(InduceTransferSteps, EligibilityScholarshipInterestAndMajor) {
    TransferWorld w;
    ASSERT_TRUE(w.FindDraws(false, false));
    EXPECT_NE(w.Decide().kind, Kind::Declined);

    w.P()[PR::EligibilityLeft] = 2;
    EXPECT_NE(w.Decide().kind, Kind::Declined);
    w.P()[PR::EligibilityLeft] = 1;
    EXPECT_EQ(w.Decide().kind, Kind::Declined);
    EXPECT_EQ(w.Decide().caption, "Transfer Declined");
    EXPECT_NE(w.Decide().text.find("at least two seasons"), std::string::npos);
    // Restores two years so that eligibility passes while the later steps are tested one by one.
    w.P()[PR::EligibilityLeft] = 2;

    // With no scholarships left, a scholarship player is declined but a walk-on is not.
    EXPECT_EQ(w.Decide(0).kind, Kind::Declined);
    w.P()[PR::Scholarship] = 0;  // a walk-on needs no scholarship
    EXPECT_NE(w.Decide(0).kind, Kind::Declined);

    w.P()[PR::PlayingTimeDiscontent] = 2;
    EXPECT_EQ(w.Decide().kind, Kind::Declined);
    w.P()[PR::PlayingTimeDiscontent] = 3;
    EXPECT_NE(w.Decide().kind, Kind::Declined);

    w.league.schools[1].department_value(20 + 16) = 65;  // exactly 15 stronger
    EXPECT_NE(w.Decide().kind, Kind::Declined);
    // A gap of 16 declines the transfer with the major message.
    w.league.schools[1].department_value(20 + 16) = 66;
    EXPECT_EQ(w.Decide().text, "Your school is simply not strong enough in this player's chosen major.");
}

TEST(InduceTransferSteps, OwnPlayerAsksNothing) {
    TransferWorld w;
    const int own = test::PlayersOf(w.league, 0, RB).front();
    EXPECT_EQ(InduceTransfer::Evaluate(w.league, own, 5).kind, Kind::None);
}

TEST(InduceTransferRefusal, AddsConductPointsEveryTimeAndTheAnswerRepeats) {
    TransferWorld w;
    ASSERT_TRUE(w.FindDraws(false, false));
    // Points rise with ConductRisk: 0 and 33 give 1, 34 gives 2, and 68 and 99 give 3. Every one
    // of these still comes back as a Kind::Request that is refused.
    const std::pair<int, int> cases[] = {{0, 1}, {68, 3}, {33, 1}, {34, 2}, {99, 3}};
    for (const auto& [conduct, points] : cases) {
        w.P()[PR::ConductRisk] = conduct;
        const TransferDecision d = w.Decide();
        EXPECT_EQ(d.kind, Kind::Request);
        EXPECT_FALSE(d.accepts);
        EXPECT_EQ(d.violation_points, points) << conduct;
    }
    w.P()[PR::ConductRisk] = 68;
    const int before = w.league.schools[0][SchoolRecord::ImproperInducements];
    // The stored draws stay the same between asks, so the refusal repeats and each ask adds
    // another 3 to ImproperInducements.
    for (int ask = 1; ask <= 2; ++ask) {
        w.prompt.Clear();
        const TransferOutcome out = InduceTransfer::OnInduceTransfer(w.league, w.engine, w.target, w.prompt);
        EXPECT_FALSE(out.transferred);
        EXPECT_EQ(w.league.schools[0][SchoolRecord::ImproperInducements], before + 3 * ask);
        // Each ask shows two prompts: first the request with its investigation warning, then the
        // refusal.
        ASSERT_EQ(w.prompt.asked().size(), 2u);
        EXPECT_NE(w.prompt.asked()[0].text.find("risk of Synidcate investigation"), std::string::npos);
        EXPECT_EQ(w.prompt.asked()[1].text,
                  "The player has refused your request to transfer to your school.");
    }
    EXPECT_EQ(w.P()[PR::School], 1);
}

TEST(InduceTransferAcceptance, MovesThePlayerWithStatusAndDiscontentCleared) {
    TransferWorld w;
    ASSERT_TRUE(w.FindDraws(false, true));
    // Starting the player redshirted checks that the move resets his status to Active while his
    // Attitude stays as it was.
    w.P()[PR::Status] = Redshirted;
    const int happiness = w.P()[PR::Attitude];
    const TransferOutcome out = InduceTransfer::OnInduceTransfer(w.league, w.engine, w.target, w.prompt);
    EXPECT_TRUE(out.transferred);
    EXPECT_EQ(w.P()[PR::School], 0);
    EXPECT_EQ(w.P()[PR::Status], Active);
    EXPECT_EQ(w.P()[PR::PlayingTimeDiscontent], 0);
    EXPECT_EQ(w.P()[PR::Attitude], happiness);
    // The roster index must follow the changed School field.
    EXPECT_TRUE(w.league.RosterIndexAgrees());
    ASSERT_EQ(w.prompt.asked().size(), 2u);
    EXPECT_EQ(w.prompt.asked()[1].caption, "Player Accepts Transfer");
}

TEST(InduceTransferAcceptance, AContactedPlayerIsAskedAboutOnceAndNoStops) {
    TransferWorld w;
    ASSERT_TRUE(w.FindDraws(true, false));
    EXPECT_EQ(w.Decide().kind, Kind::Contacted);
    // The queued No turns the contacted player away and leaves him at school 1. The second call,
    // with nothing queued, completes the transfer and ends on the Accept Player prompt.
    w.prompt.Queue(PromptAnswer::No);
    EXPECT_FALSE(InduceTransfer::OnInduceTransfer(w.league, w.engine, w.target, w.prompt).transferred);
    EXPECT_EQ(w.P()[PR::School], 1);
    EXPECT_TRUE(InduceTransfer::OnInduceTransfer(w.league, w.engine, w.target, w.prompt).transferred);
    EXPECT_EQ(w.prompt.asked().back().caption, "Accept Player");
}

}  // namespace
}  // namespace elm

/*
 * Drives the answers to a team violation message through AnswerTeamViolation and
 * SettleMailBeforeDelete on a four-player league. A scripted random source shows, by its call
 * count, how many draws each answer used. The message's third argument holds the answer state: 0
 * while it waits, 1 after Yes and 2 after No, and a message is answered only while the state is 0.
 * Yes suspends the named player without a draw. No, or deleting an unanswered message, draws twice
 * for each other player of the user's school, raising conduct risk and lowering attitude, then
 * once more to raise the offender's conduct risk.
 */
#include "shell/mail_answers.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

constexpr int kUser = 1;
constexpr int kSlot = 7;
constexpr int kOffender = 3;

// Four players: 0, 1 and 3 play for the user's school, 2 for another. Player 3 is the one
// the violation message names.
class TeamViolationTest : public ::testing::Test {
protected:
    void SetUp() override {
        league_.header[CLeagueHeader::UserSchool] = kUser;
        league_.players.resize(4);
        const int schools[] = {kUser, kUser, 0, kUser};
        for (int i = 0; i < 4; ++i) {
            auto& p = league_.players[static_cast<std::size_t>(i)];
            p[PlayerRecord::School] = schools[i];
            // Name ids 100 + i and 200 + i belong to one player each, so a message's names can be
            // matched against the player at its index.
            p[PlayerRecord::LastName] = 100 + i;
            p[PlayerRecord::FirstName] = 200 + i;
            p[PlayerRecord::ConductRisk] = 50;
            p[PlayerRecord::Attitude] = 50;
        }
        // The standing message names player 3 by his ids 103 and 203, with the state at 0.
        Post(kSlot, kOffender, 103, 203);
    }
    // Writes an unanswered violation into a mail slot, naming a player by last and first name ids
    // and by table index.
    void Post(int slot, int player, int last, int first) {
        const MailSlot m = league_.header.mail(slot);
        m[MailEntry::Type] = kMailTeamViolation;
        m[MailEntry::Arg1] = last;
        m[MailEntry::Arg2] = first;
        m[MailEntry::Arg3] = 0;
        m[MailEntry::Arg4] = player;
    }
    // Reads Arg3 of a slot, the answer state.
    int32_t state(int slot = kSlot) { return league_.header.mail(slot)[MailEntry::Arg3]; }
    PlayerRecord& player(int i) { return league_.players[static_cast<std::size_t>(i)]; }

    League league_;
    ScriptedRandom rng_;
    ScriptedPrompt prompt_;
    // Members are built in declaration order, so league_ and rng_ exist before the engine is built
    // from them.
    CLeagueEngine engine_{league_, rng_};
};

TEST_F(TeamViolationTest, YesSuspendsThePlayerAndDrawsNothing) {
    EXPECT_TRUE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::Yes));
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(player(kOffender)[PlayerRecord::Status], Suspended);
    EXPECT_EQ(rng_.calls(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(player(i)[PlayerRecord::ConductRisk], 50);
    EXPECT_FALSE(MailAwaitsAnswer(MailEntryAt(league_.header, kSlot)));
}

TEST_F(TeamViolationTest, NoUnsettlesTeammatesInTableOrder) {
    // Teammate 0: +6 then -3; teammate 1: +3 then -6; the offender +15.
    rng_.Push({32767, 0, 0, 32767, 32767});
    player(1)[PlayerRecord::ConductRisk] = 98;
    player(1)[PlayerRecord::Attitude] = 4;
    EXPECT_TRUE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::No));
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(player(0)[PlayerRecord::ConductRisk], 56);
    EXPECT_EQ(player(0)[PlayerRecord::Attitude], 47);
    // 98 + 3 = 101 is held at 99, and 4 - 6 = -2 is held at 0.
    EXPECT_EQ(player(1)[PlayerRecord::ConductRisk], 99);  // capped
    EXPECT_EQ(player(1)[PlayerRecord::Attitude], 0);      // floored
    EXPECT_EQ(player(2)[PlayerRecord::ConductRisk], 50);  // another school
    EXPECT_EQ(player(kOffender)[PlayerRecord::ConductRisk], 65);
    EXPECT_EQ(player(kOffender)[PlayerRecord::Attitude], 50);
    EXPECT_EQ(player(kOffender)[PlayerRecord::Status], Active);
    EXPECT_EQ(rng_.calls(), 5);
}

TEST_F(TeamViolationTest, TheOffenderIsCappedWhateverHisSchool) {
    player(kOffender)[PlayerRecord::School] = 0;
    player(kOffender)[PlayerRecord::ConductRisk] = 95;
    EXPECT_TRUE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::No));
    EXPECT_EQ(player(kOffender)[PlayerRecord::ConductRisk], 99);
    EXPECT_EQ(rng_.calls(), 5);  // two teammates, two draws each, then the offender
}

TEST_F(TeamViolationTest, AnAnsweredMessageIsNotAnsweredAgain) {
    ASSERT_TRUE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::Yes));
    EXPECT_FALSE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::No));
    EXPECT_FALSE(SettleMailBeforeDelete(league_, engine_, kSlot));
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(rng_.calls(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(player(i)[PlayerRecord::ConductRisk], 50);
}

TEST_F(TeamViolationTest, DeletingAnUnansweredMessageCountsAsNo) {
    EXPECT_TRUE(SettleMailBeforeDelete(league_, engine_, kSlot));
    EXPECT_EQ(state(), 2);
    // With nothing scripted the draws land on the low ends: 50 + 3 for a teammate and 50 + 10 for
    // the offender.
    EXPECT_EQ(player(0)[PlayerRecord::ConductRisk], 53);
    EXPECT_EQ(player(kOffender)[PlayerRecord::ConductRisk], 60);
}

TEST_F(TeamViolationTest, OtherMessagesAndSlotsAreLeftAlone) {
    league_.header.mail(kSlot)[MailEntry::Type] = kMailLosesRelationship;
    EXPECT_FALSE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::Yes));
    EXPECT_FALSE(SettleMailBeforeDelete(league_, engine_, kSlot));
    // Slot 12 holds no message, and -1 and 500 lie outside the mail ring.
    for (int slot : {-1, 500, 12}) {
        EXPECT_FALSE(AnswerTeamViolation(league_, engine_, slot, MailAnswer::No));
    }
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(rng_.calls(), 0);
}

// The named player may have left: his index points past the table, or at someone else now.
TEST_F(TeamViolationTest, APlayerWhoLeftIsNeitherSuspendedNorPunished) {
    for (int index : {-1, 4, 999}) {
        SCOPED_TRACE(index);
        Post(kSlot, index, 103, 203);
        // Answering Yes still counts as an answer and returns true, though no one is suspended.
        EXPECT_TRUE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::Yes));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(player(i)[PlayerRecord::Status], Active);
    }
    // Index 0 now holds another player (names 100/200), not the one named 103/203.
    Post(kSlot, 0, 103, 203);
    // The index is in range, but the names there differ from the message's, so no offender is
    // found.
    EXPECT_EQ(NamedOffender(league_, MailEntryAt(league_.header, kSlot)), -1);
    EXPECT_TRUE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::Yes));
    EXPECT_EQ(player(0)[PlayerRecord::Status], Active);
    // Answered No, every player of the school counts as a teammate and no one as offender.
    Post(kSlot, 999, 103, 203);
    EXPECT_TRUE(AnswerTeamViolation(league_, engine_, kSlot, MailAnswer::No));
    // Players 0, 1 and 3 play for the user's school, two draws each; the earlier Yes answers drew
    // nothing.
    EXPECT_EQ(rng_.calls(), 6);
    // Player 3 gets a teammate's +3, not the offender's +10.
    EXPECT_EQ(player(kOffender)[PlayerRecord::ConductRisk], 53);
}

}  // namespace
}  // namespace elm

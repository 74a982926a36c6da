/*
 * Tests how CLeagueEngine keeps the league header's ring of mail slots: adding, stepping to the
 * next and previous mail, overwriting a full ring, deleting, purging, and applying a
 * team-violation mail to players. MailWorld holds a league, a generator seeded 3 and an engine
 * built over both, with short readers for a slot's type and the header's count and cursor. The
 * tests treat slots 0 to 499 as the ring and a type of 0 as an empty slot. The last two tests use
 * the shared fixture league instead.
 */
#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

struct MailWorld {
    League league;
    LcgRandom rng{3};
    ScriptedPrompt prompt;
    // Members initialise in declaration order, so league and rng exist before the engine is built
    // from them.
    CLeagueEngine engine{league, rng};
    CLeagueHeader& h() { return league.header; }
    int type(int slot) { return h().mail(slot)[MailEntry::Type]; }
    int count() { return h()[CLeagueHeader::MailCount]; }
    int cursor() { return h()[CLeagueHeader::MailCursor]; }
};

TEST(MailRing, FirstMailGoesToSlotZeroAndResetsTheCursor) {
    MailWorld w;
    w.h()[CLeagueHeader::MailCursor] = 321;
    // With no mail yet, the first mail goes to slot 0 and the cursor is forced to 0 whatever it
    // held. AddMail returns the new count.
    EXPECT_EQ(w.engine.AddMail(31, 1, 2, 3, 4), 1);
    EXPECT_EQ(w.cursor(), 0);
    EXPECT_EQ(w.type(0), 31);
    EXPECT_EQ(w.h().mail(0)[MailEntry::Arg4], 4);
    // Later mail goes after the cursor, which stays where it is.
    w.h()[CLeagueHeader::MailCursor] = 498;
    // The search for a free slot starts after the cursor: with the cursor at 498, slot 499 is the
    // first free one.
    EXPECT_EQ(w.engine.AddMail(32, 0, 0, 2004, 0), 2);
    EXPECT_EQ(w.type(499), 32);
    EXPECT_EQ(w.engine.AddMail(33, 0, 0, 0, 0), 3);
    EXPECT_EQ(w.type(1), 33);  // wraps past 499, slot 0 is taken
    EXPECT_EQ(w.cursor(), 498);
}

TEST(MailRing, NextAndPrevSkipTheCursorAndWrap) {
    MailWorld w;
    w.engine.AddMail(31, 0, 0, 0, 0);
    // Only the cursor's own slot holds mail, and stepping skips it, so both directions find
    // nothing.
    EXPECT_EQ(w.engine.NextMail(), -1);
    EXPECT_EQ(w.engine.PrevMail(), -1);
    w.h().mail(7)[MailEntry::Type] = 2;
    w.h().mail(450)[MailEntry::Type] = 3;
    EXPECT_EQ(w.engine.NextMail(), 7);
    // Still 450 and not 0, so NextMail left the cursor at 0: stepping only reports a slot and does
    // not move the cursor.
    EXPECT_EQ(w.engine.PrevMail(), 450);
    w.h()[CLeagueHeader::MailCursor] = 460;
    EXPECT_EQ(w.engine.NextMail(), 0);
    EXPECT_EQ(w.engine.PrevMail(), 450);
}

TEST(MailRing, FullRingOverwritesTheSlotBeforeTheCursor) {
    MailWorld w;
    // 1 + i % 30 keeps every type above 0, so all 500 slots count as taken.
    for (int i = 0; i < 500; ++i) w.engine.AddMail(1 + i % 30, i, 0, 0, 0);
    EXPECT_EQ(w.count(), 500);
    // No slot is free and the cursor is at 0, so the slot before the cursor wraps around to 499.
    EXPECT_EQ(w.engine.AddMail(38, 77, 0, 0, 0), 501);
    EXPECT_EQ(w.type(499), 38);
    EXPECT_EQ(w.h().mail(499)[MailEntry::Arg1], 77);
    w.h()[CLeagueHeader::MailCursor] = 10;
    w.engine.AddMail(37, 88, 0, 0, 0);
    EXPECT_EQ(w.h().mail(9)[MailEntry::Arg1], 88);
}

TEST(MailRing, DeleteEmptiesTheSlotOnce) {
    MailWorld w;
    w.engine.AddMail(31, 0, 0, 0, 0);
    w.engine.AddMail(32, 0, 0, 0, 0);
    // Deleting clears the type and lowers the count. The calls below on an empty slot, a negative
    // index and 500 must leave the count at 1.
    w.engine.DeleteMail(1);
    EXPECT_EQ(w.type(1), 0);
    EXPECT_EQ(w.count(), 1);
    w.engine.DeleteMail(1);   // already empty
    w.engine.DeleteMail(-3);  // outside the ring
    w.engine.DeleteMail(500);
    EXPECT_EQ(w.count(), 1);
}

TEST(MailRing, PurgeKeepsFlaggedMailOnceAndStaffNewsDuringCoachHiring) {
    MailWorld w;
    w.h()[CLeagueHeader::MailCursor] = 0;
    auto put = [&](int slot, int type, int arg3) {
        w.h().mail(slot)[MailEntry::Type] = type;
        w.h().mail(slot)[MailEntry::Arg3] = arg3;
    };
    put(3, 31, 1);   // ordinary type: gone
    put(40, 37, 1);  // flagged: kept once
    put(41, 38, 0);  // not flagged: gone
    put(60, 5, 0);   // staff leaving: kept only during coach hiring
    // The count is set by hand to match the four slots placed above, because put writes slots
    // directly.
    w.h()[CLeagueHeader::MailCount] = 4;
    w.h()[CLeagueHeader::Stage] = CoachHiring;
    w.engine.PurgeMail();
    EXPECT_EQ(w.count(), 2);
    // Slots 40 and 60 survive, and the cursor moves to 40, the first survivor after slot 0.
    EXPECT_EQ(w.cursor(), 40);
    EXPECT_EQ(w.type(3), 0);
    EXPECT_EQ(w.type(41), 0);
    EXPECT_EQ(w.h().mail(40)[MailEntry::Arg3], 1);  // still flagged during coach hiring

    w.h()[CLeagueHeader::Stage] = StaffHiring;
    w.engine.PurgeMail();
    EXPECT_EQ(w.count(), 1);
    EXPECT_EQ(w.type(60), 0);
    // Outside coach hiring, the staff-leaving mail goes, and the flagged mail survives once more
    // with its flag cleared. The third purge then drops it as an unflagged type 37.
    EXPECT_EQ(w.h().mail(40)[MailEntry::Arg3], 0);
    w.engine.PurgeMail();
    EXPECT_EQ(w.count(), 0);
    EXPECT_EQ(w.cursor(), 40);  // nothing kept: the cursor stays
}

TEST(MailRing, TeamViolationUnsettlesTeammatesOnce) {
    test::FixtureWorld w;
    League& lg = w.league;
    const int user = lg.header[CLeagueHeader::UserSchool];
    // The first user-school player is the offender, the second the teammate, and the first player
    // of another school the bystander. The fixture must hold at least two user players and at
    // least one other.
    int offender = -1, teammate = -1, other = -1;
    for (std::size_t i = 0; i < lg.players.size(); ++i) {
        const int school = lg.players[i][PlayerRecord::School];
        if (school == user && offender < 0)
            offender = static_cast<int>(i);
        else if (school == user && teammate < 0)
            teammate = static_cast<int>(i);
        else if (school != user && other < 0)
            other = static_cast<int>(i);
    }
    // Starting from 97 and 2, the expected 99 and 0 hold whichever values from 3 to 6 the draws
    // give.
    lg.players[static_cast<std::size_t>(teammate)][PlayerRecord::ConductRisk] = 97;
    lg.players[static_cast<std::size_t>(teammate)][PlayerRecord::Attitude] = 2;
    lg.players[static_cast<std::size_t>(offender)][PlayerRecord::ConductRisk] = 50;
    const PlayerRecord before_other = lg.players[static_cast<std::size_t>(other)];
    w.engine.AddMail(kMailTeamViolation, 1, 2, 0, offender);

    // Replay the draws: two per teammate in table order, then the offender's.
    LcgRandom replay(7);
    CLeagueEngine shadow(lg, replay);
    int offender_raise = 0;
    for (std::size_t i = 0; i < lg.players.size(); ++i)
        if (lg.players[i][PlayerRecord::School] == user && static_cast<int>(i) != offender) {
            shadow.RandInt(3, 6);
            shadow.RandInt(3, 6);
        }
    offender_raise = shadow.RandInt(10, 15);

    w.engine.ApplyTeammateMailEffects();
    // Arg3 becoming 2 marks the mail as applied, which is why the second call below changes
    // nothing.
    EXPECT_EQ(lg.header.mail(0)[MailEntry::Arg3], 2);
    EXPECT_EQ(lg.players[static_cast<std::size_t>(teammate)][PlayerRecord::ConductRisk], 99);
    EXPECT_EQ(lg.players[static_cast<std::size_t>(teammate)][PlayerRecord::Attitude], 0);
    EXPECT_EQ(lg.players[static_cast<std::size_t>(offender)][PlayerRecord::ConductRisk], 50 + offender_raise);
    EXPECT_EQ(lg.players[static_cast<std::size_t>(other)], before_other);

    const auto snapshot = lg.players;
    w.engine.ApplyTeammateMailEffects();  // already applied: nothing changes
    EXPECT_EQ(lg.players, snapshot);
}

TEST(MailRing, ViolationNamingNoPlayerStillMarksTheMail) {
    test::FixtureWorld w;
    // An Arg4 of 1000000 names no player. The call must still return and mark the mail.
    w.engine.AddMail(kMailTeamViolation, 0, 0, 0, 1000000);
    w.engine.ApplyTeammateMailEffects();
    EXPECT_EQ(w.league.header.mail(0)[MailEntry::Arg3], 2);
}

}  // namespace
}  // namespace elm

/*
 * Builds a tiny league (three schools, the user at school 1, one named player) plus name lookups,
 * posts mail through the engine, and checks the view BuildMailWindowView makes and how the mail
 * actions move the header's MailCursor and MailCount. View rebuilds from the current league each
 * time, so a test acts first and views after. Cursor moves stop at the lowest and highest occupied
 * slots rather than wrapping. Deleting an unanswered question applies a No answer before the slot
 * is cleared.
 */
#include "shell/mail_window.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {
namespace {

class MailWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The three schools match the three names school_name can return; the user's school, index
        // 1, is Bellmont.
        league_.header[CLeagueHeader::NumSchools] = 3;
        league_.header[CLeagueHeader::UserSchool] = 1;
        // Only id 11 has a last name and only id 21 a first name; every other id yields nullopt.
        names_.last_name = [](int id) -> std::optional<std::string> {
            if (id == 11) return "Quill";
            return std::nullopt;
        };
        names_.first_name = [](int id) -> std::optional<std::string> {
            if (id == 21) return "Abel";
            return std::nullopt;
        };
        names_.school_name = [](int index) -> std::optional<std::string> {
            const char* schools[] = {"Ashford", "Bellmont", "Carroway"};
            return schools[index];
        };
        // Only record 1 is filled; its name ids 11 and 21 give the "Quill" subject, and it is the
        // player the violation answer suspends.
        league_.players.resize(2);
        league_.players[1][PlayerRecord::LastName] = 11;
        league_.players[1][PlayerRecord::FirstName] = 21;
        league_.players[1][PlayerRecord::School] = 1;
    }
    // Passing false stands for no open game; the view then has no rows and no buttons.
    MailWindowView View(bool ready = true) {
        return BuildMailWindowView(league_, engine_, formatter_, ready);
    }
    // Returns a reference into the header so tests read the live cursor after each action.
    int& cursor() { return league_.header[CLeagueHeader::MailCursor]; }
    int count() { return league_.header[CLeagueHeader::MailCount]; }
    // Posts three messages: slots 0, 1 and 2, the cursor on slot 0.
    void PostThree() {
        // Arg 655 shows in the body as a 65,500-seat stadium opening in 2007. The job offer's arg
        // 2 names school index 2, "Carroway".
        engine_.AddMail(kMailNewStadium, 0, 0, 655, 2007);
        engine_.AddMail(kMailTeamViolation, 11, 21, 0, 1);
        engine_.AddMail(kMailJobOffer, 0, 0, 2, 0);
    }

    League league_;
    ScriptedRandom rng_;
    ScriptedPrompt prompt_;
    CLeagueEngine engine_{league_, rng_};
    MailNameLookup names_;
    MailTextFormatter formatter_{league_, names_};
};

// Yes and No are checked against one flag because the tests expect them on or off together.
void ExpectButtons(const MailWindowView& v, bool previous, bool next, bool remove, bool answer) {
    EXPECT_EQ(v.previous, previous);
    EXPECT_EQ(v.next, next);
    EXPECT_EQ(v.remove, remove);
    EXPECT_EQ(v.yes, answer);
    EXPECT_EQ(v.no, answer);
}

TEST_F(MailWindowTest, AnEmptyRingShowsNothing) {
    const auto v = View();
    EXPECT_TRUE(v.rows.empty());
    // With no mail the cursor row is -1 rather than 0.
    EXPECT_EQ(v.cursor_row, -1);
    EXPECT_EQ(v.body, "");
    ExpectButtons(v, false, false, false, false);
}

TEST_F(MailWindowTest, NothingShowsBeforeAGameIsOpen) {
    PostThree();
    const auto v = View(false);
    EXPECT_TRUE(v.rows.empty());
    ExpectButtons(v, false, false, false, false);
}

TEST_F(MailWindowTest, RowsFollowSlotOrder) {
    PostThree();
    const auto v = View();
    ASSERT_EQ(v.rows.size(), 3u);
    EXPECT_EQ(v.rows[0].subject, "New stadium construction");
    EXPECT_EQ(v.rows[0].icon, 95);
    EXPECT_EQ(v.rows[1].subject, "Quill commits team violation");
    EXPECT_EQ(v.rows[1].icon, 96);
    EXPECT_EQ(v.rows[2].subject, "Carroway offers job");
    EXPECT_EQ(v.rows[2].icon, 97);
    EXPECT_EQ(v.cursor_row, 0);
    EXPECT_EQ(
        v.body,
        "Congratulations!\r\n\r\nThe university regents have agreed to construct a 65,500-seat stadium, "
        "to open in 2007.\r\n");
    // On the first slot Previous is off, and the stadium notice asks no question, so Yes and No
    // are off.
    ExpectButtons(v, false, true, true, false);
}

TEST_F(MailWindowTest, MovingNeverWrapsAroundTheRing) {
    PostThree();
    MailShowNext(league_, engine_);
    EXPECT_EQ(cursor(), 1);
    // Slot 1 is the violation, the one question here, so Yes and No are on.
    ExpectButtons(View(), true, true, true, true);
    MailKeyDown(league_, engine_);
    EXPECT_EQ(cursor(), 2);
    // On the highest message Next is off, though the ring would wrap to slot 0.
    EXPECT_EQ(engine_.NextMail(), 0);
    ExpectButtons(View(), true, false, true, false);
    // Moving down from slot 2 leaves the cursor on slot 2.
    MailKeyDown(league_, engine_);
    EXPECT_EQ(cursor(), 2);
    // ShowPrevious takes slot 2 to 1 and KeyUp takes it to 0.
    MailShowPrevious(league_, engine_);
    MailKeyUp(league_, engine_);
    EXPECT_EQ(cursor(), 0);
    MailKeyUp(league_, engine_);
    EXPECT_EQ(cursor(), 0);
    MailSelect(league_, 2);
    EXPECT_EQ(View().cursor_row, 2);
    // Slot 500 is out of range and is ignored, so the cursor stays on 2.
    MailSelect(league_, 500);
    EXPECT_EQ(cursor(), 2);
}

TEST_F(MailWindowTest, AnsweringKeepsTheRowButEndsTheQuestion) {
    PostThree();
    MailAnswerSelected(league_, engine_, 1, MailAnswer::Yes);
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(league_.players[1][PlayerRecord::Status], Suspended);
    const auto v = View();
    EXPECT_EQ(v.rows.size(), 3u);
    // The row stays listed, but with the question answered Yes and No turn off.
    ExpectButtons(v, true, true, true, false);
    // An answer to any other message only makes it the current one.
    MailAnswerSelected(league_, engine_, 2, MailAnswer::No);
    EXPECT_EQ(cursor(), 2);
    // Neither answer draws a random number.
    EXPECT_EQ(rng_.calls(), 0);
}

TEST_F(MailWindowTest, DeletingAnUnansweredViolationCountsAsNo) {
    PostThree();
    MailSelect(league_, 1);
    MailDelete(league_, engine_, 1);
    // A deleted slot has its type set to 0, which is how an empty slot reads.
    EXPECT_EQ(league_.header.mail(1)[MailEntry::Type], 0);
    EXPECT_EQ(count(), 2);
    // The cursor steps back from the deleted slot 1 to slot 0.
    EXPECT_EQ(cursor(), 0);
    EXPECT_EQ(league_.players[1][PlayerRecord::ConductRisk], 10);  // the offender, +10 at the lowest draw
    EXPECT_EQ(rng_.calls(), 1);
    // No selection, or an empty slot: nothing happens.
    MailDelete(league_, engine_, -1);
    // Slot 1 is empty by now, so this second delete also changes nothing.
    MailDelete(league_, engine_, 1);
    EXPECT_EQ(count(), 2);
    // Deleting the last messages leaves an empty window.
    MailDelete(league_, engine_, 0);
    MailDelete(league_, engine_, 2);
    EXPECT_EQ(count(), 0);
    ExpectButtons(View(), false, false, false, false);
    EXPECT_TRUE(View().rows.empty());
}

}  // namespace
}  // namespace elm

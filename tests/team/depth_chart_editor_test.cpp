// The depth-chart editors' shared model over a small fixture league: the player list and its
// texts, the roster warning, the slot items, Scout Recommendations and OK's checks of each unit.

#include "team/depth_chart_editor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/fixture_league.h"
#include "support/plan_ownership.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;

// Names by id: first names "F<id>", last names "L<id>", except the few a test sets.
struct TestNames {
    std::map<int, std::string> first, last;
    // Each lambda captures `this`, so names added to `first` or `last` after the call still show,
    // and this object must outlive the editors given the result; an id with no entry falls back to
    // "F<id>" or "L<id>", so id 7 reads "F7 L7".
    PlayerNames names() const {
        return {[this](int id) { return first.count(id) ? first.at(id) : "F" + std::to_string(id); },
                [this](int id) { return last.count(id) ? last.at(id) : "L" + std::to_string(id); }};
    }
};

// Each test gets a fresh fixture world and a plan-editing session over its league.
class DepthChartTest : public ::testing::Test {
protected:
    // `world` is declared before `editing`, so members are initialised in that order and the
    // league and engine exist before `editing` is built from them.
    DepthChartTest() : editing(world.league, world.engine) {}
    int user() const { return world.league.header[CLeagueHeader::UserSchool]; }
    // The user school's own plan record in the league; tests write it before `Open` to set what
    // the editor starts from, and read it after an accepted edit.
    Plan& shared() { return world.league.team_plans[static_cast<std::size_t>(user())]; }
    PlayerRecord& player(int index) { return world.league.players[static_cast<std::size_t>(index)]; }
    // Indexes into `world.league.players`, not player ids; `IdOf` turns one into the id the plan
    // slots hold.
    std::vector<int> Of(int position) { return test::PlayersOf(world.league, user(), position); }
    int32_t IdOf(int index) { return player(index)[PlayerRecord::Id]; }
    // Each call builds a new editor on `editing.WorkingCopy()`, so anything written to `shared()`
    // before the call is what the editor opens with.
    DepthChartEditor Open(const DepthUnitSpec& unit) {
        return DepthChartEditor(unit, editing, editing.WorkingCopy(), names.names());
    }
    // An editor filled by its scouts.
    DepthChartEditor Recommended(const DepthUnitSpec& unit) {
        DepthChartEditor e = Open(unit);
        e.ScoutRecommendations();
        return e;
    }
    // The id now shown in the slot that edits plan field `plan_int`: the slot's state is an entry
    // index, and that entry carries the id.
    int32_t SlotId(const DepthChartEditor& e, int plan_int) {
        return e.entry(e.slot_state(test::SlotOf(e, plan_int))).id;
    }

    test::FixtureWorld world;
    TeamPlanEditing editing;
    TestNames names;
};

TEST_F(DepthChartTest, TheRosterWarningNamesEveryShortPositionInCodeOrder) {
    // The fixture roster meets every position's minimum before any status is changed.
    EXPECT_FALSE(RosterMinimumWarning(world.league, user()));
    // Two quarterbacks and three cornerbacks stay active; the others are red-shirted,
    // injured, suspended or ineligible, and none of those count.
    const std::vector<int> qbs = Of(QB), cbs = Of(CB);
    // Redshirted appears twice, so `k % 5` cycles through every listed status as `k` grows.
    const std::array<int, 5> away = {Redshirted, Injured, Suspended, AcademicProbation, Redshirted};
    // Starting at `k = 2` leaves the first two quarterbacks active; the cornerback loop below
    // keeps three.
    for (std::size_t k = 2; k < qbs.size(); ++k) player(qbs[k])[PlayerRecord::Status] = away[k % away.size()];
    for (std::size_t k = 3; k < cbs.size(); ++k) player(cbs[k])[PlayerRecord::Status] = away[k % away.size()];
    const auto warning = RosterMinimumWarning(world.league, user());
    ASSERT_TRUE(warning);
    // Positions appear in code order, quarterbacks before cornerbacks, with the minimums 3 and 4
    // that the last test checks for every position.
    EXPECT_EQ(*warning,
              "You need at least 3 quarterbacks, 4 cornerbacks on your roster. "
              "Please add players before adjusting your depth chart.");
    // The editor still opens, with the warning to show first.
    const DepthChartEditor e = Open(SecondaryUnit());
    // The editor keeps the same optional text that `RosterMinimumWarning` gives, so a window can
    // show it before the chart.
    EXPECT_EQ(e.roster_warning(), warning);
    EXPECT_GT(e.entry_count(), 0);
}

// However large the roster, the list stops at its 199 players, in uniform order.
TEST_F(DepthChartTest, TheListStopsAtItsLimit) {
    // The roster's first player is the template copied for each extra.
    const int first = world.league.RosterOf(user()).front();
    // Every existing player wears 50, so the extras wearing 99 all sort after them.
    for (const int i : world.league.RosterOf(user())) player(i)[PlayerRecord::Uniform] = 50;
    while (static_cast<int>(world.league.RosterOf(user()).size()) < kMaxListedPlayers + 5) {
        PlayerRecord extra = player(first);
        // The id grows with the table, so each extra's id differs from the one before it.
        extra[PlayerRecord::Id] = static_cast<int32_t>(world.league.players.size()) + 1000;
        extra[PlayerRecord::Uniform] = 99;
        world.league.players.push_back(extra);
    }
    const DepthChartEditor e = Open(SecondaryUnit());
    EXPECT_EQ(e.entry_count(), kMaxListedPlayers);
    // The last listed entry's header starts with "99 ": the cut keeps the front of uniform order,
    // and some 99s still make the list.
    EXPECT_EQ(e.entry(kMaxListedPlayers - 1).header_text.rfind("99 ", 0), 0u);
}

TEST_F(DepthChartTest, PlayersAreListedByUniformThenTableOrderNoneAbove99) {
    const std::vector<int> qbs = Of(QB);
    // Two players share number 5 (table order decides), one wears 100 and one number 0.
    for (const int i : world.league.RosterOf(user())) player(i)[PlayerRecord::Uniform] = 50;
    player(qbs[2])[PlayerRecord::Uniform] = 5;
    // `qbs[1]` and `qbs[2]` both wear 5; the expectations put `qbs[1]` first, by table order and
    // not by the order of these writes.
    player(qbs[1])[PlayerRecord::Uniform] = 5;
    // 100 is above 99, so this player is left out of the list, which is why the count is one short
    // of the roster.
    player(qbs[0])[PlayerRecord::Uniform] = 100;
    player(qbs[3])[PlayerRecord::Uniform] = 0;
    const DepthChartEditor e = Open(QbRbRcvUnit());
    // Number 0 sorts ahead of everyone.
    EXPECT_EQ(e.entry(0).index, qbs[3]);
    EXPECT_EQ(e.entry(1).index, qbs[1]);
    EXPECT_EQ(e.entry(2).index, qbs[2]);
    EXPECT_EQ(e.entry_count(), static_cast<int>(world.league.RosterOf(user()).size()) - 1);
    for (int k = 0; k < e.entry_count(); ++k) EXPECT_NE(e.entry(k).index, qbs[0]);
    // Fillers and the blank entry after the listed players.
    EXPECT_EQ(e.entry(e.entry_count()).id, 0);
    EXPECT_EQ(e.entry(e.entry_count()).combo_text, "   ");
    // `kBlankEntry` is its own index, whose header is three spaces as well.
    EXPECT_EQ(e.entry(kBlankEntry).header_text, "   ");
}

TEST_F(DepthChartTest, NamesAreCutToFitTheComboAndTheHeader) {
    const std::vector<int> qbs = Of(QB);
    PlayerRecord& a = player(qbs[0]);
    PlayerRecord& b = player(qbs[1]);
    a[PlayerRecord::LastName] = 9001;
    names.last[9001] = "Abcdefghijklmn";  // 14 characters
    b[PlayerRecord::LastName] = 9002;
    b[PlayerRecord::FirstName] = 9003;
    names.last[9002] = "Twelvecharss";  // 12 characters
    names.first[9003] = "Christopher";
    a[PlayerRecord::Uniform] = 3;
    b[PlayerRecord::Uniform] = 4;
    const DepthChartEditor e = Open(QbRbRcvUnit());
    ASSERT_EQ(e.entry(0).index, qbs[0]);
    // The combo text is position, uniform and the surname cut to 12 characters: "Abcdefghijklmn"
    // (14) becomes "Abcdefghijkl".
    EXPECT_EQ(e.entry(0).combo_text, "QB 3 Abcdefghijkl");
    ASSERT_EQ(e.entry(1).index, qbs[1]);
    // The header cuts the first name to 8 characters ("Christopher" to "Christop") and keeps a
    // 12-character surname whole.
    EXPECT_NE(e.entry(1).header_text.find(" Christop Twelvecharss QB "), std::string::npos)
        << e.entry(1).header_text;
}

TEST_F(DepthChartTest, AnInjuredRedshirtedJuniorInTheComboAndTheHeader) {
    const int qb = Of(QB)[0];
    PlayerRecord& p = player(qb);
    p[PlayerRecord::Uniform] = 12;
    p[PlayerRecord::FirstName] = 9010;
    p[PlayerRecord::LastName] = 9011;
    names.first[9010] = "John";
    names.last[9011] = "Smith";
    p[PlayerRecord::Class] = 3;
    p[PlayerRecord::RedshirtUsed] = 1;
    // A long injury alone does not stop a player being listed; only `InjuryStatus` 4 does, as the
    // next test shows.
    p[PlayerRecord::InjuryWeeks] = 999;  // out for long, but not ruled out of the list
    ASSERT_LT(world.engine.InjuryStatus(qb), 4);
    shared()[Plan::QB1] = p[PlayerRecord::Id];
    DepthChartEditor e = Open(QbRbRcvUnit());
    const int slot = test::SlotOf(e, FieldNumber(Plan::QB1));
    // The combo marks him with "x-" before the surname.
    EXPECT_EQ(e.entry(e.slot_state(slot)).combo_text, "QB 12 x-Smith");
    // Focusing a slot fills the header text and the report for that slot's player.
    e.FocusSlot(slot);
    // Class 3 shows as "Jr", the star follows the used redshirt, and " - Injured" follows the
    // class.
    EXPECT_EQ(e.header(), " 12 John Smith QB (Jr*) - Injured");
    EXPECT_EQ(e.report().size(), 10u);
    EXPECT_STREQ(e.report()[0].label, "Screen Passes");
}

TEST_F(DepthChartTest, APlayerUnableToPlayIsNotListedAndHisSlotOpensBlank) {
    const int qb = Of(QB)[0];
    // An injury whose threshold no lost ability can clear.
    world.league.fixed.injuries[0][InjuryRecord::Threshold] = 100;
    player(qb)[PlayerRecord::Injury] = 1;
    player(qb)[PlayerRecord::InjuryWeeks] = 3;
    player(qb)[PlayerRecord::InjuryLength] = 3;
    ASSERT_EQ(world.engine.InjuryStatus(qb), 4);
    shared()[Plan::QB1] = IdOf(qb);
    const DepthChartEditor e = Open(QbRbRcvUnit());
    // The plan still holds his id, but an unlisted player cannot be shown, so the slot opens on
    // the blank entry.
    EXPECT_EQ(e.slot_state(test::SlotOf(e, FieldNumber(Plan::QB1))), kBlankEntry);
}

TEST_F(DepthChartTest, ASlotThatOpenedFilledOffersNoBlankItemABlankOneKeepsIt) {
    const int qb = Of(QB)[0];
    shared()[Plan::QB1] = IdOf(qb);
    // 0 and -1 both mean an empty place in the record, and both slots open blank.
    shared()[Plan::QB2] = 0;
    shared()[Plan::QB3] = -1;
    DepthChartEditor e = Open(QbRbRcvUnit());
    // A slot that opened with a player offers no blank item to go back to.
    for (const int e_index : e.slot_items(test::SlotOf(e, FieldNumber(Plan::QB1))))
        EXPECT_NE(e_index, kBlankEntry);
    for (const int pi : {FieldNumber(Plan::QB2), FieldNumber(Plan::QB3)}) {
        const int slot = test::SlotOf(e, pi);
        // A slot that opened blank lists the blank item first.
        EXPECT_EQ(e.slot_items(slot)[0], kBlankEntry);
        ASSERT_TRUE(e.ChoosePlayer(slot, IdOf(Of(QB)[1])));
        // Choosing id 0 empties the slot again, so the blank item stays usable after a player was
        // chosen.
        EXPECT_TRUE(e.ChoosePlayer(slot, 0));  // and blank again
        EXPECT_EQ(e.slot_state(slot), kBlankEntry);
    }
    // A player stays offered in every slot his position allows.
    EXPECT_TRUE(e.ChoosePlayer(test::SlotOf(e, FieldNumber(Plan::QB2)), IdOf(qb)));
}

TEST_F(DepthChartTest, ThirdAndShortOffersRunningBacksOnlyAfterScoutRecommendations) {
    const auto positions = [](const DepthChartEditor& e, int slot) {
        std::set<int> p;
        // Starting at `k = 1` skips the first item, which holds the blank or the slot's current
        // entry.
        for (std::size_t k = 1; k < e.slot_items(slot).size(); ++k)
            p.insert(e.entry(e.slot_items(slot)[k]).position);
        return p;
    };
    DepthChartEditor e = Open(QbRbRcvUnit());
    const int slot = test::SlotOf(e, FieldNumber(Plan::ShortYardageBack));
    // Before the scouts run, the short-yardage slot offers running backs and fullbacks; afterwards
    // only running backs.
    EXPECT_EQ(positions(e, slot), (std::set<int>{RB, FB}));
    e.ScoutRecommendations();
    EXPECT_EQ(positions(e, slot), (std::set<int>{RB}));
}

TEST_F(DepthChartTest, ScoutRecommendationsThenCancelLeavesTheSharedRecordThenOkStoresThem) {
    for (const DepthUnitSpec* unit : {&QbRbRcvUnit(), &OlKickingUnit(), &DlLbUnit(), &SecondaryUnit()}) {
        // A copy of every school's plan, to prove that cancelling changes none of them.
        const auto plans = world.league.team_plans;
        // Units of kind up to 3 go through `EditPlanA` with their own kind, the rest with kind 0;
        // a callback that returns false cancels, so the call reports false.
        EXPECT_FALSE(editing.EditPlanA(static_cast<int>(unit->kind) <= 3 ? static_cast<int>(unit->kind) : 0,
                                       [&](PlanEditorKind, Plan& working) {
                                           DepthChartEditor e(*unit, editing, working, names.names());
                                           e.ScoutRecommendations();
                                           return false;
                                       }));
        EXPECT_EQ(world.league.team_plans, plans) << unit->caption;

        const int kind = static_cast<int>(unit->kind);
        // A full accept: the scouts fill the chart, OK must pass, the editor's working plan is
        // copied back, and `accepted()` tells the session to store it.
        const auto run = [&](PlanEditorKind, Plan& working) {
            DepthChartEditor e(*unit, editing, working, names.names());
            e.ScoutRecommendations();
            const auto refused = e.Ok();
            EXPECT_FALSE(refused) << unit->caption << ": " << (refused ? refused->text : "");
            working = e.working();
            return e.accepted();
        };
        // Kinds above 3 are stored through `EditPlanB`.
        ASSERT_TRUE(kind <= 3 ? editing.EditPlanA(kind, run) : editing.EditPlanB(kind, run));
        for (const DepthSlotSpec& s : unit->depth_slots)
            EXPECT_GT(shared()[s.plan_int], 0) << unit->caption << " " << FieldNumber(s.plan_int);
        for (const PlayingTimeSpec& pt : unit->playing_time) {
            // Each playing-time value stored lies in 1 to 9.
            EXPECT_GE(shared()[pt.plan_int], 1);
            EXPECT_LE(shared()[pt.plan_int], 9);
        }
    }
}

struct CheckCase {
    const DepthUnitSpec* unit;
    // `slot_a` and `slot_b` are plan field numbers passed through `test::SlotOf`.
    int slot_a;  // plan ints; the player of a goes into b as well
    int slot_b;
    const char* message;  // nullptr: OK passes
};

// Some pairs may share a player, such as kicker with kickoff kicker or punt returner with kick
// returner; the others must be refused with the case's message.
TEST_F(DepthChartTest, OkChecksPairsOfSlots) {
    const std::vector<CheckCase> cases = {
        {&QbRbRcvUnit(), FieldNumber(Plan::RB1), FieldNumber(Plan::FB1),
         "Your starting Running Back is also listed as starting elsewhere. "
         "Please move another player into that position."},
        {&QbRbRcvUnit(), FieldNumber(Plan::QB2), FieldNumber(Plan::QB3),
         "You have the same Quarterback at two positions in the depth chart. "
         "Please move another player into that position."},
        {&QbRbRcvUnit(), FieldNumber(Plan::RB2), FieldNumber(Plan::FB2), nullptr},
        {&QbRbRcvUnit(), FieldNumber(Plan::RB1), FieldNumber(Plan::ShortYardageBack), nullptr},
        {&OlKickingUnit(), FieldNumber(Plan::Kicker), FieldNumber(Plan::KickoffKicker), nullptr},
        {&OlKickingUnit(), FieldNumber(Plan::PuntReturner1), FieldNumber(Plan::PuntReturner2),
         "You have the same Punt Returner at two positions in the depth chart. "
         "Please move another player into that position."},
        {&OlKickingUnit(), FieldNumber(Plan::PuntReturner1), FieldNumber(Plan::KickReturner1), nullptr},
        {&OlKickingUnit(), FieldNumber(Plan::LG), FieldNumber(Plan::RGBackup),
         "You have the same Guard at two conflicting positions in the depth chart. "
         "Please move another player into that position."},
        {&OlKickingUnit(), FieldNumber(Plan::LG), FieldNumber(Plan::LTBackup), nullptr},
        {&DlLbUnit(), FieldNumber(Plan::LDE), FieldNumber(Plan::PassRushEnd1), nullptr},
        {&DlLbUnit(), FieldNumber(Plan::PassRushEnd1), FieldNumber(Plan::PassRushEnd2),
         "You have the same Defensive End at two conflicting positions in the depth chart. "
         "Please move another player into that position."},
        {&DlLbUnit(), FieldNumber(Plan::LDE), FieldNumber(Plan::LOLB),
         "Your starting Left End is also listed as starting elsewhere. "
         "Please move another player into that position."},
        // The screen's free safety (int 154) as backup cornerback, then as backup safety 2.
        {&SecondaryUnit(), FieldNumber(Plan::SS), FieldNumber(Plan::CB1Backup), nullptr},
        {&SecondaryUnit(), FieldNumber(Plan::SS), FieldNumber(Plan::FSBackup),
         "You have the same Safety at two conflicting positions in the depth chart. "
         "Please move another player into that position."},
    };
    for (const CheckCase& c : cases) {
        // Each case starts from a new editor holding the scouts' chart, which passes OK on its
        // own.
        DepthChartEditor e = Recommended(*c.unit);
        // Putting one player in two slots is allowed while editing; only `Ok` refuses it.
        ASSERT_TRUE(e.ChoosePlayer(test::SlotOf(e, c.slot_b), SlotId(e, c.slot_a)))
            << c.slot_a << " into " << c.slot_b;
        const auto m = e.Ok();
        if (c.message == nullptr) {
            EXPECT_FALSE(m) << c.slot_a << "/" << c.slot_b << ": " << (m ? m->text : "");
        } else {
            ASSERT_TRUE(m) << c.slot_a << "/" << c.slot_b;
            EXPECT_EQ(m->text, c.message);
            EXPECT_EQ(m->caption, "Depth Chart Error");
            // A refused OK leaves the editor not accepted, so nothing would be stored.
            EXPECT_FALSE(e.accepted());
        }
    }
}

TEST_F(DepthChartTest, AnEmptyMarkFromTheScoutsStaysBlankAndStopsOk) {
    // No punter on the roster: the automatic chart cannot fill the slot.
    for (const int i : Of(P)) player(i)[PlayerRecord::Status] = Suspended;
    DepthChartEditor e = Recommended(OlKickingUnit());
    const int slot = test::SlotOf(e, FieldNumber(Plan::Punter));
    EXPECT_EQ(e.slot_state(slot), kBlankEntry);
    // With no punter listed, the slot offers the blank item alone.
    EXPECT_EQ(e.slot_items(slot), std::vector<int>{kBlankEntry});
    const auto m = e.Ok();
    ASSERT_TRUE(m);
    // OK names the first empty position and points to the scout button.
    EXPECT_EQ(m->text,
              "The Punter position is not filled. "
              "Please fill all positions in the depth chart before continuing. "
              "Use the scout recommendations button to fill the chart quickly.");
}

// A thin secondary (four cornerbacks, two safeties) whose record holds `mark` in its first
// backup safety: the scouts find no fifth cornerback and copy that mark into the third backup
// cornerback slot, which the player had filled.
class ThinSecondaryTest : public ::testing::Test {
protected:
    static test::FixtureOptions Options() {
        test::FixtureOptions options;
        // Four cornerbacks and two safeties leave the scouts short of a fifth cornerback.
        options.roster[CB] = 4;
        options.roster[S] = 2;
        return options;
    }
    // `world` is built from `Options()` before `editing` uses its league and engine.
    ThinSecondaryTest() : world(Options()), editing(world.league, world.engine) {}
    int user() const { return world.league.header[CLeagueHeader::UserSchool]; }
    Plan& shared() { return world.league.team_plans[static_cast<std::size_t>(user())]; }

    test::FixtureWorld world;
    TeamPlanEditing editing;
    TestNames names;
};

TEST_F(ThinSecondaryTest, ASlotTheScoutsMarkEmptyKeepsItsPlayerAZeroIsBlank) {
    struct Case {
        int32_t mark;
        bool keeps;
    };
    // A first backup safety of -1 keeps the player chosen for CB5; a 0 leaves CB5 blank.
    for (const Case c : {Case{-1, true}, Case{0, false}}) {
        shared()[Plan::SSBackup] = c.mark;
        shared()[Plan::FSBackup] = -1;
        DepthChartEditor e(SecondaryUnit(), editing, editing.WorkingCopy(), names.names());
        const int slot = test::SlotOf(e, FieldNumber(Plan::CB5));
        const int safety = test::PlayersOf(world.league, user(), S)[0];
        // A safety is put into the fifth cornerback slot before the scouts run, so there is a
        // choice for the mark to keep or clear.
        ASSERT_TRUE(e.ChoosePlayer(slot, world.league.player(safety)[PlayerRecord::Id]));
        const int chosen = e.slot_state(slot);
        e.ScoutRecommendations();
        EXPECT_EQ(e.slot_state(slot), c.keeps ? chosen : kBlankEntry) << "mark " << c.mark;
        // The first item offered is always the slot's current state, whether kept or blank.
        EXPECT_EQ(e.slot_items(slot)[0], e.slot_state(slot)) << "mark " << c.mark;
    }
}

TEST_F(DepthChartTest, AZeroInTheWorkingCopyIsBlankNotAFiller) {
    shared()[Plan::Punter] = 0;
    DepthChartEditor e = Open(OlKickingUnit());
    // A 0 in the record opens as the blank entry, not as one of the id-0 fillers past the list.
    EXPECT_EQ(e.slot_state(test::SlotOf(e, FieldNumber(Plan::Punter))), kBlankEntry);
}

TEST_F(DepthChartTest, APlayerTheSlotsKindRejectsIsShownAndJudgedLikeAnyOther) {
    // The scouts' chart may hold a running back at tight end on a thin roster; the editor keeps
    // him where the record puts him.
    const int rb = Of(RB)[0];
    // A running back at third tight end, which the scouts' chart may produce on a thin roster.
    shared()[Plan::TE3] = IdOf(rb);
    DepthChartEditor e = Open(QbRbRcvUnit());
    const int slot = test::SlotOf(e, FieldNumber(Plan::TE3));
    EXPECT_EQ(e.entry(e.slot_state(slot)).index, rb);
    // The slot opens on him and lists him first, like any player it holds.
    EXPECT_EQ(e.slot_items(slot)[0], e.slot_state(slot));
}

TEST_F(DepthChartTest, SettingsSpinsAndOrientationCaptions) {
    shared()[Plan::DepthWeighting] = 99;
    shared()[Plan::StartersOnSpecialTeams] = 0;
    DepthChartEditor q = Open(QbRbRcvUnit());
    // Spins stop at the ends of their range: up from 99 stays 99 and down from 0 stays 0.
    q.SpinSetting(0, true);
    q.SpinSetting(1, false);
    EXPECT_EQ(q.setting_text(0), "99");
    EXPECT_EQ(q.setting_text(1), "0");

    shared()[Plan::CornerbackOrientation] = 1;
    DepthChartEditor s = Open(SecondaryUnit());
    // Orientation 1 gives four captions, from "Top Cornerback" through "CB2".
    auto captions = s.OrientationCaptions();
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_STREQ(captions[0], "Top Cornerback");
    EXPECT_STREQ(captions[3], "CB2");
    // Changing the orientation setting changes the captions at once, without reopening the editor.
    s.SetSettingValue(0, 0);
    EXPECT_STREQ(s.OrientationCaptions()[0], "Left Cornerback");
    shared()[Plan::CornerbackOrientation] = 7;
    EXPECT_STREQ(Open(SecondaryUnit()).OrientationCaptions()[2], "WCB");

    shared()[Plan::DefensiveOption] = 1;
    // The defensive option picks the front unit's captions, with "WOLB" first for option 1.
    EXPECT_STREQ(Open(DlLbUnit()).OrientationCaptions()[0], "WOLB");
}

TEST_F(DepthChartTest, PlayingTimeListsShowNineMinusTheValue) {
    shared()[Plan::PlayingTimeQB] = 9;
    shared()[Plan::PlayingTimeRB] = 1;
    shared()[Plan::PlayingTimeFB] = 0;  // outside 1-9: nothing selected, kept on OK
    const DepthChartEditor fresh = Open(QbRbRcvUnit());
    // The list item is 9 minus the value: 9 selects item 0 and 1 selects item 8; 0 is outside 1 to
    // 9, so no item is selected (-1).
    EXPECT_EQ(fresh.playing_time_item(0), 0);
    EXPECT_EQ(fresh.playing_time_item(1), 8);
    EXPECT_EQ(fresh.playing_time_item(2), -1);
    // Item 4 reads "5 (Average)", the value 9 - 4.
    EXPECT_STREQ(PlayingTimeItems()[4], "5 (Average)");
}

// One player starting at two places of the offence: every pair of starting places is stopped,
// with the message of the place listed first.
TEST_F(DepthChartTest, NoPlayerStartsAtTwoPlacesOfTheOffence) {
    // A starting place in the plan and the name OK's message gives it.
    struct Starter {
        Plan::Field slot;
        const char* name;
    };
    struct Unit {
        const DepthUnitSpec* unit;
        std::vector<Starter> starters;
    };
    const Unit units[] = {
        {&QbRbRcvUnit(),
         {{Plan::QB1, "Quarterback"},
          {Plan::RB1, "Running Back"},
          {Plan::FB1, "Fullback"},
          {Plan::TE1, "Tight End"},
          {Plan::WR1, "Flanker"},
          {Plan::WR2, "Split End"}}},
        {&OlKickingUnit(),
         {{Plan::LT, "Left Tackle"},
          {Plan::LG, "Left Guard"},
          {Plan::OC, "Center"},
          {Plan::RG, "Right Guard"},
          {Plan::RT, "Right Tackle"}}},
    };
    // The chart comes from the record, which may hold any player in any slot: the scouts'
    // chart with the earlier starter written into the later place as well.
    for (const Unit& u : units)
        for (std::size_t a = 0; a < u.starters.size(); ++a)
            for (std::size_t b = a + 1; b < u.starters.size(); ++b) {
                // A fresh scouts' chart for each pair, which passes OK by itself.
                DepthChartEditor scouts = Recommended(*u.unit);
                ASSERT_FALSE(scouts.Ok()) << u.unit->caption;
                Plan plan = scouts.working();
                // The earlier starter's id is written into the later starter's place in a plain
                // copy of the plan.
                plan[u.starters[b].slot] = plan[u.starters[a].slot];
                // Built directly on the edited plan, not on `WorkingCopy()`, as a chart read from
                // a record would be.
                DepthChartEditor e(*u.unit, editing, plan, names.names());
                const auto m = e.Ok();
                ASSERT_TRUE(m) << u.starters[a].name << " also at " << u.starters[b].name;
                // The message names the place listed first, `a`, not the place the copy went into.
                EXPECT_EQ(m->text, std::string("Your starting ") + u.starters[a].name +
                                       " is also listed as starting elsewhere. "
                                       "Please move another player into that position.")
                    << u.starters[a].name << " also at " << u.starters[b].name;
                EXPECT_FALSE(e.accepted());
            }
}

// The roster warning counts active players against each position's minimum: exactly the
// minimum is enough, one fewer is short.
TEST_F(DepthChartTest, TheRosterWarningStartsOneBelowEachMinimum) {
    struct Case {
        int position, minimum;
        const char* plural;
    };
    const Case cases[] = {
        {QB, 3, "quarterbacks"},
        {RB, 3, "running backs"},
        {FB, 2, "fullbacks"},
        {TE, 2, "tight ends"},
        {WR, 4, "wide receivers"},
        {C, 2, "centers"},
        {G, 3, "offensive guards"},
        {T, 3, "offensive tackles"},
        {P, 1, "punters"},
        {K, 1, "kickers"},
        {DE, 3, "defensive ends"},
        {DT, 3, "defensive tackles"},
        {ILB, 3, "inside linebackers"},
        {OLB, 3, "outside linebackers"},
        {CB, 4, "cornerbacks"},
        {S, 3, "safeties"},
    };
    for (const Case& c : cases) {
        // A new fixture for each position, so players injured for an earlier case do not count
        // against this one.
        test::FixtureWorld fresh;
        League& lg = fresh.league;
        const int school = lg.header[CLeagueHeader::UserSchool];
        const std::vector<int> of = test::PlayersOf(lg, school, c.position);
        // More players than the minimum are needed so that one fewer can still be made.
        ASSERT_GT(static_cast<int>(of.size()), c.minimum) << c.plural;
        // Every player past the minimum is injured, leaving exactly the minimum active, which
        // gives no warning.
        for (std::size_t k = static_cast<std::size_t>(c.minimum); k < of.size(); ++k)
            lg.players[static_cast<std::size_t>(of[k])][PlayerRecord::Status] = Injured;
        EXPECT_FALSE(RosterMinimumWarning(lg, school)) << "exactly " << c.minimum << " " << c.plural;
        // One more injury leaves one below the minimum, and the warning appears.
        lg.players[static_cast<std::size_t>(of[static_cast<std::size_t>(c.minimum - 1)])]
                  [PlayerRecord::Status] = Injured;
        const auto warning = RosterMinimumWarning(lg, school);
        ASSERT_TRUE(warning) << c.plural;
        // The warning names the minimum and the position's plural, e.g. "You need at least 3
        // quarterbacks on your roster."
        EXPECT_EQ(*warning, "You need at least " + std::to_string(c.minimum) + " " + c.plural +
                                " on your roster. Please add players before adjusting your depth chart.");
    }
}

}  // namespace
}  // namespace elm

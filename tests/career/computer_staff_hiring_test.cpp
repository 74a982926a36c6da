// Computer staff hiring: the order, the standard and bars, who may be hired from where.

#include "career/computer_staff_hiring.h"

#include <gtest/gtest.h>

#include "career/career_rules.h"
#include "career/career_world.h"
#include "files/record_codec.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

using test::CareerWorld;
using TS = TeamStaffSlots;

// The four expected standards agree with 65 less 40 × order / count in integer division. Order 62
// of 125 gives 2480 / 125 = 19, so 46. Order 7 of 8 gives 35, so 30. The last of 125 gives 39, so
// 26.
TEST(StaffHiringStandardTest, FallsFromSixtyFiveOverTheOrder) {
    EXPECT_EQ(StaffHiringStandard(0, 125), 65);
    EXPECT_EQ(StaffHiringStandard(124, 125), 26);
    EXPECT_EQ(StaffHiringStandard(62, 125), 46);
    EXPECT_EQ(StaffHiringStandard(7, 8), 30);
}

// Eight schools in prestige order by index (90, 85, ... 55), the user at school 3, every
// coordinator middling, and no draw refreshing a filled post unless a test pushes one.
class StaffHiringTest : public ::testing::Test {
protected:
    // The fixture's world is prepared here; the table-driven tests instead call Prepare on a fresh
    // CareerWorld per case, so one case's hires cannot reach the next.
    StaffHiringTest() { Prepare(w); }
    // Static, so the case loops can build the same starting league without the fixture's own
    // world.
    static void Prepare(CareerWorld& v) {
        v.FallingPrestige(90, 5);
        v.SetUser(3);
        // At difficulty 2 a computer school may hire a coordinator away from the user in a partial
        // round; the difficulty test shows that 1 does not allow it.
        v.league.header[CLeagueHeader::Difficulty] = 2;
        // Every offensive coordinator gets all nine ratings at 100 and formation 12, so none
        // stands out until a test lowers the others.
        for (auto& oc : v.league.offensive_coords) {
            for (int k = 0; k < 9; ++k)
                oc.raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 100;
            oc[OffensiveCoordRecord::Formation] = 12;
        }
        // Defensive coordinators carry seven ratings, all set alike for the same reason.
        for (auto& dc : v.league.defensive_coords)
            for (int k = 0; k < 7; ++k)
                dc.raw(FieldNumber(DefensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 100;
        // Syndicate coordinators carry three ratings. At 90 each their total of 270 clears the
        // highest bar, 195, which comes from the top standard of 65.
        for (auto& sc : v.league.syndicate_coords)
            for (int k = 0; k < 3; ++k)
                sc.raw(FieldNumber(SyndicateCoordRecord::Ratings) + k, RecordCodec::kPass) = 90;
        // Pushed draws are used before this fallback; a test that wants every post drawn for
        // replaces the fallback itself.
        v.script.SetFallback(test::RawFor(0, 2, 0));
    }
    // Opens one post at a school. For the three coordinator posts it also sets the former holder's
    // School to kNoSchool so he counts as free; scout posts are not unlinked here, so the scout
    // tests clear ScoutRecord::School by hand.
    void Vacate(int school, int post) {
        const int held = w.Slots(school).post(post);
        w.Slots(school).post(post) = TS::kVacant;
        if (post == FieldNumber(TS::OffensiveCoord))
            w.league.offensive_coords[static_cast<std::size_t>(held)][OffensiveCoordRecord::School] =
                kNoSchool;
        if (post == FieldNumber(TS::DefensiveCoord))
            w.league.defensive_coords[static_cast<std::size_t>(held)][DefensiveCoordRecord::School] =
                kNoSchool;
        if (post == FieldNumber(TS::SyndicateCoord))
            w.league.syndicate_coords[static_cast<std::size_t>(held)][SyndicateCoordRecord::School] =
                kNoSchool;
    }
    // Indexed by coordinator number, not by school.
    OffensiveCoordRecord& Offensive(int i) { return w.league.offensive_coords[static_cast<std::size_t>(i)]; }

    CareerWorld w;
};

TEST_F(StaffHiringTest, AHolderBelowTheBarIsReplacedOnADrawOfOne) {
    // The first school's standard is 65: the syndicate post's bar is 195. The draw of 1 goes to
    // the syndicate post when its holder is below the bar, else to the first scout post.
    struct Case {
        // The last of the holder's three ratings. With the other two at 65, the totals are 194 and
        // 195 against the bar of 195.
        int third_rating;
        // The syndicate coordinator expected at school 0: 12 when the holder is replaced, 0 when
        // he stays.
        int holder_after;
    };
    for (const Case c : {Case{64, 12}, Case{65, 0}}) {
        CareerWorld v;
        Prepare(v);
        // One pushed draw of 1 is taken by school 0, first in the order; every later draw uses the
        // fallback.
        v.script.Push(test::RawFor(0, 2, 1));
        SyndicateCoordRecord& holder = v.league.syndicate_coords[0];
        holder.raw(FieldNumber(SyndicateCoordRecord::Ratings), RecordCodec::kPass) = 65;
        holder.raw(FieldNumber(SyndicateCoordRecord::Ratings) + 1, RecordCodec::kPass) = 65;
        holder.raw(FieldNumber(SyndicateCoordRecord::Ratings) + 2, RecordCodec::kPass) = c.third_rating;
        // Coordinator 12 totals 300, the best by far, so he is the one who comes when the post
        // opens.
        SyndicateCoordRecord& best = v.league.syndicate_coords[12];
        for (int k = 0; k < 3; ++k)
            best.raw(FieldNumber(SyndicateCoordRecord::Ratings) + k, RecordCodec::kPass) = 100;
        HireComputerStaff(v.league, v.engine, true);
        EXPECT_EQ(v.Slots(0)[TS::SyndicateCoord], c.holder_after) << c.third_rating;
        // Only a replacement moves records: the old holder loses his school, and the new one is
        // linked to school 0 and marked employed.
        if (c.holder_after == 12) {
            EXPECT_EQ(holder[SyndicateCoordRecord::School], kNoSchool);
            EXPECT_EQ(best[SyndicateCoordRecord::School], 0);
            EXPECT_EQ(best[SyndicateCoordRecord::Employed], 1);
        }
    }
}

TEST_F(StaffHiringTest, FalseStopsAtTheUsersSchoolInTheOrder) {
    // Schools 1 and 5 lie before and after the user's school 3 in the prestige order.
    Vacate(1, FieldNumber(TS::OffensiveCoord));
    Vacate(5, FieldNumber(TS::OffensiveCoord));
    // With false the round ends at the user's school, so only school 1 fills its post.
    HireComputerStaff(w.league, w.engine, false);
    EXPECT_NE(w.Slots(1)[TS::OffensiveCoord], TS::kVacant);
    EXPECT_EQ(w.Slots(5)[TS::OffensiveCoord], TS::kVacant);

    // A second round with true reaches school 5.
    HireComputerStaff(w.league, w.engine, true);
    EXPECT_NE(w.Slots(5)[TS::OffensiveCoord], TS::kVacant);
}

TEST_F(StaffHiringTest, TheUsersSchoolHiresOnlyWhenThePresidentDoes) {
    // The user's own open post stays open in a full round until PresidentHiresStaff is set.
    Vacate(3, FieldNumber(TS::DefensiveCoord));
    HireComputerStaff(w.league, w.engine, true);
    EXPECT_EQ(w.Slots(3)[TS::DefensiveCoord], TS::kVacant);

    w.league.header.option(GameOptions::PresidentHiresStaff) = 1;
    HireComputerStaff(w.league, w.engine, true);
    EXPECT_NE(w.Slots(3)[TS::DefensiveCoord], TS::kVacant);
}

// The round a headless run makes for the user: only his open posts, at his school's place in
// the order. A holder far below the bar stays even on a draw of 1, no draw is made at all, and
// another school's open post is left to its own round.
TEST_F(StaffHiringTest, TheUsersOpenPostsAloneAreFilledWithoutADraw) {
    // Every draw is now 1, the draw that replaces a holder below the bar.
    w.script.SetFallback(test::RawFor(0, 2, 1));
    w.league.header.option(GameOptions::PresidentHiresStaff) = 1;
    // The user's syndicate coordinator is then rated 1 on all three, far below any bar, yet must
    // keep his post.
    const int weak = w.Slots(3)[TS::SyndicateCoord];
    for (int k = 0; k < 3; ++k)
        w.league.syndicate_coords[static_cast<std::size_t>(weak)].raw(
            FieldNumber(SyndicateCoordRecord::Ratings) + k, RecordCodec::kPass) = 1;
    Vacate(3, FieldNumber(TS::DefensiveCoord));
    // The region-5 scout post is opened by hand, since Vacate leaves scouts linked.
    const int scout = w.Slots(3).scout(5);
    w.Slots(3).scout(5) = TS::kVacant;
    w.league.scouts[static_cast<std::size_t>(scout)][ScoutRecord::School] = kNoSchool;
    // Another school's open post, which this round must not touch.
    Vacate(5, FieldNumber(TS::OffensiveCoord));
    const TeamStaffSlots before = w.Slots(3);
    // Draws taken so far, so the test can check that the round takes none.
    const int calls = w.script.calls();

    const std::vector<OpenPostHire> hires = HireForUserOpenPosts(w.league, w.engine);
    EXPECT_EQ(w.script.calls(), calls);
    // Hires come back in post order: the defensive coordinator, then the region-5 scout at Scout1
    // + 4, since scout posts count regions from 1.
    ASSERT_EQ(hires.size(), 2u);
    EXPECT_EQ(hires[0].post, FieldNumber(TS::DefensiveCoord));
    EXPECT_EQ(hires[1].post, FieldNumber(TS::Scout1) + 4);
    // Each reported person sits in the reported post.
    for (const OpenPostHire& h : hires) EXPECT_EQ(w.Slots(3).post(h.post), h.person) << h.post;
    EXPECT_EQ(
        w.league.defensive_coords[static_cast<std::size_t>(hires[0].person)][DefensiveCoordRecord::School],
        3);
    EXPECT_EQ(w.league.scouts[static_cast<std::size_t>(hires[1].person)][ScoutRecord::RegionPost], 5);
    // Every post filled before still holds the same person, the weak syndicate coordinator
    // included.
    for (int post = 0; post < TS::kSize; ++post) {
        if (before.post(post) == TS::kVacant) continue;
        EXPECT_EQ(w.Slots(3).post(post), before.post(post)) << post;
    }
    EXPECT_EQ(w.Slots(5)[TS::OffensiveCoord], TS::kVacant);

    // With nothing open, nothing changes.
    EXPECT_TRUE(HireForUserOpenPosts(w.league, w.engine).empty());
}

TEST_F(StaffHiringTest, AScoutPostIsFilledOnlyWhileVacantFromTheRightRegion) {
    // School 6 loses its region-4 scout, whose record is unlinked by hand.
    const int held = w.Slots(6).scout(4);
    w.Slots(6).scout(4) = TS::kVacant;
    w.league.scouts[static_cast<std::size_t>(held)][ScoutRecord::School] = kNoSchool;
    // A filled post is drawn for and left as it is.
    w.script.SetFallback(test::RawFor(0, 2, 1));
    // School 2's scouts are all filled and must come through a round of draws of 1 unchanged.
    const TeamStaffSlots before = w.Slots(2);
    HireComputerStaff(w.league, w.engine, true);
    for (int region = 1; region <= kRegions; ++region)
        EXPECT_EQ(w.Slots(2).scout(region), before.scout(region));
    const int hired = w.Slots(6).scout(4);
    ASSERT_NE(hired, TS::kVacant);
    // The hire for the open post is posted to region 4 and linked to school 6.
    EXPECT_EQ(w.league.scouts[static_cast<std::size_t>(hired)][ScoutRecord::RegionPost], 4);
    EXPECT_EQ(w.league.scouts[static_cast<std::size_t>(hired)][ScoutRecord::School], 6);
}

TEST_F(StaffHiringTest, NobodyIsHiredFromASchoolTooFarAbove) {
    // School 6 (prestige 60) may take an offensive coordinator from a school of prestige 46 or
    // less: none, so the best free one comes.
    Vacate(6, FieldNumber(TS::OffensiveCoord));
    // All coordinators drop to 10, so only the two raised below matter.
    for (auto& oc : w.league.offensive_coords)
        for (int k = 0; k < 9; ++k)
            oc.raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 10;
    // Coordinator 2 is at school 2 (prestige 80): the best, but out of reach.
    for (int k = 0; k < 9; ++k)
        Offensive(2).raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 100;
    // Coordinator 11 is free and the best that school 6 may take.
    for (int k = 0; k < 9; ++k)
        Offensive(11).raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 50;
    HireComputerStaff(w.league, w.engine, true);
    EXPECT_EQ(w.Slots(6)[TS::OffensiveCoord], 11);
    // The coordinator out of reach stays where he is.
    EXPECT_EQ(w.Slots(2)[TS::OffensiveCoord], 2);
}

TEST_F(StaffHiringTest, ACoordinatorHiredAwayFromTheUserIsAnnounced) {
    // School 0 (90) may take from the user's school 3 (75): 75 + 14 <= 90.
    Vacate(0, FieldNumber(TS::OffensiveCoord));
    for (auto& oc : w.league.offensive_coords)
        for (int k = 0; k < 9; ++k)
            oc.raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 10;
    for (int k = 0; k < 9; ++k)
        Offensive(3).raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 100;
    // False still reaches school 0, which comes before the user's school in the order.
    HireComputerStaff(w.league, w.engine, false);
    EXPECT_EQ(w.Slots(0)[TS::OffensiveCoord], 3);
    EXPECT_EQ(w.Slots(3)[TS::OffensiveCoord], TS::kVacant);
    // The mail gives the coordinator's last and first names and, last, the post he left.
    const auto mail = w.Mail(kMailStaffLeaves);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0], (std::array<int, 4>{Offensive(3)[OffensiveCoordRecord::LastName],
                                           Offensive(3)[OffensiveCoordRecord::FirstName], 2,
                                           FieldNumber(TS::OffensiveCoord)}));
}

TEST_F(StaffHiringTest, TheUsersStaffIsProtectedByDifficultyAndByTheFullRound) {
    struct Case {
        int difficulty;
        bool all;
        bool taken;
    };
    // At difficulty 1 the user is protected even in a partial round. At difficulty 2 school 0
    // takes coordinator 3 from the user. At difficulty 4 with the full round he stays.
    for (const Case c : {Case{1, false, false}, Case{2, false, true}, Case{4, true, false}}) {
        CareerWorld v;
        Prepare(v);
        v.league.header[CLeagueHeader::Difficulty] = c.difficulty;
        for (auto& oc : v.league.offensive_coords)
            for (int k = 0; k < 9; ++k)
                oc.raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 10;
        for (int k = 0; k < 9; ++k)
            v.league.offensive_coords[3].raw(FieldNumber(OffensiveCoordRecord::Ratings) + k,
                                             RecordCodec::kPass) = 100;
        // School 0's post is opened by hand and its coordinator 0 unlinked.
        v.Slots(0)[TS::OffensiveCoord] = TS::kVacant;
        v.league.offensive_coords[0][OffensiveCoordRecord::School] = kNoSchool;
        HireComputerStaff(v.league, v.engine, c.all);
        EXPECT_EQ(v.Slots(0)[TS::OffensiveCoord] == 3, c.taken) << c.difficulty << " " << c.all;
    }
}

TEST_F(StaffHiringTest, AnOffensiveCoordinatorLongInHisFormationBringsIt) {
    struct Case {
        int years;
        int school_formation_after;
        int his_formation_after;
        int his_years_after;
    };
    // After eight years in his formation, school 0 switches its primary offense to his 5. Seven
    // years is not enough: he adopts the school's 2, and his years restart at 0.
    for (const Case c : {Case{8, 5, 5, 8}, Case{7, 2, 2, 0}}) {
        CareerWorld v;
        Prepare(v);
        for (auto& other : v.league.offensive_coords)
            for (int k = 0; k < 9; ++k)
                other.raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 10;
        // School 0's plan starts on formation 2.
        v.league.team_plans[0][TeamPlanRecord::PrimaryOffense] = 2;
        v.Slots(0)[TS::OffensiveCoord] = TS::kVacant;
        v.league.offensive_coords[0][OffensiveCoordRecord::School] = kNoSchool;
        // Coordinator 10 is the only one rated high, so the ASSERT below can rely on him being the
        // hire.
        OffensiveCoordRecord& oc = v.league.offensive_coords[10];
        for (int k = 0; k < 9; ++k)
            oc.raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = 100;
        oc[OffensiveCoordRecord::Formation] = 5;
        oc[OffensiveCoordRecord::YearsWithFormation] = c.years;
        HireComputerStaff(v.league, v.engine, false);
        ASSERT_EQ(v.Slots(0)[TS::OffensiveCoord], 10);
        EXPECT_EQ(v.league.team_plans[0][TeamPlanRecord::PrimaryOffense], c.school_formation_after);
        EXPECT_EQ(oc[OffensiveCoordRecord::Formation], c.his_formation_after);
        EXPECT_EQ(oc[OffensiveCoordRecord::YearsWithFormation], c.his_years_after);
    }
}

// A school may hire an offensive coordinator away only from a school at least 14 prestige
// points below its own. School 6 (prestige 60) wants the best coordinator, who works at school
// 7; otherwise the best free one (rated 50) comes.
TEST_F(StaffHiringTest, CoordinatorsAreHiredAwayOnlyFromSchoolsFarEnoughBelow) {
    struct Case {
        int prestige_of_7;
        int hired;
    };
    // School 6 has prestige 60, so 46 is the highest prestige it may hire from. At 30 and 46,
    // school 7 gives up coordinator 7. At 47 and above, including equal and higher prestige, the
    // free coordinator 11 comes.
    const Case cases[] = {{30, 7}, {46, 7}, {47, 11}, {55, 11}, {60, 11}, {66, 11}, {74, 11}};
    for (const Case& c : cases) {
        CareerWorld v;
        Prepare(v);
        v.School(7)[SchoolRecord::Prestige] = c.prestige_of_7;
        // School 6's own coordinator is freed and rated 10 with the rest, so he is no rival.
        const int held = v.Slots(6)[TS::OffensiveCoord];
        v.Slots(6)[TS::OffensiveCoord] = TS::kVacant;
        v.league.offensive_coords[static_cast<std::size_t>(held)][OffensiveCoordRecord::School] = kNoSchool;
        for (auto& oc : v.league.offensive_coords)
            for (int k = 0; k < 9; ++k) oc.rating(k) = 10;
        const int best = v.Slots(7)[TS::OffensiveCoord];
        // Coordinators start numbered by school, so school 7 holds coordinator 7.
        ASSERT_EQ(best, 7);
        for (int k = 0; k < 9; ++k) {
            v.league.offensive_coords[7].rating(k) = 100;
            v.league.offensive_coords[11].rating(k) = 50;
        }
        // Coordinator 11 must be free for the fallback hire to be possible.
        ASSERT_EQ(v.league.offensive_coords[11][OffensiveCoordRecord::School], kNoSchool);
        HireComputerStaff(v.league, v.engine, true);
        EXPECT_EQ(v.Slots(6)[TS::OffensiveCoord], c.hired) << "school 7 at prestige " << c.prestige_of_7;
    }
}

}  // namespace
}  // namespace elm

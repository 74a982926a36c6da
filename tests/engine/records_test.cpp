/*
 * Fixes the league records to the shape the saved game expects: their sizes, each record's stored
 * layout of word, long, absent and clamped ints, and what a fresh league header holds. It also
 * checks how a recruit's standing value is read, that writes through the ranged accessors reach
 * the expected raw ints, that a record-book index reaches the end of its table, and that a coach's
 * name is cut to its slot. Every expectation is a fixed number, so a change to any record's field
 * count or order fails here.
 */
#include <gtest/gtest.h>

#include "engine/league.h"
#include "files/record_codec.h"
#include "files/record_layouts.h"

namespace elm {
namespace {

// The first five are sizeof in bytes, so TeamPlanRecord's 748 is 187 four-byte ints and
// PlayerRecord's 840 is 210, the counts the stored-layout test below builds on; the rest are
// counts the types themselves declare.
TEST(Records, SizesMatchTheSavedLayout) {
    EXPECT_EQ(sizeof(PlayerRecord), 840u);
    EXPECT_EQ(sizeof(RecruitRecord), 1352u);
    EXPECT_EQ(sizeof(SchoolRecord), 820u);
    EXPECT_EQ(sizeof(TeamPlanRecord), 748u);
    EXPECT_EQ(sizeof(CLeagueHeader), 3916u * 4);
    EXPECT_EQ(ScheduleEntry::kSize, 13);
    EXPECT_EQ(TeamHistoryRecord::kSize, 429);
    EXPECT_EQ(SeasonHistoryRecord::kSize, 2861);
    EXPECT_EQ(AwardsSeason::kEntries, 1126);
    // The five record-book tables per scope.
    EXPECT_EQ(CareerRecordShape::kScopeSize, 1900);
    EXPECT_EQ(SeasonRecordShape::kScopeSize, 2100);
    EXPECT_EQ(GameRecordShape::kScopeSize, 2400);
    EXPECT_EQ(TeamSeasonRecordShape::kScopeSize, 240);
    EXPECT_EQ(TeamGameRecordShape::kScopeSize, 360);
}

TEST(Records, FreshHeaderIsYear2004With117SchoolsAndNoMail) {
    CLeagueHeader h;
    EXPECT_EQ(h[CLeagueHeader::Year], 2004);
    EXPECT_EQ(h[CLeagueHeader::Stage], GameStage::SeasonBegins);
    EXPECT_EQ(h[CLeagueHeader::Week], 0);
    EXPECT_EQ(h[CLeagueHeader::NumSchools], 117);
    EXPECT_EQ(h[CLeagueHeader::MailCount], 0);
    // ASSERT stops at the first non-empty slot instead of reporting up to every slot.
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) ASSERT_EQ(h.mail(slot)[MailEntry::Type], 0);
    // The last slot ends the header.
    EXPECT_EQ(&h.mail(499)[MailEntry::Arg4], &h.ints(RecordCodec::kPass).back());
}

TEST(Records, RecruitStandingDecodes) {
    using namespace RecruitStanding;
    EXPECT_TRUE(Offered(1450));
    EXPECT_TRUE(VisitGranted(1450));
    EXPECT_EQ(Interest(1450), 50);
    EXPECT_FALSE(Offered(kCommitted));
    EXPECT_EQ(Interest(kCommitted), 199);
    EXPECT_EQ(VisitState(kCommitted), 999);
    EXPECT_TRUE(VisitRequested(230));
    EXPECT_FALSE(VisitGranted(230));
}

// Writes go through the accessors and are read back raw: earlier_season(3) at 136 fits the long
// ints 133..136 marked in the layout test, and department_second(75) at 90 is the first int of the
// high run.
TEST(Records, RepeatedRangesLandOnTheirInts) {
    PlayerRecord p;
    p.development(1) = 11;
    p.potential(40) = 99;
    p.season(PlayerSeasonRecord::Year) = 2004;
    p.earlier_season(3) = -1;
    EXPECT_EQ(p.raw(21, RecordCodec::kPass), 11);
    EXPECT_EQ(p.raw(102, RecordCodec::kPass), 99);
    EXPECT_EQ(p[PlayerRecord::SeasonYear], 2004);
    EXPECT_EQ(p.raw(136, RecordCodec::kPass), -1);

    SchoolRecord s;
    s.department_value(30) = 5;
    s.department_second(75) = 6;
    s.state_presence(51) = 2;
    EXPECT_EQ(s.raw(93, RecordCodec::kPass), 5);
    EXPECT_EQ(s.raw(90, RecordCodec::kPass), 6);
    EXPECT_EQ(s.raw(193, RecordCodec::kPass), 2);

    TeamPlanRecord plan;
    plan.slot(63) = 777;
    EXPECT_EQ(plan[TeamPlanRecord::ShortYardageBack], 777);

    EXPECT_EQ(ScheduleIndex(2, 1), 40);
    EXPECT_EQ(ScheduleIndex(0, 20), 19);

    // This index must reach the final element of book.game, so the shape's arithmetic and the
    // table's length agree on where the table ends.
    RecordBook book;
    RecordBook::At<GameRecordShape>(book.game, 138, 19, 5, 19) = 1;
    EXPECT_EQ(book.game.back(), 1);
}

// Of the long name 36 characters are kept, with length and str() agreeing; the second Set must
// also drop the earlier name's tail, since str() has to equal exactly "Jo Lee".
TEST(Records, CoachNameIsCutToItsSlot) {
    CCoachNameRecord name;
    name.Set("Bartholomew-Maximilian Featherstonehaugh-Smythe");
    EXPECT_EQ(name.length, 36);
    EXPECT_EQ(name.str().size(), 36u);
    name.Set("Jo Lee");
    EXPECT_EQ(name.str(), "Jo Lee");
}

}  // namespace
// Each record's stored layout: which ints the saved game keeps as longs and which it leaves
// out, and so the bytes one record takes.
TEST(StoredLayouts, MarkTheLongsAndTheAbsentIntsOfEachRecord) {
    using S = StoredAs;
    // Bytes() counts 2 per word or clamped int, 4 per long and none per absent int: the plan's 187
    // ints with 64 longs at 95..158 give 187 * 2 + 64 * 2; the header's 3916 ints less the absent
    // int 10, with longs at 9 and 156..1405 (1 + 1250), give 3915 * 2 + 1251 * 2; the player's 210
    // ints with longs at 0 and 133..136 give 210 * 2 + 5 * 2.
    const auto& plan = kStoredLayout<TeamPlanRecord>.ints;
    EXPECT_EQ(plan[94], S::Word);
    EXPECT_EQ(plan[95], S::Long);  // the depth chart's first slot
    EXPECT_EQ(plan[158], S::Long);
    EXPECT_EQ(plan[159], S::Word);
    EXPECT_EQ(kStoredLayout<TeamPlanRecord>.Bytes(), 187u * 2 + 64 * 2);

    const auto& header = kStoredLayout<CLeagueHeader>.ints;
    EXPECT_EQ(header[9], S::Long);     // the player id counter
    EXPECT_EQ(header[10], S::Absent);  // the spare int
    EXPECT_EQ(header[155], S::Word);
    EXPECT_EQ(header[156], S::Long);  // the revenue pairs, 156..1405
    EXPECT_EQ(header[1405], S::Long);
    EXPECT_EQ(header[1406], S::Word);
    EXPECT_EQ(kStoredLayout<CLeagueHeader>.Bytes(), 3915u * 2 + 1251 * 2);

    const auto& player = kStoredLayout<PlayerRecord>.ints;
    EXPECT_EQ(player[0], S::Long);
    EXPECT_EQ(player[132], S::Word);
    EXPECT_EQ(player[133], S::Long);  // the earlier seasons, 133..136
    EXPECT_EQ(player[136], S::Long);
    EXPECT_EQ(player[137], S::Word);
    EXPECT_EQ(kStoredLayout<PlayerRecord>.Bytes(), 210u * 2 + 5 * 2);

    EXPECT_EQ(kStoredLayout<AwardsEntry>.Bytes(), 4u * 2 + 2);
    EXPECT_EQ(kStoredLayout<HighSchoolRecord>.Bytes(), 6u * 2);  // ints 0..4 and the strength
    EXPECT_EQ(kOldHighSchoolLayout.Bytes(), 5u * 2);
    EXPECT_EQ(kStoredLayout<ScheduleEntry>.Bytes(), 13u * 2);  // a record not listed: every int a word
    // The history: every int one word, clamped to the word's range on the way out.
    EXPECT_EQ(kStoredLayout<SeasonHistoryRecord>.ints.front(), S::Clamped);
    EXPECT_EQ(kStoredLayout<SeasonHistoryRecord>.ints.back(), S::Clamped);
    EXPECT_EQ(kStoredLayout<SeasonHistoryRecord>.Bytes(), 2861u * 2);
}

}  // namespace elm

// What the compiler refuses: a record's ints are reached by a Field or a ranged helper, never
// by a number, and the mail ring hands out a view of its slots, not a pointer into the header.
// Each concept below asks whether a form compiles; the static_asserts pin that it does not.

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <stdexcept>

#include "engine/league.h"

namespace elm {
namespace {

template <typename R>
concept SubscriptByNumber = requires(R r) {
    r[57];
};
template <typename R>
concept SeasonByNumber = requires(R r, int k) {
    r.season(k);
};
template <typename R>
concept SeasonByLiteral = requires(R r) {
    r.season(0x3);
};
template <typename R>
concept StatByNumber = requires(R r, int k) {
    r.stat(k);
};
template <typename R>
concept OpponentStatByNumber = requires(R r, int k) {
    r.opponent_stat(k);
};
template <typename R>
concept ArrayReachable = requires(R r) {
    r.v;
};
template <typename R>
concept MemberPointerToArray = requires {
    &R::v;
};
template <typename R>
concept RawWithoutPass = requires(R r) {
    r.raw(57);
};
template <typename R>
concept IntsWithoutPass = requires(R r) {
    r.ints();
};
template <typename H>
concept MailAsPointer = requires(H h) {
    { h.mail(0) } -> std::convertible_to<const int32_t*>;
};

constexpr int kTackles = 42;  // a named constant is still a number
template <typename R>
concept SeasonByNamedConstant = requires(R r) {
    r.season(kTackles);
};

static_assert(!SubscriptByNumber<PlayerRecord> && !SubscriptByNumber<TeamHistoryRecord>);
static_assert(!SeasonByNumber<PlayerRecord> && !SeasonByLiteral<PlayerRecord>);
static_assert(!SeasonByNamedConstant<PlayerRecord>);
static_assert(!StatByNumber<PlayerSeasonRecord> && !StatByNumber<TeamHistoryRecord>);
static_assert(!OpponentStatByNumber<TeamHistoryRecord>);
static_assert(!ArrayReachable<PlayerRecord> && !ArrayReachable<CLeagueHeader> && !ArrayReachable<MailEntry>);
static_assert(!MemberPointerToArray<PlayerRecord> && !MemberPointerToArray<IntRecord<210>>);
static_assert(!RawWithoutPass<PlayerRecord> && !IntsWithoutPass<PlayerRecord>);
static_assert(!MailAsPointer<CLeagueHeader> && !MailAsPointer<const CLeagueHeader>);

// The names still reach what they name.
static_assert(requires(PlayerRecord p) { p.season(PlayerSeasonRecord::Tackles); });
static_assert(requires(TeamHistoryRecord h) { h.opponent_stat(TeamHistoryRecord::Touchdowns); });

TEST(RecordAccess, MailSlotWritesTheRingAndAConstHeaderHandsOutACopy) {
    CLeagueHeader header;
    const MailSlot slot = header.mail(7);
    slot[MailEntry::Type] = 3;
    slot[MailEntry::Arg4] = 2011;
    const CLeagueHeader& seen = header;
    const MailEntry copy = seen.mail(7);
    EXPECT_EQ(copy[MailEntry::Type], 3);
    EXPECT_EQ(copy[MailEntry::Arg4], 2011);
    EXPECT_EQ(seen.mail(6)[MailEntry::Type], 0);
    EXPECT_EQ(seen.mail(8)[MailEntry::Type], 0);
    MailEntry posted = copy;
    posted[MailEntry::Arg1] = 5;
    header.mail(9).Set(posted);
    EXPECT_EQ(seen.mail(9), posted);
    header.mail(7).Clear();
    EXPECT_EQ(seen.mail(7), MailEntry{});
    EXPECT_THROW(seen.mail(CLeagueHeader::kMailSlots), std::out_of_range);
    EXPECT_THROW(header.mail(-1), std::out_of_range);
}

// A depth-chart slot's number is its place in the chart; a field outside the chart has none.
TEST(RecordAccess, DepthSlotNumbersOnlyTheChartsSlots) {
    EXPECT_EQ(TeamPlanRecord::DepthSlot(TeamPlanRecord::QB1), 0);
    EXPECT_EQ(TeamPlanRecord::DepthSlot(TeamPlanRecord::ShortYardageBack), TeamPlanRecord::kDepthSlots - 1);
    EXPECT_THROW(TeamPlanRecord::DepthSlot(TeamPlanRecord::RunPercent), std::out_of_range);
    EXPECT_THROW(TeamPlanRecord::DepthSlot(TeamPlanRecord::PlayingTimeQB), std::out_of_range);
}

// The head every staff record shares lands on each record's own field of that name.
TEST(RecordAccess, StaffHeadFieldNamesEachRecordsOwnField) {
    EXPECT_EQ(StaffHeadField<ScoutRecord>(StaffSchool), ScoutRecord::School);
    EXPECT_EQ(StaffHeadField<OffensiveCoordRecord>(StaffNoiseSeed), OffensiveCoordRecord::NoiseSeed);
    EXPECT_EQ(StaffHeadField<SyndicateCoordRecord>(StaffLastName), SyndicateCoordRecord::LastName);
    EXPECT_THROW(StaffHeadField<ScoutRecord>(static_cast<StaffField>(5)), std::out_of_range);
}

}  // namespace
}  // namespace elm

/*
 * Tests the season history kept in a League. StartSeasonHistory opens one entry, and OpenNewSeason
 * pushes a blank season in front and moves the awards along with it. RecordPostSeasonGame writes a
 * numbered post-season game into the season at index 0. SeasonHistory reads and writes named
 * fields of a raw SeasonHistoryRecord at fixed raw positions.
 */
#include "records/season_history.h"

#include <gtest/gtest.h>

#include "files/record_codec.h"

namespace elm {
namespace {

using H = SeasonHistoryRecord;

// A new game whose user school is 42, used to check where that school ends up when seasons shift.
League NewGameLeague() {
    League league;
    league.header[CLeagueHeader::UserSchool] = 42;
    StartSeasonHistory(league);
    return league;
}

TEST(SeasonHistory, NewGameHoldsOneZeroEntryButTheUsersSchool) {
    const League league = NewGameLeague();
    ASSERT_EQ(league.season_history.size(), 1u);
    ASSERT_EQ(league.awards_history.size(), 1u);
    H expected;
    expected[H::UserSchool] = 42;
    EXPECT_EQ(league.season_history[0], expected);
    EXPECT_EQ(league.awards_history[0], AwardsSeason{});
}

TEST(SeasonHistory, OpeningANewSeasonShiftsTheSeasonsAndTheAwardsAlike) {
    League league = NewGameLeague();
    league.season_history[0][H::Year] = 2004;
    league.awards_history[0].entries[3].raw(1, RecordCodec::kPass) = 77;
    // The new blank season takes index 0, so the 2004 entry and its award move to index 1
    // together. The user school goes with the old entry and is not copied into the new one.
    OpenNewSeason(league);
    ASSERT_EQ(league.season_history.size(), 2u);
    ASSERT_EQ(league.awards_history.size(), 2u);
    EXPECT_EQ(league.season_history[0], H{});
    EXPECT_EQ(league.season_history[1][H::Year], 2004);
    EXPECT_EQ(league.season_history[1][H::UserSchool], 42);
    EXPECT_EQ(league.awards_history[0], AwardsSeason{});
    EXPECT_EQ(league.awards_history[1].entries[3].raw(1, RecordCodec::kPass), 77);

    league.season_history[0][H::Year] = 2005;
    OpenNewSeason(league);
    ASSERT_EQ(league.season_history.size(), 3u);
    EXPECT_EQ(league.season_history[1][H::Year], 2005);
    EXPECT_EQ(league.season_history[2][H::Year], 2004);
    EXPECT_EQ(league.awards_history[2].entries[3].raw(1, RecordCodec::kPass), 77);
}

TEST(SeasonHistory, AwardsShorterThanTheHistoryAreBroughtIntoStep) {
    League league = NewGameLeague();
    // Three seasons but one awards entry: the awards list is padded, so both lists reach four
    // entries after the new season.
    league.season_history.resize(3);
    OpenNewSeason(league);
    EXPECT_EQ(league.season_history.size(), 4u);
    EXPECT_EQ(league.awards_history.size(), 4u);
}

TEST(SeasonHistory, PostSeasonGameLandsInTheSlotBeforeItsNumber) {
    League league = NewGameLeague();
    struct Case {
        int number, slot;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{23, 22}}) {
        // Game number n goes to slot n − 1. Each slot is four raw fields, and the first of them
        // holds the game number.
        EXPECT_TRUE(RecordPostSeasonGame(league, c.number, {c.number, 50, 21, 14}));
        const SeasonHistory h(league.season_history[0]);
        EXPECT_EQ(h.PostSeason(c.slot), (PostSeasonGame{c.number, 50, 21, 14})) << c.number;
        EXPECT_EQ(league.season_history[0].raw(FieldNumber(H::PostSeason) + 4 * c.slot, RecordCodec::kPass),
                  c.number);
    }
    const H before = league.season_history[0];
    // Numbers 0 and 24 lie outside 1 to 23, so they are refused and the entry is left unchanged.
    EXPECT_FALSE(RecordPostSeasonGame(league, 0, {1, 2, 3, 4}));
    EXPECT_FALSE(RecordPostSeasonGame(league, 24, {1, 2, 3, 4}));
    EXPECT_EQ(league.season_history[0], before);
    EXPECT_EQ(PostSeasonSlotOf(0), -1);
    // A 0-0 game looks like no game.
    EXPECT_TRUE(SeasonHistory(league.season_history[0]).PostSeason(5).empty());
}

TEST(SeasonHistory, NamedFieldsSitWhereTheSavedGameKeepsThem) {
    H entry;
    SeasonHistory h(entry);
    // Each school block is indexed by school from its own base: 1736 for grade point average and
    // 2736 for head coach. School 125 lies past the blocks.
    h.SetSchool(SchoolBlock::GradePointAverage, 7, 312);  // 3.12
    h.SetSchool(SchoolBlock::HeadCoach, 124, 9);
    h.SetSchool(SchoolBlock::Attendance, 125, 1);  // outside the blocks: ignored
    // Standings rows are 11 fields starting at raw 19, so row 2 begins at 19 + 22. Row 125 writes
    // nothing, as the nonzero count below shows.
    h.SetStanding(2, {5, 9, 2, 1, 300, 200, 6, 1, 0, 180, 90});
    h.SetStanding(125, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(entry.raw(1736 + 7, RecordCodec::kPass), 312);
    EXPECT_EQ(entry.raw(2736 + 124, RecordCodec::kPass), 9);
    EXPECT_EQ(entry.raw(19 + 11 * 2, RecordCodec::kPass), 5);
    EXPECT_EQ(entry.raw(19 + 11 * 2 + 10, RecordCodec::kPass), 90);
    EXPECT_EQ(h.Standing(2), (StandingsRow{5, 9, 2, 1, 300, 200, 6, 1, 0, 180, 90}));
    EXPECT_EQ(h.School(SchoolBlock::GradePointAverage, 7), 312);
    EXPECT_EQ(h.School(SchoolBlock::Attendance, 125), 0);
    int nonzero = 0;
    for (int i = 0; i < H::kSize; ++i) nonzero += entry.raw(i, RecordCodec::kPass) != 0;
    EXPECT_EQ(nonzero, 2 + 10);  // the two blocks and the standings row (its 0 not counted)
}

}  // namespace
}  // namespace elm

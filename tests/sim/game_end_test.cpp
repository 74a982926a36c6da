// The end of a game: the MVP, the record book's single-game tables, the season block, the
// all-time totals and the week's standouts.

#include <gtest/gtest.h>

#include <vector>

#include "files/record_codec.h"
#include "game_harness.h"
#include "sim/game_records.h"
#include "sim/single_game.h"
#include "support/fixture_league.h"

namespace elm::simtest {
namespace {

using Harness = GameHarness<LcgRandom>;

// The fixture league's school 2 at home to school 5 in week 4.
GameSetup HomeTwoAgainstFive() {
    // School 2 is side 0, the home side, and school 5 is side 1. The standouts test relies on week
    // 4 being a week no school has played yet.
    GameSetup setup;
    setup.teams = {2, 5};
    setup.week = 4;
    setup.names = {"Home", "Away"};
    setup.abbreviations = {"HOM", "AWY"};
    return setup;
}

// Scans the side's slots from SideBase(side) in order and returns the first whose position
// matches, or -1 when the side has none. Callers assert the result is not negative.
int FirstSlotOf(const GameState& s, int side, int position) {
    for (int k = 0; k < kSlotsPerSide; ++k)
        if (s.players[static_cast<std::size_t>(SideBase(side) + k)][GamePlayer::Position] == position)
            return SideBase(side) + k;
    return -1;
}

// Both players' scores are fixed, so the win edge alone decides. At 21-14 the home quarterback has
// 303 + 150 = 453 against the back's 400. At 14-21 the back has 550. In a tie neither side gets
// the edge, so 400 beats 303.
TEST(GameMvp, ScoresByTheFormulaAndTheWinningSideGetsTheEdge) {
    struct Case {
        int home_score, visitor_score;
        bool quarterback_wins;
    };
    // The home quarterback scores 303, a visiting back 400: the win bonus of 150 decides.
    const Case cases[] = {{21, 14, true}, {14, 21, false}, {14, 14, false}};
    for (const Case& c : cases) {
        Harness h(0, 1, false);
        h.Start();
        GameState& s = h.game.state();
        const int qb = FirstSlotOf(s, 0, QB);
        const int back = FirstSlotOf(s, 1, RB);
        ASSERT_GE(qb, 0);
        ASSERT_GE(back, 0);
        GamePlayer& q = s.players[static_cast<std::size_t>(qb)];
        q[GamePlayer::PassAttempts] = 30;
        q[GamePlayer::PassCompletions] = 20;
        q[GamePlayer::PassYards] = 250;
        q[GamePlayer::PassTouchdowns] = 2;
        q[GamePlayer::InterceptionsThrown] = 1;
        q[GamePlayer::Carries] = 3;
        q[GamePlayer::RushYards] = 12;
        GamePlayer& b = s.players[static_cast<std::size_t>(back)];
        b[GamePlayer::RushTouchdowns] = 10;
        b[GamePlayer::Receptions] = 10;  // 350 + 50
        s.Score = {c.home_score, c.visitor_score};
        // This is the quarterback's league record, found through his PlayerIndex, so the check
        // below can see the game reach it.
        PlayerRecord& qp = h.league.players[static_cast<std::size_t>(q[GamePlayer::PlayerIndex])];
        const int before113 = qp.raw(113, RecordCodec::kPass);
        h.game.WriteGameMvp();
        const int mvp = c.quarterback_wins ? qb : back;
        EXPECT_EQ(h.game.mvp_slot(), mvp);
        EXPECT_EQ(s.MvpPlayer, s.players[static_cast<std::size_t>(mvp)][GamePlayer::PlayerIndex]);
        // The kept figure: the raw score, with 150 more for quarterbacks and running backs.
        EXPECT_EQ(q[GamePlayer::OnFieldFlag], 303 + 150);
        EXPECT_EQ(b[GamePlayer::OnFieldFlag], 400 + 150);
        // Record int 113 grows by 30, the same as his pass attempts, whoever wins.
        EXPECT_EQ(qp.raw(113, RecordCodec::kPass), before113 + 30);
        // The MVP line is written to both the log and the scoring text.
        EXPECT_NE(h.sink.log.find("\r\nGame MVP: "), std::string::npos);
        EXPECT_NE(h.sink.scoring.find("\r\nGame MVP: "), std::string::npos);
    }
}

// With no statistics every score is 0, and a score must be above 0, so there is no slot, no player
// and no MVP line.
TEST(GameMvp, NobodyAboveZeroMeansNoMvp) {
    Harness h(0, 1, false);
    h.Start();
    h.game.WriteGameMvp();
    EXPECT_EQ(h.game.mvp_slot(), -1);
    EXPECT_EQ(h.game.state().MvpPlayer, -1);
    EXPECT_EQ(h.sink.log.find("Game MVP"), std::string::npos);
}

// Entries 0 to 19 hold 100 down to 81. An offer must beat the last value, so 81 fails. 95 goes in
// after the existing 95 at entry 5, the entries below shift down one, and the old last entry drops
// out.
TEST(GameRecords, AValueMustBeatTheLastEntryAndMovesUpPastSmallerOnes) {
    std::vector<int32_t> table(RecordBook::kScopes * GameRecordShape::kScopeSize);
    const int scope = 130, category = 4;
    for (int e = 0; e < 20; ++e)
        RecordBook::At<GameRecordShape>(table, scope, category, GrValue, e) = 100 - e;
    auto value = [&](int e) { return RecordBook::At<GameRecordShape>(table, scope, category, GrValue, e); };
    std::array<int32_t, 6> entry{11, 22, 81, 2004, 3, 4};
    EXPECT_FALSE(OfferRecord<GameRecordShape>(table, scope, category, entry, GrValue));  // equal to the 20th
    EXPECT_EQ(value(19), 81);
    entry[GrValue] = 95;
    EXPECT_TRUE(OfferRecord<GameRecordShape>(table, scope, category, entry, GrValue));
    EXPECT_EQ(value(5), 95);  // the older 95 keeps its place
    EXPECT_EQ(value(6), 95);
    // The offered entry's other fields land at the same place as its value.
    EXPECT_EQ(RecordBook::At<GameRecordShape>(table, scope, category, GrLastName, 6), 11);
    EXPECT_EQ(RecordBook::At<GameRecordShape>(table, scope, category, GrOpponent, 6), 4);
    EXPECT_EQ(value(7), 94);
    EXPECT_EQ(value(19), 82);  // 81 fell off the end
    entry[GrValue] = 0;
    std::vector<int32_t> empty(RecordBook::kScopes * GameRecordShape::kScopeSize);
    // A value of 0 never enters, even into an empty table.
    EXPECT_FALSE(OfferRecord<GameRecordShape>(empty, scope, category, entry, GrValue));  // nothing at 0
    EXPECT_FALSE(OfferRecord<GameRecordShape>(empty, 139, category, entry, GrValue));    // no such scope
}

// Both sides share the division's table. A figure of one side entering it raises its last
// entry; a better figure of the other side still enters after it, and one no better than the
// new last entry stays out.
TEST(GameRecords, BothSidesFiguresEnterTheSharedDivisionTableInTurn) {
    test::FixtureWorld world;
    League& league = world.league;
    for (int school : {2, 5}) PrepareComputerSchool(world.engine, league, school);
    const int scope = RecordBook::kDivisionScope, category = 2;  // passing yards
    // The division table starts at 400 and falls in steps of 10 to 210 over twenty entries.
    for (int e = 0; e < GameRecordShape::kEntries; ++e)
        RecordBook::At<GameRecordShape>(league.record_book.game, scope, category, GrValue, e) = 400 - 10 * e;

    NullGameTextSink sink;
    GameEngine game(league, world.engine, sink);
    game.SetUp(HomeTwoAgainstFive());
    GameState& s = game.state();
    const std::array<int, 3> slots{SideBase(0), SideBase(0) + 1, SideBase(1)};
    // Traced, in either order of the sides: 300 enters after the older 300, and 250 enters after
    // the older 250. Each pushes out the last entry, so the table ends at 230, and the second home
    // passer's 220 is never above the last entry, so it stays out.
    const std::array<int, 3> yards{300, 220, 250};  // 220 ties the last entry once 300 is in
    for (std::size_t k = 0; k < slots.size(); ++k) {
        ASSERT_GE(s.players[static_cast<std::size_t>(slots[k])][GamePlayer::PlayerIndex], 0);
        s.players[static_cast<std::size_t>(slots[k])][GamePlayer::PassYards] = yards[k];
    }
    // The end-of-game update runs on the set-up game without StartGame, taking the hand-set
    // yardages as its figures.
    game.UpdatePlayersAfterGame();

    auto at = [&](int field, int e) {
        return RecordBook::At<GameRecordShape>(league.record_book.game, scope, category, field, e);
    };
    std::vector<int32_t> values;
    for (int e = 0; e < GameRecordShape::kEntries; ++e) values.push_back(at(GrValue, e));
    const std::vector<int32_t> expected{400, 390, 380, 370, 360, 350, 340, 330, 320, 310,
                                        300, 300, 290, 280, 270, 260, 250, 250, 240, 230};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(at(GrSchool, 11), 2);  // after the older 300
    EXPECT_EQ(at(GrOpponent, 11), 5);
    EXPECT_EQ(at(GrSchool, 17), 5);  // after the older 250
    EXPECT_EQ(at(GrOpponent, 17), 2);
}

// A whole game on the fixture league: the season block, the all-time totals and the week's
// standouts move by exactly what the game produced.
TEST(GameEnd, SeasonBlockHistoryAndStandoutsTakeTheGamesFigures) {
    test::FixtureWorld world;
    League& league = world.league;
    for (int school : {2, 5}) PrepareComputerSchool(world.engine, league, school);
    const std::vector<PlayerRecord> before = league.players;
    const TeamHistoryRecord home_before = league.team_histories[2];
    const TeamHistoryRecord visitor_before = league.team_histories[5];
    // Every row gets a nonzero position first, so the zeros checked later prove the rows were
    // cleared rather than never filled.
    for (PlayersOfWeekRow& row : league.players_of_week) row[PlayersOfWeekRow::Position] = 9;  // stale

    NullGameTextSink sink;
    GameEngine game(league, world.engine, sink);
    game.SetUp(HomeTwoAgainstFive());
    // The checks below read the game's figures after StartGame has returned, when the season block
    // and histories have already moved.
    game.StartGame();
    const GameState& s = game.state();

    for (int slot = 0; slot < kGameSlots; ++slot) {
        const GamePlayer& g = s.players[static_cast<std::size_t>(slot)];
        // Slots with a negative PlayerIndex hold nobody and are skipped.
        if (g[GamePlayer::PlayerIndex] < 0) continue;
        const std::size_t i = static_cast<std::size_t>(g[GamePlayer::PlayerIndex]);
        const PlayerRecord& now = league.players[i];
        const PlayerRecord& was = before[i];
        // Each record int here grows by exactly the game's matching figure: 140 by games played,
        // 147 by pass yards, 154 by rush yards, 179 by tackles and 199 by points. Int 144 grows by
        // run plays on the field, except for quarterbacks.
        EXPECT_EQ(now.raw(140, RecordCodec::kPass) - was.raw(140, RecordCodec::kPass), g[GamePlayer::Played]);
        EXPECT_EQ(now.raw(147, RecordCodec::kPass) - was.raw(147, RecordCodec::kPass),
                  g[GamePlayer::PassYards]);
        EXPECT_EQ(now.raw(154, RecordCodec::kPass) - was.raw(154, RecordCodec::kPass),
                  g[GamePlayer::RushYards]);
        EXPECT_EQ(now.raw(179, RecordCodec::kPass) - was.raw(179, RecordCodec::kPass),
                  g[GamePlayer::Tackles]);
        EXPECT_EQ(now.raw(199, RecordCodec::kPass) - was.raw(199, RecordCodec::kPass), g[GamePlayer::Points]);
        EXPECT_EQ(now.raw(144, RecordCodec::kPass) - was.raw(144, RecordCodec::kPass),
                  g[GamePlayer::Position] == QB ? 0 : g[GamePlayer::RunPlaysOnField]);
        // Int 155 keeps the better of its old value and this game's longest run, and is checked
        // only for players who carried.
        if (g[GamePlayer::Carries] > 0) {
            EXPECT_EQ(now.raw(155, RecordCodec::kPass),
                      std::max(was.raw(155, RecordCodec::kPass), g[GamePlayer::LongestRun]));
        }
    }

    const TeamHistoryRecord& home = league.team_histories[2];
    const TeamHistoryRecord& visitor = league.team_histories[5];
    // Int 0 of each school's history goes up by one.
    EXPECT_EQ(home.raw(0, RecordCodec::kPass), home_before.raw(0, RecordCodec::kPass) + 1);
    EXPECT_EQ(visitor.raw(0, RecordCodec::kPass), visitor_before.raw(0, RecordCodec::kPass) + 1);
    // The points go in once: the side's own total and the opponent's points against.
    EXPECT_EQ(home.raw(FieldNumber(TeamHistoryRecord::Points), RecordCodec::kPass),
              home_before.raw(FieldNumber(TeamHistoryRecord::Points), RecordCodec::kPass) + s.Score[0]);
    // The home score goes into the home side's points and the visitor's int 24. The home net
    // rushing yards go into the home int 2 and the visitor's int 15, so each figure also lands on
    // the opponent's against side.
    EXPECT_EQ(visitor.raw(24, RecordCodec::kPass), visitor_before.raw(24, RecordCodec::kPass) + s.Score[0]);
    EXPECT_EQ(home.raw(2, RecordCodec::kPass),
              home_before.raw(2, RecordCodec::kPass) + s.TeamGameTotals[0][NetRushingYards]);
    EXPECT_EQ(visitor.raw(15, RecordCodec::kPass),
              visitor_before.raw(15, RecordCodec::kPass) + s.TeamGameTotals[0][NetRushingYards]);

    // No school had played week 4 yet: the stale table was cleared, then four entries written.
    const auto& week = league.players_of_week;
    // Rows 0 to 3 must name a non-punter from school 2 or 5, and every later row must be back at
    // 0.
    for (std::size_t r = 0; r < week.size(); ++r) {
        const int pos = week[r][PlayersOfWeekRow::Position];
        if (r < 4) {
            EXPECT_NE(pos, 0);
            EXPECT_NE(pos, P);  // punters never stand out
            const int school = week[r][PlayersOfWeekRow::School];
            EXPECT_TRUE(school == 2 || school == 5);
        } else {
            EXPECT_EQ(pos, 0);
        }
    }
}

// The whole season block and the whole of both all-time histories against one game's figures:
// every sum of the table, written out here as the game end defines it.
TEST(GameEnd, EverySeasonSumAndHistoryTotalTakesTheGamesFigure) {
    // A fresh fixture league again, with copies of every player record and every history taken
    // before the game, so each field can be read as a change.
    test::FixtureWorld world;
    League& league = world.league;
    for (int school : {2, 5}) PrepareComputerSchool(world.engine, league, school);
    const std::vector<PlayerRecord> before = league.players;
    const std::vector<TeamHistoryRecord> histories_before = league.team_histories;

    NullGameTextSink sink;
    GameEngine game(league, world.engine, sink);
    const GameSetup setup = HomeTwoAgainstFive();
    game.SetUp(setup);
    game.StartGame();
    const GameState& s = game.state();

    // (record int, slot int) pairs, ranges spelled out.
    std::vector<std::pair<int, int>> sums = {
        {118, 66}, {140, 5},  {141, 6},  {145, 7},  {146, 8},  {147, 9},  {156, 18}, {157, 62}, {158, 67},
        {159, 19}, {160, 20}, {163, 22}, {173, 30}, {174, 31}, {175, 63}, {176, 49}, {177, 52}, {178, 50},
        {179, 44}, {180, 45}, {181, 64}, {182, 32}, {183, 33}, {184, 51}, {185, 34}, {190, 35}, {191, 36},
        {193, 38}, {194, 39}, {195, 40}, {196, 41}, {198, 43}, {199, 65}};
    // Ranges: record ints 149 to 154 take slot ints 11 to 16, and 166 to 172 take 23 to 29.
    for (int k = 0; k <= 5; ++k) sums.emplace_back(149 + k, 11 + k);
    for (int k = 0; k <= 6; ++k) sums.emplace_back(166 + k, 23 + k);
    // For these pairs a quarterback's record must not move at all, whatever the slot holds.
    const std::vector<std::pair<int, int>> non_quarterback = {
        {143, 56}, {144, 53}, {161, 61}, {164, 54}, {165, 55}, {186, 57}, {187, 59}, {188, 60}, {189, 58}};
    int checked = 0;
    for (int slot = 0; slot < kGameSlots; ++slot) {
        const GamePlayer& g = s.players[static_cast<std::size_t>(slot)];
        if (g[GamePlayer::PlayerIndex] < 0) continue;
        const std::size_t i = static_cast<std::size_t>(g[GamePlayer::PlayerIndex]);
        const PlayerRecord& now = league.players[i];
        const PlayerRecord& was = before[i];
        auto slot_value = [&g](int k) { return g.ints()[static_cast<std::size_t>(k)]; };
        for (const auto& [record, from] : sums)
            EXPECT_EQ(now.raw(record, RecordCodec::kPass) - was.raw(record, RecordCodec::kPass),
                      slot_value(from))
                << "int " << record << ", slot " << slot;
        const bool quarterback = g[GamePlayer::Position] == QB;
        for (const auto& [record, from] : non_quarterback)
            EXPECT_EQ(now.raw(record, RecordCodec::kPass) - was.raw(record, RecordCodec::kPass),
                      quarterback ? 0 : slot_value(from))
                << "int " << record << ", slot " << slot;
        ++checked;
    }
    // Requiring more than 44 checked players keeps the loop from passing on a game with few filled
    // slots.
    EXPECT_GT(checked, 44);

    // setup.teams maps each side to a school. Side 0's own history is school 2's and its
    // opponent's is school 5's, and the other way round for side 1.
    for (int side = 0; side < kSides; ++side) {
        const std::size_t own = static_cast<std::size_t>(setup.teams[static_cast<std::size_t>(side)]);
        const std::size_t opp = static_cast<std::size_t>(setup.teams[static_cast<std::size_t>(1 - side)]);
        const auto& t = s.TeamGameTotals[static_cast<std::size_t>(side)];
        auto own_delta = [&](int k) {
            return league.team_histories[own].raw(k, RecordCodec::kPass) -
                   histories_before[own].raw(k, RecordCodec::kPass);
        };
        auto opp_gain = [&](int k) {
            return league.team_histories[opp].raw(k, RecordCodec::kPass) -
                   histories_before[opp].raw(k, RecordCodec::kPass);
        };
        EXPECT_EQ(own_delta(0), 1);
        // Ints 1 to 13 take the game's totals 0 to 12 (points at 10, penalties and their yards at
        // 11 and 12); the opponent's 14 to 26 the same figures against it.
        for (int k = 0; k <= 12; ++k) {
            EXPECT_EQ(own_delta(1 + k), t[static_cast<std::size_t>(k)]) << "side " << side << ", total " << k;
            EXPECT_EQ(opp_gain(14 + k), t[static_cast<std::size_t>(k)]) << "side " << side << ", total " << k;
        }
        // Total 10 lands at int 11, and it must also equal the side's score.
        EXPECT_EQ(own_delta(11), s.Score[static_cast<std::size_t>(side)]);
        // Sacks and sack yards go to the side's own ints 40 and 45 and the opponent's 44 and 46.
        // The three totals from RedZoneVisits on go to 37 to 39 and to 41 to 43.
        EXPECT_EQ(own_delta(40), t[TotalSacked]);
        EXPECT_EQ(opp_gain(44), t[TotalSacked]);
        EXPECT_EQ(own_delta(45), t[TotalSackYards]);
        EXPECT_EQ(opp_gain(46), t[TotalSackYards]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(own_delta(37 + k), t[static_cast<std::size_t>(RedZoneVisits + k)]);
            EXPECT_EQ(opp_gain(41 + k), t[static_cast<std::size_t>(RedZoneVisits + k)]);
        }
    }
    // Some penalty yards are needed, or the checks of total 12 would only compare zeros.
    EXPECT_GT(s.TeamGameTotals[0][TotalPenaltyYards] + s.TeamGameTotals[1][TotalPenaltyYards], 0);
}

}  // namespace
}  // namespace elm::simtest

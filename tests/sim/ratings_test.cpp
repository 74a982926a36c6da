/*
 * Tests player ratings: the worked values of GetSlotPlayerRating, its bounds and late-game
 * quarterback bonus, how kept ratings follow state changes, and the bounds of the unit-level
 * advantage and margin. RatingGame's At gives access to the league record behind a unit position,
 * so a test can change attributes after personnel has been chosen. PlainRating recomputes the
 * formula from the records and the state. The caching and signing tests compare the engine's
 * answer with it position by position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/rated_attribute.h"
#include "game_harness.h"

namespace elm::simtest {
namespace {

// Puts a player with one attribute pinned at a unit position.
struct RatingGame : GameHarness<ScriptedRandom> {
    // OnField index unit * kUnitSize + position gives the slot; its PlayerIndex names the league
    // record, returned by reference so writes reach what the engine reads.
    PlayerRecord& At(int unit, int position) {
        const int slot = game.state().OnField[static_cast<std::size_t>(unit * kUnitSize + position)];
        return league.players[static_cast<std::size_t>(game.state().players[slot][GamePlayer::PlayerIndex])];
    }
};

// The expected values fit a slot percent of 100 and a home edge of 7. Home offense: (100 - 10) *
// 90 / 100 = 81, plus 7 gives m = 88. A week share of 15 over divisor 13 gives 115, clamped to
// 108. Then 108 * 88 / 100 = 95. The visitor gets m = 74 and 79; the defense's divisor 15 gives u
// = 100 and 88. Attitude 20 scales v to 80%, so 70 and then 75. A bonus of 12 adds 60 * 12 / 100 =
// 7 to m, giving 102.
TEST(GetSlotPlayerRating, WorkedCases) {
    struct Case {
        const char* name;
        int unit, side_in_possession, value, potential, attitude, style, bonus, scale, period, trailing;
        int expected;
    };
    // m = (100 - (100 - e) / 2) * f / 100 * g / 100 + l * bonus / 100 +- edge; u from the
    // week share 15 over the style divisor (kept in 35..108); v by attitude and offense scale.
    const Case cases[] = {
        {"home offense, I formation", 0, 0, 80, 90, 50, 0, 0, 100, 1, 0, 95},
        {"visiting offense loses the home edge", 0, 1, 80, 90, 50, 0, 0, 100, 1, 0, 79},
        {"home defence (divisor 15)", 1, 1, 80, 90, 50, 0, 0, 100, 1, 0, 88},
        {"low attitude scales v", 0, 0, 80, 90, 20, 0, 0, 100, 1, 0, 75},
        {"coaching bonus", 0, 0, 80, 90, 50, 0, 12, 100, 1, 0, 102},
        {"offense scale", 0, 0, 80, 90, 50, 0, 0, 113, 1, 0, 106},
        {"style divisor 20", 0, 0, 80, 90, 50, 6, 0, 100, 1, 0, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RatingGame h;
        GameState& s = h.StartWithPossession(c.side_in_possession);
        s.StartersFirstPlay = {1, 1};
        s.OffenseStyle = 0;
        h.game.SelectOffensePersonnel();
        h.game.SelectDefense43Personnel();
        PlayerRecord& p = h.At(c.unit, 2);
        p.development(10) = c.value;  // int 30
        p.potential(10) = c.potential;
        p[PlayerRecord::Attitude] = c.attitude;
        s.OffenseStyle = c.style;
        const int side = c.unit == 0 ? c.side_in_possession : 1 - c.side_in_possession;
        s.CoachingBonus[side] = c.bonus;
        s.OffenseScale = c.scale;
        s.Period = c.period;
        EXPECT_EQ(h.game.GetSlotPlayerRating(c.unit, 2, 30), c.expected);
    }
}

// Side 0 trails 7-10 in the fourth, so the quarterback gains 2 * 40 = 80 on top of 95; leading
// 10-7, he does not. Position 11, unit 2 and attribute 61 each fall outside the accepted range and
// give 0.
TEST(GetSlotPlayerRating, TrailingQuarterbackInTheFourthAndBounds) {
    RatingGame h;
    GameState& s = h.StartWithPossession(0);
    h.game.SelectOffensePersonnel();
    PlayerRecord& qb = h.At(0, 0);
    qb.development(10) = 80;
    qb.potential(10) = 90;
    qb.development(11) = 40;  // int 31
    qb[PlayerRecord::Attitude] = 50;
    s.OffenseStyle = 0;
    s.Period = 4;
    s.Score = {7, 10};
    EXPECT_EQ(h.game.GetSlotPlayerRating(0, 0, 30), 95 + 80);
    s.Score = {10, 7};
    EXPECT_EQ(h.game.GetSlotPlayerRating(0, 0, 30), 95);
    EXPECT_EQ(h.game.GetSlotPlayerRating(0, 11, 30), 0);
    EXPECT_EQ(h.game.GetSlotPlayerRating(2, 0, 30), 0);
    EXPECT_EQ(h.game.GetSlotPlayerRating(0, 0, 61), 0);
}

// The rating worked out afresh from the records and the state, as the plays define it.
int PlainRating(const GameEngine& game, const League& league, int unit, int position, int attribute) {
    const GameState& s = game.state();
    const int slot = s.OnField[static_cast<std::size_t>(unit * kUnitSize + position)];
    const int k = attribute - PlayerRecord::kDevelopmentBase;
    if (!game.SlotValid(slot) || k < 1 || k > kDevelopedAttributes) return 0;
    const PlayerRecord& p =
        league.players[static_cast<std::size_t>(s.players[slot][GamePlayer::PlayerIndex])];
    const int side = unit == 0 ? s.Possession : 1 - s.Possession;
    const int e = p.development(k), f = p.potential(k), g = game.SlotPercent(slot);
    const int h = p[PlayerRecord::Attitude];
    const int l = h <= 30 ? h : (h <= 74 ? h + 10 : 100);
    // Side 0 gains the home edge and side 1 loses it.
    const int m = (100 - (100 - e) / 2) * f / 100 * g / 100 + l * s.CoachingBonus[side] / 100 +
                  (side == 0 ? s.HomeEdge : -s.HomeEdge);
    static constexpr int kStyleDivisor[] = {13, 15, 17, 19, 16, 18, 20, 20, 19, 18, 13, 12};
    const int t = unit == 0 ? kStyleDivisor[std::clamp(s.OffenseStyle, 0, 11)] : 15;
    const int u = std::clamp(game.PlanOf(side)[TeamPlanRecord::PracticeShare] * 100 / t, 35, 108);
    int v = m * (h > 34 ? 100 : h + 60) / 100;
    if (unit == 0) v = v * s.OffenseScale / 100;
    int w = u * v / 100;
    if (p[PlayerRecord::Position] == QB && s.Period == 4 && s.Score[side] < s.Score[1 - side])
        w += 2 * p.development(LateHeroics);
    return std::clamp(w, 0, 300);
}

// The game keeps finished ratings between calls; after every kind of change of the state each
// rating of both units must still be the one worked out afresh.
TEST(GetSlotPlayerRating, KeptRatingsFollowEveryChangeOfTheState) {
    RatingGame h;
    GameState& s = h.StartWithPossession(0);
    s.OffenseStyle = 2;
    h.game.SelectOffensePersonnel();
    h.game.SelectDefense43Personnel();
    // A quarterback with late heroics at offense position 0 and a low-attitude defender at
    // position 3 make the period, score and attitude branches matter.
    h.At(0, 0)[PlayerRecord::Position] = QB;
    h.At(0, 0).development(LateHeroics) = 35;
    h.At(1, 3)[PlayerRecord::Attitude] = 20;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"first ratings", [] {}},
        {"coaching bonus", [&] { s.CoachingBonus[0] = 9; }},
        {"the other side's bonus", [&] { s.CoachingBonus[1] = -4; }},
        {"home edge", [&] { s.HomeEdge = 0; }},
        {"offense style", [&] { s.OffenseStyle = 6; }},
        {"offense scale", [&] { s.OffenseScale = 113; }},
        {"fourth quarter, offense trailing",
         [&] {
             // The comma operator sets both the period and the score in one statement.
             s.Period = 4, s.Score = {3, 10};
         }},
        {"the offense catches up",
         [&] {
             s.Score = {10, 10};
         }},
        {"week share", [&] { h.league.team_plans[0][TeamPlanRecord::PracticeShare] = 19; }},
        {"the ball changes sides", [&] { s.Possession = 1; }},
        {"and back", [&] { s.Possession = 0; }},
        {"another player in a slot",
         [&] {
             // Slot 2 now names slot 3's player, so a rating kept for slot 2 must follow the
             // changed index.
             s.players[s.OnField[2]][GamePlayer::PlayerIndex] =
                 s.players[s.OnField[3]][GamePlayer::PlayerIndex];
         }},
        {"a new game", [&] { h.Start(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (int unit = 0; unit < 2; ++unit)
            for (int pos = 0; pos < kUnitSize; ++pos)
                for (int attribute = 21; attribute <= 60; ++attribute)
                    ASSERT_EQ(h.game.GetSlotPlayerRating(unit, pos, attribute),
                              PlainRating(h.game, h.league, unit, pos, attribute))
                        << "unit " << unit << " position " << pos << " attribute " << attribute;
    }
}

// The validity checks of every play compare with the sizes of the league's tables as the game
// found them when it was set up. Players signed after the engine was made take part in its
// next game like everyone else: valid slots, rated like every other player.
TEST(GetSlotPlayerRating, PlayersSignedAfterTheEngineWasMadeArePartOfItsNextGame) {
    // push_back can move the vector's storage, so SlotPlayer must return each record's current
    // address, not one found before the signings.
    RatingGame h;
    const std::size_t first_signing = h.league.players.size();
    for (int i = 0; i < 50; ++i) {
        PlayerRecord p = h.league.players[0];
        p[PlayerRecord::Id] = 90000 + i;
        h.league.players.push_back(p);
    }
    GameState& s = h.StartWithPossession(0);
    int signed_slot = -1;
    for (int slot = 0; slot < kSlotsPerSide; ++slot) {
        const int index = s.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
        // Only slots holding a record appended after first_signing are checked; negative indexes
        // are skipped.
        if (index < 0 || static_cast<std::size_t>(index) < first_signing) continue;
        if (signed_slot < 0) signed_slot = slot;
        EXPECT_TRUE(h.game.SlotValid(slot)) << "slot " << slot;
        EXPECT_EQ(h.game.SlotPlayer(slot), &h.league.players[static_cast<std::size_t>(index)]);
    }
    // At least one signed player must be dressed, or the rating check below would test nothing.
    ASSERT_GE(signed_slot, 0);
    h.game.SelectOffensePersonnel();
    // The signed player is put at offense position 0 so that GetSlotPlayerRating(0, 0, ...) reads
    // his record.
    s.OnField[0] = signed_slot;
    for (int attribute = 21; attribute <= 60; ++attribute) {
        const int rating = h.game.GetSlotPlayerRating(0, 0, attribute);
        EXPECT_EQ(rating, PlainRating(h.game, h.league, 0, 0, attribute)) << "attribute " << attribute;
    }
    EXPECT_GT(h.game.GetSlotPlayerRating(0, 0, AttributeField(ScreenPassing)), 0);
}

TEST(UnitRatings, AdvantageAndMarginAreBounded) {
    GameHarness<LcgRandom> h;
    GameState& s = h.StartWithPossession(0);
    h.game.SelectOffensePersonnel();
    h.game.SelectDefense43Personnel();
    // Repeated calls must keep the advantage within -200..200 and the coverage tackler within
    // 0..10.
    for (int i = 0; i < 200; ++i) {
        const int adv = h.game.ComputeUnitAdvantage();
        EXPECT_GE(adv, -200);
        EXPECT_LE(adv, 200);
        EXPECT_GE(s.CoverageTackler, 0);
        EXPECT_LE(s.CoverageTackler, 10);
    }
    // Equal units: no margin.
    for (int pos = 0; pos < kUnitSize; ++pos) {
        for (int unit = 0; unit < 2; ++unit) {
            const int slot = s.OnField[static_cast<std::size_t>(unit * kUnitSize + pos)];
            h.league.players[static_cast<std::size_t>(s.players[slot][GamePlayer::PlayerIndex])]
                            [PlayerRecord::CurrentOverall] = 70;
        }
    }
    // Identical overall ratings on both units leave no difference to compress.
    EXPECT_EQ(h.game.CompressMargin(), 0);
    // A much better offense: compressed above 60.
    for (int pos = 0; pos < kUnitSize; ++pos) {
        const int slot = s.OnField[static_cast<std::size_t>(pos)];
        h.league.players[static_cast<std::size_t>(s.players[slot][GamePlayer::PlayerIndex])]
                        [PlayerRecord::CurrentOverall] = 300;
    }
    // (11 x 230) x 15 / 100 = 379, kept to 200, then (200 - 60) / 9 + 10.
    EXPECT_EQ(h.game.CompressMargin(), 25);
}

}  // namespace
}  // namespace elm::simtest

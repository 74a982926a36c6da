// Where the table paints: card places as hands grow, the soft total, the winnings' marks.

#include "blackjack/table_sprites.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/league_engine.h"

namespace elm::blackjack {
namespace {

bool Has(const std::vector<SpriteCopy>& sprites, SpriteCopy s) {
    return std::find(sprites.begin(), sprites.end(), s) != sprites.end();
}

TEST(TableSprites, CardsCloseUpAsAHandGrows) {
    EXPECT_EQ(CardX(kPlayerHand, 2, 5), 156 + 102);
    EXPECT_EQ(CardX(kPlayerHand, 2, 6), 258);
    EXPECT_EQ(CardX(kPlayerHand, 3, 6), 258 + 34);
    EXPECT_EQ(CardX(kDealerHand, 5, 7), 258 + 25 * 3);
    EXPECT_EQ(CardX(kSplitHand1, 2, 3), 98 + 58);
    EXPECT_EQ(CardX(kSplitHand1, 3, 4), 98 + 14 * 3);
    EXPECT_EQ(CardX(kSplitHand2, 1, 5), 258 + 11);
}

TEST(TableSprites, SoftTotalsLossesAndTheFreshShoe) {
    LcgRandom rng;
    ScriptedPrompt prompt;
    Draws draws(rng);
    BlackjackTable t(draws);
    t.OnInitDialog();
    // Fresh shoe between rounds, winnings of -35: "($", 3, 5, ")".
    t.Winnings = -35;
    auto sprites = TableSprites(t);
    EXPECT_TRUE(Has(sprites, {59, 212, 73, 8, 258, 19}));
    EXPECT_TRUE(Has(sprites, {108, 167, 10, 10, 274, 238}));
    EXPECT_TRUE(Has(sprites, {69 + 18, 157, 5, 8, 285, 239}));
    EXPECT_TRUE(Has(sprites, {69 + 30, 157, 5, 8, 291, 239}));
    EXPECT_TRUE(Has(sprites, {118, 167, 3, 10, 297, 238}));

    // Ace and six in the player's turn read 7/17 after the total label.
    t.TableState = TableStep::PlayerTurn;
    t.HandCardCount[0] = 2;
    t.HandCards[0][0] = 0;
    t.HandCards[0][1] = 5 * 4;
    t.ScoreHand(0);
    sprites = TableSprites(t);
    EXPECT_TRUE(Has(sprites, {96, 178, 34, 10, 164, 138}));
    EXPECT_TRUE(Has(sprites, {1 + 42, 157, 5, 8, 199, 139}));  // 7
    EXPECT_TRUE(Has(sprites, {61, 157, 5, 8, 205, 139}));      // slash
    EXPECT_TRUE(Has(sprites, {1 + 6, 157, 5, 8, 211, 139}));   // 1
    EXPECT_TRUE(Has(sprites, {1 + 42, 157, 5, 8, 217, 139}));  // 7
    EXPECT_FALSE(Has(sprites, {59, 212, 73, 8, 258, 19}));
}

// A card is drawn from the sheet's rank column and suit row (clubs, diamonds, hearts, spades),
// in both corners, with its suit's large pip in the middle: four of a rank, one per suit.
TEST(TableSprites, ACardShowsItsRankAndSuit) {
    LcgRandom rng;
    Draws draws(rng);
    BlackjackTable t(draws);
    t.OnInitDialog();
    t.TableState = TableStep::PlayerTurn;
    for (int suit = 0; suit < 4; ++suit) {
        const int jack = 10 * 4 + suit;
        t.HandCardCount[kPlayerHand] = 1;
        t.HandCards[kPlayerHand][0] = jack;
        const auto sprites = TableSprites(t);
        const int x = CardX(kPlayerHand, 0, 1), y = 159;
        EXPECT_TRUE(Has(sprites, {100, suit * 15, 11, 15, x + 4, y + 3})) << suit;
        EXPECT_TRUE(Has(sprites, {100, suit * 15, 11, 15, x + 21, y + 47})) << suit;
        EXPECT_TRUE(Has(sprites, {suit * 31, 61, 30, 30, x + 3, y + 17})) << suit;
    }
}

// A split hand's label keeps the row of its settlement once the round is settled: a hand over
// 21 is lost (row 200) during the dealer's turn and after it, while its word still says over 21.
TEST(TableSprites, ASettledSplitHandsLabelTakesItsSettlementsRow) {
    struct Case {
        HandOutcome outcome;
        int total, label_row, word_row;
    };
    const Case cases[] = {
        {HandOutcome::Over21, 24, 200, 167},
        {HandOutcome::Loss, 18, 200, 200},
        {HandOutcome::Push, 19, 178, 178},
        {HandOutcome::Win, 20, 189, 189},
    };
    LcgRandom rng;
    Draws draws(rng);
    for (const Case& c : cases) {
        for (int h : {kSplitHand1, kSplitHand2}) {
            BlackjackTable t(draws);
            t.OnInitDialog();
            t.TableState = TableStep::RoundSettled;
            t.HandCardCount[h] = 3;
            t.HandTotal[h] = c.total;
            t.HandResult[h] = c.outcome;
            const auto sprites = TableSprites(t);
            const SpriteCopy label = h == kSplitHand1 ? SpriteCopy{1, c.label_row, 32, 10, 100, 138}
                                                      : SpriteCopy{35, c.label_row, 34, 10, 260, 138};
            EXPECT_TRUE(Has(sprites, label)) << static_cast<int>(c.outcome) << " hand " << h;
            const int word_x = h == kSplitHand1 ? 173 + 6 + 12 : 335 + 6 + 12;
            EXPECT_TRUE(Has(sprites, {70, c.word_row, 25, 10, word_x, 138}))
                << static_cast<int>(c.outcome) << " hand " << h;
        }
    }
}

}  // namespace
}  // namespace elm::blackjack

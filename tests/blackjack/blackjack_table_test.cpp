// The blackjack table: hands, shoe, count, money, advice and the step-by-step play, on stacked
// shoes so that every round is known card by card.

#include "blackjack/blackjack_table.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <vector>

#include "engine/league_engine.h"

namespace elm::blackjack {
namespace {

// Ranks: 0 ace, 1 two ... 8 nine, 9 ten, 10 jack, 11 queen, 12 king.
constexpr int kAce = 0, kTwo = 1, kThree = 2, kFour = 3, kFive = 4, kSix = 5, kSeven = 6, kEight = 7,
              kNine = 8, kTen = 9, kQueen = 11, kKing = 12;
constexpr int Card(int rank, int suit = 0) { return rank * 4 + suit; }

class BlackjackTest : public ::testing::Test {
protected:
    BlackjackTest() { table.OnInitDialog(); }

    // The next cards dealt, in dealing order; the shoe is not reshuffled during the test.
    void Stack(std::initializer_list<int> ranks) {
        int i = table.ShoeIndex;
        for (int r : ranks) table.Shoe[static_cast<std::size_t>(i++)] = Card(r);
        table.ReshufflePoint = 999;
    }
    void Hand(int h, std::initializer_list<int> ranks) {
        table.HandCardCount[h] = 0;
        for (int r : ranks) table.HandCards[h][static_cast<std::size_t>(table.HandCardCount[h]++)] = Card(r);
        table.ScoreHand(h);
    }
    // Asks for advice on `player` against the dealer's `up` card, with the count at `index` in a
    // fresh one-deck shoe.
    void AdviseOn(Counting count_mode, int index, std::initializer_list<int> player, int up) {
        table.CountMode = count_mode;
        table.DeckCount = 1;
        table.ShoeIndex = 0;
        table.RunningCount = index * 2;  // 52 cards left: index = count / 2
        table.CurrentHand = 0;
        Hand(0, player);
        Hand(3, {up});
        table.AdvisePlay();
    }
    // Steps the table while its timer runs.
    void Run() {
        for (int k = 0; k < 100 && table.TimerRunning; ++k) table.OnTimer();
    }
    // A bet and the deal: player, dealer up, player, dealer hole, then `more` as drawn.
    void Deal(int bet, std::initializer_list<int> ranks) {
        Stack(ranks);
        table.OnBet(bet);
        Run();
    }
    void Press(Play action) {
        table.OnPlay(action);
        Run();
    }

    LcgRandom rng{11};
    ScriptedPrompt prompt;
    Draws draws{rng};
    BlackjackTable table{draws};
};

TEST_F(BlackjackTest, HandsCountAcesAsElevenOnlyWhileTheyFit) {
    struct Case {
        std::initializer_list<int> ranks;
        int total, soft;
    };
    const Case cases[] = {{{kAce, kSix, kFour}, 21, 0},
                          {{kAce, kSix}, 17, 1},
                          {{kAce, kAce}, 12, 1},
                          {{kAce, kAce, kKing}, 12, 0},
                          {{kAce}, 11, 1},
                          {{kAce, kQueen}, 21, 0},
                          {{}, 0, 0}};
    for (const Case& c : cases) {
        Hand(0, c.ranks);
        EXPECT_EQ(table.HandTotal[0], c.total);
        EXPECT_EQ(table.HandSoft[0], c.soft);
    }
}

TEST_F(BlackjackTest, TheCountOfADeckSumsToZeroAndIsReadPerHalfDeckLeft) {
    table.RunningCount = 0;
    for (int card = 0; card < 52; ++card) table.CountCard(card);
    EXPECT_EQ(table.RunningCount, 0);

    struct Case {
        int decks, out, count, index;
    };
    for (const Case& c : {Case{1, 26, 4, 4}, Case{4, 52, 9, 1}, Case{4, 52, -9, -1}, Case{1, 0, 3, 1}}) {
        table.DeckCount = c.decks;
        table.ShoeIndex = c.out;
        table.RunningCount = c.count;
        EXPECT_EQ(table.CountIndex(), c.index) << c.decks << " decks, " << c.out << " out";
    }
}

TEST_F(BlackjackTest, TheShoeHoldsEveryCardOncePerDeckAndReshufflesInsideItsWindow) {
    struct Case {
        int decks;
        Reshuffle setting;
        int low, high;
    };
    for (const Case& c : {Case{1, Reshuffle::Early, 24, 30}, Case{1, Reshuffle::Medium, 32, 38},
                          Case{1, Reshuffle::Late, 38, 41}, Case{4, Reshuffle::Early, 122, 147},
                          Case{4, Reshuffle::Late, 179, 195}}) {
        for (int round = 0; round < 20; ++round) {
            table.DeckCount = c.decks;
            table.ReshuffleSetting = c.setting;
            table.ShuffleShoe();
            EXPECT_GE(table.ReshufflePoint, c.low);
            EXPECT_LE(table.ReshufflePoint, c.high);
            std::map<int, int> seen;
            for (int i = 0; i < 4 * 52; ++i) ++seen[table.Shoe[static_cast<std::size_t>(i)]];
            for (int card = 0; card < 52; ++card) EXPECT_EQ(seen[card], c.decks);
            EXPECT_EQ(seen[kNoCard], (4 - c.decks) * 52);
            EXPECT_EQ(table.ShoeIndex, 0);
            EXPECT_EQ(table.RunningCount, 0);
        }
    }
}

TEST_F(BlackjackTest, AReshuffleButtonHoldsDownItsOwnSetting) {
    const std::pair<int, Reshuffle> buttons[] = {{kEarlyReshuffleButton, Reshuffle::Early},
                                                 {kMediumReshuffleButton, Reshuffle::Medium},
                                                 {kLateReshuffleButton, Reshuffle::Late}};
    for (const auto& [id, setting] : buttons) {
        table.OnReshuffleSetting(ReshuffleOfButton(id));
        EXPECT_EQ(table.ReshuffleSetting, setting) << id;
        for (const auto& [other, unused] : buttons)
            EXPECT_EQ(table.ButtonState(other), other == id ? 2 : 1) << id;
    }
}

TEST_F(BlackjackTest, ARoundPastTheLastCardGoesOnFromTheFirstWithoutReshuffling) {
    table.ShoeIndex = 51;
    table.RunningCount = 5;
    const int last = table.Shoe[51], first = table.Shoe[0];
    EXPECT_EQ(table.DrawCard(), last);
    EXPECT_EQ(table.ShoeIndex, 0);
    EXPECT_EQ(table.DrawCard(), first);
    EXPECT_EQ(table.RunningCount, 5);
}

TEST_F(BlackjackTest, OpeningHoldsTheDefaultsDownAndWaitsForABet) {
    EXPECT_EQ(table.ButtonState(kOneDeckButton), 2);
    EXPECT_EQ(table.ButtonState(kFourDecksButton), 1);
    EXPECT_EQ(table.ButtonState(kMediumReshuffleButton), 2);
    EXPECT_EQ(table.ButtonState(kCardCountButton), 2);
    EXPECT_EQ(table.ButtonState(kGiveAdviceButton), 2);
    Run();
    EXPECT_EQ(table.TableState, TableStep::WaitingForBet);
    EXPECT_FALSE(table.TimerRunning);
    for (int id : std::initializer_list<int>{kBet10Button, 1409, kBet50Button, kOneDeckButton,
                                             kFourDecksButton, kEarlyReshuffleButton, kLateReshuffleButton,
                                             kCardCountButton, kHideAdviceButton, kExitButton})
        EXPECT_TRUE(table.ButtonEnabled(id)) << id;
    for (int id : std::initializer_list<int>{kHitButton, kStandButton, kDoubleButton, kSplitPairButton,
                                             kBuyInsuranceButton, kRejectInsuranceButton})
        EXPECT_FALSE(table.ButtonEnabled(id)) << id;
    EXPECT_EQ(table.Winnings, 0);
    EXPECT_EQ(table.ShoeIndex, 0);
}

TEST_F(BlackjackTest, ABetDealsFourCardsOneAStepThenWaitsForThePlayer) {
    Stack({kTen, kSix, kSeven, kNine});
    table.OnBet(20);
    for (int step = 1; step <= 3; ++step) {
        table.OnTimer();
        EXPECT_EQ(table.TableState, TableStep::Dealing);
        EXPECT_TRUE(table.TimerRunning);
    }
    EXPECT_EQ(table.HandCardCount[0], 2);
    EXPECT_EQ(table.HandCardCount[3], 1);
    table.OnTimer();
    EXPECT_EQ(table.TableState, TableStep::PlayerTurn);
    EXPECT_FALSE(table.TimerRunning);
    EXPECT_EQ(table.HandCardCount[3], 2);
    EXPECT_EQ(table.HandTotal[3], 6);           // the hole card is neither scored
    EXPECT_EQ(table.RunningCount, -2 + 2 + 1);  // nor counted
    EXPECT_TRUE(table.ButtonEnabled(kHitButton));
    EXPECT_TRUE(table.ButtonEnabled(kDoubleButton));
    EXPECT_FALSE(table.ButtonEnabled(kSplitPairButton));
    EXPECT_FALSE(table.ButtonEnabled(kBet10Button));
}

TEST_F(BlackjackTest, BlackjacksPayThreeToTwoAndInsuranceTwiceItsStake) {
    Deal(50, {kAce, kNine, kKing, kSeven});  // blackjack against 16: the dealer draws nothing
    EXPECT_EQ(table.Winnings, 75);
    EXPECT_EQ(table.TableState, TableStep::RoundSettled);
    Deal(20, {kAce, kNine, kKing, kSeven});
    EXPECT_EQ(table.Winnings, 75 + 30);

    // A dealer ace up offers insurance first; both blackjacks push and the insurance wins.
    table.Winnings = 0;
    Deal(50, {kAce, kAce, kKing, kQueen});
    ASSERT_EQ(table.TableState, TableStep::OfferingInsurance);
    EXPECT_TRUE(table.ButtonEnabled(kBuyInsuranceButton));
    EXPECT_FALSE(table.ButtonEnabled(kHitButton));
    EXPECT_FALSE(table.ButtonEnabled(kBet10Button));
    EXPECT_EQ(table.AdviceText, "I would advise you to avoid insurance because of the current card count.");
    Press(kBuyInsurance);
    EXPECT_EQ(table.Winnings, 50);
    EXPECT_EQ(table.BetsPushed, 1);

    // Bought against a dealer without blackjack it costs half the bet.
    table.Winnings = 0;
    Deal(50, {kTen, kAce, kNine, kSeven});
    Press(kBuyInsurance);
    ASSERT_EQ(table.TableState, TableStep::PlayerTurn);
    Press(kStand);  // 19 against a soft 18: the dealer stands
    EXPECT_EQ(table.Winnings, -25 + 50);
    EXPECT_EQ(table.InsuranceLost, 1);
}

TEST_F(BlackjackTest, DoubleAndSplitStakeOnceAndSplitHandsPlayHalfTheBet) {
    Deal(40, {kSix, kTen, kFive, kSeven, kTen});  // 11 against 17
    table.OnPlay(kDouble);
    table.OnPlay(kDouble);  // pressed twice before the step
    Run();
    EXPECT_EQ(table.HandCardCount[0], 3);
    EXPECT_EQ(table.Winnings, 80);

    table.Winnings = 0;
    Deal(40, {kSix, kTen, kFive, kSeven, kThree, kTwo});  // Double then Hit before the step
    table.OnPlay(kDouble);
    table.OnPlay(kHit);
    Run();
    EXPECT_EQ(table.HandCardCount[0], 3);  // one card, and the round is over
    EXPECT_EQ(table.TableState, TableStep::RoundSettled);
    EXPECT_EQ(table.Winnings, -80);  // 14 against 17

    // Split sevens at $30: $30 a hand; the busted one stays lost though the dealer busts.
    table.Winnings = 0;
    Deal(30, {kSeven, kSix, kSeven, kTen, kTen, kFour, kKing, kSix});
    Press(kSplit);
    ASSERT_EQ(table.TableState, TableStep::PlayerTurn);
    EXPECT_EQ(table.Bet, 60);
    EXPECT_EQ(table.HandTotal[1], 17);
    EXPECT_EQ(table.HandTotal[2], 11);
    Press(kStand);
    EXPECT_EQ(table.CurrentHand, 2);
    Press(kHit);  // 21 ends the hand; the dealer's 16 draws the six and busts
    EXPECT_EQ(table.TableState, TableStep::RoundSettled);
    EXPECT_EQ(table.Winnings, 60);

    // Split aces take one card each and go to the dealer; their 21s are plain 21s.
    table.Winnings = 0;
    Deal(20, {kAce, kNine, kAce, kKing, kKing, kQueen});
    Press(kSplit);
    EXPECT_EQ(table.TableState, TableStep::RoundSettled);
    EXPECT_EQ(table.HandCardCount[1], 2);
    EXPECT_EQ(table.HandCardCount[2], 2);
    EXPECT_EQ(table.Winnings, 40);  // two $20 wins against 19, no blackjack pay
}

TEST_F(BlackjackTest, TheDealerHitsSoftSeventeenAndStandsOnHardSeventeen) {
    Deal(10, {kTen, kSix, kEight, kAce, kTwo});  // 18 against 6-A: draws the two, 19
    Press(kStand);
    EXPECT_EQ(table.HandCardCount[3], 3);
    EXPECT_EQ(table.Winnings, -10);
    Deal(10, {kTen, kTen, kEight, kSeven});  // 18 against hard 17: stands
    Press(kStand);
    EXPECT_EQ(table.HandCardCount[3], 2);
    EXPECT_EQ(table.Winnings, 0);
    Deal(10, {kTen, kSeven, kEight, kAce});  // 18 against soft 18: stands and pushes
    Press(kStand);
    EXPECT_EQ(table.HandCardCount[3], 2);
    EXPECT_EQ(table.BetsPushed, 1);
}

TEST_F(BlackjackTest, AdviceFollowsTheTablesAndSaysWhenTheCountDecided) {
    struct Case {
        Counting count_mode;
        int index;  // the index is set through the running count of a fresh one-deck shoe
        std::initializer_list<int> player;
        int up;
        const char* text;
    };
    const char* kStandPlain = "I would advise you to stand.";
    const char* kStandCount = "I would advise you to stand, based on the card count.";
    const char* kHitCount = "I would advise you to hit, based on the card count.";
    const Case cases[] = {
        {Counting::NoCount, 0, {kTen, kThree}, kTwo, kStandPlain},  // No Count takes the index as 3
        {Counting::NoCount, 0, {kTen, kTwo}, kThree, kStandPlain},
        {Counting::NoCount, 0, {kTen, kTwo}, kTwo, "I would advise you to hit."},
        {Counting::CardCount, 6, {kTen, kFive}, kTen, kStandCount},
        {Counting::CardCount,
         5,
         {kKing, kKing},
         kFive,
         "I would advise you to split your pair, based on the card count."},
        {Counting::CardCount, 5, {kKing, kQueen}, kFive, kStandPlain},
        {Counting::CardCount, -1, {kAce, kSeven}, kAce, kStandCount},
        {Counting::CardCount, -2, {kAce, kSeven}, kAce, kHitCount},
        {Counting::CardCount, 0, {kAce, kAce}, kTen, "I would advise you to split your pair."},
        {Counting::CardCount, 1, {kTen, kSix}, kTen, kStandCount},
        {Counting::CardCount, 0, {kTen, kSix}, kTen, kHitCount},
        {Counting::CardCount, 0, {kFive, kFive}, kFour, "I would advise you to double."},
        {Counting::CardCount, 0, {kTen, kSix}, kSeven, "I would advise you to hit."},
    };
    for (const Case& c : cases) {
        AdviseOn(c.count_mode, c.index, c.player, c.up);
        EXPECT_EQ(table.AdviceText, c.text) << "index " << c.index << " up " << c.up;
    }
    table.CountMode = Counting::CardCount;
    table.RunningCount = 6;  // index 3
    table.AdviseInsurance();
    EXPECT_EQ(table.AdviceText, "I would advise you to buy insurance, based on the card count.");
    table.CountMode = Counting::NoCount;
    table.AdviseInsurance();
    EXPECT_EQ(table.AdviceText, "I would never advise insurance when not keeping a card count.");
    table.AdviceMode = Advising::HideAdvice;
    table.AdviceText.clear();
    table.AdvisePlay();
    EXPECT_TRUE(table.AdviceText.empty());
}

TEST_F(BlackjackTest, TheSummaryCountsTheVisit) {
    table.AdviceMode = Advising::HideAdvice;
    table.BetsWon = 2;
    table.BetsPushed = 1;
    table.InsuranceLost = 1;
    EXPECT_EQ(
        table.SummaryText(),
        "You've won 2 bets, lost 0 and pushed 1 bet (100% won). You've won 0 insurance bets and lost 1.");
    table.BetsWon = table.BetsPushed = table.InsuranceLost = 0;
    table.BetsLost = 1;
    EXPECT_EQ(
        table.SummaryText(),
        "You've won 0 bets, lost 1 and pushed 0 bets (0% won). You've won 0 insurance bets and lost 0.");
}

TEST_F(BlackjackTest, ADeckChangeBetweenRoundsReshufflesAtOnce) {
    Deal(10, {kTen, kTen, kEight, kSeven});
    Press(kStand);
    ASSERT_EQ(table.TableState, TableStep::RoundSettled);
    ASSERT_GT(table.ShoeIndex, 0);
    EXPECT_TRUE(table.ButtonEnabled(kFourDecksButton));
    table.OnDeckCount(4);
    EXPECT_EQ(table.ShoeIndex, 0);
    EXPECT_EQ(table.RunningCount, 0);
    EXPECT_EQ(table.Shoe[207] == kNoCard, false);
}

// Played by the advice, round after round on a real shuffle: each round's money is what its
// settled hands and insurance say, worked out here from the outcomes alone.
TEST_F(BlackjackTest, FiveHundredRoundsByTheAdviceKeepTheBooks) {
    int settled = 0;
    for (int round = 0; round < 500; ++round) {
        const int before = table.Winnings;
        const int placed = 10 * (1 + round % 5);
        bool doubled = false, insured = false;
        table.OnBet(placed);
        Run();
        for (int k = 0; k < 200 && table.TableState != TableStep::RoundSettled; ++k) {
            if (table.TableState == TableStep::OfferingInsurance) {
                insured = table.CountIndex() > 2;
                table.OnPlay(insured ? kBuyInsurance : kRejectInsurance);
            } else if (table.TableState == TableStep::PlayerTurn) {
                const int advice = table.HandAdvice[static_cast<std::size_t>(table.CurrentHand)];
                doubled = doubled || advice == kDouble;
                table.OnPlay(static_cast<Play>(advice));
            }
            Run();
        }
        ASSERT_EQ(table.TableState, TableStep::RoundSettled) << "round " << round;
        for (int h = 0; h < kHands; ++h) ASSERT_LE(table.HandCardCount[h], kMaxHandCards);
        auto money = [](HandOutcome o, int stake) {
            return o == HandOutcome::Win ? stake : o == HandOutcome::Push ? 0 : -stake;
        };
        int delta = 0;
        if (table.HandCardCount[kSplitHand1] > 0) {
            delta = money(table.HandResult[1], placed) + money(table.HandResult[2], placed);
            settled += 2;
        } else {
            const bool blackjack = table.HandCardCount[0] == 2 && table.HandTotal[0] == 21;
            delta = blackjack && table.HandResult[0] == HandOutcome::Win
                        ? placed * 3 / 2
                        : money(table.HandResult[0], doubled ? 2 * placed : placed);
            settled += 1;
        }
        if (insured)
            delta += table.HandCardCount[3] == 2 && table.HandTotal[3] == 21 ? placed / 2 * 2 : -(placed / 2);
        ASSERT_EQ(table.Winnings - before, delta) << "round " << round;
    }
    EXPECT_EQ(table.BetsWon + table.BetsLost + table.BetsPushed, settled);
}

// Doubling down is looked up for two-card hard 8 to 11 and soft 13 to 20 only; the count
// index (3 without a count) must be above the table's threshold for the dealer's up card.
TEST_F(BlackjackTest, DoubleDownAdviceCoversHardEightToElevenAndSoftThirteenToTwenty) {
    struct Case {
        Counting count_mode;
        int index;
        std::initializer_list<int> player;
        int up;
        const char* text;
    };
    const char* kDouble = "I would advise you to double.";
    const char* kDoubleCount = "I would advise you to double, based on the card count.";
    const char* kHit = "I would advise you to hit.";
    const Case cases[] = {
        {Counting::NoCount, 0, {kSix, kFive}, kTwo, kDouble},  // hard 11 against a two
        {Counting::NoCount, 0, {kSix, kFive}, kAce, kDouble},
        {Counting::NoCount, 0, {kSix, kFive}, kTen, kHit},  // threshold 3 is not passed
        {Counting::CardCount, 4, {kSix, kFive}, kTen, kDoubleCount},
        {Counting::NoCount, 0, {kSix, kFour}, kNine, kDouble},    // hard 10
        {Counting::NoCount, 0, {kFive, kFour}, kThree, kDouble},  // hard 9 against a three: threshold 0
        {Counting::CardCount, 4, {kFive, kThree}, kFive, kDoubleCount},  // hard 8 against a five: threshold 3
        {Counting::CardCount, 3, {kFive, kThree}, kFive, kHit},
        {Counting::NoCount, 0, {kFour, kThree}, kSix, kHit},          // hard 7 is never doubled
        {Counting::NoCount, 0, {kAce, kTwo}, kFive, kDouble},         // soft 13
        {Counting::CardCount, 6, {kAce, kNine}, kSix, kDoubleCount},  // soft 20 against a six: threshold 5
        {Counting::CardCount, 5, {kAce, kNine}, kSix, "I would advise you to stand."},
    };
    for (const Case& c : cases) {
        AdviseOn(c.count_mode, c.index, c.player, c.up);
        EXPECT_EQ(table.AdviceText, c.text)
            << "total " << table.HandTotal[0] << " up " << c.up << " index " << c.index;
    }
}

// Each settled hand counts as taken or ignored advice: a hand is ignored once a play on it
// differs from the advice given for it.
TEST_F(BlackjackTest, TheAdviceStatisticsCountHandsFollowedAndIgnored) {
    Deal(10, {kTen, kSeven, kNine, kTen});  // 19 against 17: stand as advised and win
    ASSERT_EQ(table.HandAdvice[0], kStand);
    Press(kStand);
    Deal(10, {kTen, kSeven, kNine, kTen, kTwo});  // hit against the advice and win on 21
    Press(kHit);
    Deal(10, {kTen, kSeven, kNine, kTen, kFive});  // hit against the advice and go over
    Press(kHit);
    Deal(10, {kTen, kSeven, kSeven, kTen});  // 17 against 17: stand as advised and push
    Press(kStand);
    ASSERT_EQ(table.TableState, TableStep::RoundSettled);
    EXPECT_EQ(table.FollowedHands, 2);
    EXPECT_EQ(table.FollowedWins, 1);
    EXPECT_EQ(table.FollowedPushes, 1);
    EXPECT_EQ(table.IgnoredHands, 2);
    EXPECT_EQ(table.IgnoredWins, 1);
    EXPECT_EQ(table.IgnoredPushes, 0);
    EXPECT_EQ(
        table.AdviceText,
        "You've won 2 bets, lost 1 and pushed 1 bet (66% won). You've won 0 insurance bets and lost 0.\n"
        "Taken my advice: 50% of all hands, winning 100%. Ignoring my advice, you've won 50%.");
}

// The dealer draws on 16 and below: 18 against a dealer's 16 loses when his next card is a five.
TEST_F(BlackjackTest, TheDealerDrawsOnSixteen) {
    Deal(10, {kTen, kTen, kEight, kSix, kFive});
    Press(kStand);
    ASSERT_EQ(table.TableState, TableStep::RoundSettled);
    EXPECT_EQ(table.HandCardCount[kDealerHand], 3);
    EXPECT_EQ(table.HandTotal[kDealerHand], 21);
    EXPECT_EQ(table.HandResult[kPlayerHand], HandOutcome::Loss);
    EXPECT_EQ(table.Winnings, -10);
}

// Split kings that each draw an ace are two 21s: nothing is left to play, and the dealer goes
// next (his 16 draws the two).
TEST_F(BlackjackTest, ASplitWhoseHandsBothMakeTwentyOneGoesToTheDealer) {
    Deal(20, {kKing, kNine, kKing, kSeven, kAce, kAce, kTwo});
    Press(kSplit);
    EXPECT_EQ(table.HandTotal[1], 21);
    EXPECT_EQ(table.HandTotal[2], 21);
    EXPECT_EQ(table.TableState, TableStep::RoundSettled);
    EXPECT_EQ(table.HandCardCount[3], 3);
    EXPECT_EQ(table.HandTotal[3], 18);
    EXPECT_EQ(table.Winnings, 40);
}

}  // namespace
}  // namespace elm::blackjack

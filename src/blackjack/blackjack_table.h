#pragma once
// The blackjack table of Diversion in Vegas: the shoe, the hands, the dealer's rule, the money,
// the card count and the advice, and the table's step-by-step play. The dialog owns one table,
// calls OnTimer on every tick of its timer while TimerRunning is set, forwards its buttons to
// the handlers and paints what the members say. Nothing here is stored anywhere.

#include <array>
#include <string>

namespace elm {

class Draws;

namespace blackjack {

inline constexpr int kMaxShoeCards = 208;
inline constexpr int kMaxHandCards = 19;  // a hand never holds more; the container is bounded
inline constexpr int kHands = 4;
inline constexpr int kPlayerHand = 0;
inline constexpr int kSplitHand1 = 1;
inline constexpr int kSplitHand2 = 2;
inline constexpr int kDealerHand = 3;
inline constexpr int kNoCard = -1;

constexpr int Rank(int card) { return card / 4; }
constexpr int Suit(int card) { return card % 4; }
constexpr int CardValue(int card) { return Rank(card) + 1 < 10 ? Rank(card) + 1 : 10; }

// The table's buttons by control id.
enum Button : int {
    kExitButton = 1,
    kOneDeckButton = 1394,
    kFourDecksButton = 1395,
    kCardCountButton = 1396,
    kNoCountButton = 1397,
    kGiveAdviceButton = 1398,
    kHideAdviceButton = 1399,
    kHitButton = 1400,
    kStandButton = 1401,
    kDoubleButton = 1402,
    kSplitPairButton = 1403,
    kBuyInsuranceButton = 1404,
    kRejectInsuranceButton = 1405,
    kBet10Button = 1407,
    kBet50Button = 1411,
    kEarlyReshuffleButton = 1412,
    kMediumReshuffleButton = 1413,
    kLateReshuffleButton = 1414,
};

enum Play : int {
    kNoAction = 0,
    kHit = 1,
    kStand = 2,
    kDouble = 3,
    kSplit = 4,
    kBuyInsurance = 5,
    kRejectInsurance = 6
};

// The table's step-by-step play. Each tick of the timer takes one step; the timer stops in
// the states that wait for the player.
enum class TableStep : int {
    WaitingForBet = 0,      // a fresh shoe; waits for a bet
    Dealing = 1,            // the opening deal, one card per step
    OfferingInsurance = 2,  // waits for Buy or Reject Insurance
    PlayerTurn = 3,         // waits for Hit, Stand, Double or Split Pair
    DealerHoleCard = 4,     // the dealer's turn begins: the hole card turns over
    RoundSettled = 5,       // waits for the next bet
    DealingSplit = 6,       // second cards to the two split hands, one per step
    DealerDrawing = 7,      // the dealer draws, one card per step
};

enum class Counting : int { CardCount = 1, NoCount = 2 };
enum class Advising : int { GiveAdvice = 1, HideAdvice = 2 };
// How early in the shoe the table reshuffles.
enum class Reshuffle : int { Early = 1, Medium = 2, Late = 3 };
// Whether the player's plays on a hand have kept to the advice so far.
enum class Following : int { Followed = 1, Ignored = 2 };

// The reshuffle setting an Early, Medium or Late Reshuffle button chooses.
constexpr Reshuffle ReshuffleOfButton(int id) {
    return id == kEarlyReshuffleButton ? Reshuffle::Early
                                       : (id == kLateReshuffleButton ? Reshuffle::Late : Reshuffle::Medium);
}

// How a hand came out; the painter shows the matching word and label rows.
enum class HandOutcome { Open, Over21, Push, Win, Loss };

inline constexpr int kNever = 999;
inline constexpr int kAlways = -999;

class BlackjackTable {
public:
    explicit BlackjackTable(Draws& draws) : draws_(draws) {}

    // --- the rules -----------------------------------------------------------------------
    void ShuffleShoe();
    void StartRound();
    int DrawCard();
    void ScoreHand(int h);
    void CountCard(int card);
    void AdvisePlay();
    void AdviseInsurance();
    // Pays every decided hand and the insurance, writes the summary and ends the round.
    void SettleRound();
    // The running count per half deck left, truncated towards zero; 0 with no cards left.
    int CountIndex() const;
    std::string SummaryText() const;

    // --- the table ------------------------------------------------------------------------
    // The settings and counters of a fresh visit, a new shoe, WaitingForBet; the timer starts.
    void OnInitDialog();
    // One step of the table; stops the timer in the waiting states.
    void OnTimer();
    // Button handlers. A play press only records the action for the next step; the first
    // press before a step holds, so a second Double or a Double then Hit never doubles twice.
    void OnReshuffleSetting(Reshuffle setting);
    void OnDeckCount(int decks);
    void OnCountMode(Counting mode);
    void OnAdviceMode(Advising mode);
    void OnPlay(Play action);
    void OnBet(int amount);
    bool ButtonEnabled(int id) const;
    // 2 for the held-down button of an option group, 1 for the others, 0 for a plain button.
    int ButtonState(int id) const;

    // --- the members the dialog and the tests read ------------------------------------------
    int DeckCount = 1;
    std::array<int, kMaxShoeCards> Shoe{};
    int ShoeIndex = 0;
    Reshuffle ReshuffleSetting = Reshuffle::Medium;
    int ReshufflePoint = 0;
    int RunningCount = 0;
    Counting CountMode = Counting::CardCount;

    std::array<std::array<int, kMaxHandCards>, kHands> HandCards{};
    std::array<int, kHands> HandCardCount{};
    std::array<int, kHands> HandTotal{};
    std::array<int, kHands> HandSoft{};
    std::array<HandOutcome, kHands> HandResult{};
    int HoleCardHidden = 1;
    int CurrentHand = 0;

    int Bet = 0;
    int InsuranceTaken = 0;
    int InsuranceStake = 0;
    int Winnings = 0;
    int BetsWon = 0, BetsLost = 0, BetsPushed = 0, InsuranceWon = 0, InsuranceLost = 0;

    Advising AdviceMode = Advising::GiveAdvice;
    std::string AdviceText;
    std::array<int, 3> HandAdvice{};
    std::array<Following, 3> HandFollowed{Following::Followed, Following::Followed, Following::Followed};
    int FollowedHands = 0, FollowedWins = 0, FollowedPushes = 0;
    int IgnoredHands = 0, IgnoredWins = 0, IgnoredPushes = 0;

    int PlayAction = kNoAction;
    TableStep TableState = TableStep::WaitingForBet;
    bool TimerRunning = false;

    // Deals one card face up to hand h: drawn, counted and scored. A full hand takes no more.
    void DealTo(int h);

private:
    void AddCard(int h, int card);
    bool IsBlackjack(int h) const { return HandCardCount[h] == 2 && HandTotal[h] == 21; }
    bool Split() const { return HandCardCount[kSplitHand1] > 0; }
    // Ends the current hand's turn: the next split hand's turn or the dealer's.
    TableStep NextHandOrDealer();
    // The player's play in PlayerTurn; the state that follows.
    TableStep PlayStep();
    // The dealer's turn: the hole card in DealerHoleCard, one card in DealerDrawing. True once
    // settled.
    bool DealerStep(bool hole_card);
    bool EvaluateDealer();
    void Decide(int h, HandOutcome outcome);

    Draws& draws_;
};

}  // namespace blackjack
}  // namespace elm

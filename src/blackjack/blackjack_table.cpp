/*
 * Runs a blackjack table as a state machine that OnTimer advances one step per tick: betting,
 * dealing, insurance, the player's turn, split dealing and the dealer's draws. The On handlers
 * only record a bet, action or setting and restart the timer. Cards come from a one- or four-deck
 * shoe that is reshuffled after a settled round once a drawn point is passed. Face-up cards feed a
 * running count whose per-half-deck index, read against three threshold tables, drives the
 * optional advice. SettleRound pays out and keeps the tallies the summary reports.
 */
#include "blackjack/blackjack_table.h"

#include <algorithm>

#include "engine/draws.h"

namespace elm::blackjack {

namespace {

// Short aliases so the tables read as grids: N marks a play not made at any count, A one made at
// every count.
constexpr int N = kNever;
constexpr int A = kAlways;

// Thresholds by the dealer's up card: two to nine, ten-value, ace. The play is made when the
// count index is greater than the threshold.
using Row = std::array<int, 10>;

// Rows by pair rank as AdvisePlay picks them: aces, then twos to nines, then any two ten-value
// cards. Example: a pair of eights (row 7) splits against every up card, a pair of fives (row 4)
// never.
constexpr std::array<Row, 10> kSplitTable = {{
    {A, A, A, A, A, A, A, A, A, A},  // A-A
    {N, 2, -2, A, A, A, N, N, N, N},
    {N, 5, -5, A, A, A, N, N, N, N},
    {N, N, N, N, N, N, N, N, N, N},
    {N, N, N, N, N, N, N, N, N, N},
    {2, 1, -1, -4, -6, N, N, N, N, N},
    {A, A, A, A, A, A, N, N, N, N},
    {A, A, A, A, A, A, A, A, A, A},
    {0, -3, -4, -6, -5, 6, A, A, N, 4},
    {N, N, 5, 4, 4, N, N, N, N, N},  // ten-value pairs
}};

// Rows are hard 8 to 11, then soft 13 to 20. Example: hard 11 against a ten-value card (column 8)
// has threshold 3, so without counting, where the index is fixed at 3, 3 > 3 fails and no double
// is advised; a count index of 4 advises it.
constexpr std::array<Row, 12> kDoubleTable = {{
    {N, N, 6, 3, 3, N, N, N, N, N},  // hard 8
    {1, 0, -2, -4, -5, 3, N, N, N, N},
    {A, A, A, A, A, -6, -3, -1, 4, 3},
    {A, A, A, A, A, A, -6, -4, 3, -1},  // hard 11
    {N, 5, 1, -3, -4, N, N, N, N, N},   // soft 13
    {N, 5, -1, -5, A, N, N, N, N, N},
    {N, 3, -2, A, A, N, N, N, N, N},
    {N, 3, -2, A, A, N, N, N, N, N},
    {0, -3, A, A, A, N, N, N, N, N},
    {1, -1, A, A, A, N, N, N, N, N},
    {N, 4, 2, 1, 0, N, N, N, N, N},
    {N, N, 7, 5, 5, N, N, N, N, N},  // soft 20
}};

// Indexed by total - 12; hard 17 and 18 stand before the table is read, so rows 5 and 6 serve only
// soft 17 and soft 18. The player stands when the index exceeds the entry, otherwise hits.
constexpr std::array<Row, 7> kStandTable = {{
    {3, 2, 0, -2, -1, N, N, N, N, N},  // 12
    {0, -1, -3, -5, -4, N, N, N, N, N},
    {-3, -4, -5, A, A, N, N, N, N, N},
    {-6, A, A, A, A, N, N, N, 5, N},
    {A, A, A, A, A, N, N, 7, 0, N},   // 16
    {N, N, A, A, A, N, N, N, N, N},   // soft 17
    {N, N, A, A, A, A, A, N, N, -2},  // soft 18
}};

// Count weights by rank: ace, two to nine, then the four ten-value ranks.
constexpr std::array<int, 13> kCountWeights = {-3, 1, 2, 2, 3, 2, 1, 0, 0, -2, -2, -2, -2};

// A range of shoe positions, in cards dealt, from which the reshuffle point is drawn.
struct Window {
    int low, high;
};
// Reshuffle windows by setting (Early, Medium, Late) for one deck and for four.
constexpr std::array<Window, 3> kOneDeckWindows = {{{24, 30}, {32, 38}, {38, 41}}};
// Example: four decks on Late reshuffle somewhere between 179 and 195 cards into the 208-card
// shoe.
constexpr std::array<Window, 3> kFourDeckWindows = {{{122, 147}, {157, 182}, {179, 195}}};

// True for a real count threshold, so the advice can say it rests on the card count.
bool IsNumber(int t) { return t != kNever && t != kAlways; }

std::string Plural(int n) { return n == 1 ? "" : "s"; }
// Truncated integer percentage; an empty whole gives 0 instead of dividing by zero. Example: 2 of
// 3 gives 66.
int Percent(int part, int whole) { return whole < 1 ? 0 : part * 100 / whole; }

}  // namespace

// Resets position and running count and draws a new reshuffle point from the window for the deck
// count and the setting, clamped to 1..3 first.
void BlackjackTable::ShuffleShoe() {
    ShoeIndex = 0;
    RunningCount = 0;
    Shoe.fill(kNoCard);
    std::array<int, 52> used{};
    const int setting = std::clamp(static_cast<int>(ReshuffleSetting), 1, 3) - 1;
    const Window w = DeckCount == 4 ? kFourDeckWindows[static_cast<std::size_t>(setting)]
                                    : kOneDeckWindows[static_cast<std::size_t>(setting)];
    ReshufflePoint = draws_.RandInt(w.low, w.high);
    // Rejection sampling: an id already used DeckCount times is drawn again, so each of the 52 ids
    // ends up exactly DeckCount times. Slots past DeckCount * 52 stay kNoCard and are never read,
    // since DrawCard wraps there.
    for (int b = 0; b < DeckCount; ++b)
        for (int j = 0; j < 52; ++j) {
            int c = 0;
            do {
                c = draws_.RandInt(0, 51);
            } while (used[static_cast<std::size_t>(c)] >= DeckCount);
            Shoe[static_cast<std::size_t>(b * 52 + j)] = c;
            ++used[static_cast<std::size_t>(c)];
        }
}

// Clears every hand and the per-round advice, so each hand starts out as advice followed; the
// shoe, count, bet and tallies carry over.
void BlackjackTable::StartRound() {
    CurrentHand = 0;
    for (int h = 0; h < kHands; ++h) {
        HandTotal[h] = 0;
        HandSoft[h] = 0;
        HandCardCount[h] = 0;
        HandCards[h].fill(kNoCard);
        HandResult[h] = HandOutcome::Open;
    }
    HoleCardHidden = 1;
    HandAdvice = {0, 0, 0};
    HandFollowed.fill(Following::Followed);
    AdviceText.clear();
}

int BlackjackTable::DrawCard() {
    const int card = Shoe[static_cast<std::size_t>(ShoeIndex)];
    // Past the last card the same shoe goes round again, uncounted afresh.
    if (++ShoeIndex >= DeckCount * 52) ShoeIndex = 0;
    return card;
}

// An ace adds 10 only while the sum is below 12, so it counts high only when that cannot pass 21.
// Example: ace and six make 17, soft; ace and king make 21, which is never marked soft.
void BlackjackTable::ScoreHand(int h) {
    int sum = 0;
    bool ace = false;
    for (int i = 0; i < HandCardCount[h]; ++i) {
        const int card = HandCards[h][static_cast<std::size_t>(i)];
        sum += CardValue(card);
        ace = ace || Rank(card) == 0;
    }
    const bool soft = sum < 12 && ace;
    if (soft) sum += 10;
    HandSoft[h] = soft && sum != 21 ? 1 : 0;
    HandTotal[h] = sum;
}

void BlackjackTable::CountCard(int card) {
    RunningCount += kCountWeights[static_cast<std::size_t>(Rank(card))];
}

// Running count scaled to a half deck (26 cards) by the cards left, truncated. Example: a count of
// 6 with 78 cards left gives 6 * 26 / 78 = 2.
int BlackjackTable::CountIndex() const {
    const int left = DeckCount * 52 - ShoeIndex;
    return left <= 0 ? 0 : RunningCount * 26 / left;
}

// Silently drops a card past kMaxHandCards. It is used alone for the hole card and for split
// moves, which must not be counted again.
void BlackjackTable::AddCard(int h, int card) {
    if (HandCardCount[h] >= kMaxHandCards) return;
    HandCards[h][static_cast<std::size_t>(HandCardCount[h]++)] = card;
}

// Draw, place, count, rescore, so the total includes the new card.
void BlackjackTable::DealTo(int h) {
    const int card = DrawCard();
    AddCard(h, card);
    CountCard(card);
    ScoreHand(h);
}

// Without counting the index is fixed at 3. Columns: an ace up card is 9, all ten-value ranks
// collapse to 8, and two to nine run 0 to 7.
void BlackjackTable::AdvisePlay() {
    const bool counting = CountMode == Counting::CardCount;
    const int index = counting ? CountIndex() : 3;
    const int up = HandCards[kDealerHand][0];
    const int column = Rank(up) == 0 ? 9 : std::min(Rank(up), 9) - 1;
    const auto& player = HandCards[kPlayerHand];
    const bool two = HandCardCount[kPlayerHand] == 2;
    int pair_row = -1, double_row = -1;
    // Split and double rows read the main hand only and need exactly two cards, so split hands are
    // only ever advised to hit or stand.
    if (two && Rank(player[0]) == Rank(player[1])) pair_row = std::min(Rank(player[0]), 9);
    if (two) {
        const int t = HandTotal[kPlayerHand];
        if (HandSoft[kPlayerHand] == 0 && t >= 8 && t <= 11) double_row = t - 8;
        if (HandSoft[kPlayerHand] == 1 && t >= 13 && t <= 20) double_row = t - 13 + 4;
    }
    // Priority: split, then double, then hit or stand on the current hand.
    int advice = kStand;
    bool on_count = false;
    const auto col = static_cast<std::size_t>(column);
    if (pair_row >= 0 && index > kSplitTable[static_cast<std::size_t>(pair_row)][col]) {
        advice = kSplit;
        on_count = IsNumber(kSplitTable[static_cast<std::size_t>(pair_row)][col]);
    } else if (double_row >= 0 && index > kDoubleTable[static_cast<std::size_t>(double_row)][col]) {
        advice = kDouble;
        on_count = IsNumber(kDoubleTable[static_cast<std::size_t>(double_row)][col]);
    } else {
        const int total = HandTotal[CurrentHand];
        const bool soft = HandSoft[CurrentHand] == 1;
        // Below 12 no hit can bust, and 19 or more or a hard 17 or more always stands; the table
        // covers only what is left.
        if (total < 12) {
            advice = kHit;
        } else if (total >= 19 || (!soft && total >= 17)) {
            advice = kStand;
        } else {
            const int t = kStandTable[static_cast<std::size_t>(total - 12)][col];
            advice = index > t ? kStand : kHit;
            on_count = IsNumber(t);
        }
    }
    // With advice hidden the play is still worked out but neither shown nor recorded.
    if (AdviceMode != Advising::GiveAdvice) return;
    // Indexed by the advice value, so its entries must line up with kHit to kSplit.
    static constexpr const char* kWords[] = {"", "hit", "stand", "double", "split your pair"};
    AdviceText = std::string("I would advise you to ") + kWords[advice] +
                 (on_count && counting ? ", based on the card count." : ".");
    // Recorded for the current hand so PlayStep can tell whether the action taken matched.
    HandAdvice[static_cast<std::size_t>(std::clamp(CurrentHand, 0, 2))] = advice;
}

void BlackjackTable::AdviseInsurance() {
    if (AdviceMode != Advising::GiveAdvice) return;
    // Insurance is recommended only when counting and the index exceeds 2.
    if (CountMode != Counting::CardCount)
        AdviceText = "I would never advise insurance when not keeping a card count.";
    else if (CountIndex() > 2)
        AdviceText = "I would advise you to buy insurance, based on the card count.";
    else
        AdviceText = "I would advise you to avoid insurance because of the current card count.";
}

// The first outcome decided for a hand sticks: a hand busted in play stays Over21 even when the
// dealer later busts.
void BlackjackTable::Decide(int h, HandOutcome outcome) {
    if (HandResult[h] == HandOutcome::Open) HandResult[h] = outcome;
}

std::string BlackjackTable::SummaryText() const {
    // Pushes are left out of the win percentages' denominators. Example: 6 won, 2 lost and 3
    // pushed read 75% won.
    std::string text = "You've won " + std::to_string(BetsWon) + " bet" + Plural(BetsWon) + ", lost " +
                       std::to_string(BetsLost) + " and pushed " + std::to_string(BetsPushed) + " bet" +
                       Plural(BetsPushed) + " (" + std::to_string(Percent(BetsWon, BetsWon + BetsLost)) +
                       "% won). You've won " + std::to_string(InsuranceWon) + " insurance bet" +
                       Plural(InsuranceWon) + " and lost " + std::to_string(InsuranceLost) + ".";
    if (AdviceMode == Advising::GiveAdvice)
        text += "\nTaken my advice: " + std::to_string(Percent(FollowedHands, FollowedHands + IgnoredHands)) +
                "% of all hands, winning " +
                std::to_string(Percent(FollowedWins, FollowedHands - FollowedPushes)) +
                "%. Ignoring my advice, you've won " +
                std::to_string(Percent(IgnoredWins, IgnoredHands - IgnoredPushes)) + "%.";
    return text;
}

void BlackjackTable::SettleRound() {
    const bool dealer_blackjack = IsBlackjack(kDealerHand);
    // Insurance pays twice its stake on a dealer blackjack; otherwise the stake is lost.
    if (InsuranceTaken == 1) {
        if (dealer_blackjack) {
            ++InsuranceWon;
            Winnings += 2 * InsuranceStake;
        } else {
            ++InsuranceLost;
            Winnings -= InsuranceStake;
        }
        InsuranceTaken = 0;
    }
    // Open hands are skipped, which covers the main hand emptied by a split.
    for (int h = 0; h <= kSplitHand2; ++h) {
        const HandOutcome o = HandResult[h];
        if (o == HandOutcome::Open) continue;
        // A split doubled Bet, so each split hand stakes half of it, the original bet. Example:
        // bet 20, split makes Bet 40, each hand wins or loses 20.
        const int stake = h == kPlayerHand ? Bet : Bet / 2;
        const bool won = o == HandOutcome::Win;
        const bool pushed = o == HandOutcome::Push;
        if (won) {
            ++BetsWon;
            // A natural on the main hand pays 3 to 2: a bet of 10 wins 15. Over21 falls through to
            // the loss branch.
            Winnings += h == kPlayerHand && IsBlackjack(kPlayerHand) ? Bet * 3 / 2 : stake;
        } else if (pushed) {
            ++BetsPushed;
        } else {
            ++BetsLost;
            Winnings -= stake;
        }
        if (AdviceMode == Advising::GiveAdvice) {
            const bool followed = HandFollowed[static_cast<std::size_t>(h)] == Following::Followed;
            ++(followed ? FollowedHands : IgnoredHands);
            if (won) ++(followed ? FollowedWins : IgnoredWins);
            if (pushed) ++(followed ? FollowedPushes : IgnoredPushes);
        }
    }
    AdviceText = SummaryText();
    // Cleared so OnTimer waits for a new bet before dealing again.
    Bet = 0;
    TableState = TableStep::RoundSettled;
    // Reshuffling happens only here, between rounds, once play has passed the drawn point.
    if (ShoeIndex >= ReshufflePoint) ShuffleShoe();
}

// --- the table ---------------------------------------------------------------------------

void BlackjackTable::OnInitDialog() {
    ReshuffleSetting = Reshuffle::Medium;
    DeckCount = 1;
    CountMode = Counting::CardCount;
    AdviceMode = Advising::GiveAdvice;
    Bet = InsuranceTaken = InsuranceStake = Winnings = 0;
    PlayAction = kNoAction;
    BetsWon = BetsLost = BetsPushed = InsuranceWon = InsuranceLost = 0;
    FollowedHands = FollowedWins = FollowedPushes = IgnoredHands = IgnoredWins = IgnoredPushes = 0;
    // Hands are cleared before the first shuffle, and the running timer lets the first tick check
    // for a bet.
    StartRound();
    ShuffleShoe();
    TableState = TableStep::WaitingForBet;
    TimerRunning = true;
}

// After split hand 1, play moves to split hand 2 unless it already stands at 21 or more; from any
// other hand the dealer's turn comes next.
TableStep BlackjackTable::NextHandOrDealer() {
    if (CurrentHand == kSplitHand1) {
        if (HandTotal[kSplitHand2] >= 21) return TableStep::DealerHoleCard;
        CurrentHand = kSplitHand2;
        return TableStep::PlayerTurn;
    }
    return TableStep::DealerHoleCard;
}

TableStep BlackjackTable::PlayStep() {
    const int h = CurrentHand;
    // Insurance actions fall outside kHit..kSplit and never count. Once an action differs from the
    // advice recorded for the hand, the hand stays ignored for the round.
    if (AdviceMode == Advising::GiveAdvice && PlayAction >= kHit && PlayAction <= kSplit &&
        HandAdvice[static_cast<std::size_t>(h)] != PlayAction)
        HandFollowed[static_cast<std::size_t>(h)] = Following::Ignored;
    switch (PlayAction) {
        case kHit:
            DealTo(h);
            if (HandTotal[h] > 21) Decide(h, HandOutcome::Over21);
            // Reaching 21 ends the hand just as busting does.
            return HandTotal[h] >= 21 ? NextHandOrDealer() : TableStep::PlayerTurn;
        case kStand:
            return NextHandOrDealer();
        case kDouble:
            // Refused off the main hand or past two cards; the dropped action leaves the turn as
            // it was.
            if (h != kPlayerHand || HandCardCount[h] != 2) return TableStep::PlayerTurn;
            // Exactly one card is dealt, then the dealer plays.
            Bet *= 2;
            DealTo(h);
            if (HandTotal[h] > 21) Decide(h, HandOutcome::Over21);
            return TableStep::DealerHoleCard;
        case kSplit: {
            const auto& cards = HandCards[kPlayerHand];
            if (h != kPlayerHand || HandCardCount[h] != 2 || Rank(cards[0]) != Rank(cards[1]))
                return TableStep::PlayerTurn;
            // The cards move without DealTo because they were counted when first dealt;
            // DealingSplit gives each hand its second card on the next ticks.
            Bet *= 2;
            AddCard(kSplitHand1, cards[0]);
            AddCard(kSplitHand2, cards[1]);
            HandCards[kPlayerHand].fill(kNoCard);
            HandCardCount[kPlayerHand] = 0;
            ScoreHand(kPlayerHand);
            ScoreHand(kSplitHand1);
            ScoreHand(kSplitHand2);
            return TableStep::DealingSplit;
        }
        default:
            return TableStep::PlayerTurn;
    }
}

bool BlackjackTable::EvaluateDealer() {
    const int dealer = HandTotal[kDealerHand];
    const int first = Split() ? kSplitHand1 : kPlayerHand;
    const int last = Split() ? kSplitHand2 : kPlayerHand;
    if (dealer > 21) {
        for (int h = first; h <= last; ++h) Decide(h, HandOutcome::Win);
        return true;
    }
    // The dealer keeps drawing on 16 or less and on a soft 17; false tells OnTimer to draw again.
    if (dealer <= 16 || (dealer == 17 && HandSoft[kDealerHand] == 1)) return false;
    // A dealer blackjack beats everything but an unsplit player blackjack, which pushes.
    if (IsBlackjack(kDealerHand)) {
        for (int h = first; h <= last; ++h)
            Decide(h, h == kPlayerHand && IsBlackjack(kPlayerHand) ? HandOutcome::Push : HandOutcome::Loss);
        return true;
    }
    for (int h = first; h <= last; ++h) {
        const int t = HandTotal[h];
        Decide(h, t > dealer ? HandOutcome::Win : t == dealer ? HandOutcome::Push : HandOutcome::Loss);
    }
    return true;
}

bool BlackjackTable::DealerStep(bool hole_card) {
    // The hole card is counted only now, when it is turned. Busting every hand, or an unsplit
    // natural against a dealer without one, decides the round before the dealer draws.
    if (hole_card) {
        HoleCardHidden = 0;
        ScoreHand(kDealerHand);
        if (HandCardCount[kDealerHand] >= 2) CountCard(HandCards[kDealerHand][1]);
        const int first = Split() ? kSplitHand1 : kPlayerHand;
        const int last = Split() ? kSplitHand2 : kPlayerHand;
        bool all_over = true;
        for (int h = first; h <= last; ++h) {
            if (HandTotal[h] > 21)
                Decide(h, HandOutcome::Over21);
            else
                all_over = false;
        }
        if (all_over) return true;
        if (!Split() && IsBlackjack(kPlayerHand) && !IsBlackjack(kDealerHand)) {
            Decide(kPlayerHand, HandOutcome::Win);
            return true;
        }
    } else {
        // Each later call draws one card and lets EvaluateDealer decide whether to stop.
        DealTo(kDealerHand);
    }
    return EvaluateDealer();
}

// One step moves to at most one next state; that state's work waits for the next tick.
void BlackjackTable::OnTimer() {
    // Advice shown for the previous step is dropped each tick and rebuilt below when the new state
    // needs it.
    AdviceText.clear();
    TableStep state = TableState;
    switch (state) {
        case TableStep::WaitingForBet:
        case TableStep::RoundSettled:
            // Nothing happens until a bet is placed. A settled round's hands are cleared only now,
            // so its cards stay on the table until the next bet.
            if (Bet > 0) {
                if (state == TableStep::RoundSettled) StartRound();
                HoleCardHidden = 1;
                DealTo(kPlayerHand);
                state = TableStep::Dealing;
            }
            break;
        case TableStep::Dealing: {
            const int player = HandCardCount[kPlayerHand];
            const int dealer = HandCardCount[kDealerHand];
            // Deal order is player, dealer up card, player, hole card, one card per tick.
            if (player == 2 && dealer == 1) {
                // The hole card lies face down: neither counted nor scored until the dealer's turn.
                AddCard(kDealerHand, DrawCard());
                CurrentHand = kPlayerHand;
                // Only the up card is scored yet, so 11 means an ace is showing and insurance is
                // offered; a player natural skips the turn.
                state = HandTotal[kDealerHand] == 11   ? TableStep::OfferingInsurance
                        : HandTotal[kPlayerHand] == 21 ? TableStep::DealerHoleCard
                                                       : TableStep::PlayerTurn;
            } else if (player == 1 && dealer == 1) {
                DealTo(kPlayerHand);
            } else if (player == 1 && dealer == 0) {
                DealTo(kDealerHand);
            }
            break;
        }
        case TableStep::OfferingInsurance:
            if (PlayAction == kBuyInsurance || PlayAction == kRejectInsurance) {
                InsuranceTaken = PlayAction == kBuyInsurance ? 1 : 0;
                // Insurance stakes half the bet: a bet of 20 stakes 10.
                InsuranceStake = InsuranceTaken == 1 ? Bet / 2 : 0;
                state = HandTotal[kPlayerHand] == 21 ? TableStep::DealerHoleCard : TableStep::PlayerTurn;
            }
            break;
        case TableStep::PlayerTurn:
            state = PlayStep();
            break;
        case TableStep::DealingSplit:
            if (HandCardCount[kSplitHand1] == 1) {
                DealTo(kSplitHand1);
            } else {
                DealTo(kSplitHand2);
                // Split aces get one card each and go to the dealer; otherwise play starts on hand
                // 1 unless it already reached 21.
                const bool aces =
                    Rank(HandCards[kSplitHand1][0]) == 0 && Rank(HandCards[kSplitHand2][0]) == 0;
                const bool done1 = HandTotal[kSplitHand1] >= 21;
                const bool done2 = HandTotal[kSplitHand2] >= 21;
                if (aces || (done1 && done2)) {
                    state = TableStep::DealerHoleCard;
                } else {
                    CurrentHand = done1 ? kSplitHand2 : kSplitHand1;
                    state = TableStep::PlayerTurn;
                }
            }
            break;
        case TableStep::DealerHoleCard:
        case TableStep::DealerDrawing:
            // Stays in DealerDrawing, one card per tick, until DealerStep reports the round
            // decided.
            if (DealerStep(state == TableStep::DealerHoleCard)) {
                SettleRound();
                state = TableStep::RoundSettled;
            } else {
                state = TableStep::DealerDrawing;
            }
            break;
    }
    TableState = state;
    // Advice is rebuilt on every tick in PlayerTurn, so after a split it follows the new current
    // hand.
    if (state == TableStep::PlayerTurn) AdvisePlay();
    if (state == TableStep::OfferingInsurance) AdviseInsurance();
    // The timer runs on only through steps that need no input; waiting states stop it until an On
    // handler restarts it.
    TimerRunning = state == TableStep::Dealing || state == TableStep::DealerHoleCard ||
                   state == TableStep::DealingSplit || state == TableStep::DealerDrawing;
    // Cleared every tick so a click is acted on at most once.
    PlayAction = kNoAction;
}

void BlackjackTable::OnReshuffleSetting(Reshuffle setting) {
    ReshuffleSetting = setting;
    TimerRunning = true;
}

void BlackjackTable::OnDeckCount(int decks) {
    // Any count but 4 means one deck; the immediate reshuffle also resets the running count.
    DeckCount = decks == 4 ? 4 : 1;
    ShuffleShoe();
    TimerRunning = true;
}

void BlackjackTable::OnCountMode(Counting mode) {
    CountMode = mode;
    TimerRunning = true;
}

void BlackjackTable::OnAdviceMode(Advising mode) {
    AdviceMode = mode;
    TimerRunning = true;
}

void BlackjackTable::OnPlay(Play action) {
    // Only the first action before the next tick is kept.
    if (PlayAction == kNoAction) PlayAction = action;
    TimerRunning = true;
}

void BlackjackTable::OnBet(int amount) {
    Bet = amount;
    TimerRunning = true;
}

// Bets, reshuffle and deck buttons work only between rounds; Double and Split need the unsplit
// main hand with two cards, and Split also needs equal ranks.
bool BlackjackTable::ButtonEnabled(int id) const {
    const TableStep s = TableState;
    const bool between_rounds = s == TableStep::WaitingForBet || s == TableStep::RoundSettled;
    switch (id) {
        case kExitButton:
        case kCardCountButton:
        case kNoCountButton:
        case kGiveAdviceButton:
        case kHideAdviceButton:
            return true;
        case kHitButton:
        case kStandButton:
            return s == TableStep::PlayerTurn;
        case kDoubleButton:
            return s == TableStep::PlayerTurn && CurrentHand == kPlayerHand &&
                   HandCardCount[kPlayerHand] == 2;
        case kSplitPairButton:
            return s == TableStep::PlayerTurn && CurrentHand == kPlayerHand &&
                   HandCardCount[kPlayerHand] == 2 &&
                   Rank(HandCards[kPlayerHand][0]) == Rank(HandCards[kPlayerHand][1]);
        case kBuyInsuranceButton:
        case kRejectInsuranceButton:
            return s == TableStep::OfferingInsurance;
        default:
            if (id >= kBet10Button && id <= kBet50Button) return between_rounds;
            if ((id >= kEarlyReshuffleButton && id <= kLateReshuffleButton) || id == kOneDeckButton ||
                id == kFourDecksButton)
                return between_rounds;
            return false;
    }
}

int BlackjackTable::ButtonState(int id) const {
    switch (id) {
        case kEarlyReshuffleButton:
        case kMediumReshuffleButton:
        case kLateReshuffleButton:
            // 2 marks the option currently selected, 1 the others in its group; buttons with no
            // selection state report 0.
            return ReshuffleOfButton(id) == ReshuffleSetting ? 2 : 1;
        case kOneDeckButton:
            return DeckCount == 1 ? 2 : 1;
        case kFourDecksButton:
            return DeckCount == 4 ? 2 : 1;
        case kCardCountButton:
            return CountMode == Counting::CardCount ? 2 : 1;
        case kNoCountButton:
            return CountMode == Counting::NoCount ? 2 : 1;
        case kGiveAdviceButton:
            return AdviceMode == Advising::GiveAdvice ? 2 : 1;
        case kHideAdviceButton:
            return AdviceMode == Advising::HideAdvice ? 2 : 1;
        default:
            return 0;
    }
}

}  // namespace elm::blackjack

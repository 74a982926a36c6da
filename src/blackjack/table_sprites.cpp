/*
 * Turns a BlackjackTable's members into an ordered list of copies from the sprite sheet: the
 * running count and the decks left, every dealt card, the dealer's total and banners, the bet and
 * winnings, and each player hand's label, total and result word. TableSprites only reads the
 * table. A Painter collects the copies in the order they are made, and CardX places the cards,
 * squeezing a hand's spacing once its cards would not fit at the normal step.
 */
#include "blackjack/table_sprites.h"

#include <cstdlib>
#include <string>

namespace elm::blackjack {
namespace {

// The fixed y of the dealer's row of cards and of the player's rows.
constexpr int kDealerY = 33;
constexpr int kPlayerY = 159;

// Sprite rows of the result words, by what became of a hand. The labels share the sheet's
// rows but not their meaning: a label's 167 is a hand still waiting, its 178 the hand being
// played (or a push once settled), and a hand over 21 is simply lost (200).
constexpr int kOverRow = 167, kPushRow = 178, kWinRow = 189, kLossRow = 200;
constexpr int kLabelWaitingRow = 167, kLabelPlayedRow = 178;

// Accumulates the copies; out is the whole result of TableSprites.
struct Painter {
    std::vector<SpriteCopy> out;
    void Copy(int sx, int sy, int w, int h, int x, int y) { out.push_back({sx, sy, w, h, x, y}); }

    // Digits of set A (totals) or set B (other numbers) from x, six pixels apart; returns the
    // x of the last glyph.
    int Number(int value, int x, int y, bool set_a) {
        // Only the magnitude is drawn. A caller that needs a sign copies its own glyph before or
        // after the digits. For example, 47 at x 120 puts digits at 120 and 126 and returns 126.
        const std::string digits = std::to_string(std::abs(value));
        int last = x;
        for (char c : digits) {
            const int d = c - '0';
            // Both digit sets lie on sheet row 157, five by eight pixels, six apart; digit 3 of
            // set A starts at sheet x 19, of set B at 87.
            Copy(set_a ? 1 + 6 * d : 69 + 6 * d, 157, 5, 8, x, y);
            last = x;
            x += 6;
        }
        return last;
    }
    void Card(int card, int x, int y) {
        // The blank card first, then the rank in the top-left and bottom-right corners and the
        // suit picture in the middle, all taken from the card's rank column and suit row.
        Copy(74, 92, 36, 64, x, y);
        Copy(Rank(card) * 10, Suit(card) * 15, 11, 15, x + 4, y + 3);
        Copy(Rank(card) * 10, Suit(card) * 15, 11, 15, x + 21, y + 47);
        Copy(Suit(card) * 31, 61, 30, 30, x + 3, y + 17);
    }
};

// Every outcome that is not Over21, Push or Win, Open included, maps to the loss row.
int RowOf(HandOutcome o) {
    switch (o) {
        case HandOutcome::Over21:
            return kOverRow;
        case HandOutcome::Push:
            return kPushRow;
        case HandOutcome::Win:
            return kWinRow;
        default:
            return kLossRow;
    }
}

// The row of a hand's label once its round is settled: its result word's, but over 21 is lost.
int SettledLabelRowOf(HandOutcome o) { return o == HandOutcome::Over21 ? kLossRow : RowOf(o); }

}  // namespace

// Split hands start at 98 or 258 with a 29-pixel step. With four or more cards they share 58
// pixels, so n 4 gives a step of 14 (98, 112, 126, 140). Other hands step 51 from 156. With six or
// more cards, cards from the fourth on share the 102 pixels after 258, so n 6 puts card 3 at 292
// and card 5 at 360.
int CardX(int h, int i, int n) {
    if (h == kSplitHand1 || h == kSplitHand2) {
        const int left = h == kSplitHand1 ? 98 : 258;
        return n >= 4 ? left + (58 / n) * i : left + 29 * i;
    }
    if (n >= 6 && i >= 3) return 258 + (102 / (n - 3)) * (i - 2);
    return 156 + 51 * i;
}

std::vector<SpriteCopy> TableSprites(const BlackjackTable& t) {
    Painter p;
    // The cards not yet drawn from the shoe.
    const int left = t.DeckCount * 52 - t.ShoeIndex;

    if (t.CountMode == Counting::CardCount) {
        int x = 120;
        // A nonzero count gets a sign glyph chosen by its sign, and the digits move six pixels
        // right.
        if (t.RunningCount != 0) {
            p.Copy(129, t.RunningCount > 0 ? 169 : 157, 5, 8, x, 72);
            x += 6;
        }
        p.Number(t.RunningCount, x, 72, false);
    }
    // Six cards are added before dividing, so the whole decks and quarters round up slightly. With
    // 45 cards left, 51 gives 0 decks and quarter 3. With 100 left, 106 gives 2 decks and quarter
    // 0, and no fraction is drawn.
    p.Number((left + 6) / 52, 120, 86, false);
    const int quarter = ((left + 6) % 52) / 13;
    static constexpr int kQuarterX[] = {0, 97, 110, 122};
    static constexpr int kQuarterW[] = {0, 12, 11, 13};
    if (quarter >= 1 && quarter <= 3) p.Copy(kQuarterX[quarter], 190, kQuarterW[quarter], 8, 126, 86);

    // Cards.
    for (int h = 0; h < kHands; ++h) {
        const int n = t.HandCardCount[h];
        const int y = h == kDealerHand ? kDealerY : kPlayerY;
        for (int i = 0; i < n; ++i) {
            const int x = CardX(h, i, n);
            // The dealer's second card is the hole card; it shows the card back while
            // HoleCardHidden is 1.
            if (h == kDealerHand && i == 1 && t.HoleCardHidden == 1)
                p.Copy(37, 92, 36, 64, x, y);
            else
                p.Card(t.HandCards[h][static_cast<std::size_t>(i)], x, y);
        }
    }

    // The dealer's total, his bust word and his blackjack banner.
    const int dealer = t.HandTotal[kDealerHand];
    // A two-digit total starts three pixels further left than a one-digit one.
    p.Number(dealer, dealer >= 10 ? 194 : 197, 19, true);
    // The dealer's blackjack is shown only after the hole card has turned over.
    const bool dealer_blackjack =
        t.HoleCardHidden == 0 && t.HandCardCount[kDealerHand] == 2 && t.HandTotal[kDealerHand] == 21;
    if (dealer > 21) p.Copy(70, kOverRow, 25, 10, 114, 45);
    if (dealer_blackjack) p.Copy(1, 211, 57, 10, 82, 45);

    if (t.Bet > 0) p.Number(t.Bet, 186, 239, false);
    // The glyph before the winnings depends on their sign. A loss also gets a closing glyph six
    // pixels past its last digit, since Number drew only the magnitude.
    p.Copy(t.Winnings < 0 ? 108 : 97, 167, 10, 10, 274, 238);
    const int last = p.Number(t.Winnings, 285, 239, false);
    if (t.Winnings < 0) p.Copy(118, 167, 3, 10, last + 6, 238);

    // Each hand's label, total and result.
    const bool settled = t.TableState == TableStep::RoundSettled;
    struct Place {
        int label_x, total_label_x, total_x;
    };
    // Indexed by hand 0 to 2; the unsplit player hand has no label (label_x -1).
    static constexpr Place kPlaces[] = {{-1, 164, 199}, {100, 138, 173}, {260, 300, 335}};
    for (int h = 0; h <= kSplitHand2; ++h) {
        if (t.HandCardCount[h] == 0) continue;
        const Place& place = kPlaces[h];
        const HandOutcome o = t.HandResult[h];
        const bool over = t.HandTotal[h] > 21;
        if (place.label_x >= 0) {
            int row = kLabelWaitingRow;
            // The settled result comes first, then a hand over 21 shows the loss row at once, then
            // the hand being played in PlayerTurn. Any other hand shows as waiting.
            if (settled && o != HandOutcome::Open)
                row = SettledLabelRowOf(o);
            else if (over)
                row = kLossRow;
            else if (t.TableState == TableStep::PlayerTurn && t.CurrentHand == h)
                row = kLabelPlayedRow;
            p.Copy(h == kSplitHand1 ? 1 : 35, row, h == kSplitHand1 ? 32 : 34, 10, place.label_x, 138);
        }
        p.Copy(96, 178, 34, 10, place.total_label_x, 138);
        int x = place.total_x;
        // Before the dealer's turn, a soft total is drawn as the total less ten, a separator
        // glyph, and the total: a soft 17 reads 7, the glyph, then 17.
        if (t.HandSoft[h] == 1 && t.TableState < TableStep::DealerHoleCard) {
            x = p.Number(t.HandTotal[h] - 10, x, 139, true) + 6;
            p.Copy(61, 157, 5, 8, x, 139);
            x += 6;
        }
        // The word goes twelve pixels past the last digit of the total.
        const int word_x = p.Number(t.HandTotal[h], x, 139, true) + 12;
        // Only the unsplit player hand can show a blackjack. When the dealer also has one, a
        // second word is drawn 63 pixels further on.
        const bool blackjack = h == kPlayerHand && t.HandCardCount[h] == 2 && t.HandTotal[h] == 21;
        if (blackjack) {
            p.Copy(1, 211, 57, 10, word_x, 138);
            if (dealer_blackjack) p.Copy(70, 178, 57, 10, word_x + 63, 138);
        } else if ((settled && o != HandOutcome::Open) || over) {
            p.Copy(70, over ? kOverRow : RowOf(o), 25, 10, word_x, 138);
        }
    }

    // Drawn only before the first card of a fresh shoe has been dealt, in either waiting state.
    if ((t.TableState == TableStep::WaitingForBet || t.TableState == TableStep::RoundSettled) &&
        t.ShoeIndex == 0)
        p.Copy(59, 212, 73, 8, 258, 19);
    return p.out;
}

}  // namespace elm::blackjack

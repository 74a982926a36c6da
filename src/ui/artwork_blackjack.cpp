/*
 * Paints the blackjack table's two pictures with QPainter at run time: the felt board and the
 * sprite sheet the table's pieces are copied from. CardMap and CardBoard each build their pixmap
 * once, on the first call, and return a reference to it. MakeCardMap places every sprite at a
 * fixed rectangle: rank indexes, suit shapes, the card back and blank face, two digit sets,
 * fraction marks, hand labels and result words. It draws them with the helpers DrawGlyph, Word,
 * SuitPath and SuitColor. Any code that copies from the sheet depends on those coordinates, so
 * moving a sprite means changing the copying side too.
 */
#include "ui/artwork_blackjack.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace elm::art {
namespace {

// The sprite sheet and the board share these colours, so changing one recolours both pictures.
constexpr QColor kFelt(22, 110, 60);
constexpr QColor kFeltDark(12, 78, 40);
constexpr QColor kChalk(236, 232, 206);
constexpr QColor kCardRed(196, 24, 32);
constexpr QColor kCardBlack(20, 20, 24);
constexpr QColor kGold(236, 196, 72);

// Sizes are set in pixels, not points, so sprite text keeps the same pixel height on any screen
// resolution.
QFont Font(int pixels, bool bold = true) {
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A 5 x 8 pixel font for the table's numbers: each row of a glyph is five bits, left bit first.
using Glyph = std::array<uint8_t, 8>;
// MakeCardMap draws kDigits[d] in the slot for digit d, so the ten glyphs must stay in order from
// 0 to 9.
constexpr std::array<Glyph, 10> kDigits = {{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E, 0x00},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E, 0x00},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F, 0x00},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E, 0x00},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02, 0x00},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E, 0x00},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E, 0x00},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08, 0x00},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E, 0x00},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C, 0x00},
}};
constexpr Glyph kSlash = {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10, 0x00};
constexpr Glyph kMinus = {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00};
constexpr Glyph kPlus = {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00, 0x00};

// Sets one pixel for each set bit, and column col tests the mask 0x10 >> col. So col 0 reads bit 4
// and col 4 reads bit 0, and a row value of 0x14 lights columns 0 and 2. Higher bits are ignored,
// and clear bits leave whatever is underneath, so callers paint the background first.
void DrawGlyph(QPainter& p, int x, int y, const Glyph& g, const QColor& color) {
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col)
            if (g[static_cast<std::size_t>(row)] & (0x10 >> col)) p.fillRect(x + col, y + row, 1, 1, color);
}

// A word centred in its sprite rectangle, on its own background.
void Word(QPainter& p, const QRect& r, const QString& text, const QColor& ink, const QColor& back,
          int px = 8) {
    // The rectangle is filled first so each sprite copies out as a solid block rather than as text
    // over older pixels.
    p.fillRect(r, back);
    p.setPen(ink);
    p.setFont(Font(px));
    p.drawText(r, Qt::AlignCenter, text);
}

// Suit 0 is a club, 1 a diamond, 2 a heart, and any other value a spade, each scaled to r. The
// heart and the spade are built from two mirror-image cubic curves that meet on the centre line x
// + w/2.
QPainterPath SuitPath(int suit, const QRectF& r) {
    QPainterPath path;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    switch (suit) {
        case 0:  // club
            path.addEllipse(QRectF(x + w * 0.30, y + h * 0.05, w * 0.40, h * 0.40));
            path.addEllipse(QRectF(x + w * 0.05, y + h * 0.35, w * 0.40, h * 0.40));
            path.addEllipse(QRectF(x + w * 0.55, y + h * 0.35, w * 0.40, h * 0.40));
            path.addRect(QRectF(x + w * 0.44, y + h * 0.45, w * 0.12, h * 0.40));
            path.addRect(QRectF(x + w * 0.30, y + h * 0.85, w * 0.40, h * 0.10));
            break;
        case 1:  // diamond
            path.moveTo(x + w / 2, y + h * 0.03);
            path.lineTo(x + w * 0.85, y + h / 2);
            path.lineTo(x + w / 2, y + h * 0.97);
            path.lineTo(x + w * 0.15, y + h / 2);
            path.closeSubpath();
            break;
        case 2:  // heart
            path.moveTo(x + w / 2, y + h * 0.95);
            path.cubicTo(x - w * 0.15, y + h * 0.45, x + w * 0.15, y - h * 0.05, x + w / 2, y + h * 0.28);
            path.cubicTo(x + w * 0.85, y - h * 0.05, x + w * 1.15, y + h * 0.45, x + w / 2, y + h * 0.95);
            break;
        default:  // spade
            path.moveTo(x + w / 2, y + h * 0.03);
            path.cubicTo(x + w * 1.15, y + h * 0.55, x + w * 0.80, y + h * 0.85, x + w / 2, y + h * 0.62);
            path.cubicTo(x + w * 0.20, y + h * 0.85, x - w * 0.15, y + h * 0.55, x + w / 2, y + h * 0.03);
            path.addRect(QRectF(x + w * 0.44, y + h * 0.55, w * 0.12, h * 0.32));
            path.addRect(QRectF(x + w * 0.30, y + h * 0.85, w * 0.40, h * 0.10));
            break;
    }
    return path;
}

// Red goes only with indexes 1 and 2 (diamond and heart in SuitPath's numbering); every other
// index is black.
QColor SuitColor(int suit) { return suit == 1 || suit == 2 ? kCardRed : kCardBlack; }

// The white fill serves as the background of the rank cells and the card areas; later regions
// paint their own backgrounds.
QPixmap MakeCardMap() {
    QPixmap pm(kCardMapWidth, kCardMapHeight);
    pm.fill(Qt::white);
    QPainter p(&pm);

    // Rank indexes, 11 x 15 at (rank x 10, suit x 15): each glyph keeps to its first ten columns,
    // so the column a cell shares with its right-hand neighbour stays white.
    static constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                             "8", "9", "10", "J", "Q", "K"};
    // Rank r of suit s is drawn in QRect(r * 10, s * 15, 10, 15), so rank 12 of suit 3 lands at
    // (120, 45). Index 9 is "10", drawn at 8 pixels instead of 11 so that both of its characters
    // fit in the ten columns.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
            p.setPen(SuitColor(suit));
            p.setFont(Font(rank == 9 ? 8 : 11));
            p.drawText(QRect(rank * 10, suit * 15, 10, 15), Qt::AlignCenter,
                       QString::fromLatin1(kRanks[rank]));
        }

    // Suit symbols, 30 x 30 at (suit x 31, 61).
    p.setRenderHint(QPainter::Antialiasing);
    // Each symbol is 24 x 24, inset 3 pixels inside its 30 x 30 cell. Suit 2, for example, covers
    // (65, 64) to (89, 88).
    for (int suit = 0; suit < 4; ++suit) {
        p.setPen(Qt::NoPen);
        p.setBrush(SuitColor(suit));
        p.drawPath(SuitPath(suit, QRectF(suit * 31 + 3, 64, 24, 24)));
    }

    // The card back (37, 92) and the blank face (74, 92), 36 x 64.
    const QRectF back(37.5, 92.5, 35, 63), face(74.5, 92.5, 35, 63);
    // The half-pixel origins put the one-pixel outline on pixel centres. The back then covers x 37
    // to 72 and the face x 74 to 109, both over y 92 to 155: exactly 36 x 64 with sharp edges.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(face, 3, 3);
    p.setBrush(QColor(30, 50, 140));
    p.drawRoundedRect(back, 3, 3);
    p.save();
    // The clip, one pixel inside the outline, keeps the stripes off the border. restore then drops
    // both the clip and the stripe pen.
    p.setClipRect(back.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(150, 170, 230), 1));
    // Each stripe runs 30 pixels right over 58 down. Starting k far to the left makes the slanted
    // stripes also cover the back's lower left, and the last start, at x 71, is just inside the
    // right edge.
    for (int k = -64; k < 36; k += 5) p.drawLine(QPointF(40 + k, 95), QPointF(40 + k + 30, 153));
    p.restore();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    // The white inset frame is drawn after restore, so it sits unclipped on top of the stripes.
    p.drawRoundedRect(back.adjusted(3, 3, -3, -3), 2, 2);
    // The sprites from here on are pixel-aligned text and one-pixel glyph fills, drawn without
    // antialiasing.
    p.setRenderHint(QPainter::Antialiasing, false);

    // Digits: set A (1 + 6d, 157) for totals, set B (69 + 6d, 157) for the other numbers.
    const QRect digits_a(0, 157, 66, 8), digits_b(68, 157, 66, 8);
    // Digits are 5 wide at a pitch of 6. Set A spans x 1 to 60, with its slash at 61 to 65, inside
    // the band that starts at 0. Set B spans 69 to 128 inside the band that starts at 68, which
    // also covers the minus at 129.
    p.fillRect(digits_a, kFeltDark);
    p.fillRect(digits_b, kFeltDark);
    for (int d = 0; d < 10; ++d) {
        DrawGlyph(p, 1 + 6 * d, 157, kDigits[static_cast<std::size_t>(d)], Qt::white);
        DrawGlyph(p, 69 + 6 * d, 157, kDigits[static_cast<std::size_t>(d)], kGold);
    }
    DrawGlyph(p, 61, 157, kSlash, Qt::white);
    p.fillRect(QRect(129, 157, 5, 8), kFeltDark);
    DrawGlyph(p, 129, 157, kMinus, kGold);
    // The plus sits below the digit bands (rows 157 to 164), so it needs its own dark backing.
    p.fillRect(QRect(129, 169, 5, 8), kFeltDark);
    DrawGlyph(p, 129, 169, kPlus, kGold);

    // Quarter-deck marks of the shoe meter.
    Word(p, QRect(97, 190, 12, 8), QStringLiteral("\u00BC"), kGold, kFeltDark, 8);
    Word(p, QRect(110, 190, 11, 8), QStringLiteral("\u00BD"), kGold, kFeltDark, 8);
    Word(p, QRect(122, 190, 13, 8), QStringLiteral("\u00BE"), kGold, kFeltDark, 8);

    // Hand labels and result words by row: waiting / playing, push / won / lost, over 21.
    const int rows[] = {167, 178, 189, 200};
    // All three arrays are read with the same index k, so row k's background and ink belong
    // together; keep them in the same order as rows.
    const QColor label_back[] = {QColor(90, 96, 90), kGold, QColor(40, 150, 70), kCardRed};
    const QColor label_ink[] = {Qt::white, kCardBlack, Qt::white, Qt::white};
    for (int k = 0; k < 4; ++k) {
        Word(p, QRect(1, rows[k], 32, 10), QStringLiteral("HAND 1"), label_ink[k], label_back[k], 7);
        Word(p, QRect(35, rows[k], 34, 10), QStringLiteral("HAND 2"), label_ink[k], label_back[k], 7);
    }
    Word(p, QRect(70, 167, 25, 10), QStringLiteral("OVER"), Qt::white, kCardRed, 7);
    Word(p, QRect(70, 189, 25, 10), QStringLiteral("WIN"), Qt::white, QColor(40, 150, 70), 7);
    Word(p, QRect(70, 200, 25, 10), QStringLiteral("LOSS"), Qt::white, kCardRed, 7);
    // Row 178 is shared: the push word and the total label each read on their own, and the
    // both-blackjack banner (70 to 126) copies the two together as one gold strip.
    Word(p, QRect(70, 178, 25, 10), QStringLiteral("PUSH"), kCardBlack, kGold, 7);
    // This one-pixel gold column fills the gap between PUSH (x 70 to 94) and TOTAL (x 96 to 129).
    // A copy of x 70 to 126 then reads as one unbroken strip.
    p.fillRect(QRect(95, 178, 1, 10), kGold);
    Word(p, QRect(96, 178, 34, 10), QStringLiteral("TOTAL"), kCardBlack, kGold, 7);

    // Winnings: "$" for a gain, "($" and ")" around a loss.
    Word(p, QRect(97, 167, 10, 10), QStringLiteral("$"), kGold, kFeltDark, 8);
    Word(p, QRect(108, 167, 10, 10), QStringLiteral("($"), kGold, kFeltDark, 7);
    Word(p, QRect(118, 167, 3, 10), QStringLiteral(")"), kGold, kFeltDark, 7);

    // These last sprites reach row 220, the final row of the 221-pixel sheet.
    Word(p, QRect(1, 211, 57, 10), QStringLiteral("BLACKJACK!"), kCardBlack, kGold, 8);
    Word(p, QRect(59, 212, 73, 8), QStringLiteral("FRESH SHOE"), kChalk, kFeltDark, 7);
    return pm;
}

// No initial fill is needed, because the radial gradient covers every pixel. It is lightest near
// (200, 40) and reaches the dark felt colour at radius 320, so the corners are darkest.
QPixmap MakeCardBoard() {
    QPixmap pm(kCardBoardWidth, kCardBoardHeight);
    QPainter p(&pm);
    QRadialGradient felt(QPointF(200, 40), 320);
    felt.setColorAt(0, kFelt.lighter(115));
    felt.setColorAt(1, kFeltDark);
    p.fillRect(pm.rect(), felt);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kChalk, 2));
    p.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. A start of
    // 200° with a span of 140° sweeps through 270°, the bottom of an ellipse centred at (200, 45),
    // so the chalk arc dips to about y 210.
    p.drawArc(QRectF(40, -120, 320, 330), 200 * 16, 140 * 16);
    p.setFont(Font(9));
    p.drawText(QRect(0, 112, 400, 14), Qt::AlignCenter, QStringLiteral("BLACKJACK PAYS 3 TO 2"));
    p.setFont(Font(8, false));
    p.drawText(QRect(0, 124, 400, 12), Qt::AlignCenter,
               QStringLiteral("Dealer must draw to soft 17   \u00B7   Insurance pays 2 to 1"));
    p.setPen(QPen(kChalk, 1, Qt::DashLine));
    p.drawRoundedRect(QRectF(150, 30, 106, 70), 6, 6);  // the dealer's cards
    p.drawRoundedRect(QRectF(92, 155, 230, 72), 6, 6);  // the player's cards
    p.setPen(kChalk);
    p.setFont(Font(8));
    // The labels are right-aligned, so each ends at a fixed x: DEALER at 190, COUNT and DECKS LEFT
    // at 116, BET at 182 and WINNINGS at 270.
    p.drawText(QRect(140, 17, 50, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("DEALER"));
    p.drawText(QRect(40, 70, 76, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("COUNT"));
    p.drawText(QRect(40, 84, 76, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("DECKS LEFT"));
    p.drawText(QRect(140, 237, 42, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("BET"));
    p.drawText(QRect(212, 237, 58, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("WINNINGS"));
    // A chip rack at the left edge.
    for (int k = 0; k < 5; ++k) {
        const QColor chip[] = {Qt::white, kCardRed, QColor(40, 90, 200), kCardBlack, QColor(120, 60, 160)};
        p.setPen(QPen(kChalk, 1));
        p.setBrush(chip[k]);
        // Five chips, each 14 high, at an 18-pixel pitch, spanning y 150 to 236 with 4-pixel gaps
        // between them.
        p.drawEllipse(QRectF(12, 150 + 18 * k, 26, 14));
    }
    return pm;
}

}  // namespace

// The function-local static is built on the first call and then shared by reference. Because
// QPixmap needs a QGuiApplication, the first call must come after that object exists.
const QPixmap& CardBoard() {
    static const QPixmap pm = MakeCardBoard();
    return pm;
}

// Built once on the first call and shared by reference, in the same way as CardBoard.
const QPixmap& CardMap() {
    static const QPixmap pm = MakeCardMap();
    return pm;
}

}  // namespace elm::art

/*
 * GUI tests for the list control, caption and lamp buttons, property sheet, report printing,
 * artwork strips and widget naming. Most tests render a real widget, grab it to a QImage and check
 * pixel colours at positions taken from the widget's own geometry. PixelsOf turns a colour test
 * into the bounding box of matching pixels, so "was anything drawn" and "where does the ink start"
 * are both one call. The list tests share a fixture that builds a striped two-column CTarnList;
 * each test inserts rows, sets column kinds, then calls Grab, which shows the list and processes
 * events before capturing the viewport.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "support/button_ink.h"
#include "ui/artwork.h"
#include "ui/qt_print_device.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/tarn_prop.h"
#include "ui/widget_names.h"

namespace elm {
namespace {

// The tests read colours back through scheme_[role] rather than these literals, so they do not
// depend on which of the six slots a role occupies.
CColorScheme LightYellow() {
    CColorScheme s;
    s.colors = {Rgb(255, 255, 191), Rgb(255, 255, 223), Rgb(255, 255, 223),
                Rgb(255, 255, 207), Rgb(0, 0, 159),     Rgb(159, 223, 223)};
    return s;
}

// Returns the bounding rectangle of every pixel in area that match accepts, built by uniting 1x1
// rects; with no match it stays a null QRect, so isEmpty() means "none". Matches at (3,5) and
// (7,9) give QRect(3,5,5,5). The loops use inclusive bottom() and right(), so area must lie inside
// img.
QRect PixelsOf(const QImage& img, const QRect& area, const std::function<bool(QColor)>& match) {
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (match(img.pixelColor(x, y))) found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

class ListFixture : public ::testing::Test {
protected:
    // The scheme is filled in before the list is given its address. Two columns of 150 and 200
    // pixels fit the 400-pixel width.
    void SetUp() override {
        scheme_ = LightYellow();
        list_.SetColorScheme(&scheme_);
        list_.resize(400, 300);
        list_.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 150);
        list_.InsertColumn(1, QStringLiteral("Rating"), Qt::AlignLeft, 200);
    }
    // Showing and processing events lets layout and painting finish before the capture. The image
    // is of the viewport, in the same coordinates that visualRect returns.
    QImage Grab() {
        list_.show();
        QApplication::processEvents();
        return list_.viewport()->grab().toImage();
    }
    // Viewport-relative cell rectangle, matching the image Grab returns.
    QRect RowRect(int row, int column = 0) const {
        return list_.visualRect(list_.list_model().index(row, column));
    }
    // Declared before list_ so it is destroyed after the list that holds a pointer to it.
    CColorScheme scheme_;
    CTarnList list_;
};

// Row 0 carries the "$$" marker, row 1 the same name without it; equal ink bounds show the marker
// is hidden rather than printed.
TEST_F(ListFixture, MarkerRowDrawsBlueWithoutTheMarkerAndWhiteWhenSelected) {
    list_.InsertItem(0, QStringLiteral("$$Wendell Parr"));
    list_.InsertItem(1, QStringLiteral("Wendell Parr"));
    const QImage img = Grab();
    // The colour the test calls blue; it must appear in the marked row when unselected and vanish
    // once the row is selected.
    const QColor blue = ToQColor(0xFF2F2F);
    const auto is_blue = [&](QColor c) { return c == blue; };
    const QColor stripe0 = ToQColor(scheme_[CColorScheme::ListTwo]);
    const QColor stripe1 = ToQColor(scheme_[CColorScheme::ListOne]);
    ASSERT_FALSE(PixelsOf(img, RowRect(0), is_blue).isEmpty());
    // Ink is anything differing from the row's stripe: row 0 sits on ListTwo and row 1 on ListOne.
    const QRect marked = PixelsOf(img, RowRect(0), [&](QColor c) { return c != stripe0; });
    const QRect plain = PixelsOf(img, RowRect(1), [&](QColor c) { return c != stripe1; });
    // The same glyphs in the same place: the marker characters are not drawn.
    EXPECT_EQ(marked.left(), plain.left());
    EXPECT_EQ(marked.width(), plain.width());
    // The row itself keeps its stripe.
    EXPECT_EQ(img.pixelColor(RowRect(0).right() - 2, RowRect(0).top() + 1),
              ToQColor(scheme_[CColorScheme::ListTwo]));

    // Once selected, the row is filled with the highlight, which must contrast readably with
    // white, and the marked text turns white instead of blue.
    list_.SelectRow(0);
    const QImage selected = Grab();
    EXPECT_TRUE(PixelsOf(selected, RowRect(0), is_blue).isEmpty());
    const QColor highlight = list_.HighlightColor();
    EXPECT_GE(ContrastRatio(ToColorRef(highlight), ToColorRef(QColor(Qt::white))), kReadableContrast);
    EXPECT_EQ(selected.pixelColor(RowRect(0).right() - 2, RowRect(0).top() + 1), highlight);
    EXPECT_FALSE(PixelsOf(selected, RowRect(0), [](QColor c) { return c == QColor(Qt::white); }).isEmpty());
}

// Rows alternate ListTwo (even) and ListOne (odd), and the background below them continues the
// pattern: with rows 0 to 6 the next slot, 7, is odd, so the background is ListOne.
TEST_F(ListFixture, StripesContinueBelowTheRows) {
    for (int i = 0; i < 7; ++i) list_.InsertItem(i, QStringLiteral("row %1").arg(i));
    // The background is recomputed only by this call, so it follows each insertion.
    list_.UpdateStripeBackground();
    EXPECT_EQ(list_.background_color(), ToQColor(scheme_[CColorScheme::ListOne]));
    QImage img = Grab();
    EXPECT_EQ(img.pixelColor(10, img.height() - 3), ToQColor(scheme_[CColorScheme::ListOne]));
    EXPECT_EQ(img.pixelColor(300, RowRect(0).center().y()), ToQColor(scheme_[CColorScheme::ListTwo]));
    EXPECT_EQ(img.pixelColor(300, RowRect(1).center().y()), ToQColor(scheme_[CColorScheme::ListOne]));

    // With eight rows the next slot is 8, even, so the background flips to ListTwo.
    list_.InsertItem(7, QStringLiteral("row 7"));
    list_.UpdateStripeBackground();
    img = Grab();
    EXPECT_EQ(list_.background_color(), ToQColor(scheme_[CColorScheme::ListTwo]));
    EXPECT_EQ(img.pixelColor(10, img.height() - 3), ToQColor(scheme_[CColorScheme::ListTwo]));
}

// In a swatch column the cell's number picks a palette entry: here 150 gives entry 19 and 45 gives
// entry 9. The swatch is sampled 12 pixels into the cell, at its vertical centre.
TEST_F(ListFixture, RatingSwatchShowsThePaletteColour) {
    list_.column_kinds[1] = kRatingSwatch;
    list_.InsertItem(0, QStringLiteral("a"));
    list_.SetItemText(0, 1, QStringLiteral("150"));
    list_.InsertItem(1, QStringLiteral("b"));
    list_.SetItemText(1, 1, QStringLiteral("45"));
    const QImage img = Grab();
    const QRect c0 = RowRect(0, 1), c1 = RowRect(1, 1);
    EXPECT_EQ(img.pixelColor(c0.left() + 12, c0.center().y()), ToQColor(PaletteColor(19)));
    EXPECT_EQ(img.pixelColor(c1.left() + 12, c1.center().y()), ToQColor(PaletteColor(9)));
    // Text follows the swatch from 22 pixels in.
    EXPECT_FALSE(
        PixelsOf(img, c1.adjusted(22, 0, 0, 0), [](QColor c) { return c.lightness() < 100; }).isEmpty());
}

// Three cells in a ten-step column: an in-range RatingCell, a plain string and a RatingCell past
// 100. Only the first is drawn as a swatch and a word.
TEST_F(ListFixture, TenStepColumnDrawsItsRatingCellsAsWords) {
    list_.column_kinds[1] = kTenStepRating;
    list_.InsertItem(0, QStringLiteral("rating"));
    list_.SetItemCell(0, 1, RatingCell{40});
    list_.InsertItem(1, QStringLiteral("text"));
    list_.SetItemCell(1, 1, std::string("540"));
    list_.InsertItem(2, QStringLiteral("out of range"));
    list_.SetItemCell(2, 1, RatingCell{140});
    const QImage img = Grab();
    const auto swatch = [&](int row) {
        const QRect c = RowRect(row, 1);
        return img.pixelColor(c.left() + 12, c.center().y());
    };
    EXPECT_EQ(swatch(0), ToQColor(PaletteColor(TenStepPaletteEntry(40))));
    const auto ink = [&](int row, int from) {
        return PixelsOf(img, RowRect(row, 1).adjusted(from, 0, 0, 0),
                        [](QColor c) { return c.lightness() < 100; });
    };
    // The word follows the swatch (6 to 17 pixels in, framed dark); text and a rating past 100
    // are plain text from 6 pixels in, without a swatch.
    EXPECT_GE(ink(0, 18).left(), RowRect(0, 1).left() + 22);
    EXPECT_NE(swatch(1), ToQColor(PaletteColor(TenStepPaletteEntry(40))));
    EXPECT_LT(ink(1, 0).left(), RowRect(1, 1).left() + 22);
    EXPECT_LT(ink(2, 0).left(), RowRect(2, 1).left() + 22);
    // The stored value still reads back as its number, whatever is drawn.
    EXPECT_EQ(list_.GetItemText(0, 1), QStringLiteral("40"));
    // DrawnRating gives the rating only for a column of this kind holding an in-range RatingCell;
    // the string and the 140 give nullopt.
    EXPECT_EQ(list_.DrawnRating(0, 1), RatingCell{40});
    EXPECT_EQ(list_.DrawnRating(1, 1), std::nullopt);
    EXPECT_EQ(list_.DrawnRating(2, 1), std::nullopt);
    // The word is what the cell needs room for.
    const QFontMetrics fm(list_.font());
    // The needed width is the 22-pixel swatch lead plus the word, so nothing in this column is
    // cut.
    EXPECT_EQ(list_.CellWidth(fm, 0, 1), 22 + fm.horizontalAdvance(QStringLiteral("Decent")));
    EXPECT_TRUE(list_.CutCells().empty());

    // Elsewhere a rating cell is its number.
    list_.column_kinds[1] = kPlainText;
    // Outside a ten-step column the same cell is no drawn rating, and its width is its digits plus
    // 12 pixels.
    EXPECT_EQ(list_.DrawnRating(0, 1), std::nullopt);
    EXPECT_EQ(list_.CellWidth(fm, 0, 1), fm.horizontalAdvance(QStringLiteral("40")) + 12);
}

// The two bar parts arrive packed into one number, 30 * 100000 + 40 = 3000040.
TEST_F(ListFixture, BarCellDrawsBothParts) {
    list_.column_kinds[1] = kTwoPartBar;
    list_.InsertItem(0, QStringLiteral("a"));
    list_.SetItemText(0, 1, QString::number(30 * 100000 + 40));
    const QImage img = Grab();
    const QRect c = RowRect(0, 1);
    const QRect first = PixelsOf(img, c, [](QColor x) { return x == ToQColor(kBarFirst); });
    const QRect second = PixelsOf(img, c, [](QColor x) { return x == ToQColor(kBarSecond); });
    // The frames are drawn over the bars, so the first bar's leftmost column is the frame's.
    EXPECT_EQ(first.left(), c.left() + 7);
    // So kBarFirst spans columns 7 to 45 and kBarSecond 46 to 75, the second starting on the
    // column right after the first ends.
    EXPECT_EQ(first.right(), c.left() + 45);
    EXPECT_EQ(second.left(), c.left() + 46);
    EXPECT_EQ(second.right(), c.left() + 75);
}

// A row's label follows its 12-pixel icon: the icon's ink stays in its own 12 columns and the
// label's starts two pixels after them.
TEST_F(ListFixture, LabelIsDrawnAfterItsIcon) {
    // A 24x12 strip holds two 12-pixel icons; the item takes index 1, the second. Both are the
    // same green so the icon's pixels are easy to tell from the label's.
    QPixmap strip(24, 12);
    strip.fill(QColor(0, 200, 0));
    list_.SetSmallImages(strip);
    list_.InsertItem(0, QStringLiteral("Wendell Parr"), 1);
    const QImage img = Grab();
    const QRect cell = RowRect(0);
    const QColor stripe = ToQColor(scheme_[CColorScheme::ListTwo]);
    const QColor icon(0, 200, 0);
    const QRect icon_ink = PixelsOf(img, cell, [&](QColor c) { return c == icon; });
    // Label ink is any pixel that is neither icon green nor the row 0 stripe.
    const QRect label_ink = PixelsOf(img, cell, [&](QColor c) { return c != icon && c != stripe; });
    EXPECT_EQ(icon_ink.left(), cell.left());
    EXPECT_EQ(icon_ink.right(), cell.left() + 11);
    EXPECT_GE(label_ink.left(), cell.left() + 14);
    EXPECT_LE(label_ink.left(), cell.left() + 16);
}

// Pips grow by two pixels a step, one pixel apart from 6 pixels in, and the figure follows the
// last pip after four blank columns: 35 has four pips (2, 4, 6 and 8 wide) ending at 29, and its
// figure starts at 34.
TEST_F(ListFixture, PipsAreFollowedByTheirFigure) {
    list_.column_kinds[1] = kPips;
    list_.InsertItem(0, QStringLiteral("a"));
    list_.SetItemText(0, 1, QStringLiteral("35"));
    const QImage img = Grab();
    const QRect cell = RowRect(0, 1);
    const QColor stripe = ToQColor(scheme_[CColorScheme::ListTwo]);
    const auto ink = [&](int from, int to) {
        return PixelsOf(img, QRect(cell.left() + from, cell.top(), to - from + 1, cell.height()),
                        [&](QColor c) { return c != stripe; });
    };
    // Columns 0 to 31 hold the pips, ending by 29; the figure search starts at 30 so the two
    // rectangles do not overlap.
    const QRect pips = ink(0, 31);
    EXPECT_EQ(pips.left(), cell.left() + 6);
    EXPECT_LE(pips.right(), cell.left() + 29);
    const QRect figure = ink(30, cell.width() - 1);
    EXPECT_GE(figure.left(), cell.left() + 34);
    EXPECT_LE(figure.left(), cell.left() + 36);
}

// Each row's data is value * 10 + row: 300, 101, 202, 103. The comparator divides by 10 and so
// sees 30, 10, 20, 10, which ties r1 and r3.
TEST_F(ListFixture, SortsThroughTheScreensCompare) {
    const int values[] = {30, 10, 20, 10};
    for (int i = 0; i < 4; ++i) {
        list_.InsertItem(i, QStringLiteral("r%1").arg(i));
        list_.SetItemData(i, values[i] * 10 + i);
    }
    // Ascending by key gives r1, r3, r2, r0, and the tied pair keeps its insertion order.
    list_.SortItems([](qint64 a, qint64 b) { return static_cast<int>(a / 10 - b / 10); });
    EXPECT_EQ(list_.GetItemText(0, 0), "r1");  // equal keys keep their order
    EXPECT_EQ(list_.GetItemText(1, 0), "r3");
    EXPECT_EQ(list_.GetItemText(2, 0), "r2");
    EXPECT_EQ(list_.GetItemText(3, 0), "r0");
}

// Ten thousand painted rows must leave fewer than 20 child widgets, so rows are drawn, not built
// from widgets. i % kIconCount keeps every icon index inside the strip.
TEST_F(ListFixture, TenThousandRowsNeedNoWidgetsPerRow) {
    for (int i = 0; i < 10000; ++i) {
        list_.InsertItem(i, QStringLiteral("Player %1").arg(i), i % art::kIconCount);
        list_.SetItemText(i, 1, QString::number(i % 100));
    }
    list_.SetSmallImages(art::Picture(art::kIconStrip));
    list_.column_kinds[1] = kRatingDot;
    const QImage img = Grab();
    EXPECT_EQ(list_.GetItemCount(), 10000);
    EXPECT_LT(list_.findChildren<QWidget*>().size(), 20);
    // Grabbing after scrolling to the end checks that the last rows paint too.
    list_.scrollToBottom();
    EXPECT_FALSE(Grab().isNull());
}

// Making header item 0 owner-drawn gives the header the scheme's ListOne background and a fixed
// dark text colour.
TEST_F(ListFixture, OwnerDrawnHeaderUsesTheScheme) {
    list_.SetHeaderItemOwnerDraw(0);
    EXPECT_EQ(list_.header_control()->background_color, ToQColor(scheme_[CColorScheme::ListOne]));
    EXPECT_EQ(list_.header_control()->text_color, ToQColor(0x2F2F2F));
    list_.show();
    QApplication::processEvents();
    const QImage img = list_.header_control()->grab().toImage();
    EXPECT_EQ(img.pixelColor(3, 3), ToQColor(scheme_[CColorScheme::ListOne]));
}

TEST_F(ListFixture, ColumnsTakeTheirShareOfTheClientArea) {
    // The results agree with taking 140/600 of the width and rounding down: of 606 less a 16-pixel
    // scroll bar, 590 * 140 / 600 = 137.67, so 137.
    EXPECT_EQ(ColumnWidth(140, 600, 0, 606, true, 16), 137);
    // The frame is added twice so the client area is exactly 606 pixels wide.
    list_.resize(606 + 2 * list_.frameWidth(), 200);
    list_.SetColumnShare(0, 140, 600, false);
    // With no scroll bar allowed for, 606 * 140 / 600 = 141.4, so 141.
    EXPECT_EQ(list_.columnWidth(0), 141);
    list_.SetLastColumnFills(false);
    list_.SetColumnShare(1, 140, 600, true);
    // Here the list's own scroll bar width is used, so the expected value follows the platform.
    EXPECT_EQ(list_.columnWidth(1), ColumnWidth(140, 600, 0, 606, true, list_.ScrollBarWidth()));

    // The shares hold as the shown list changes size, and a last column that fills takes the rest.
    list_.show();
    list_.resize(306 + 2 * list_.frameWidth(), 200);
    QApplication::processEvents();
    EXPECT_EQ(list_.columnWidth(0), ColumnWidth(140, 600, 0, 306, false, 0));
    list_.SetLastColumnFills(true);
    // Once the last column fills, the two columns together cover the whole viewport.
    EXPECT_EQ(list_.columnWidth(0) + list_.columnWidth(1), list_.viewport()->width());
}

// Fixed 80x24 size, shown and with events processed, so every button test grabs the same layout.
QImage GrabButton(CTarnBtn& b) {
    b.resize(80, 24);
    b.show();
    QApplication::processEvents();
    return b.grab().toImage();
}

// The third colour passed in is the one a disabled caption uses, so it must be absent while the
// button is enabled and present once disabled. The last argument selects the bevel, as the Bevels
// test shows.
TEST(TarnButton, DisabledCaptionIsDrawnInTheInactiveColour) {
    CTarnBtn b(QStringLiteral("Exit"));
    b.SubclassWithColors(QColor(255, 255, 207), QColor(0, 0, 159), QColor(200, 16, 32), 2);
    const QColor disabled(200, 16, 32);
    EXPECT_TRUE(
        PixelsOf(GrabButton(b), QRect(0, 0, 80, 24), [&](QColor c) { return c == disabled; }).isEmpty());
    b.setEnabled(false);
    EXPECT_FALSE(
        PixelsOf(GrabButton(b), QRect(0, 0, 80, 24), [&](QColor c) { return c == disabled; }).isEmpty());
}

// A caption button laid out at its own size keeps its caption clear of the bevel and of the
// focus frame four pixels inside it, long captions included.
TEST(TarnButton, CaptionsKeepClearOfTheirEdges) {
    // The captions range from short to long, one with a mnemonic, so the room checks cover
    // sizeHint at several widths.
    for (const char* caption :
         {"OK", "Starting Lineup", "&Continue to Next Season", "Simulate Entire Year"}) {
        CTarnBtn b(QString::fromLatin1(caption));
        b.SubclassWithColors(QColor(255, 255, 207), QColor(0, 0, 159), QColor(159, 223, 223), 2);
        b.resize(b.sizeHint());
        b.show();
        const test::CaptionRoom room = test::CaptionRoomOf(b);
        // Nine pixels each side: two for the bevel, four for the focus frame inset, three of
        // clearance.
        EXPECT_GE(room.left, 2 + 4 + 3) << caption;
        EXPECT_GE(room.right, 2 + 4 + 3) << caption;
        // Since the minimum hint is no smaller than the preferred one, a layout cannot shrink the
        // button below the room checked above.
        EXPECT_GE(b.minimumSizeHint().width(), b.sizeHint().width())
            << caption << ": a layout may squeeze it";
    }
}

// Bevel -1 draws a sunken edge; bevel 2 draws two raised rings whose shades are noted beside each
// check.
TEST(TarnButton, Bevels) {
    CTarnBtn b;
    b.SubclassWithColors(QColor(100, 100, 100), Qt::black, Qt::gray, -1);
    QImage img = GrabButton(b);
    EXPECT_EQ(img.pixelColor(0, 5), QColor(0x80, 0x80, 0x80));  // sunken: dark top-left
    EXPECT_EQ(img.pixelColor(79, 5), QColor(Qt::white));
    b.SubclassWithColors(QColor(100, 100, 100), Qt::black, Qt::gray, 2);
    img = GrabButton(b);
    EXPECT_EQ(img.pixelColor(5, 0), QColor(255, 255, 255));   // ring 0: 192 + 63
    EXPECT_EQ(img.pixelColor(5, 1), QColor(223, 223, 223));   // ring 1: 192 + 31
    EXPECT_EQ(img.pixelColor(5, 23), QColor(127, 127, 127));  // ring 0 dark: 255 / 2
    EXPECT_EQ(img.pixelColor(5, 22), QColor(85, 85, 85));     // ring 1 dark: 255 / 3
}

// A lamp needs no colours passed in; its style and state alone fix the centre colour.
TEST(TarnButton, LampsShowTheirColour) {
    CTarnBtn b;
    b.style = CTarnBtn::BlueLamp;
    b.state = CTarnBtn::Lit;
    b.resize(24, 24);
    b.show();
    QApplication::processEvents();
    EXPECT_EQ(b.grab().toImage().pixelColor(12, 12), QColor(0x2F, 0x2F, 0xFF));
    // grab() paints the widget afresh, so the state change shows without processing events.
    b.state = CTarnBtn::Normal;
    EXPECT_EQ(b.grab().toImage().pixelColor(12, 12), QColor(0x2F, 0x2F, 0x7F));
}

// Green rises toward the centre even though only red is set, because the ball brightens toward
// white there.
TEST(TarnButton, BallBrightensTowardItsCentre) {
    CTarnBtn b;
    b.style = CTarnBtn::Ball;
    b.ball_red = 200;
    b.resize(40, 40);
    b.show();
    QApplication::processEvents();
    const QImage img = b.grab().toImage();
    EXPECT_GT(img.pixelColor(20, 20).green(), img.pixelColor(20, 5).green());
}

// A ball held down by the mouse is drawn from 73 percent of its colour, brightening toward the
// centre as a ball not pressed does; its ink stays inside the face's two-pixel border.
TEST(TarnButton, PressedBallIsDarker) {
    CTarnBtn b;
    b.style = CTarnBtn::Ball;
    b.ball_red = 200;
    b.ball_green = 100;
    b.ball_blue = 40;
    b.resize(40, 40);
    b.show();
    QApplication::processEvents();
    const QImage up = b.grab().toImage();
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(b.isDown());
    const QImage down = b.grab().toImage();
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(20, 20));
    // Near the rim the darkening shows nearly whole; at the centre every disc has brightened
    // almost to white.
    const QColor rim_up = up.pixelColor(20, 3), rim_down = down.pixelColor(20, 3);
    // Near the rim each pressed channel must be between 70 and 80 percent of the unpressed one,
    // which brackets the 73 percent.
    for (const auto& [pressed, plain] :
         {std::pair{rim_down.red(), rim_up.red()}, {rim_down.green(), rim_up.green()}}) {
        EXPECT_GT(pressed * 100, plain * 70)
            << rim_down.name().toStdString() << " " << rim_up.name().toStdString();
        EXPECT_LT(pressed * 100, plain * 80)
            << rim_down.name().toStdString() << " " << rim_up.name().toStdString();
    }
    // The pressed ball still brightens toward its centre.
    EXPECT_GT(down.pixelColor(20, 20).red(), rim_down.red());
    EXPECT_EQ(down.pixelColor(20, 1), up.pixelColor(0, 0));  // the face around the ball
    EXPECT_EQ(down.pixelColor(1, 20), up.pixelColor(0, 0));
}

// hide_buttons and the scheme are read when the sheet is shown, so changing the flag needs a hide
// and a fresh show to take effect.
TEST(TarnProp, HidesItsButtonsWhenAsked) {
    CColorScheme scheme = LightYellow();
    CTarnProp sheet{QString()};
    sheet.color_scheme = &scheme;
    sheet.hide_buttons = true;
    sheet.AddPage(new QWidget, QStringLiteral("Career"));
    sheet.AddPage(new QWidget, QStringLiteral("Season"));
    sheet.show();
    QApplication::processEvents();
    EXPECT_FALSE(sheet.buttons()->isVisible());
    // The sheet's window colour comes from the scheme's ScreenBackground role.
    EXPECT_EQ(sheet.palette().color(QPalette::Window), ToQColor(scheme[CColorScheme::ScreenBackground]));
    sheet.hide();
    sheet.hide_buttons = false;
    sheet.show();
    QApplication::processEvents();
    EXPECT_TRUE(sheet.buttons()->isVisible());
}

// Two hundred tab-separated lines must overflow one page.
TEST(TextPrinterDevice, PrintsAReportToPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    {
        QPdfWriter pdf(path);
        QStringList lines;
        for (int i = 0; i < 200; ++i) lines << QStringLiteral("Player %1\tQB\t%2").arg(i).arg(i % 99);
        EXPECT_TRUE(PrintReportLines(pdf, lines));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Both spellings match single page objects but not "/Type /Pages", whose next character is
    // "s"; two or more prove a page break.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);  // more than one page
}

TEST(Artwork, PicturesHaveTheirSizes) {
    EXPECT_EQ(art::Picture(art::kOpenGameBackground).size(), QSize(700, 494));
    EXPECT_EQ(art::Picture(art::kNoGameBackground).size(), QSize(700, 494));
    // The icon strip holds 101 icons of 12x12 side by side.
    EXPECT_EQ(art::Picture(art::kIconStrip).size(), QSize(12 * 101, 12));
    EXPECT_EQ(art::StripPicture(art::kPositionStrip, 31).size(), QSize(30, 11));
    EXPECT_EQ(art::StripPicture(art::kClassStrip, 8).size(), QSize(23, 11));
    // The class strip has pictures 0 to 8 only; index 9 gives a null pixmap rather than a clipped
    // one.
    EXPECT_TRUE(art::StripPicture(art::kClassStrip, 9).isNull());
    EXPECT_EQ(art::StripPicture(art::kGridStrip, 15).size(), QSize(23, 11));
    EXPECT_EQ(art::StripPicture(art::kToolbar, 0).size(), QSize(16, 15));
}

// The roster's legend tells its marks apart by their lettering: "Yellow Lettering for Class
// Level - Player has been red-shirted", "Green Lettering - Fifth-Year Senior", "Yellow Lettering
// for Position - Player is non-scholarship walk-on". The class and position pictures are
// lettered so: yellow on the four red-shirted classes and on every walk-on position, green on
// the fifth-year senior, neither on the others.
TEST(Artwork, RosterMarksAreLetteredAsTheLegendSays) {
    // Counting matching pixels, and requiring more than four, keeps a few stray edge pixels from
    // reading as lettering.
    const auto count = [](const QPixmap& picture, auto is) {
        const QImage image = picture.toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (is(image.pixelColor(x, y))) ++n;
        return n;
    };
    const auto yellow = [](const QColor& c) { return c.red() > 180 && c.green() > 160 && c.blue() < 90; };
    const auto green = [](const QColor& c) { return c.green() > 160 && c.red() < 130 && c.blue() < 130; };
    for (int i = 0; i < 9; ++i) {
        const QPixmap picture = art::StripPicture(art::kClassStrip, i);
        // Class pictures 4 to 7 carry yellow lettering and picture 8 carries green.
        const bool redshirted = i >= 4 && i < 8;
        EXPECT_EQ(count(picture, yellow) > 4, redshirted) << "class picture " << i;
        EXPECT_EQ(count(picture, green) > 4, i == 8) << "class picture " << i;
    }
    for (int i = 0; i < 32; ++i) {
        const QPixmap picture = art::StripPicture(art::kPositionStrip, i);
        // Every odd-numbered position picture is lettered yellow, and no position picture is
        // lettered green.
        EXPECT_EQ(count(picture, yellow) > 4, i % 2 == 1) << "position picture " << i;
        EXPECT_LE(count(picture, green), 4) << "position picture " << i;
    }
}

// Widget names made from captions: mnemonics and apostrophes go, every other run of
// punctuation or spaces is one underscore, and nothing leads or trails.
TEST(SnakeName, MakesASnakeCaseNameOfACaption) {
    const std::pair<const char*, const char*> cases[] = {
        {"Pa&ssing", "passing"},
        {"Pass &Cover", "pass_cover"},
        {"&Misc.", "misc"},
        {"Don't Save", "dont_save"},
        {"1-10 Yards", "1_10_yards"},
        {"  Use Bowl System  ", "use_bowl_system"},
        {"Coach Movement (when Hiring option is enabled)", "coach_movement_when_hiring_option_is_enabled"},
        {"L/WOLB", "l_wolb"},
        {"", ""},
    };
    // Each case is passed as a const char*; the empty caption must give an empty name.
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(SnakeName(caption), QString::fromLatin1(name)) << caption;
    // A QString caption is named the same way.
    EXPECT_EQ(SnakeName(QStringLiteral("Scout &Overview")), QStringLiteral("scout_overview"));
}

}  // namespace
}  // namespace elm

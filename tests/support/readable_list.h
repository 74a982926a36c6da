#pragma once
// What a player can read of a report list once its window is drawn. Qt only: for the GUI tests.
//
// The window is grabbed (which paints it, list and header included), then the list is asked
// which of the cells and headings it just painted it had to cut with "...": the list records
// that while painting, so the check is about what was drawn, not about widths worked out again.
//
//   ExpectReadable(dlg, *dlg.list(), "Team Statistics");

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "shell/list_rules.h"
#include "shell/readable_colors.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_list.h"

namespace elm::test {

// A click with the mouse on the heading of `column`, where the header shows it.
inline void ClickHeading(CTarnList& list, int column) {
    QApplication::processEvents();
    QHeaderView* header = list.header();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// Grabs `window` and expects the list's headings shown whole and no cell of its first `rows`
// rows cut. `what` names the screen in failure messages. A list whose screen shows it without
// headings passes `headings` false; `may_cut` names columns whose cells may be cut.
inline void ExpectReadable(QWidget& window, CTarnList& list, const std::string& what, int rows = 12,
                           bool headings = true, const std::vector<int>& may_cut = {}) {
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull()) << what;
    ASSERT_GT(list.GetItemCount(), 0) << what << ": the list is empty";
    if (headings) {
        EXPECT_TRUE(list.header()->isVisible()) << what;
        EXPECT_GT(list.header()->height(), 0) << what;
    }
    const int columns = list.list_model().columnCount();
    for (int c = 0; c < columns; ++c) {
        if (list.isColumnHidden(c)) continue;
        EXPECT_GT(list.columnWidth(c), 0) << what << ": column " << c << " is collapsed";
    }
    for (const int c : headings ? list.header_control()->CutHeadings() : std::vector<int>{}) {
        ADD_FAILURE()
            << what << ": heading \""
            << list.list_model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString()
            << "\" is cut (" << list.columnWidth(c) << " px)";
    }
    for (const auto& [row, column] : list.CutCells()) {
        if (row >= rows || std::find(may_cut.begin(), may_cut.end(), column) != may_cut.end()) continue;
        ADD_FAILURE() << what << ": row " << row << " column " << column << " \""
                      << list.GetItemText(row, column).toStdString() << "\" is cut ("
                      << list.columnWidth(column) << " px)";
    }
}

// The ink of one painted cell: its row colour (the colour most of its pixels have) and the
// pixel that stands out most from it. A text drawn in a colour that reads leaves some pixels of
// that very colour (the strokes the font covers whole); a faint text leaves none that read.
struct CellInk {
    QColor row;
    double contrast = 1.0;
};
inline CellInk InkOf(const QImage& shot, const QRect& cell) {
    std::map<QRgb, int> counts;
    const QRect inside = cell.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[shot.pixel(x, y)];
    CellInk ink;
    if (counts.empty()) return ink;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    ink.row = QColor(most->first);
    for (const auto& [pixel, count] : counts)
        ink.contrast = std::max(ink.contrast, ContrastRatio(ToColorRef(ink.row), ToColorRef(QColor(pixel))));
    return ink;
}

// How well the text drawn in `area` of a grab reads on what is behind it, where a style may
// shade the background from top to bottom: the ink is the pixel that stands out most from the
// area's commonest colour, and the answer its contrast with the palest or darkest shade behind
// it (the commonest colour of each pixel row the text does not fill). 1 where nothing stands out.
inline double TextContrast(const QImage& shot, const QRect& area) {
    const QRect inside = area.intersected(shot.rect());
    const CellInk whole = InkOf(shot, inside);
    if (whole.contrast <= 1.0) return 1.0;
    QColor ink = whole.row;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(shot.pixel(x, y));
            if (ContrastRatio(ToColorRef(whole.row), ToColorRef(c)) >=
                ContrastRatio(ToColorRef(whole.row), ToColorRef(ink)))
                ink = c;
        }
    double worst = whole.contrast;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QColor shade = InkOf(shot, QRect(inside.left(), y, inside.width(), 1)).row;
        if (shade == ink) continue;
        worst = std::min(worst, ContrastRatio(ToColorRef(shade), ToColorRef(ink)));
    }
    return worst;
}

// Grabs the list and expects the text of every cell with text among its first `rows` rows (the
// selected row among them) to stand out from its row by the readable contrast. Cells of picture
// kinds and first columns with an icon are left out: their pictures are not text.
inline void ExpectTextReadsOnItsRows(CTarnList& list, const std::string& what, int rows = 12) {
    QApplication::processEvents();
    const QImage shot = list.viewport()->grab().toImage();
    ASSERT_FALSE(shot.isNull()) << what;
    ASSERT_GT(list.GetItemCount(), 0) << what << ": the list is empty";
    int checked = 0;
    for (int row = 0; row < std::min(rows, list.GetItemCount()); ++row) {
        for (int column = 0; column < list.list_model().columnCount(); ++column) {
            const std::string text = list.GetItemText(row, column).toStdString();
            // A cell of dashes only ("---": nothing to tell) has no stroke a font draws whole.
            const bool blank = SplitMarker(text).text.find_first_not_of(" -") == std::string_view::npos;
            if (list.isColumnHidden(column) || blank) continue;
            if (column == 0 ? list.list_model().row(row).image >= 0 : list.KindOf(column) != 0) continue;
            const QRect cell = list.visualRect(list.list_model().index(row, column));
            if (cell.width() < 8 || !shot.rect().intersects(cell)) continue;
            const CellInk ink = InkOf(shot, cell);
            ++checked;
            EXPECT_GE(ink.contrast, kReadableContrast)
                << what << ": row " << row << " column " << column << " \""
                << list.GetItemText(row, column).toStdString() << "\" on " << ink.row.name().toStdString()
                << (list.RowHighlighted(row) ? " (selected)" : "");
        }
    }
    EXPECT_GT(checked, 0) << what << ": no text cell to look at";
}

}  // namespace elm::test

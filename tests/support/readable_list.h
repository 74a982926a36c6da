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
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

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

}  // namespace elm::test

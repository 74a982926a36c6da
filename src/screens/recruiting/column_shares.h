#pragma once
// Column widths given as shares of a list's width, kept as the list is laid out and resized:
// a screen sets its columns before its window has a size, so the shares are applied again
// whenever the list's width changes.

#include <vector>

namespace elm {

class CTarnList;

struct ColumnShare {
    int part = 0;
    int whole = 100;
    bool keep_scroll_room = true;
    bool fit_contents = false;  // sized to its widest text instead of its share
};

enum class LastColumn {
    AsShared,     // the last column keeps its share (the list may still widen it to its edge)
    FillsTheList  // the last column takes what the others leave
};

// Applies the shares now and after every resize (and, for a column sized to its contents,
// every refill) of the list.
void KeepColumnShares(CTarnList& list, std::vector<ColumnShare> shares,
                      LastColumn last = LastColumn::AsShared);
// The width of a column's widest text (its heading included), with the cell's margins.
int ContentsWidth(const CTarnList& list, int column);

}  // namespace elm

#include "screens/recruiting/column_shares.h"

#include "ui/tarn_list.h"

namespace elm {

int ContentsWidth(const CTarnList& list, int column) { return list.ContentsWidth(column); }

void KeepColumnShares(CTarnList& list, std::vector<ColumnShare> shares, LastColumn last) {
    // The list keeps the rules itself as it is laid out, resized and refilled.
    const int n = static_cast<int>(shares.size());
    for (int c = 0; c < n; ++c) {
        const ColumnShare& s = shares[static_cast<std::size_t>(c)];
        if (s.fit_contents) {
            list.SetColumnWidth(c, 0);
            list.SetColumnFitsContents(c);
        } else {
            list.SetColumnShare(c, s.part, s.whole, s.keep_scroll_room);
        }
    }
    list.SetLastColumnFills(last == LastColumn::FillsTheList || list.last_column_fills());
}

}  // namespace elm

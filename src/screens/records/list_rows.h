#pragma once
// The statistics screens fill their lists the same way: one list row per rule row, its first
// cell with the row's icon, the other cells as text and the row's data kept for a double-click.

#include <cstddef>
#include <vector>

#include "ui/dialog_look.h"
#include "ui/tarn_list.h"

namespace elm {

// Appends `rows` (each with `cells`, `icon` and `data`) to `list` from row 0.
template <class Row>
void InsertListRows(CTarnList& list, const std::vector<Row>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<std::size_t>(r)];
        list.InsertItem(r, Q(row.cells[0]), row.icon);
        for (std::size_t c = 1; c < row.cells.size(); ++c)
            list.SetItemText(r, static_cast<int>(c), Q(row.cells[c]));
        list.SetItemData(r, row.data);
    }
}

}  // namespace elm

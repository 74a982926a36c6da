/*
 * Keeps a CTarnList's column widths at set shares. A ShareKeeper is parented to the list, so it
 * lives and dies with it. It reapplies the widths whenever the list is resized. When any column
 * fits its contents, it also reapplies them after rows are inserted or the model is reset. Apply
 * sets columns left to right and can give the last column whatever width remains.
 */
#include "recruiting/dialogs/column_shares.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "ui/tarn_list.h"

namespace elm {

namespace {

class ShareKeeper : public QObject {
public:
    ShareKeeper(CTarnList& list, std::vector<ColumnShare> shares, LastColumn last)
        : QObject(&list), list_(list), shares_(std::move(shares)), last_(last) {
        // The keeper watches the list's own events, so a resize reaches eventFilter before the
        // list handles it.
        list.installEventFilter(this);
        // Rows come and go with every fill: a column sized to its contents follows them.
        if (std::any_of(shares_.begin(), shares_.end(),
                        [](const ColumnShare& c) { return c.fit_contents; })) {
            connect(&list.list_model(), &QAbstractItemModel::rowsInserted, this, [this] { Apply(); });
            connect(&list.list_model(), &QAbstractItemModel::modelReset, this, [this] { Apply(); });
        }
        Apply();
    }

    void Apply() {
        int used = 0;
        const int n = static_cast<int>(shares_.size());
        for (int c = 0; c < n; ++c) {
            const ColumnShare& s = shares_[static_cast<std::size_t>(c)];
            // The last column skips its own share and takes the client width left by the columns
            // before it. It is never set narrower than 20 pixels, even when the others already
            // overflow.
            if (c == n - 1 && last_ == LastColumn::FillsTheList) {
                list_.SetColumnWidth(c, std::max(list_.ClientWidth() - used, 20));
                break;
            }
            if (s.fit_contents)
                list_.SetColumnWidth(c, ContentsWidth(list_, c));
            else
                list_.SetColumnShare(c, s.part, s.whole, s.keep_scroll_room);
            // The width the list actually took is what gets added up, so any rounding inside
            // SetColumnShare carries into the filling column.
            used += list_.columnWidth(c);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &list_ && event->type() == QEvent::Resize) Apply();
        // Returning false lets the resize still reach the list.
        return false;
    }

private:
    CTarnList& list_;
    std::vector<ColumnShare> shares_;
    LastColumn last_;
};

}  // namespace

int ContentsWidth(const CTarnList& list, int column) {
    const QFontMetrics metrics(list.font());
    int widest = metrics.horizontalAdvance(
        list.list_model().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < list.GetItemCount(); ++r)
        widest = std::max(widest, metrics.horizontalAdvance(list.GetItemText(r, column)));
    // Room for the cell margins, and for the row's icon in the first column.
    return widest + 14 + (column == 0 ? 16 : 0);
}

void KeepColumnShares(CTarnList& list, std::vector<ColumnShare> shares, LastColumn last) {
    // The keeper is freed along with the list, its QObject parent. Calling this twice on one list
    // installs two keepers, and both apply their shares.
    new ShareKeeper(list, std::move(shares), last);
}

}  // namespace elm

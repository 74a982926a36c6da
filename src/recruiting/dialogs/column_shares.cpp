#include "recruiting/dialogs/column_shares.h"

#include <QEvent>
#include <algorithm>

#include "ui/tarn_list.h"

namespace elm {

namespace {

class ShareKeeper : public QObject {
public:
    ShareKeeper(CTarnList& list, std::vector<ColumnShare> shares, LastColumn last)
        : QObject(&list), list_(list), shares_(std::move(shares)), last_(last) {
        list.installEventFilter(this);
        Apply();
    }

    void Apply() {
        int used = 0;
        const int n = static_cast<int>(shares_.size());
        for (int c = 0; c < n; ++c) {
            const ColumnShare& s = shares_[static_cast<std::size_t>(c)];
            if (c == n - 1 && last_ == LastColumn::FillsTheList) {
                list_.SetColumnWidth(c, std::max(list_.ClientWidth() - used, 20));
                break;
            }
            list_.SetColumnShare(c, s.part, s.whole, s.keep_scroll_room);
            used += list_.columnWidth(c);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &list_ && event->type() == QEvent::Resize) Apply();
        return false;
    }

private:
    CTarnList& list_;
    std::vector<ColumnShare> shares_;
    LastColumn last_;
};

}  // namespace

void KeepColumnShares(CTarnList& list, std::vector<ColumnShare> shares, LastColumn last) {
    new ShareKeeper(list, std::move(shares), last);
}

}  // namespace elm

/*
 * Creates a dialog's buttons and keeps them by command id; find looks one up.
 */
#include "ui/command_buttons.h"

#include "ui/dialog_colors.h"
#include "ui/tarn_btn.h"

namespace elm {

CTarnBtn* CCommandButtons::Add(int id, const char* name, const char* text) {
    auto* b = new CTarnBtn(QString::fromUtf8(text), &dialog_);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    ApplyButtonColors(*b, scheme_);
    // A second Add under the same id replaces the entry, but the earlier button stays a child of
    // the dialog.
    buttons_[id] = b;
    return b;
}

CTarnBtn* CCommandButtons::find(int id) const {
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

}  // namespace elm

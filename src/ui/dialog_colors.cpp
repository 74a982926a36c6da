/*
 * Layers the game screens' colours over the shared dialog look. The reference form of
 * ApplyDialogColors first applies the pointer form, then re-reads that palette to add button
 * colours and inactive text for disabled widgets. SetLamp shows a setting button pressed or lit.
 */
#include "ui/dialog_colors.h"

#include <QPalette>

#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"

namespace elm {

void ApplyDialogColors(QWidget& dialog, const CColorScheme& scheme) {
    ApplyDialogColors(dialog, &scheme);
    QPalette pal = dialog.palette();
    const QColor text = SchemeColor(scheme, CColorScheme::ScreenText);
    const QColor inactive = SchemeColor(scheme, CColorScheme::InactiveText);
    const QColor button = SchemeColor(scheme, CColorScheme::ButtonBackground);
    pal.setColor(QPalette::Button, button);
    pal.setColor(QPalette::ButtonText, ReadableOn(button, text));
    // Disabled static texts, edit texts and button texts all take the scheme's inactive colour.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, inactive);
    dialog.setPalette(pal);
}

void SetLamp(CTarnBtn& button, bool chosen) {
    button.state = chosen ? CTarnBtn::Pressed : CTarnBtn::Lit;
    button.update();
}

}  // namespace elm

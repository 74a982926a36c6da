#include "ui/dialog_look.h"

#include <QPalette>
#include <QWidget>

#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"

namespace elm {

void StyleTarnButton(CTarnBtn& button, const CColorScheme* scheme) {
    if (scheme == nullptr) return;
    button.SubclassWithColors(SchemeColor(*scheme, CColorScheme::ButtonBackground),
                              SchemeColor(*scheme, CColorScheme::ScreenText),
                              SchemeColor(*scheme, CColorScheme::InactiveText), kDialogBevel);
}

void ApplyDialogColors(QWidget& dialog, const CColorScheme* scheme) {
    if (scheme == nullptr) return;
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, SchemeColor(*scheme, CColorScheme::ScreenBackground));
    pal.setColor(QPalette::WindowText, SchemeColor(*scheme, CColorScheme::ScreenText));
    pal.setColor(QPalette::Base, SchemeColor(*scheme, CColorScheme::ButtonBackground));
    pal.setColor(QPalette::Text, SchemeColor(*scheme, CColorScheme::ScreenText));
    dialog.setPalette(pal);
    dialog.setAutoFillBackground(true);
}

}  // namespace elm

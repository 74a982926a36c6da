#include "ui/dialog_colors.h"

#include <QPalette>

#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"

namespace elm {

void ApplyDialogColors(QWidget& dialog, const CColorScheme& scheme) {
    QPalette pal = dialog.palette();
    const QColor back = SchemeColor(scheme, CColorScheme::ScreenBackground);
    const QColor text = SchemeColor(scheme, CColorScheme::ScreenText);
    const QColor field = SchemeColor(scheme, CColorScheme::ButtonBackground);
    const QColor inactive = SchemeColor(scheme, CColorScheme::InactiveText);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, field);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, field);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Disabled, QPalette::Text, inactive);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, inactive);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, inactive);
    dialog.setPalette(pal);
    dialog.setAutoFillBackground(true);
}

void ApplyButtonColors(CTarnBtn& button, const CColorScheme& scheme) {
    button.SubclassWithColors(SchemeColor(scheme, CColorScheme::ButtonBackground),
                              SchemeColor(scheme, CColorScheme::ScreenText),
                              SchemeColor(scheme, CColorScheme::InactiveText), 2);
}

void SetLamp(CTarnBtn& button, bool chosen) {
    button.state = chosen ? CTarnBtn::Pressed : CTarnBtn::Lit;
    button.update();
}

}  // namespace elm

#pragma once
// The colour scheme as the game screens use it: the dialog background and static text, and the
// text boxes on white. Their buttons are MakeSchemeButton's (ui/dialog_look.h).

#include <QPalette>
#include <QWidget>

#include "files/game_options.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"
#include "ui/widget_names.h"

namespace elm {

inline void ApplySchemeBackground(QWidget& w, const CColorScheme& scheme) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, SchemeColor(scheme, CColorScheme::ScreenBackground));
    pal.setColor(QPalette::WindowText, SchemeColor(scheme, CColorScheme::ScreenText));
    w.setPalette(pal);
    w.setAutoFillBackground(true);
}

// The text colour of a read-only text box on white.
inline void SetTextBoxColours(QWidget& box, const QColor& ink) {
    QPalette pal = box.palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, ink);
    box.setPalette(pal);
}

}  // namespace elm

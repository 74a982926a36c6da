#pragma once
// The colour scheme as the game screens use it: the dialog background, static text, and the
// buttons in the scheme's button colours with a bevel of 2.

#include <QPalette>
#include <QWidget>

#include "files/game_options.h"
#include "ui/dialog_look.h"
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

// MakeSchemeButton (ui/dialog_look.h) in the game-day screens' order of arguments: named for
// its caption ("pause_button"); a lamp without a caption is named by its owner.
inline CTarnBtn* MakeSchemeButton(const QString& text, const CColorScheme& scheme, QWidget* parent) {
    return elm::MakeSchemeButton(parent, text, &scheme);
}

// The text colour of a read-only text box on white.
inline void SetTextBoxColours(QWidget& box, const QColor& ink) {
    QPalette pal = box.palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, ink);
    box.setPalette(pal);
}

}  // namespace elm

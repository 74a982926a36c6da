#pragma once
// The look every game dialog shares: push buttons drawn in the scheme's button colours and a
// window in the screen colours, with edit fields in screen text on the button background.

#include <QString>
#include <string>

#include "files/game_options.h"

class QWidget;

namespace elm {

class CTarnBtn;

inline constexpr int kDialogBevel = 2;

// Button background, screen text and inactive text of the scheme, bevel 2.
void StyleTarnButton(CTarnBtn& button, const CColorScheme* scheme);
// Screen background behind static texts in screen text; edit fields on the button background.
void ApplyDialogColors(QWidget& dialog, const CColorScheme* scheme);

inline QString QStr(const std::string& s) { return QString::fromStdString(s); }
inline std::string StdStr(const QString& s) { return s.toStdString(); }

}  // namespace elm

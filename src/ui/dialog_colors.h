#pragma once
// The colours every game screen takes from the scheme: the background and texts of the dialog,
// the edit fields, and the owner-drawn buttons with their chosen/unchosen faces.

#include <QWidget>

#include "files/game_options.h"

namespace elm {

class CTarnBtn;

// Dialog background (screen background), static texts (screen text), edit fields (screen text
// on the button background).
void ApplyDialogColors(QWidget& dialog, const CColorScheme& scheme);
// Button face, text and inactive text from the scheme, bevel 2.
void ApplyButtonColors(CTarnBtn& button, const CColorScheme& scheme);
// A setting button shows pressed when its value is the chosen one.
void SetLamp(CTarnBtn& button, bool chosen);

}  // namespace elm

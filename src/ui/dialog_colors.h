#pragma once
// The game screens' colours on top of the shared dialog look: inactive texts in the scheme's
// inactive colour, and setting buttons that show the chosen value pressed.

#include <QWidget>

#include "files/game_options.h"
#include "ui/dialog_look.h"

namespace elm {

class CTarnBtn;

// The shared dialog colours, with disabled texts and combo boxes in the scheme as well.
void ApplyDialogColors(QWidget& dialog, const CColorScheme& scheme);
inline void ApplyButtonColors(CTarnBtn& button, const CColorScheme& scheme) {
    StyleTarnButton(button, &scheme);
}
// A setting button shows pressed when its value is the chosen one.
void SetLamp(CTarnBtn& button, bool chosen);

}  // namespace elm

#pragma once
// A dialog's command buttons, kept by the command id that its code and its tests know them by
// and named for what they do (ui/widget_names.h).

#include <map>

#include "files/game_options.h"

class QWidget;

namespace elm {

class CTarnBtn;

class CCommandButtons {
public:
    CCommandButtons(QWidget& dialog, const CColorScheme& scheme) : dialog_(dialog), scheme_(scheme) {}
    // The scheme is kept by address: a temporary one is refused.
    CCommandButtons(QWidget& dialog, const CColorScheme&& scheme) = delete;

    // A new button of the dialog under `id`, named `name`, in the scheme's colours; Enter does
    // not press it.
    CTarnBtn* Add(int id, const char* name, const char* text);
    // The button of that id, or null.
    CTarnBtn* find(int id) const;

private:
    QWidget& dialog_;
    const CColorScheme& scheme_;
    std::map<int, CTarnBtn*> buttons_;
};

}  // namespace elm

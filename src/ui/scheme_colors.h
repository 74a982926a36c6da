#pragma once
// Colours as the game stores them (0x00BBGGRR) turned into Qt colours.

#include <QColor>

#include "files/game_options.h"

namespace elm {

inline QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline QColor Grey(int level) { return QColor(level, level, level); }
inline QColor SchemeColor(const CColorScheme& scheme, CColorScheme::Slot slot) {
    return ToQColor(scheme[slot]);
}

}  // namespace elm

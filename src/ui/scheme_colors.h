#pragma once
// Colours as the game stores them (0x00BBGGRR) turned into Qt colours.

#include <QColor>

#include "files/game_options.h"
#include "shell/readable_colors.h"

namespace elm {

inline QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline ColorRef ToColorRef(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }
// `wanted`, or the nearest colour to it that reads on `back` (ReadableOn).
inline QColor ReadableOn(const QColor& back, const QColor& wanted, double contrast = kReadableContrast) {
    return ToQColor(ReadableOn(ToColorRef(back), ToColorRef(wanted), contrast));
}
inline QColor Grey(int level) { return QColor(level, level, level); }
inline QColor SchemeColor(const CColorScheme& scheme, CColorScheme::Slot slot) {
    return ToQColor(scheme[slot]);
}

}  // namespace elm

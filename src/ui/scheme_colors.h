#pragma once
// Colours as the game stores them (0x00BBGGRR) turned into Qt colours.

#include <QColor>
#include <QImage>
#include <QRect>

#include "files/game_options.h"
#include "shell/readable_colors.h"

namespace elm {

inline QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline ColorRef ToColorRef(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }
// `wanted`, or the nearest colour to it that reads on `back` (ReadableOn).
inline QColor ReadableOn(const QColor& back, const QColor& wanted, double contrast = kReadableContrast) {
    return ToQColor(ReadableOn(ToColorRef(back), ToColorRef(wanted), contrast));
}
// `wanted`, or the nearest colour to it that reads on every shade `shades` holds inside `area`: a
// style paints a face in shades of its own (a heading or a drop-down list much lighter than the
// button colour it was given), so a mark drawn over what it painted is chosen against what is
// there. Pixels left clear of paint are not a shade.
inline QColor ReadableOnShades(const QImage& shades, const QRect& area, const QColor& wanted,
                               double contrast = kReadableContrast) {
    const QRect inside = area.intersected(shades.rect());
    QColor ink = wanted;
    // Moving towards one shade can lose another: a second pass settles on one that reads on all.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor shade = shades.pixelColor(x, y);
                if (shade.alpha() < 255) continue;
                if (ContrastRatio(ToColorRef(shade), ToColorRef(ink)) < contrast)
                    ink = ReadableOn(shade, ink, contrast);
            }
        }
    }
    return ink;
}
inline QColor Grey(int level) { return QColor(level, level, level); }
inline QColor SchemeColor(const CColorScheme& scheme, CColorScheme::Slot slot) {
    return ToQColor(scheme[slot]);
}

}  // namespace elm

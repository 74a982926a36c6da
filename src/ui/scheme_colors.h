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
// Calls `visit` with each shade `shades` holds inside `area`, pixel by pixel. Pixels left clear of
// paint are not a shade.
template <typename Visit>
void EachShade(const QImage& shades, const QRect& area, const Visit& visit) {
    const QRect inside = area.intersected(shades.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor shade = shades.pixelColor(x, y);
            if (shade.alpha() == 255) visit(ToColorRef(shade));
        }
    }
}

// The darkest and the palest shade `shades` holds inside `area`; none where nothing is painted.
struct ShadeRange {
    bool any = false;
    ColorRef darkest = 0;
    ColorRef palest = 0;
};
inline ShadeRange ShadesIn(const QImage& shades, const QRect& area) {
    ShadeRange range;
    double darkest = 2.0;
    double palest = -1.0;
    EachShade(shades, area, [&](ColorRef shade) {
        const double luminance = Luminance(shade);
        range.any = true;
        if (luminance < darkest) {
            range.darkest = shade;
            darkest = luminance;
        }
        if (luminance > palest) {
            range.palest = shade;
            palest = luminance;
        }
    });
    return range;
}

// `wanted`, or the nearest colour to it that reads on every shade `shades` holds inside `area`: a
// style paints a face in shades of its own (a heading or a drop-down list much lighter than the
// button colour it was given), so a mark drawn over what it painted is chosen against what is
// there.
inline QColor ReadableOnShades(const QImage& shades, const QRect& area, const QColor& wanted,
                               double contrast = kReadableContrast) {
    QColor ink = wanted;
    // Moving towards one shade can lose another: a second pass settles on one that reads on all.
    // A pass that moves nothing has found the ink reading on every shade.
    bool moved = false;
    for (int pass = 0; pass < 2; ++pass) {
        moved = false;
        EachShade(shades, area, [&](ColorRef shade) {
            if (ContrastRatio(shade, ToColorRef(ink)) >= contrast) return;
            ink = ReadableOn(ToQColor(shade), ink, contrast);
            moved = true;
        });
    }
    // Shades either side of where black stops reading better than white (a face pale at its top
    // and darker at its foot) each pull the ink their own way, and it may settle on neither: then
    // it goes the one way that reads on the darkest and the palest of them, and so on them all.
    bool reads = true;
    if (moved)
        EachShade(shades, area, [&](ColorRef shade) {
            reads = reads && ContrastRatio(shade, ToColorRef(ink)) >= contrast;
        });
    if (reads) return ink;
    const ShadeRange range = ShadesIn(shades, area);
    return ToQColor(ReadableOnRange(range.darkest, range.palest, ToColorRef(wanted), contrast));
}
inline QColor Grey(int level) { return QColor(level, level, level); }
inline QColor SchemeColor(const CColorScheme& scheme, CColorScheme::Slot slot) {
    return ToQColor(scheme[slot]);
}

}  // namespace elm

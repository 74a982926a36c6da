#pragma once
// The mark a control draws on its own face (an up or down arrow, a check mark, a chosen radio
// button's dot, a drop-down arrow) as a player sees it in a grab. Qt only: for the GUI tests.
//
//   const QImage shot = window.grab().toImage();
//   const GlyphInk ink = GlyphIn(shot, face_inside_its_rim);
//   EXPECT_GE(ink.contrast, kMarkOnFace);

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <map>

#include "shell/readable_colors.h"
#include "ui/scheme_colors.h"

namespace elm::test {

// The least contrast a control's mark keeps against the face it is drawn on: a shape, not a
// text, reads from 3:1 on (the WCAG measure for the parts of a control).
inline constexpr double kMarkOnFace = 3.0;

// What `area` of a grab shows, where a mark stands clear of the area's left and right edges: the
// face is what those edges show (a style may shade it from top to bottom, so each pixel row has
// its own shade), the mark the pixels that stand out from their row's shade by kMarkOnFace or
// more. The contrast is the mark's strongest pixel against the shade it stands out from least.
struct GlyphInk {
    QColor face;  // the edges' commonest colour
    double contrast = 1.0;
    int pixels = 0;  // how many pixels of the mark stand out by kMarkOnFace
    int first_row_width = 0;
    int last_row_width = 0;  // the mark's width in the first and last rows it covers

    // An arrow a player tells apart: wider at its foot than at its point.
    bool PointsUp() const { return pixels > 0 && first_row_width < last_row_width; }
    bool PointsDown() const { return pixels > 0 && first_row_width > last_row_width; }
};

inline double Contrast(const QColor& a, const QColor& b) {
    return ContrastRatio(ToColorRef(a), ToColorRef(b));
}

inline GlyphInk GlyphIn(const QImage& shot, const QRect& area) {
    const QRect inside = area.intersected(shot.rect());
    GlyphInk ink;
    if (inside.width() < 3) return ink;
    std::map<QRgb, int> edges;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (const int x : {inside.left(), inside.right()}) ++edges[shot.pixel(x, y)];
    ink.face = QColor(std::max_element(edges.begin(), edges.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first);
    QColor strongest = ink.face;
    double strongest_contrast = 1.0;
    int first_row = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const QColor shade = shot.pixelColor(inside.left(), y);
        int left = inside.right() + 1;
        int right = inside.left() - 1;
        for (int x = inside.left() + 1; x < inside.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const double contrast = Contrast(shade, c);
            if (contrast > strongest_contrast) {
                strongest = c;
                strongest_contrast = contrast;
            }
            if (contrast < kMarkOnFace) continue;
            ++ink.pixels;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (right < left) continue;
        if (first_row < 0) {
            first_row = y;
            ink.first_row_width = right - left + 1;
        }
        ink.last_row_width = right - left + 1;
    }
    ink.contrast = strongest_contrast;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (const int x : {inside.left(), inside.right()})
            ink.contrast = std::min(ink.contrast, Contrast(shot.pixelColor(x, y), strongest));
    return ink;
}

}  // namespace elm::test

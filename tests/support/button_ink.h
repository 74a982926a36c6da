#pragma once
// Where a painted button's caption falls. Qt only: for the GUI tests.
//
//   const CaptionRoom room = CaptionRoomOf(*button);   // grabbed as it is laid out
//   EXPECT_GE(room.left, 8);

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "ui/tarn_btn.h"

namespace elm::test {

// The clear pixels left and right of the caption's ink inside the button's face, or -1 when no
// ink was found. The bevel rings and the focus frame are left out of the search.
struct CaptionRoom {
    int left = -1;
    int right = -1;
};

inline CaptionRoom CaptionRoomOf(CTarnBtn& button) {
    QApplication::processEvents();
    const QImage shot = button.grab().toImage();
    const QColor ink = button.text_color();
    const auto is_ink = [&](int x, int y) {
        const QColor c = shot.pixelColor(x, y);
        return std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                   std::abs(c.blue() - ink.blue()) <
               60;
    };
    // Inside the focus frame, drawn in the caption's colour four pixels in.
    const int rim = std::max(std::abs(button.bevel_width()), 4) + 1;
    CaptionRoom room;
    int first = -1;
    int last = -1;
    for (int x = rim; x < shot.width() - rim; ++x)
        for (int y = rim; y < shot.height() - rim; ++y)
            if (is_ink(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    if (first < 0) return room;
    room.left = first;
    room.right = shot.width() - 1 - last;
    return room;
}

}  // namespace elm::test

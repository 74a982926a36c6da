/*
 * Computes sRGB relative luminance and contrast ratio, and uses them to move a text colour towards
 * black or white, in kTowardSteps steps, until it reaches a requested contrast. The target can be
 * one background or a face shaded between two ends. ReadableOn keeps the last answer per thread so
 * that repeated calls with the same inputs skip the search.
 */
#include "shell/readable_colors.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace elm {
namespace {

// Converts an 8-bit channel to linear light: values at or below 0.03928 are scaled linearly, and
// the rest go through the 2.4 power curve.
double Channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Integer mix where step 0 leaves `from` and kTowardSteps reaches `to`. Example: 200 towards 0 at
// step 32 gives 200 - 200*32/64 = 100.
int Mix(int from, int to, int step) { return from + (to - from) * step / kTowardSteps; }

}  // namespace

ColorRef Toward(ColorRef c, int target, int step) {
    return Rgb(Mix(RedOf(c), target, step), Mix(GreenOf(c), target, step), Mix(BlueOf(c), target, step));
}

double Luminance(ColorRef c) {
    return 0.2126 * Channel(RedOf(c)) + 0.7152 * Channel(GreenOf(c)) + 0.0722 * Channel(BlueOf(c));
}

double ContrastRatio(ColorRef a, ColorRef b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The 0.05 offset stops black's zero luminance from dividing by zero. Black against white
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

ColorRef FindReadable(ColorRef back, ColorRef wanted, double contrast) {
    const ColorRef black = Rgb(0, 0, 0);
    const ColorRef white = Rgb(255, 255, 255);
    // Moves towards whichever of black or white contrasts more with the background. Step 0 tests
    // the wanted colour itself, so a colour that already reads is returned unchanged.
    const int target = ContrastRatio(back, black) >= ContrastRatio(back, white) ? 0 : 255;
    for (int step = 0; step <= kTowardSteps; ++step) {
        const ColorRef c = Toward(wanted, target, step);
        if (ContrastRatio(back, c) >= contrast) return c;
    }
    return target == 0 ? black : white;
}

}  // namespace

ColorRef ReadableOn(ColorRef back, ColorRef wanted, double contrast) {
    // A list paints cell after cell with the same pair: the last answer is kept.
    struct Answer {
        ColorRef back, wanted;
        double contrast;
        ColorRef readable;
    };
    // Only one answer is kept per thread, and any difference in the three inputs recomputes it.
    thread_local std::optional<Answer> last;
    if (!last || last->back != back || last->wanted != wanted || last->contrast != contrast)
        last = Answer{back, wanted, contrast, FindReadable(back, wanted, contrast)};
    return last->readable;
}

bool ReadsOnRange(ColorRef darkest, ColorRef palest, ColorRef ink, double contrast) {
    const double luminance = Luminance(ink);
    if (luminance <= Luminance(darkest)) return ContrastRatio(darkest, ink) >= contrast;
    if (luminance >= Luminance(palest)) return ContrastRatio(palest, ink) >= contrast;
    // Ink whose luminance falls between the two ends' luminances is refused outright.
    return false;
}

ColorRef ReadableOnRange(ColorRef darkest, ColorRef palest, ColorRef wanted, double contrast) {
    // At each step black is tried before white, so the smallest mix that reads wins, and black
    // wins a tie.
    for (int step = 0; step <= kTowardSteps; ++step)
        for (const int target : {0, 255}) {
            const ColorRef c = Toward(wanted, target, step);
            if (ReadsOnRange(darkest, palest, c, contrast)) return c;
        }
    const ColorRef black = Rgb(0, 0, 0);
    const ColorRef white = Rgb(255, 255, 255);
    // Fallback: black when black contrasts with the darkest end at least as well as white
    // contrasts with the palest end; otherwise white.
    return ContrastRatio(darkest, black) >= ContrastRatio(palest, white) ? black : white;
}

}  // namespace elm

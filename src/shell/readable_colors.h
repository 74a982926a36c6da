#pragma once
// Text a player can read on the colour it is drawn over. The schemes were chosen for their
// screens, not for the lists drawn on them: a dark scheme's light screen text would vanish on
// its pale list stripes. Every list text is therefore checked against its row and, where it
// reads too faintly, taken towards black or white until it reads.

#include "files/game_options.h"

namespace elm {

// The contrast a list text keeps against its row, at the least.
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of a colour (0 black .. 1 white), by the usual sRGB weights.
double Luminance(ColorRef c);
// The contrast of two colours, 1 (the same) to 21 (black on white).
double ContrastRatio(ColorRef a, ColorRef b);

// `wanted` when it reads on `back`; otherwise `wanted` mixed towards black or white (whichever
// reads better on `back`) just far enough to read. Black or white reads on any colour, so the
// result always reaches kReadableContrast.
ColorRef ReadableOn(ColorRef back, ColorRef wanted, double contrast = kReadableContrast);
// Whether `ink` reads on every shade from `darkest` to `palest`: darker than them all and reading
// on the darkest, or paler than them all and reading on the palest.
bool ReadsOnRange(ColorRef darkest, ColorRef palest, ColorRef ink, double contrast = kReadableContrast);
// Sixty-four steps from a colour to black or white: a text keeps its own hue as long as it reads,
// a face its own as long as a caption reads on it.
inline constexpr int kTowardSteps = 64;
// `c` taken `step` of kTowardSteps of the way to the grey `target` (0 black, 255 white).
ColorRef Toward(ColorRef c, int target, int step);
// ReadableOn over a face shaded from `darkest` to `palest`: `wanted` when it reads on them all,
// else the nearest of its mixes towards black or towards white that does. Where neither black
// nor white reads on them all, whichever of the two reads better.
ColorRef ReadableOnRange(ColorRef darkest, ColorRef palest, ColorRef wanted,
                         double contrast = kReadableContrast);
// A coloured mark's text (a red, blue or green row) keeps more than the least: its colour is
// the one its strokes are drawn in, and the thin strokes' softened edges read fainter.
inline constexpr double kMarkContrast = 5.5;

}  // namespace elm

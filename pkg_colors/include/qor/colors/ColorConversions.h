#pragma once

#include "qor/colors/HSL.h"
#include "qor/colors/RGB.h"

namespace qor {

HSL RGB2HSL(const RGB& rgb);
RGB HSL2RGB(const HSL& hsl);

// n as a fraction of max; a hue (max 360) is not clamped and wraps around.
double bound01(double n, double max);

// The lightness moved by amount / 255, clamped to 0..1.
RGB lighten(const RGB& rgb, int amount);
RGB darken(const RGB& rgb, int amount);

} // namespace qor

/*
 * Converts colors between RGB and HSL, and shifts lightness by a round trip through both
 * conversions. lighten and darken differ only in the sign of the shift. bound01 normalizes what
 * enters HSL2RGB, so hues outside one turn and overlarge saturations are accepted.
 */
#include "qor/colors/ColorConversions.h"

#include <algorithm>
#include <cmath>

namespace qor {

HSL RGB2HSL(const RGB& rgb)
{
    const double r = rgb.red() / 255.0;
    const double g = rgb.green() / 255.0;
    const double b = rgb.blue() / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double lightness = (max + min) / 2;
    // Gray has no hue, and returning here keeps d, a divisor below, from being zero.
    if (max == min)
        return HSL(0, 0, lightness);

    const double d = max - min;
    const double saturation = lightness > 0.5 ? d / (2 - max - min) : d / (max + min);
    double h;
    // h counts sixths of a turn. Adding 6 keeps it from going negative: RGB(255, 0, 128) gives
    // -0.502 + 6 = 5.498, about 329.9 degrees.
    if (max == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    return HSL(h / 6 * 360, saturation, lightness);
}

double bound01(double n, double max)
{
    if (max != 360)
        n = std::clamp(n, 0.0, max);
    // Without this a full value would leave remainder 0, turning saturation 100 into gray.
    if (std::fabs(n - max) < 0.000001)
        return 1;
    double remainder = std::fmod(n, max);
    if (remainder < 0)
        remainder += max;
    return remainder / max;
}

namespace {

double hueToChannel(double p, double q, double t)
{
    // h is within 0..1 and the offset is a third, so one correction is enough.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int toByte(double channel)
{
    return static_cast<int>(std::round(channel * 255));
}

RGB withLightnessMovedBy(const RGB& rgb, double delta)
{
    HSL hsl = RGB2HSL(rgb);
    hsl.lightness = std::clamp(hsl.lightness + delta, 0.0, 1.0);
    return HSL2RGB(hsl);
}

} // namespace

RGB HSL2RGB(const HSL& hsl)
{
    const double h = bound01(hsl.hue, 360);
    const double s = bound01(hsl.saturation * 100, 100);
    const double l = bound01(hsl.lightness * 100, 100);
    if (s == 0)
        return RGB(toByte(l), toByte(l), toByte(l));

    // q is the highest channel and p the lowest, with l midway between them.
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return RGB(toByte(hueToChannel(p, q, h + 1.0 / 3)), toByte(hueToChannel(p, q, h)),
               toByte(hueToChannel(p, q, h - 1.0 / 3)));
}

RGB lighten(const RGB& rgb, int amount)
{
    return withLightnessMovedBy(rgb, amount / 255.0);
}

RGB darken(const RGB& rgb, int amount)
{
    return withLightnessMovedBy(rgb, -amount / 255.0);
}

} // namespace qor

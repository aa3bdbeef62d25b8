/*
 * Clamps channels as they are read and builds comparison and text on those reads, so RGB(300, -5,
 * 128) equals RGB(255, 0, 128).
 */
#include "qor/colors/RGB.h"

#include <algorithm>

namespace qor {

namespace {

int clamped(int channel)
{
    return std::clamp(channel, 0, 255);
}

} // namespace

int RGB::red() const
{
    return clamped(_red);
}

int RGB::green() const
{
    return clamped(_green);
}

int RGB::blue() const
{
    return clamped(_blue);
}

// Differences of clamped channels lie within -255..255, so they cannot overflow; alpha takes no
// part.
int RGB::compareTo(const RGB& other) const
{
    if (red() != other.red())
        return red() - other.red();
    if (green() != other.green())
        return green() - other.green();
    return blue() - other.blue();
}

QString RGB::toValues() const
{
    return QStringLiteral("%1, %2, %3").arg(red()).arg(green()).arg(blue());
}

QString RGB::toString() const
{
    return QStringLiteral("RGB(") + toValues() + u')';
}

} // namespace qor

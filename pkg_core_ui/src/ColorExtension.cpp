/*
 * Adjusts QColor values by way of the colour library's RGB type and prints them as hex. Lightening
 * and darkening share movedLightness and differ in the function they hand it.
 */
#include "qor/core_ui/ColorExtension.h"

#include "qor/colors/ColorConversions.h"
#include "qor/core/QorDoubleExtension.h"

#include <cmath>

namespace qor {

namespace {

// The amount on a 0..255 scale becomes a percentage, which the colour library then reads on
// its own 0..255 scale.
template <class Move> QColor movedLightness(const QColor& color, int amount, Move move)
{
    const RGB rgb(toInt8(color.redF()), toInt8(color.greenF()), toInt8(color.blueF()));
    // An amount of 100 gives 39.2, rounded to 39, which the library counts as 39 of 255.
    const int percent = static_cast<int>(std::round(amount / 255.0 * 100));
    const RGB moved = move(rgb, percent);
    // Alpha comes from the original colour, as just red, green and blue went through move.
    return QColor::fromRgbF(
        static_cast<float>(moved.red() / 255.0), static_cast<float>(moved.green() / 255.0),
        static_cast<float>(moved.blue() / 255.0), static_cast<float>(toInt8(color.alphaF()) / 255.0));
}

} // namespace

QColor lighten(const QColor& color, int amount)
{
    return movedLightness(color, amount, [](const RGB& rgb, int p) { return lighten(rgb, p); });
}

QColor darken(const QColor& color, int amount)
{
    return movedLightness(color, amount, [](const RGB& rgb, int p) { return darken(rgb, p); });
}

QColor scaleAlpha(const QColor& color, double factor)
{
    QColor scaled = color;
    scaled.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return scaled;
}

QString toHex(const QColor& color)
{
    // All four channels must be zero: transparent white still prints as 00FFFFFF.
    if (color.rgba64() == QRgba64::fromRgba64(0, 0, 0, 0))
        return QStringLiteral("transparent");
    QString hex;
    // Two digits each with a leading zero, so 10 becomes 0A.
    for (const float channel : {color.alphaF(), color.redF(), color.greenF(), color.blueF()})
        hex += QStringLiteral("%1").arg(toInt8(channel), 2, 16, QLatin1Char('0'));
    return hex.toUpper();
}

} // namespace qor

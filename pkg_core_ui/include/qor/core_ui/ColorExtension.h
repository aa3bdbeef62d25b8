#pragma once

#include <QColor>
#include <QString>

namespace qor {

// Lightness moved by round(amount / 255 * 100) / 255; alpha kept.
QColor lighten(const QColor& color, int amount);
QColor darken(const QColor& color, int amount = 100);
QColor scaleAlpha(const QColor& color, double factor);
// "AARRGGBB" upper-case, or "transparent" for the fully transparent colour.
QString toHex(const QColor& color);

} // namespace qor

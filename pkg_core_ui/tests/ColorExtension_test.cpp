/*
 * Checks the colour helpers against fixed hex results.
 */
#include "QorTestPrinters.h"
#include "qor/core_ui/ColorExtension.h"

#include <gtest/gtest.h>

namespace qor {

namespace {

QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace

TEST(ColorExtension, lightenDarkenToTheSpecifiedDigits)
{
    struct Case
    {
        QColor result;
        QRgb expected;
    };
    // Lightening grey 17 by 175 moves it 69 steps of 255: 23 + 69 = 92, which is 5C. White and
    // black are already at the end of the scale, and alpha 80 must come through unchanged.
    const std::vector<Case> cases = {
        {lighten(argb(0xFF171717), 175), 0xFF5C5C5C}, {lighten(argb(0xFF737373), 100), 0xFF9A9A9A},
        {darken(argb(0xFFEF4444)), 0xFFD31212},       {lighten(argb(0xFFFFFFFF), 100), 0xFFFFFFFF},
        {darken(argb(0xFF000000)), 0xFF000000},       {darken(argb(0x80EF4444)), 0x80D31212},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toHex(c.result), toHex(argb(c.expected)));
}

TEST(ColorExtension, hexAndAlpha)
{
    EXPECT_EQ(toHex(argb(0xFF0A0A0A)), QStringLiteral("FF0A0A0A"));
    EXPECT_EQ(toHex(argb(0x00000000)), QStringLiteral("transparent"));
    EXPECT_EQ(toHex(argb(0x00FFFFFF)), QStringLiteral("00FFFFFF"));
    // Half of 255 is 127.5, rounded up to 128, or 80 in hex.
    EXPECT_EQ(toHex(scaleAlpha(argb(0xFF0A0A0A), 0.5)), QStringLiteral("800A0A0A"));
    EXPECT_EQ(toHex(scaleAlpha(argb(0x80FFFFFF), 0)), QStringLiteral("00FFFFFF"));
}

} // namespace qor

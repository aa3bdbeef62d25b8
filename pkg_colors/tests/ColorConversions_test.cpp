/*
 * Checks both conversions, the lightness shifts, and the ordering and text of the two color
 * classes. Exact doubles are expected where digits matter, while conversions back to RGB are
 * compared after rounding to bytes.
 */
#include "QorTestPrinters.h"
#include "qor/colors/ColorConversions.h"

#include <gtest/gtest.h>

namespace qor {

TEST(ColorConversions, rgbToHslDigits)
{
    const HSL red = RGB2HSL(RGB(239, 68, 68));
    EXPECT_EQ(red.hue, 0.0);
    EXPECT_EQ(red.saturation, 0.8423645320197044);
    EXPECT_EQ(red.lightness, 0.6019607843137255);
    EXPECT_EQ(red.alpha, 255);
    EXPECT_EQ(red.toString(), QStringLiteral("HSL(0.0, 0.8423645320197044, 0.6019607843137255)"));
    EXPECT_EQ(RGB2HSL(RGB(128, 128, 128)).toValues(), QStringLiteral("0.0, 0.0, 0.5019607843137255"));
    // A hue below 1e-6 takes the exponent form, whose leading zero is dropped; the whole 1 gains
    // ".0".
    EXPECT_EQ(HSL(1e-7, 1, 0.25).toValues(), QStringLiteral("1e-7, 1.0, 0.25"));
}

TEST(ColorConversions, roundTripsAndPrimaryHues)
{
    // Rounding to the nearest byte absorbs the floating-point error of the trip; black and white
    // take the gray path.
    for (const RGB& rgb : {RGB(25, 135, 84), RGB(59, 130, 246), RGB(0, 0, 0), RGB(255, 255, 255)})
        EXPECT_EQ(HSL2RGB(RGB2HSL(rgb)), rgb) << rgb.toString().toStdString();

    struct Case
    {
        HSL hsl;
        RGB rgb;
    };
    // Hues wrap, so -120 becomes 240 and 480 becomes 120. The last case clamps saturation 2 and
    // lightness 1.5 to 1, which makes p and q both 1, hence white.
    const std::vector<Case> cases = {
        {HSL(360, 1, 0.5), RGB(255, 0, 0)},   {HSL(0, 1, 0.5), RGB(255, 0, 0)},
        {HSL(120, 1, 0.5), RGB(0, 255, 0)},   {HSL(240, 1, 0.5), RGB(0, 0, 255)},
        {HSL(-120, 1, 0.5), RGB(0, 0, 255)},  {HSL(480, 1, 0.5), RGB(0, 255, 0)},
        {HSL(0, 0, 0.5), RGB(128, 128, 128)}, {HSL(0, 2, 1.5), RGB(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HSL2RGB(c.hsl).toString(), c.rgb.toString()) << c.hsl.toString().toStdString();
}

TEST(ColorConversions, bound01)
{
    EXPECT_EQ(bound01(360, 360), 1.0);
    EXPECT_EQ(bound01(-30, 360), 330.0 / 360);
    EXPECT_EQ(bound01(150, 100), 1.0);
    EXPECT_EQ(bound01(-5, 100), 0.0);
    EXPECT_EQ(bound01(50, 100), 0.5);
}

TEST(ColorConversions, lightenAndDarkenClamp)
{
    EXPECT_EQ(lighten(RGB(255, 255, 255), 50), RGB(255, 255, 255));
    EXPECT_EQ(darken(RGB(0, 0, 0), 50), RGB(0, 0, 0));
    EXPECT_EQ(lighten(RGB(0, 0, 0), 255), RGB(255, 255, 255));
    // The gray's lightness goes from 128/255 to 77/255, and with saturation 0 all three channels
    // become that byte.
    EXPECT_EQ(darken(RGB(128, 128, 128), 51), RGB(77, 77, 77));
}

TEST(RGB, clampsOnEveryRead)
{
    const RGB odd(300, -5, 128);
    EXPECT_EQ(odd.red(), 255);
    EXPECT_EQ(odd.green(), 0);
    EXPECT_EQ(odd.toString(), QStringLiteral("RGB(255, 0, 128)"));
    EXPECT_EQ(odd.compareTo(RGB(255, 0, 128)), 0);
    EXPECT_LT(RGB(1, 9, 9).compareTo(RGB(2, 0, 0)), 0);
    EXPECT_GT(RGB(2, 0, 1).compareTo(RGB(2, 0, 0)), 0);
    EXPECT_EQ(RGB2HSL(odd), RGB2HSL(RGB(255, 0, 128)));
}

TEST(HSL, comparesHueThenSaturationThenLightness)
{
    // The later components point the other way, so this fails if hue does not decide first.
    EXPECT_LT(HSL(10, 1, 1).compareTo(HSL(20, 0, 0)), 0);
    EXPECT_GT(HSL(10, 0.5, 0).compareTo(HSL(10, 0.4, 1)), 0);
    EXPECT_LT(HSL(10, 0.5, 0.1).compareTo(HSL(10, 0.5, 0.2)), 0);
    EXPECT_EQ(HSL(10, 0.5, 0.1).compareTo(HSL(10, 0.5, 0.1)), 0);
}

} // namespace qor

#pragma once

namespace qor {

// The icon sizes of the theme, in logical pixels.
struct QorIconThemeProperties
{
    static constexpr double x4Small = 4;
    static constexpr double x3Small = 6;
    static constexpr double x2Small = 8;
    static constexpr double xSmall = 10;
    static constexpr double small = 12;
    static constexpr double medium = 16;
    static constexpr double large = 20;
    static constexpr double xLarge = 24;
    static constexpr double x2Large = 32;
    static constexpr double x3Large = 40;
    static constexpr double x4Large = 48;
};

} // namespace qor

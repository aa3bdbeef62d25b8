#pragma once

#include <QString>

namespace qor {

// Hue in degrees, saturation and lightness 0..1.
class HSL
{
public:
    HSL(double hue, double saturation, double lightness)
        : hue(hue), saturation(saturation), lightness(lightness)
    {}

    double hue;
    double saturation;
    double lightness;
    int alpha = 255;

    // Hue, then saturation, then lightness.
    int compareTo(const HSL& other) const;
    bool operator==(const HSL& other) const { return compareTo(other) == 0; }

    // "h, s, l", each the shortest text that reads back as the same number.
    QString toValues() const;
    QString toString() const;
};

} // namespace qor

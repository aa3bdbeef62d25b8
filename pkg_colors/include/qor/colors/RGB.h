#pragma once

#include <QString>

namespace qor {

// Red, green and blue are kept as given; every read clamps them to 0..255.
class RGB
{
public:
    RGB(int red, int green, int blue) : _red(red), _green(green), _blue(blue) {}

    int red() const;
    int green() const;
    int blue() const;
    int alpha = 255;

    int compareTo(const RGB& other) const;
    bool operator==(const RGB& other) const { return compareTo(other) == 0; }

    // "r, g, b" of the clamped channels.
    QString toValues() const;
    QString toString() const;

private:
    int _red;
    int _green;
    int _blue;
};

} // namespace qor

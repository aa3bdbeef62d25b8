/*
 * Orders HSL colors and writes them as text. Equality in the header rests on compareTo, while
 * toString wraps the three numbers that toValues formats through shortestText.
 */
#include "qor/colors/HSL.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qor {

namespace {

// The shortest text that reads back as the same number, whole numbers with ".0" and
// exponents only for very small or very large magnitudes.
QString shortestText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buffer[64];
    const double magnitude = std::fabs(value);
    // Zero is below 1e-6 but must stay fixed, or it would come out with an exponent instead of
    // "0.0".
    const bool fixed = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e21);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars writes no terminating zero, so the end comes from result.ptr.
    std::string text(buffer, result.ptr);
    if (fixed && text.find('.') == std::string::npos)
        text += ".0";
    // "1e-07" reads "1e-7".
    if (const auto exponent = text.find("e"); exponent != std::string::npos) {
        // Skips the e and the sign that to_chars writes after it; the loop leaves at least one
        // digit.
        const auto digits = exponent + 2;
        while (digits + 1 < text.size() && text[digits] == '0')
            text.erase(digits, 1);
    }
    return QString::fromStdString(text);
}

// Compares rather than subtracts, since a difference such as 0.1 would become 0 as an int.
int compareReals(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int HSL::compareTo(const HSL& other) const
{
    if (const int byHue = compareReals(hue, other.hue))
        return byHue;
    if (const int bySaturation = compareReals(saturation, other.saturation))
        return bySaturation;
    return compareReals(lightness, other.lightness);
}

QString HSL::toValues() const
{
    return shortestText(hue) + QStringLiteral(", ") + shortestText(saturation) + QStringLiteral(", ") +
           shortestText(lightness);
}

QString HSL::toString() const
{
    return QStringLiteral("HSL(") + toValues() + u')';
}

} // namespace qor

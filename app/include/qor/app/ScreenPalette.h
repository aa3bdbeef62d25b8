/*
 * Holds fixed colour ramps and turns a shade number into a colour by its position in an array of
 * eleven values. The ramps are constants built at compile time and never change, so they can be
 * read from anywhere without set-up. Callers pick a ramp, then ask for a shade or take its middle
 * one as the plain colour.
 */
#pragma once

#include <QColor>
#include <array>

namespace qor {

// One of the named colour ramps the main screen paints with, shades 50 to 950.
class ScreenPalette
{
public:
    constexpr explicit ScreenPalette(std::array<QRgb, 11> shades) : _shades(shades) {}

    // `shade` is one of 50, 100, 200, ..., 900, 950.
    QColor shade(int shade) const
    {
        // Shade 950 needs its own case because 950 / 100 is 9, the place of shade 900. The
        // hundreds map directly, so 300 gives 3. Other numbers are not rejected as such: 250 also
        // gives 2, the place of shade 200.
        const std::size_t index = shade == 50 ? 0 : shade == 950 ? 10 : std::size_t(shade / 100);
        // The lookup checks its bounds and throws std::out_of_range for an index above 10, as
        // shade 1100 gives. The alpha byte of the stored value is kept.
        return QColor::fromRgba(_shades.at(index));
    }

    // A palette used as a colour is its shade 500.
    QColor color() const { return shade(500); }

    // Only declared here, as the class is still incomplete at this point and cannot hold constexpr
    // objects of its own type; the values follow below the class.
    static const ScreenPalette gray;
    static const ScreenPalette green;
    static const ScreenPalette orange;
    static const ScreenPalette blue;
    static const ScreenPalette purple;
    static const ScreenPalette red;

private:
    // Ordered from lightest to darkest: index 0 is shade 50, 1 to 9 are 100 to 900, and 10 is 950.
    std::array<QRgb, 11> _shades;
};

// Being inline, these definitions can sit in a header that several sources include. Shade 500 of
// this ramp is index 5, 0xFF6B7280.
inline constexpr ScreenPalette ScreenPalette::gray{{0xFFF9FAFB, 0xFFF3F4F6, 0xFFE5E7EB, 0xFFD1D5DB,
                                                    0xFF9CA3AF, 0xFF6B7280, 0xFF4B5563, 0xFF374151,
                                                    0xFF1F2937, 0xFF111827, 0xFF030712}};
inline constexpr ScreenPalette ScreenPalette::green{{0xFFF0FDF4, 0xFFDCFCE7, 0xFFBBF7D0, 0xFF86EFAC,
                                                     0xFF4ADE80, 0xFF22C55E, 0xFF16A34A, 0xFF15803D,
                                                     0xFF166534, 0xFF14532D, 0xFF052E16}};
inline constexpr ScreenPalette ScreenPalette::orange{{0xFFFFF7ED, 0xFFFFEDD5, 0xFFFED7AA, 0xFFFDBA74,
                                                      0xFFFB923C, 0xFFF97316, 0xFFEA580C, 0xFFC2410C,
                                                      0xFF9A3412, 0xFF7C2D12, 0xFF431407}};
inline constexpr ScreenPalette ScreenPalette::blue{{0xFFEFF6FF, 0xFFDBEAFE, 0xFFBFDBFE, 0xFF93C5FD,
                                                    0xFF60A5FA, 0xFF3B82F6, 0xFF2563EB, 0xFF1D4ED8,
                                                    0xFF1E40AF, 0xFF1E3A8A, 0xFF172554}};
inline constexpr ScreenPalette ScreenPalette::purple{{0xFFFAF5FF, 0xFFF3E8FF, 0xFFE9D5FF, 0xFFD8B4FE,
                                                      0xFFC084FC, 0xFFA855F7, 0xFF9333EA, 0xFF7E22CE,
                                                      0xFF6B21A8, 0xFF581C87, 0xFF3B0764}};
// Position alone decides the shade, not the line breaks. A ramp with fewer than eleven values
// would still compile, its last shades becoming zero, which is fully transparent.
inline constexpr ScreenPalette ScreenPalette::red{{0xFFFEF2F2, 0xFFFEE2E2, 0xFFFECACA, 0xFFFCA5A5, 0xFFF87171,
                                                   0xFFEF4444, 0xFFDC2626, 0xFFB91C1C, 0xFF991B1B, 0xFF7F1D1D,
                                                   0xFF450A0A}};

} // namespace qor

#pragma once

#include <QColor>
#include <optional>

class QPainter;
class QWidget;

namespace qor {

// Metrics the kit's painted controls share, and the disabled opacity they dim to.
class QorKitStyle
{
public:
    static constexpr double kCornerRadius = 6;
    static constexpr int kPadding = 8;
    static constexpr int kGap = 8;
    static constexpr int kControlHeight = 36;
    static constexpr int kFabSize = 40;
    static constexpr int kTextSize = 14;

    // The opacity of disabled controls from the provided customer scheme; the neutral scheme's
    // where none is provided (widgets shown outside the application's tree).
    static double disabledOpacity(const QWidget* position);

    // Paints `widget` as a rounded card: `fill`, and a one-pixel `border` inside its edge.
    static void paintCard(QWidget* widget, const QColor& fill, std::optional<QColor> border,
                          double radius = kCornerRadius);

    // Cuts a top-level window to the rounded card it paints, and gives its background the card's
    // fill. Round corners then need no see-through window, which only a compositing window
    // manager draws correctly (without one the corners and shadows show black).
    static void cutToCard(QWidget* window, const QColor& fill, double radius = kCornerRadius);
};

} // namespace qor

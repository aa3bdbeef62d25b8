#pragma once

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
};

} // namespace qor

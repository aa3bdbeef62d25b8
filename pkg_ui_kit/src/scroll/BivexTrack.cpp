#include "qor/ui_kit/scroll/BivexTrack.h"

#include "qor/ui_kit/theme/QorKitTheme.h"

namespace qor {

namespace {

constexpr double kThumbThickness = 7.0;
// The kit's small corner radius, in pixels per unit of the theme's radius.
constexpr double kSmallRadiusPerUnit = 8.0;

} // namespace

BivexTrack BivexTrack::themed(const QorKitTheme& theme)
{
    const double thickness = kThumbThickness * theme.scaling;
    return {ScrollThumb::hoverShow, ScrollTrackBehaviour::hidden, thickness, thickness,
            theme.radius * kSmallRadiusPerUnit};
}

} // namespace qor

#pragma once

#include "qor/ui_kit/scroll/ScrollThumb.h"
#include "qor/ui_kit/scroll/ScrollTrackBehaviour.h"

namespace qor {

struct QorKitTheme;

// The look of one axis's thumb and track in a Bivex.
struct BivexTrack
{
    ScrollThumb thumbVisibility = ScrollThumb::hoverShow;
    ScrollTrackBehaviour trackVisibility = ScrollTrackBehaviour::hidden;
    double hoverThumbThickness = 7.0;
    double thumbThickness = 7.0;
    double radius = 0.0; // on all four corners of the thumb

    // The kit's scroll containers: a thumb 7 thick (scaled) shown on hover, with the small corner
    // radius, over a hidden track.
    static BivexTrack themed(const QorKitTheme& theme);
};

} // namespace qor

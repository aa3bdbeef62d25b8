#pragma once

namespace qor {

// When a Bivex thumb is drawn in which of its three colours.
enum class ScrollThumb
{
    hoverShow,  // hover colour while hovered, dim colour otherwise
    alwaysShow, // always the thumb colour
    alwaysDim,  // always the dim colour
};

} // namespace qor

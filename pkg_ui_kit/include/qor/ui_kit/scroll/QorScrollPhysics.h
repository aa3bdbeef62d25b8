#pragma once

namespace qor {

// How a scroll view answers the user's wheel and drag gestures. Programmatic jumps and animations
// move the content under every physics.
enum class QorScrollPhysics
{
    alwaysScrollable, // the user may scroll, even when the content fits
    neverScrollable,  // the user may not scroll
    rangeMaintaining, // the user may scroll; the position stays in range when the content changes
};

} // namespace qor

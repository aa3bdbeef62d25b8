/*
 * Shrinks and shifts a window, frame included, to fit an area and returns its client part.
 */
#include "qor/ui_kit/shell/QorScreenFit.h"

#include <algorithm>

namespace qor {

QRectF keptInside(const QRectF& client, const QMarginsF& frame, const QRectF& area)
{
    QRectF outer = client.marginsAdded(frame);
    // Must precede the clamps, whose upper bound would otherwise fall below the lower.
    outer.setSize(outer.size().boundedTo(area.size()));
    outer.moveLeft(std::clamp(outer.left(), area.left(), area.right() - outer.width()));
    outer.moveTop(std::clamp(outer.top(), area.top(), area.bottom() - outer.height()));
    return outer.marginsRemoved(frame);
}

} // namespace qor

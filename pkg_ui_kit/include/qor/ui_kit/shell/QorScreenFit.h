#pragma once

#include <QMarginsF>
#include <QRectF>

namespace qor {

// Where a window's client area goes so that the window, with the frame the window system draws
// around it, lies wholly inside `area` (a screen's available area): `client` where it already
// does, otherwise no larger than the area leaves room for, moved no further than it must.
QRectF keptInside(const QRectF& client, const QMarginsF& frame, const QRectF& area);

} // namespace qor

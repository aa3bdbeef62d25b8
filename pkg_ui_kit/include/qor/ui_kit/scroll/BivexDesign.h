#pragma once

#include "qor/ui_kit/scroll/QorScrollPhysics.h"

#include <QMargins>

namespace qor {

// One axis of a Bivex: the spacing around the content and how the user may scroll it.
struct BivexDesign
{
    QMargins padding;
    QorScrollPhysics physics = QorScrollPhysics::alwaysScrollable;
};

} // namespace qor

#pragma once

#include "qor/ui_kit/theme/QorTextStyle.h"

class QWidget;

namespace qor {

// The style texts take unless they say otherwise. Provided with QorProvider<QorDefaultTextStyle>.
struct QorDefaultTextStyle
{
    QorTextStyle style;

    // The style provided above `position`; without one, the theme's sans text at the small size
    // in the foreground colour.
    static QorTextStyle of(const QWidget* position);
};

} // namespace qor

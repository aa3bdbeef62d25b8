#pragma once

#include "qor/ui_kit/theme/QorColorScheme.h"
#include "qor/ui_kit/theme/QorTypography.h"

class QWidget;

namespace qor {

// The kit's theme: colours, text styles, corner radius and scaling. Provided with
// QorProvider<QorKitTheme>; a subtree may be given another one.
struct QorKitTheme
{
    QorColorScheme colorScheme;
    QorTypography typography;
    double radius = 0.5;
    double scaling = 1.0;

    // The theme provided above `position`, or the neutral light theme when none is.
    static QorKitTheme of(const QWidget* position);
};

} // namespace qor

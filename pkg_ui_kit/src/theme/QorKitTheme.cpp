/*
 * Finds the kit theme provided for a position and otherwise returns the light neutral colours with
 * Geist typography, so callers need no null check.
 */
#include "qor/ui_kit/theme/QorKitTheme.h"

#include "qor/state/QorProvider.h"
#include "qor/ui_kit/theme/QorColorSchemes.h"

namespace qor {

QorKitTheme QorKitTheme::of(const QWidget* position)
{
    if (const auto* provided = QorProvider<QorKitTheme>::maybeOf(position))
        return *provided;
    return {.colorScheme = QorColorSchemes::_lightNeutral(), .typography = QorTypography::geist()};
}

} // namespace qor

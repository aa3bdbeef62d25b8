/*
 * Finds the icon theme provided for a position, or returns one with default values.
 */
#include "qor/ui_kit/theme/QorIconTheme.h"

#include "qor/state/QorProvider.h"

namespace qor {

QorIconTheme QorIconTheme::of(const QWidget* position)
{
    if (const auto* provided = QorProvider<QorIconTheme>::maybeOf(position))
        return *provided;
    return {};
}

} // namespace qor

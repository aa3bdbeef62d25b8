/*
 * Gives the text style for a position: the provided one, or else one composed from the kit theme.
 */
#include "qor/ui_kit/theme/QorDefaultTextStyle.h"

#include "qor/state/QorProvider.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

namespace qor {

QorTextStyle QorDefaultTextStyle::of(const QWidget* position)
{
    if (const auto* provided = QorProvider<QorDefaultTextStyle>::maybeOf(position))
        return provided->style;
    const QorKitTheme theme = QorKitTheme::of(position);
    // Later merges win, so small adds its size to the family of sans.
    return theme.typography.sans.merge(theme.typography.small).merge({.color = theme.colorScheme.foreground});
}

} // namespace qor

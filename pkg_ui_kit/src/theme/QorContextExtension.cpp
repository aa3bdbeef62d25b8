/*
 * Looks up theme values from a widget's position: colours come as a copy out of the kit theme,
 * while the padding scheme is an extension of the customer scheme that the model read there holds.
 */
#include "qor/ui_kit/theme/QorContextExtension.h"

#include "qor/state/ReadContext.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorKitTheme.h"

namespace qor {

QorColorScheme colorScheme(const QWidget* position)
{
    return QorKitTheme::of(position).colorScheme;
}

const QorCustomerScheme& customerScheme(const QWidget* position)
{
    return read<QorCustomerSchemeModel>(position).customerScheme();
}

const QorPaddingScheme& paddingScheme(const QWidget* position)
{
    return customerScheme(position).ext<QorPaddingScheme>(position);
}

QorViewContext viewContext(const QWidget* position)
{
    return read<QorViewContext>(position);
}

} // namespace qor

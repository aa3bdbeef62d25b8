/*
 * Reads the disabled opacity from the customer scheme model found for a widget, or from a neutral
 * scheme built anew for that call.
 */
#include "QorKitStyle.h"

#include "qor/state/ReadContext.h"
#include "qor/ui_kit/theme/QorCustomerSchemeModel.h"
#include "qor/ui_kit/theme/QorCustomerSchemes.h"

namespace qor {

double QorKitStyle::disabledOpacity(const QWidget* position)
{
    if (const auto* model = maybeWatch<QorCustomerSchemeModel>(position))
        return model->customerScheme().disabledOpacity();
    return QorCustomerSchemes::_schemeNeutral().disabledOpacity();
}

} // namespace qor

#pragma once

#include "qor/ui_kit/theme/QorCustomerScheme.h"

namespace qor {

// The customer schemes the system ships.
class QorCustomerSchemes
{
public:
    // A new neutral scheme on every call.
    static QorCustomerScheme _schemeNeutral();
};

} // namespace qor

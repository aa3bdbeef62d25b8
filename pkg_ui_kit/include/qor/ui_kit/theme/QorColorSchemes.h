#pragma once

#include "qor/ui_kit/theme/QorColorScheme.h"

#include <map>

namespace qor {

// The colour scheme of each customer theme.
class QorColorSchemes
{
public:
    // The kit's neutral light scheme the customer schemes are made from.
    static QorColorScheme neutralLightSource();

    // A new neutral light scheme on every call, unless one was registered for `neutral`.
    static QorColorScheme _lightNeutral();
    static QorColorScheme _schemeNeutral() { return _lightNeutral(); }

private:
    // Registered light schemes per customer theme; none are registered today.
    static const std::map<QorCustomerTheme, QorColorScheme>& _light();
};

} // namespace qor

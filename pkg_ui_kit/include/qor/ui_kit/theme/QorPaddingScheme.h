#pragma once

#include "qor/ui_kit/theme/QorCustomerSchemeExtension.h"

namespace qor {

// The base inset the screens' builders lay their content out with.
class QorPaddingScheme : public QorCustomerSchemeExtension
{
public:
    QorPaddingScheme(ThemeMode themeMode, double baseInset)
        : QorCustomerSchemeExtension(themeMode), _baseInset(baseInset)
    {}

    double baseInset() const { return _baseInset; }

private:
    double _baseInset;
};

} // namespace qor

#pragma once

#include "qor/ui_kit/theme/ThemeMode.h"

namespace qor {

// A typed part of a customer scheme, applying to one theme mode.
class QorCustomerSchemeExtension
{
public:
    explicit QorCustomerSchemeExtension(ThemeMode themeMode) : _themeMode(themeMode) {}
    virtual ~QorCustomerSchemeExtension() = default;

    ThemeMode themeMode() const { return _themeMode; }

private:
    ThemeMode _themeMode;
};

} // namespace qor

#pragma once

#include <QString>

namespace qor {

// A customer's colour theme; only `neutral` is used.
enum class QorCustomerTheme
{
    zinc,
    slate,
    stone,
    gray,
    neutral,
};

// "QorCustomerTheme." followed by the value's name.
QString toString(QorCustomerTheme theme);

} // namespace qor

#pragma once

#include "qor/state/QorNotifier.h"
#include "qor/ui_kit/theme/QorCustomerTheme.h"

namespace qor {

// The customer theme shared with the whole interface.
class QorCustomerThemeModel : public QorNotifier
{
    Q_OBJECT

public:
    explicit QorCustomerThemeModel(QorCustomerTheme customerTheme = QorCustomerTheme::neutral)
        : _customerTheme(customerTheme)
    {}

    QorCustomerTheme customerTheme() const { return _customerTheme; }

private:
    QorCustomerTheme _customerTheme;
};

} // namespace qor

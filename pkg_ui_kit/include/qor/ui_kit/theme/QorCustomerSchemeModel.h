/*
 * Holds one customer scheme and hands it out by reference; there is no setter, so the scheme given
 * at construction, or a new neutral one, stays.
 */
#pragma once

#include "qor/state/QorNotifier.h"
#include "qor/ui_kit/theme/QorCustomerSchemes.h"

#include <utility>

namespace qor {

// The customer scheme shared with the whole interface.
class QorCustomerSchemeModel : public QorNotifier
{
    Q_OBJECT

public:
    explicit QorCustomerSchemeModel(QorCustomerScheme customerScheme = QorCustomerSchemes::_schemeNeutral())
        : _customerScheme(std::move(customerScheme))
    {}

    const QorCustomerScheme& customerScheme() const { return _customerScheme; }

private:
    QorCustomerScheme _customerScheme;
};

} // namespace qor

/*
 * Turns a customer theme into its qualified name, such as QorCustomerTheme.zinc.
 */
#include "qor/ui_kit/theme/QorCustomerTheme.h"

namespace qor {

QString toString(QorCustomerTheme theme)
{
    switch (theme) {
    case QorCustomerTheme::zinc:
        return QStringLiteral("QorCustomerTheme.zinc");
    case QorCustomerTheme::slate:
        return QStringLiteral("QorCustomerTheme.slate");
    case QorCustomerTheme::stone:
        return QStringLiteral("QorCustomerTheme.stone");
    case QorCustomerTheme::gray:
        return QStringLiteral("QorCustomerTheme.gray");
    case QorCustomerTheme::neutral:
        return QStringLiteral("QorCustomerTheme.neutral");
    }
    // Reached only by a value outside the cases above; the switch has no default, so compilers can
    // warn about an enumerator without a case.
    return {};
}

} // namespace qor

/*
 * Builds a QLocale from a code's first and last parts: zh_Hans_CN becomes zh_CN.
 */
#include "qor/ui_kit/localization/QorLocaleInfo.h"

namespace qor {

QLocale QorLocaleInfo::toLocale() const
{
    const auto parts = code.split(QLatin1Char('_'));
    return QLocale(parts.front() + QLatin1Char('_') + parts.back());
}

} // namespace qor

#include "qor/ui_kit/localization/QorLocaleInfo.h"

namespace qor {

QLocale QorLocaleInfo::toLocale() const
{
    const auto parts = code.split('_');
    return QLocale(parts.front() + '_' + parts.back());
}

} // namespace qor

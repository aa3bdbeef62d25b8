/*
 * Supplies the kit's texts in English or Dutch: the delegate uses the lookup to choose the set for
 * a locale, and widgets reach their texts through of().
 */
#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"

#include "qor/ui_kit/localization/QorBilingualDelegate.h"
#include "qor/ui_kit/localization/QorKitLocalizationsEN.h"
#include "qor/ui_kit/localization/QorKitLocalizationsNL.h"
#include "qor/ui_kit/localization/QorLocalizations.h"

namespace qor {

const QorKitLocalizationsCustom& QorKitLocalizationsCustom::of(const QWidget* position)
{
    return QorLocalizations::of<QorKitLocalizationsCustom>(position);
}

std::shared_ptr<const QorKitLocalizationsCustom> lookupQorKitLocalizations(const QLocale& locale)
{
    return lookupBilingual<QorKitLocalizationsCustom, QorKitLocalizationsEN, QorKitLocalizationsNL>(
        QStringLiteral("QorKitLocalizations"), locale);
}

std::shared_ptr<const QorLocalizationsDelegate> QorKitLocalizationsDelegate()
{
    // Made on the first call and kept for the life of the program, so callers all share one
    // delegate.
    static const auto instance =
        std::make_shared<const QorBilingualDelegate<QorKitLocalizationsCustom>>(&lookupQorKitLocalizations);
    return instance;
}

} // namespace qor

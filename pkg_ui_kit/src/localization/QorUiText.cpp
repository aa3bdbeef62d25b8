/*
 * Connects the kit's texts to the localization scopes: the shared delegate loads them through the
 * lookup, and widgets read them from the scope around them.
 */
#include "qor/ui_kit/localization/QorUiText.h"

#include "qor/ui_kit/localization/QorBilingualDelegate.h"
#include "qor/ui_kit/localization/QorLocalizations.h"
#include "qor/ui_kit/localization/QorUiTextEn.h"
#include "qor/ui_kit/localization/QorUiTextNl.h"

namespace qor {

const QorUiText& QorUiText::of(const QWidget* position)
{
    return QorLocalizations::of<QorUiText>(position);
}

std::shared_ptr<const QorLocalizationsDelegate> QorUiText::delegate()
{
    // Built on the first call and shared by later ones, so scopes can hold the same delegate.
    static const auto instance = std::make_shared<const QorBilingualDelegate<QorUiText>>(&lookupQorUiText);
    return instance;
}

std::shared_ptr<const QorUiText> lookupQorUiText(const QLocale& locale)
{
    return lookupBilingual<QorUiText, QorUiTextEn, QorUiTextNl>(QStringLiteral("QorUiText"), locale);
}

} // namespace qor

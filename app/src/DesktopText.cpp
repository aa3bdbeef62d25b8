/*
 * Gives the desktop texts that apply at a widget's place in the tree, with one lookup choosing
 * between English and Dutch for both the shared delegate and the fallback.
 */
#include "qor/app/DesktopText.h"

#include "qor/app/DesktopTextEn.h"
#include "qor/app/DesktopTextNl.h"
#include "qor/ui_kit/localization/QorBilingualDelegate.h"
#include "qor/ui_kit/localization/QorLocalizations.h"

namespace qor {

const DesktopText& DesktopText::of(const QWidget* position)
{
    return QorLocalizations::of<DesktopText>(position);
}

const DesktopText& DesktopText::orFallbackOf(const QWidget* position)
{
    // Made on the first call and kept until the program ends, so the reference returned for a
    // position without texts stays valid.
    static const std::shared_ptr<const DesktopText> fallback =
        lookupDesktopText(QLocale(QLocale::Dutch, QLocale::Netherlands));
    const DesktopText* texts = QorLocalizations::maybeOf<DesktopText>(position);
    return texts ? *texts : *fallback;
}

std::shared_ptr<const QorLocalizationsDelegate> DesktopText::delegate()
{
    static const auto instance =
        std::make_shared<const QorBilingualDelegate<DesktopText>>(&lookupDesktopText);
    return instance;
}

std::shared_ptr<const DesktopText> lookupDesktopText(const QLocale& locale)
{
    return lookupBilingual<DesktopText, DesktopTextEn, DesktopTextNl>(QStringLiteral("DesktopText"), locale);
}

} // namespace qor

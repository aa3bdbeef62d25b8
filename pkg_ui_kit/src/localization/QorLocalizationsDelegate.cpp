/*
 * Helpers for delegates: one reduces a locale to its language code, the other throws for a locale
 * that cannot be served.
 */
#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <stdexcept>

namespace qor {

// The territory is dropped: nl_BE and nl_NL both give "nl".
QString QorLocalizationsDelegate::canonicalLanguageCode(const QLocale& locale)
{
    // QLocale already maps deprecated codes ("iw", "in", "ji", ...) to their replacements.
    return QLocale::languageToCode(locale.language());
}

void QorLocalizationsDelegate::throwUnsupported(const QString& setName, const QLocale& locale)
{
    throw std::runtime_error(
        QStringLiteral("%1.delegate failed to load unsupported locale \"%2\". This is likely "
                       "an issue with the localizations generation tool; please report it "
                       "with the configuration that was used.")
            .arg(setName, locale.name())
            .toStdString());
}

} // namespace qor

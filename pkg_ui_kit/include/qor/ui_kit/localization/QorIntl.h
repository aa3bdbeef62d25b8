#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace qor {

// The process-wide locale texts of date and number formatting: the default locale (unset
// until something sets it) and the system locale (the operating system's, once looked up).
class QorIntl
{
public:
    static const std::optional<QString>& defaultLocale();
    static void setDefaultLocale(std::optional<QString> locale);
    // "nl_NL" until findSystemLocale() has read a locale name of the operating system's.
    static const QString& systemLocale();

    // Reads the platform's locale name, brings it to the form language_COUNTRY and records it
    // as the system locale; a name that cannot be read or brought to that form leaves the
    // system locale as it was. Answers from the event loop, never within the caller's turn.
    static QCoro::Task<QString> findSystemLocale();

    // Where the platform's locale name comes from (QLocale::system() unless replaced); replacing
    // it forgets the system locale read from the previous one.
    static void setPlatformLocaleSource(std::function<QString()> source);

    // "en-US", "en_US.UTF-8", "nl_nl" -> "en_US", "en_US", "nl_NL"; nullopt when not a locale name.
    static std::optional<QString> canonicalizedLocale(const QString& name);
};

} // namespace qor

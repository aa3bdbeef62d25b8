#pragma once

#include <QLocale>
#include <QString>
#include <any>
#include <typeindex>

namespace qor {

// Supplies one set of localized texts (found by `type()`) for the locales it supports.
class QorLocalizationsDelegate
{
public:
    virtual ~QorLocalizationsDelegate() = default;

    virtual std::type_index type() const = 0;
    virtual bool isSupported(const QLocale& locale) const = 0;
    // The text set for `locale`, held as std::shared_ptr<const T> of the delegate's type T.
    virtual std::any load(const QLocale& locale) const = 0;
    virtual bool shouldReload(const QorLocalizationsDelegate& old) const = 0;

    // The language code after the platform's replacement of deprecated codes ("iw" reads "he").
    static QString canonicalLanguageCode(const QLocale& locale);
    // The failure of a lookup for a language no text set exists for.
    [[noreturn]] static void throwUnsupported(const QString& setName, const QLocale& locale);
};

} // namespace qor

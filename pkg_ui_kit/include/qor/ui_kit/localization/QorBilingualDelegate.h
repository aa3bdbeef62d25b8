#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <memory>

namespace qor {

// The English text set for "en", the Dutch one for "nl"; any other language is an error.
template <class T, class En, class Nl>
std::shared_ptr<const T> lookupBilingual(const QString& setName, const QLocale& locale)
{
    const QString language = QorLocalizationsDelegate::canonicalLanguageCode(locale);
    if (language == QLatin1String("en"))
        return std::make_shared<const En>();
    if (language == QLatin1String("nl"))
        return std::make_shared<const Nl>();
    QorLocalizationsDelegate::throwUnsupported(setName, locale);
}

// A stateless delegate for a text set of type T that exists in English ("en") and Dutch ("nl").
template <class T> class QorBilingualDelegate : public QorLocalizationsDelegate
{
public:
    using Lookup = std::shared_ptr<const T> (*)(const QLocale&);

    explicit QorBilingualDelegate(Lookup lookup) : _lookup(lookup) {}

    std::type_index type() const override { return typeid(T); }
    bool isSupported(const QLocale& locale) const override
    {
        const QString language = canonicalLanguageCode(locale);
        return language == QLatin1String("en") || language == QLatin1String("nl");
    }
    std::any load(const QLocale& locale) const override { return _lookup(locale); }
    bool shouldReload(const QorLocalizationsDelegate&) const override { return false; }

private:
    Lookup _lookup;
};

} // namespace qor

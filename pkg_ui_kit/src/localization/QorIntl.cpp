#include "qor/ui_kit/localization/QorIntl.h"

#include "qor/core/QorNextTurn.h"

#include <QLocale>
#include <algorithm>

namespace qor {

namespace {

std::optional<QString>& defaultLocaleValue()
{
    static std::optional<QString> value;
    return value;
}

// Until the platform names a locale of the form language_COUNTRY: Dutch, the application's
// fallback everywhere. The C and POSIX locales name none.
constexpr QLatin1String kFallbackSystemLocale("nl_NL");

QString& systemLocaleValue()
{
    static QString value(kFallbackSystemLocale);
    return value;
}

std::function<QString()>& platformLocaleSource()
{
    static std::function<QString()> source = [] { return QLocale::system().name(); };
    return source;
}

} // namespace

const std::optional<QString>& QorIntl::defaultLocale()
{
    return defaultLocaleValue();
}

void QorIntl::setDefaultLocale(std::optional<QString> locale)
{
    defaultLocaleValue() = std::move(locale);
}

const QString& QorIntl::systemLocale()
{
    return systemLocaleValue();
}

QCoro::Task<QString> QorIntl::findSystemLocale()
{
    // The locale model is made while the view tree is being set up and decides with the
    // application object found through that tree: the answer comes once the set-up is done.
    co_await QorNextTurn{};
    if (auto locale = canonicalizedLocale(platformLocaleSource()()))
        systemLocaleValue() = *locale;
    co_return systemLocaleValue();
}

void QorIntl::setPlatformLocaleSource(std::function<QString()> source)
{
    platformLocaleSource() = std::move(source);
    // What the previous source said no longer holds.
    systemLocaleValue() = kFallbackSystemLocale;
}

std::optional<QString> QorIntl::canonicalizedLocale(const QString& name)
{
    QString bare = name.trimmed();
    // A name that spans lines, or holds any other control character, names no locale.
    if (std::any_of(bare.begin(), bare.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    // Encoding (".UTF-8") and modifier ("@euro") are not part of the locale.
    bare.truncate(std::find_if(bare.begin(), bare.end(), [](QChar c) { return c == u'.' || c == u'@'; }) -
                  bare.begin());
    bare.replace(QLatin1Char('-'), QLatin1Char('_'));
    // Two or three letters, then any number of "_" each with letters or digits after it.
    const auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    const auto letterOrDigit = [&letter](QChar c) { return letter(c) || (c >= u'0' && c <= u'9'); };
    auto parts = bare.split(QLatin1Char('_'));
    const QString& language = parts.front();
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), letter) ||
        !std::all_of(parts.begin() + 1, parts.end(), [&letterOrDigit](const QString& part) {
            return !part.isEmpty() && std::all_of(part.begin(), part.end(), letterOrDigit);
        }))
        return std::nullopt;
    parts.front() = parts.front().toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 2)
            parts[i] = parts[i].toUpper();
    }
    return parts.join(QLatin1Char('_'));
}

} // namespace qor

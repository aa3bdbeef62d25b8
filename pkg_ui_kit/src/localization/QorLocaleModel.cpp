/*
 * Settles whether the application runs in Dutch or English and tells listeners. initLocale awaits
 * the system locale, ON_LocaleFound prefers a stored "userlocale" over it, and setLocale turns an
 * unsupported value into Dutch. The choice itself is kept in QorIntl's default locale, not in the
 * model, so it holds for the whole process. The coroutines hold a QPointer to the model and check
 * it after awaiting, since the model may be gone by then.
 */
#include "qor/ui_kit/localization/QorLocaleModel.h"

#include "qor/core/QorStringExtension.h"
#include "qor/core/QorUnawaited.h"
#include "qor/core_ui/IApplication.h"
#include "qor/core_ui/QorPreferenceTypeError.h"
#include "qor/state/QorProvider.h"
#include "qor/ui_kit/localization/QorIntl.h"
#include "qor/ui_kit/shell/QorNavigatorKey.h"

#include <QPointer>
#include <exception>

namespace qor {

namespace {

const QString kDutch = QStringLiteral("nl_NL");
const QString kEnglish = QStringLiteral("en_US");

bool isSupported(const QString& locale)
{
    // The match is exact: "en_GB" or a bare "nl" is not supported.
    return locale == kDutch || locale == kEnglish;
}

// The application has no message catalogues to load.
class IntlHelper : public IIntlHelper
{
public:
    QCoro::Task<> initializeMessages() override { co_return; }
};

} // namespace

QorLocaleModel::QorLocaleModel()
    : intlHelper(std::make_unique<IntlHelper>()), _logger(QorLogger::named(QStringLiteral("QorLocaleModel")))
{}

QString QorLocaleModel::locale() const
{
    // Until a default is set this is the system locale, which need not be a supported one.
    return QorIntl::defaultLocale().value_or(QorIntl::systemLocale());
}

void QorLocaleModel::setLocale(QString value)
{
    if (!isSupported(value))
        value = kDutch;
    // Compared after the fallback to Dutch, so an unsupported value changes nothing when Dutch is
    // already set. An unset default equals no value, so the first choice always goes through.
    if (QorIntl::defaultLocale() == value)
        return;
    QorIntl::setDefaultLocale(value);
    // Listeners hear of the change at once below, and again from the event loop when the messages
    // are ready. The model is passed as an argument because a coroutine keeps its parameters,
    // while captures would go with the temporary lambda.
    startUnawaited([](QPointer<QorLocaleModel> self) -> QCoro::Task<> {
        co_await self->intlHelper->initializeMessages();
        if (self)
            QMetaObject::invokeMethod(self.data(), &QorLocaleModel::notifyListeners, Qt::QueuedConnection);
    }(this));
    notifyListeners();
}

QString QorLocaleModel::language() const
{
    return beforeFirst(locale(), QStringLiteral("_"));
}

QString QorLocaleModel::country() const
{
    const QString current = locale();
    // "nl_NL" gives "NL". Without an underscore lastIndexOf is -1, so the text is taken from 0 and
    // returned whole.
    return current.mid(current.lastIndexOf(QLatin1Char('_')) + 1);
}

QLocale QorLocaleModel::localeObject() const
{
    return QLocale(language() + QLatin1Char('_') + country());
}

std::vector<QorLocaleInfo> QorLocaleModel::locales() const
{
    return {{kDutch}, {kEnglish}};
}

std::vector<QLocale> QorLocaleModel::supportedLocales() const
{
    std::vector<QLocale> result;
    for (const auto& info : locales())
        result.push_back(info.toLocale());
    return result;
}

QCoro::Task<> QorLocaleModel::initLocale()
{
    QPointer<QorLocaleModel> self(this);
    _logger.info(QStringLiteral("initlocale"));
    try {
        const QString systemLocale = co_await QorIntl::findSystemLocale();
        if (!self)
            co_return;
        co_await ON_LocaleFound(systemLocale);
    } catch (const std::exception& error) {
        // A failed lookup is logged and does not stop the start: the default is still filled in
        // below and listeners are told.
        _logger.info(QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return;
    if (!QorIntl::defaultLocale())
        QorIntl::setDefaultLocale(kDutch);
    notifyListeners();
}

QCoro::Task<> QorLocaleModel::ON_LocaleFound(QString systemLocale)
{
    QPointer<QorLocaleModel> self(this);
    trace(_logger);
    QWidget* position = navigatorKey().currentContext();
    // Without a navigator position there is no application to ask, and the stored choice is
    // skipped.
    IApplication* application = position ? QorProvider<IApplication>::maybeOf(position) : nullptr;
    if (application) {
        try {
            const QString cookie =
                co_await absentIfWrongType(application->getCookie(QStringLiteral("userlocale")));
            if (!self)
                co_return;
            // The stored value is passed on as it is; only the system locale is shortened first.
            setLocale(cookie.isEmpty() ? _normalizeLocale(systemLocale) : cookie);
        } catch (const std::exception&) {
            if (!self)
                co_return;
            _logger.severe(QStringLiteral("NO COOKIE"));
        }
    }
    // If no stored choice could be read, locale() may still be a system locale such as de_DE.
    if (!isSupported(locale()))
        setLocale(kDutch);
    _logger.info(QStringLiteral("Locale:  ") + locale());
}

QString QorLocaleModel::_normalizeLocale(const QString& locale)
{
    // Longer names carry a middle part, which is dropped: "en_Latn_US" becomes "en_US", which
    // isSupported() accepts.
    if (locale.size() < 6)
        return locale;
    return stringSlice(locale, 0, 2) + QLatin1Char('_') + stringSlice(locale, -2);
}

} // namespace qor

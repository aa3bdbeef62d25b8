#pragma once

#include "qor/core/QorLogger.h"
#include "qor/core/QorTracerMixin.h"
#include "qor/state/QorNotifier.h"
#include "qor/ui_kit/localization/IIntlHelper.h"
#include "qor/ui_kit/localization/QorLocaleInfo.h"

#include <QLocale>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

namespace qor {

// The application's locale: decided once at start (stored choice, else the system's), limited
// to Dutch and English with Dutch as fallback. The locale itself lives in QorIntl.
class QorLocaleModel : public QorNotifier, protected QorTracerMixin
{
    Q_OBJECT

public:
    QorLocaleModel();

    // The default locale when set, else the system locale.
    QString locale() const;
    // Anything but "nl_NL" or "en_US" becomes "nl_NL"; listeners hear of a change twice: at
    // once and after the messages of the new locale are loaded.
    void setLocale(QString value);
    QString language() const;
    QString country() const;
    QLocale localeObject() const;
    std::vector<QorLocaleInfo> locales() const;
    std::vector<QLocale> supportedLocales() const;

    QCoro::Task<> initLocale();

    const std::unique_ptr<IIntlHelper> intlHelper;

private:
    QCoro::Task<> ON_LocaleFound(QString systemLocale);
    static QString _normalizeLocale(const QString& locale);

    QorLogger& _logger;
};

} // namespace qor

#include "qor/ui_kit/localization/QorTranslationDelegate.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace qor {

QorTranslationDelegate::QorTranslationDelegate(QString folder, QString name)
    : _folder(std::move(folder)), _name(std::move(name))
{}

std::type_index QorTranslationDelegate::type() const
{
    return typeid(QTranslator);
}

bool QorTranslationDelegate::isSupported(const QLocale&) const
{
    // Every locale: one without a catalogue reads the source texts.
    return true;
}

std::any QorTranslationDelegate::load(const QLocale& locale) const
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, _name, QStringLiteral("_"), _folder))
        return std::shared_ptr<const QTranslator>();
    // Installing tells every widget (QEvent::LanguageChange); the texts read through tr() follow.
    QCoreApplication::installTranslator(translator.get());
    return std::shared_ptr<const QTranslator>(translator.release(), [](QTranslator* installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    });
}

} // namespace qor

#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <QString>

namespace qor {

// The program's own texts, marked with tr() and compiled from Qt's .ts files: loads the
// catalogue `<folder>/<name>_<language>.qm` that fits a locale and installs it in the
// application while the localization scope holds it. A locale without a catalogue keeps the
// texts as the source spells them (English).
class QorTranslationDelegate : public QorLocalizationsDelegate
{
public:
    QorTranslationDelegate(QString folder, QString name);

    std::type_index type() const override;
    bool isSupported(const QLocale& locale) const override;
    // std::shared_ptr<const QTranslator>: installed until the last copy goes; null without a
    // catalogue for the locale.
    std::any load(const QLocale& locale) const override;
    bool shouldReload(const QorLocalizationsDelegate&) const override { return false; }

private:
    QString _folder;
    QString _name;
};

} // namespace qor

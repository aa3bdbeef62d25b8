#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <QLocale>
#include <QString>
#include <memory>

class QWidget;

namespace qor {

// The fixed texts of the kit's own controls and pages.
class QorKitLocalizationsCustom
{
public:
    virtual ~QorKitLocalizationsCustom() = default;

    virtual QString aboutTitle() const = 0;
    virtual QString licensesTitle() const = 0;
    virtual QString back() const = 0;

    static const QorKitLocalizationsCustom& of(const QWidget* position);
};

// English for "en", Dutch for "nl"; any other language is an error.
std::shared_ptr<const QorKitLocalizationsCustom> lookupQorKitLocalizations(const QLocale& locale);

// The delegate that supplies the kit's texts.
std::shared_ptr<const QorLocalizationsDelegate> QorKitLocalizationsDelegate();

} // namespace qor

#pragma once

#include "qor/ui_kit/localization/QorLocalizationsDelegate.h"

#include <QLocale>
#include <QString>
#include <memory>

class QWidget;

namespace qor {

// The kit's own localized texts.
class QorUiText
{
public:
    virtual ~QorUiText() = default;

    virtual QString languageCode() const = 0;
    // Tooltip of the button that switches the docked drawer between full width and icons.
    virtual QString toggleSidebar() const = 0;

    // The texts of the nearest localization scope above `position`; they must exist.
    static const QorUiText& of(const QWidget* position);
    // The delegate that supplies these texts ("en" and "nl").
    static std::shared_ptr<const QorLocalizationsDelegate> delegate();
};

// English for "en", Dutch for "nl"; any other language is an error.
std::shared_ptr<const QorUiText> lookupQorUiText(const QLocale& locale);

} // namespace qor

/*
 * Supplies the English sidebar text and reports "en" as its language; it holds no state.
 */
#pragma once

#include "qor/ui_kit/localization/QorUiText.h"

namespace qor {

class QorUiTextEn : public QorUiText
{
public:
    QString languageCode() const override { return QStringLiteral("en"); }
    QString toggleSidebar() const override { return QStringLiteral("Toggle sidebar"); }
};

} // namespace qor

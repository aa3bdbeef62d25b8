/*
 * Supplies the Dutch sidebar text and reports "nl" as its language; it holds no state.
 */
#pragma once

#include "qor/ui_kit/localization/QorUiText.h"

namespace qor {

class QorUiTextNl : public QorUiText
{
public:
    QString languageCode() const override { return QStringLiteral("nl"); }
    QString toggleSidebar() const override { return QStringLiteral("Zijbalk omschakelen"); }
};

} // namespace qor

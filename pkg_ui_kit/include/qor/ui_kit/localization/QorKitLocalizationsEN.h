/*
 * Supplies the English titles and back label as literals built at compile time; without state, one
 * instance can serve many views.
 */
#pragma once

#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"

namespace qor {

class QorKitLocalizationsEN : public QorKitLocalizationsCustom
{
public:
    QString aboutTitle() const override { return QStringLiteral("About"); }
    QString licensesTitle() const override { return QStringLiteral("Licenses"); }
    QString back() const override { return QStringLiteral("Back"); }
};

} // namespace qor

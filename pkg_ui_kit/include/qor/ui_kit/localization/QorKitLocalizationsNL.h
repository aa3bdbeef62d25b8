/*
 * Supplies the Dutch titles and back label through the same interface, so callers need not know
 * which language is loaded.
 */
#pragma once

#include "qor/ui_kit/localization/QorKitLocalizationsCustom.h"

namespace qor {

class QorKitLocalizationsNL : public QorKitLocalizationsCustom
{
public:
    QString aboutTitle() const override { return QStringLiteral("Over"); }
    QString licensesTitle() const override { return QStringLiteral("Licenties"); }
    QString back() const override { return QStringLiteral("Terug"); }
};

} // namespace qor

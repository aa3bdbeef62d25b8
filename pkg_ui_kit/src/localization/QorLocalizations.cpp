/*
 * Keeps the resources that a list of delegates loads for one locale. Widgets below find them by
 * walking up their parents to the nearest scope that holds the type.
 */
#include "qor/ui_kit/localization/QorLocalizations.h"

#include "qor/state/QorBareLayout.h"

#include <QVBoxLayout>

namespace qor {

QorLocalizations::QorLocalizations(QWidget* parent) : QWidget(parent)
{
    bareColumn(this);
}

void QorLocalizations::load(const QLocale& locale,
                            const std::vector<std::shared_ptr<const QorLocalizationsDelegate>>& delegates)
{
    std::map<std::type_index, std::any> resources;
    for (const auto& delegate : delegates) {
        // The first delegate that supports the locale wins its type; an unsupported one leaves the
        // type open for a later delegate.
        if (!delegate || resources.contains(delegate->type()) || !delegate->isSupported(locale))
            continue;
        resources.emplace(delegate->type(), delegate->load(locale));
    }
    // Filled aside and moved in whole, so a delegate that throws leaves the old resources and
    // locale in place.
    _resources = std::move(resources);
    _locale = locale;
    emit localeChanged();
}

const std::any* QorLocalizations::nearestResource(const QWidget* position, std::type_index type)
{
    for (auto* widget = position; widget; widget = widget->parentWidget()) {
        if (auto* scope = qobject_cast<const QorLocalizations*>(widget)) {
            const auto it = scope->_resources.find(type);
            if (it != scope->_resources.end())
                return &it->second;
        }
    }
    return nullptr;
}

} // namespace qor

#include "qor/state/QorMultiProvider.h"

#include "qor/state/QorBareLayout.h"
#include "qor/state/QorProvider.h"

#include <QVBoxLayout>

namespace qor {

namespace {
// Stands in for an empty list, so the child always sits below one provider.
class NullProvider
{
};
} // namespace

QorMultiProvider::QorMultiProvider(const QString& key, std::vector<QorProviderBase*> providers,
                                   QWidget* child, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(key);
    if (providers.empty())
        providers.push_back(new QorProvider<NullProvider>([](QWidget*) { return NullProvider(); }));
    auto* layout = bareColumn(this);
    layout->addWidget(providers.front());
    for (std::size_t i = 1; i < providers.size(); ++i)
        providers[i - 1]->setChild(providers[i]);
    providers.back()->setChild(child);
}

} // namespace qor

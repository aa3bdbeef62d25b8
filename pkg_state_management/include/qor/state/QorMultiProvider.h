#pragma once

#include "qor/state/QorProviderBase.h"

#include <vector>

namespace qor {

// Stacks providers around one child: the first is the outermost, so every provider and the
// child can find the objects of all providers before it. Takes ownership of the providers.
class QorMultiProvider : public QWidget
{
    Q_OBJECT

public:
    QorMultiProvider(const QString& key, std::vector<QorProviderBase*> providers, QWidget* child,
                     QWidget* parent = nullptr);
};

} // namespace qor

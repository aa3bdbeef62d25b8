#include "qor/state/QorValuesNotifier.h"

namespace qor {

QorValuesNotifier::QorValuesNotifier(std::vector<QorListenable*> values, QObject* parent)
    : QorListenable(parent)
{
    // The flip is connected first so that every listener of a merged value reads the new value;
    // this object's own listeners follow through the forwarded signal.
    for (QorListenable* value : values)
        _onNotifiedConnections.push_back(
            connect(value, &QorListenable::notified, this, &QorValuesNotifier::onNotified));
    for (QorListenable* value : values)
        connect(value, &QorListenable::notified, this, &QorListenable::notified);
}

void QorValuesNotifier::onNotified()
{
    _value = !_value;
}

void QorValuesNotifier::dispose()
{
    for (const auto& connection : _onNotifiedConnections)
        disconnect(connection);
    _onNotifiedConnections.clear();
}

} // namespace qor

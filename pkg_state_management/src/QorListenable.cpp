/*
 * Keeps listeners as Qt connections to the notified signal, so the handle from addListener is all
 * that removeListener needs.
 */
#include "qor/state/QorListenable.h"

#include <QMetaMethod>

namespace qor {

QMetaObject::Connection QorListenable::addListener(const QObject* context, std::function<void()> listener)
{
    return connect(this, &QorListenable::notified, context, std::move(listener));
}

bool QorListenable::removeListener(const QMetaObject::Connection& connection)
{
    return disconnect(connection);
}

bool QorListenable::hasListeners() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&QorListenable::notified));
}

void QorListenable::removeAllListeners()
{
    // Null receiver and method act as wildcards: connections made directly on the signal go too.
    disconnect(this, &QorListenable::notified, nullptr, nullptr);
}

} // namespace qor

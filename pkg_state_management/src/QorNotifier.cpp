/*
 * Signals listeners at once or after a restartable delay, and falls silent for good once disposed.
 */
#include "qor/state/QorNotifier.h"

#include <QPointer>

namespace qor {

void QorNotifier::notifyListeners()
{
    if (_disposed || !hasListeners())
        return;
    emit notified();
}

void QorNotifier::dispose()
{
    if (!_disposed) {
        _disposed = true;
        QorDebouncer::cancel(_notifyKey());
    }
    removeAllListeners();
}

void QorNotifier::debounceNotifyListeners(std::chrono::milliseconds delay)
{
    // The guarded pointer makes a delayed call do nothing if the notifier is destroyed first.
    QorDebouncer::debounce(_notifyKey(), delay, [self = QPointer<QorNotifier>(this)] {
        if (self)
            self->notifyListeners();
    });
}

} // namespace qor

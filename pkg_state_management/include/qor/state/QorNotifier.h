#pragma once

#include "qor/state/QorDebouncer.h"
#include "qor/state/QorListenable.h"

#include <chrono>

namespace qor {

// Base of every shared model: silent once disposed or while nobody listens; disposing twice is
// harmless.
class QorNotifier : public QorListenable
{
    Q_OBJECT

public:
    explicit QorNotifier(QObject* parent = nullptr) : QorListenable(parent) {}

    void notifyListeners();
    void dispose();
    bool isDisposed() const { return _disposed; }

protected:
    // A delayed notifyListeners, restarted by each call; dispose() cancels it.
    void debounceNotifyListeners(std::chrono::milliseconds delay);

private:
    QorDebouncer::Key _notifyKey() const { return {this, QStringLiteral("notifyListeners")}; }

    bool _disposed = false;
};

} // namespace qor

#pragma once

#include "qor/state/QorListenable.h"

#include <utility>

namespace qor {

// An observable value: notifies only when set to a different value (shared pointers, used for
// lists, compare by identity). Its owner disposes it.
template <class T> class QorValueNotifier : public QorListenable
{
public:
    explicit QorValueNotifier(T initial, QObject* parent = nullptr)
        : QorListenable(parent), _value(std::move(initial))
    {}

    const T& value() const { return _value; }

    void setValue(T value)
    {
        if (_value == value)
            return;
        _value = std::move(value);
        if (!_disposed)
            emit notified();
    }

    // Drops the listeners; later changes notify nobody.
    void dispose()
    {
        _disposed = true;
        removeAllListeners();
    }

    bool isDisposed() const { return _disposed; }

private:
    T _value;
    bool _disposed = false;
};

} // namespace qor

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <coroutine>
#include <optional>
#include <type_traits>

namespace qor {

// Awaits the next emission of a one-argument signal and gives its argument, or nothing when the
// sender is destroyed first. QCoro's own signal awaiter never resumes a coroutine whose sender
// goes away, which leaves its frame, and everything the frame holds, behind for good.
template <class T, class Arg> class QorNextSignal
{
public:
    using Value = std::decay_t<Arg>;

    QorNextSignal(T* sender, void (T::*signal)(Arg)) : _sender(sender), _signal(signal) {}
    ~QorNextSignal() { _disconnect(); }

    bool await_ready() const noexcept { return _sender.isNull(); }

    void await_suspend(std::coroutine_handle<> waiting)
    {
        _emitted = QObject::connect(_sender, _signal, _sender, [this, waiting](Arg value) {
            _value = value;
            _finish(waiting);
        });
        // Runs inside the sender's destructor, where a widget's guards are not cleared yet: on
        // nothing, the waiting code must leave the sender alone.
        _destroyed = QObject::connect(_sender, &QObject::destroyed, [this, waiting] { _finish(waiting); });
    }

    std::optional<Value> await_resume() { return std::move(_value); }

private:
    void _disconnect()
    {
        QObject::disconnect(_emitted);
        QObject::disconnect(_destroyed);
    }

    void _finish(std::coroutine_handle<> waiting)
    {
        _disconnect();
        waiting.resume();
    }

    QPointer<T> _sender;
    void (T::*_signal)(Arg);
    QMetaObject::Connection _emitted;
    QMetaObject::Connection _destroyed;
    std::optional<Value> _value;
};

// A signal of a base class awaited on a derived sender.
template <class Sender, class T, class Arg> QorNextSignal(Sender*, void (T::*)(Arg)) -> QorNextSignal<T, Arg>;

} // namespace qor

/*
 * Runs coroutine jobs one at a time: run() starts its job at once when idle, else waits until
 * _next() resumes it.
 */
#include "qor/core/QorSerialQueue.h"

#include <exception>
#include <utility>

namespace qor {

QorSerialQueue::QorSerialQueue() = default;

QorSerialQueue::~QorSerialQueue()
{
    _alive.reset();
    // Taken out first, so the loop does not depend on the member while resumed coroutines run.
    const auto waiting = std::exchange(_waiting, {});
    for (const Waiter& waiter : waiting) {
        *waiter.cancelled = true;
        waiter.handle.resume();
    }
}

QCoro::Task<> QorSerialQueue::run(std::function<QCoro::Task<>()> job)
{
    if (_busy) {
        bool cancelled = false;
        co_await Turn{this, &cancelled};
        if (cancelled)
            co_return;
    }
    _busy = true;
    const std::weak_ptr<bool> alive = _alive;
    std::exception_ptr failure;
    try {
        co_await job();
    } catch (...) {
        failure = std::current_exception();
    }
    // The job may have outlived the queue, whose members are then gone. A failure is rethrown only
    // after this, so it cannot block the next job.
    if (!alive.expired())
        _next();
    if (failure)
        std::rethrow_exception(failure);
}

void QorSerialQueue::_next()
{
    if (_waiting.empty()) {
        _busy = false;
        return;
    }
    // _busy stays true until the waiter resumes, so a run() called in between cannot overtake it.
    QMetaObject::invokeMethod(
        &_context,
        [this] {
            const Waiter waiter = _waiting.front();
            _waiting.pop_front();
            waiter.handle.resume();
        },
        Qt::QueuedConnection);
}

} // namespace qor

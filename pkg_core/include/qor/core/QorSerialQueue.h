#pragma once

#include <QObject>
#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace qor {

// Runs asynchronous jobs strictly one after another, in the order they were handed in, each after
// the previous one has finished or failed.
class QorSerialQueue
{
public:
    QorSerialQueue();
    // Jobs still waiting for their turn never run; their callers resume without a failure.
    ~QorSerialQueue();
    QorSerialQueue(const QorSerialQueue&) = delete;
    QorSerialQueue& operator=(const QorSerialQueue&) = delete;

    // Completes when job has run; a failure of the job reaches the caller.
    QCoro::Task<> run(std::function<QCoro::Task<>()> job);
    bool isIdle() const { return !_busy; }

private:
    struct Waiter
    {
        std::coroutine_handle<> handle;
        // In the waiting coroutine's frame: set when its turn never comes.
        bool* cancelled;
    };
    // The awaiter may be copied on its way through the task's await_transform, so what it
    // shares with the queue lives in the waiting frame, not in the awaiter.
    struct Turn
    {
        QorSerialQueue* queue;
        bool* cancelled;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiting)
        {
            queue->_waiting.push_back({waiting, cancelled});
        }
        void await_resume() const noexcept {}
    };

    // Hands the turn to the next job, from the event loop so that the finished job unwinds first.
    void _next();

    bool _busy = false;
    std::deque<Waiter> _waiting;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Queued hand-overs die with it.
    QObject _context;
};

} // namespace qor

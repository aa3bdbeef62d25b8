#pragma once

#include <QCoreApplication>
#include <coroutine>

namespace qor {

// `co_await QorNextTurn{}` resumes the coroutine from the event loop, after everything already
// posted to it: the way a platform's answer arrives, or a step that must follow queued work.
struct QorNextTurn
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

} // namespace qor

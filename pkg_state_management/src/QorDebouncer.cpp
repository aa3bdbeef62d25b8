/*
 * Delays calls with one single-shot timer per key, kept in a process-wide map. Scheduling first
 * cancels the timer stored under the same key, so only the latest call survives; a timer that
 * fires removes its entry and then runs its call. The map has no lock, so use it from one thread.
 */
#include "qor/state/QorDebouncer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <map>

namespace qor {

namespace {

std::map<QorDebouncer::Key, QPointer<QTimer>>& pending()
{
    static std::map<QorDebouncer::Key, QPointer<QTimer>> timers;
    return timers;
}

} // namespace

std::strong_ordering QorDebouncer::Key::operator<=>(const Key& other) const
{
    // compare_three_way gives a consistent order even for pointers to unrelated objects, which the
    // map needs.
    if (const auto byOwner = std::compare_three_way()(owner, other.owner); byOwner != 0)
        return byOwner;
    const int byOperation = QString::compare(operation, other.operation);
    return byOperation < 0 ? std::strong_ordering::less
                           : (byOperation > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

void QorDebouncer::debounce(const Key& key, std::chrono::milliseconds delay, std::function<void()> call)
{
    cancel(key);
    // Owned by the application so that no timer outlives the event loop.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [key, timer, call = std::move(call)] {
        // The entry goes before the call runs, so the call can schedule the same key again without
        // its new timer being erased.
        if (const auto found = pending().find(key); found != pending().end() && found->second == timer)
            pending().erase(found);
        timer->deleteLater();
        call();
    });
    pending()[key] = timer;
    timer->start(delay);
}

void QorDebouncer::cancel(const Key& key)
{
    const auto found = pending().find(key);
    if (found == pending().end())
        return;
    // Stopped at once: a timer only scheduled for deletion could still fire.
    if (found->second) {
        found->second->stop();
        found->second->deleteLater();
    }
    pending().erase(found);
}

bool QorDebouncer::isPending(const Key& key)
{
    const auto found = pending().find(key);
    // An entry can outlast its timer when the application deletes it, so the pointer is checked
    // too.
    return found != pending().end() && found->second;
}

} // namespace qor

#pragma once

#include <QString>
#include <chrono>
#include <compare>
#include <functional>

namespace qor {

// A registry of delayed calls keyed by the operation they run: scheduling the same key again
// restarts its delay, cancelling drops the pending call. Runs on the event loop's timers.
class QorDebouncer
{
public:
    struct Key
    {
        const void* owner;
        QString operation;

        bool operator==(const Key&) const = default;
        std::strong_ordering operator<=>(const Key& other) const;
    };

    static void debounce(const Key& key, std::chrono::milliseconds delay, std::function<void()> call);
    static void cancel(const Key& key);
    static bool isPending(const Key& key);
};

} // namespace qor

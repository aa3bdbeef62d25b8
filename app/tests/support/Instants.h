#pragma once

#include "qor/core/QorTime.h"

#include <QDateTime>
#include <chrono>

namespace qor::test {

// An instant on the local clock at `time` of `date`.
inline QorInstant at(QDate date, QTime time)
{
    return fromLocalDateTime(QDateTime(date, time));
}

// The same on 2 March 2026, the day most tests run on.
inline QorInstant at(QTime time)
{
    return at(QDate(2026, 3, 2), time);
}

// Steady clocks that follow a test's hand-set `real` time: the boot clock is the real time, and
// the monotonic one stands still for the time `slept`, as a suspended computer's does. Both are
// read through the references, so moving `real` and `slept` moves them.
inline QorSteadyClocks followingClocks(const QorInstant& real, const std::chrono::microseconds& slept)
{
    return {[&real] { return real.time_since_epoch(); },
            [&real, &slept] { return real.time_since_epoch() - slept; }};
}

inline QorSteadyClocks followingClocks(const QorInstant& real)
{
    static constexpr std::chrono::microseconds kAwake{0};
    return followingClocks(real, kAwake);
}

} // namespace qor::test

#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>

namespace qor {

// Instants keep microseconds; the wall clock of the system is read only through a QorClock so
// that tests can set the time.
using QorInstant = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
using QorClock = std::function<QorInstant()>;

QorClock systemClock();

// A clock that never jumps when the wall clock is set, read as the time since its own origin.
using QorSteadyClock = std::function<std::chrono::microseconds()>;

// The steady clocks of the system: `boot` keeps counting while the computer sleeps, `monotonic`
// stands still then, so the growth of the one over the other is the time slept.
struct QorSteadyClocks
{
    QorSteadyClock boot;
    QorSteadyClock monotonic;

    static QorSteadyClocks system();
};

// Local calendar fields of an instant. QDateTime keeps milliseconds only: the microseconds
// beyond the millisecond come from microsecondOf.
QDateTime toLocalDateTime(QorInstant instant);

// The instant of a date-time (its milliseconds; add microseconds with std::chrono if needed).
QorInstant fromLocalDateTime(const QDateTime& dateTime);

// The microseconds beyond the millisecond that QDateTime keeps, 0..999.
int microsecondOf(QorInstant instant);

} // namespace qor

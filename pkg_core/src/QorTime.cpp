/*
 * Supplies the wall clock and two steady clocks as callables that read microseconds, and converts
 * instants to and from local QDateTime values. A QDateTime holds only milliseconds, so a round
 * trip loses the finer part, which microsecondOf gives separately.
 */
#include "qor/core/QorTime.h"

#include <time.h>

namespace qor {

using std::chrono::floor;
using std::chrono::microseconds;
using std::chrono::milliseconds;

QorClock systemClock()
{
    return [] { return std::chrono::time_point_cast<microseconds>(std::chrono::system_clock::now()); };
}

namespace {

std::chrono::microseconds readClock(clockid_t id)
{
    timespec reading{};
    ::clock_gettime(id, &reading);
    return std::chrono::seconds(reading.tv_sec) +
           std::chrono::duration_cast<microseconds>(std::chrono::nanoseconds(reading.tv_nsec));
}

} // namespace

QorSteadyClocks QorSteadyClocks::system()
{
    // CLOCK_BOOTTIME also counts the time the machine is suspended; CLOCK_MONOTONIC on Linux does
    // not.
    return {[] { return readClock(CLOCK_BOOTTIME); }, [] { return readClock(CLOCK_MONOTONIC); }};
}

QDateTime toLocalDateTime(QorInstant instant)
{
    // Floor rounds towards the past before 1970 too: -1 µs becomes -1 ms, where a truncating cast
    // would give 0.
    const auto ms = floor<milliseconds>(instant.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

QorInstant fromLocalDateTime(const QDateTime& dateTime)
{
    return QorInstant(milliseconds(dateTime.toMSecsSinceEpoch()));
}

int microsecondOf(QorInstant instant)
{
    const auto sinceEpoch = instant.time_since_epoch();
    // Using the same floor keeps the result within 0 to 999: for -1 µs it is -1 - (-1000) = 999.
    return static_cast<int>((sinceEpoch - floor<milliseconds>(sinceEpoch)).count());
}

} // namespace qor

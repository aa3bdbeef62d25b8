/*
 * Checks that an instant in microseconds splits into a local QDateTime of whole milliseconds and a
 * remainder, and that the clock gives the current time.
 */
#include "QorTestPrinters.h"
#include "qor/core/QorTime.h"

#include <gtest/gtest.h>

namespace qor {

using namespace std::chrono;

TEST(QorTime, localFieldsAndMicrosecondsRoundTrip)
{
    const QDateTime local(QDate(2026, 2, 17), QTime(23, 59, 58, 123));
    // 123 ms and 456 µs: QDateTime holds the 123, microsecondOf gives the 456.
    const QorInstant instant = fromLocalDateTime(local) + microseconds(456);
    EXPECT_EQ(toLocalDateTime(instant), local);
    EXPECT_EQ(toLocalDateTime(instant).time().msec(), 123);
    EXPECT_EQ(microsecondOf(instant), 456);

    // Before the epoch the millisecond is rounded down, never toward zero.
    const QorInstant early = QorInstant(microseconds(-1));
    // -1 µs lies in millisecond -1, which starts at -1000 µs, so 999 remain.
    EXPECT_EQ(microsecondOf(early), 999);
    EXPECT_EQ(toLocalDateTime(early).toMSecsSinceEpoch(), -1);
}

TEST(QorTime, systemClockReadsNowInMicroseconds)
{
    const auto before = time_point_cast<microseconds>(system_clock::now());
    const QorInstant now = systemClock()();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, seconds(5));
}

} // namespace qor

/*
 * Writes durations as hours and minutes for display; the first function drops the sign, and the
 * second puts it in front.
 */
#include "qor/app/HoursMinutes.h"

#include "qor/core/QorStringExtension.h"

namespace qor {

QString hoursMinutes(std::chrono::microseconds duration)
{
    using std::chrono::duration_cast;
    // Seconds are cut off, not rounded. Minus 90 minutes becomes 90, then 1 hour and 30 minutes.
    const std::chrono::minutes total = duration_cast<std::chrono::minutes>(std::chrono::abs(duration));
    return twoDigits(duration_cast<std::chrono::hours>(total).count()) + QLatin1Char(':') +
           twoDigits(total.count() % 60);
}

QString signedHoursMinutes(std::chrono::minutes duration)
{
    const QString sign = duration > duration.zero()   ? QStringLiteral("+")
                         : duration < duration.zero() ? QStringLiteral("-")
                                                      : QString();
    return sign + hoursMinutes(duration);
}

} // namespace qor

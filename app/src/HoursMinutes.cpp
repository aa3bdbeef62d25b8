#include "qor/app/HoursMinutes.h"

namespace qor {

QString hoursMinutes(std::chrono::microseconds duration)
{
    using std::chrono::duration_cast;
    const std::chrono::minutes total = duration_cast<std::chrono::minutes>(std::chrono::abs(duration));
    return QStringLiteral("%1:%2")
        .arg(duration_cast<std::chrono::hours>(total).count(), 2, 10, QLatin1Char('0'))
        .arg(total.count() % 60, 2, 10, QLatin1Char('0'));
}

} // namespace qor
